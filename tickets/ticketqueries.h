/*
 * SQL text and lookup definitions for the ticket windows, shared as inline constants; the caller
 * fills each ? positionally.
 */
#pragma once
// Statements of the ticket windows; every value is bound.
#include "platform/lookupcombo.h"

#include <QString>
#include <QStringList>

namespace TicketQueries {
inline const QStringList kTicketColumns{"codcli", "CNPJ", "CodSolicitante", "Tipo", "codsis", "codtecnico",
                                        "codresponsavel", "Assunto", "Complemento", "DtChamado", "HrChamado",
                                        "DtPrevisao", "DtEncerrado", "HrEncerrado", "solucao", "CodFuncEncerra",
                                        "FuncEncerra"};
inline const QString kClientByCnpj = "select * from cadcliente where cnpj = ?";
inline const QString kClientByCode = "select * from cadcliente where codcli = ?";
inline const QString kRequesters = "select * from cadsolicitante where codcli = ? order by nome";
// The window's three lists, read together when it opens.
inline const LookupQuery kTypes{"TipoChamados", "CodTipo", "Descricao", {"Dias"}};
// The condition rides in the table part, so only users with status 'S' are offered.
inline const LookupQuery kActiveUsers{"cadusuario where status = 'S'", "codusur", "login"};
inline const LookupQuery kProducts{"CadSistemas", "codsis", "sistema"};
// A ticket's follow-up notes in item order.
inline const QString kFollowUps = "select * from ChamadosItens where codchamado = ? order by CodItem";
inline const QString kTakeOver = "update CadChamados set codresponsavel = ? where codchamado = ?";
// MySQL's insert ... set form; the eight placeholders follow the value order
// RequesterPanel::btnSalvarClick builds.
inline const QString kInsertRequester =
    "insert into cadsolicitante set nome = ?, codcli = ?, tel1 = ?, tel2 = ?, tel3 = ?, dtnascimento = ?, "
    "ativo = ?, email = ?";
// The same eight placeholders as the insert, in the same order, plus the key last, so one value
// list serves both.
inline const QString kUpdateRequester =
    "update cadsolicitante set nome = ?, codcli = ?, tel1 = ?, tel2 = ?, tel3 = ?, dtnascimento = ?, ativo = ?, "
    "email = ? where codsolicitante = ?";
// The solution and the closing in one statement: date and time are the server's.
inline const QString kClose =
    "update CadChamados set solucao = ?, DtEncerrado = current_date, HrEncerrado = current_time, "
    "FuncEncerra = ?, codFuncEncerra = ? where codchamado = ?";
// Every user whatever the status, ordered by login, for the responsible dialog.
inline const QString kAllUsers = "select codusur, login, depto from cadusuario order by login";
}  // namespace TicketQueries
