#pragma once
// Statements of the ticket windows; every value is bound.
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
inline const QString kTypes = "select * from TipoChamados order by descricao";
inline const QString kActiveUsers = "select codusur, login from cadusuario where status = 'S' order by login";
inline const QString kProducts = "select * from CadSistemas order by sistema";
inline const QString kFollowUps = "select * from ChamadosItens where codchamado = ? order by CodItem";
inline const QString kTakeOver = "update CadChamados set codresponsavel = ? where codchamado = ?";
inline const QString kInsertRequester =
    "insert into cadsolicitante set nome = ?, codcli = ?, tel1 = ?, tel2 = ?, tel3 = ?, dtnascimento = ?, "
    "ativo = ?, email = ?";
inline const QString kUpdateRequester =
    "update cadsolicitante set nome = ?, codcli = ?, tel1 = ?, tel2 = ?, tel3 = ?, dtnascimento = ?, ativo = ?, "
    "email = ? where codsolicitante = ?";
// The solution and the closing in one statement: date and time are the server's.
inline const QString kClose =
    "update CadChamados set solucao = ?, DtEncerrado = current_date, HrEncerrado = current_time, "
    "FuncEncerra = ?, codFuncEncerra = ? where codchamado = ?";
inline const QString kAllUsers = "select codusur, login, depto from cadusuario order by login";
}  // namespace TicketQueries
