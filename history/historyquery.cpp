#include "history/historyquery.h"

#include "platform/session.h"

#include <QVariant>
#include <utility>

namespace {
const std::pair<const char*, const char*> kNames[] = {
    {"cadcliente", "Cliente"},       {"cadfornec", "Fornecedor"},          {"cadchamados", "Chamado"},
    {"contaspagar", "Conta a pagar"}, {"contasreceber", "Conta a receber"}, {"cadusuario", "Usuário"},
    {"cadcontagerencial", "Conta gerencial"},
};
}  // namespace

QString HistoryQuery::statement()
{
    // A change by another program has no user of the program: the database account tells who made it.
    return "select h.CodHistorico, date_format(h.DataHora, '%d/%m/%Y %H:%i:%s') as DataHora,"
           " case h.Operacao when 'I' then 'INCLUSÃO' when 'A' then 'ALTERAÇÃO' else 'EXCLUSÃO' end as Operacao,"
           " coalesce(h.Usuario, 'OUTRO PROGRAMA') as Usuario, h.Estacao, h.Conta, c.Coluna,"
           " if(c.Oculto and h.Operacao <> 'I', '(não registrado)', c.Anterior) as Anterior,"
           " if(c.Oculto and h.Operacao <> 'E', '(não registrado)', c.Novo) as Novo"
           " from historico h, json_table(h.Alteracoes, '$[*]' columns (Ordem for ordinality,"
           " Coluna varchar(64) path '$.coluna', Anterior longtext path '$.anterior', Novo longtext path '$.novo',"
           " Oculto int path '$.oculto' default '0' on empty)) c"
           " where h.Tabela = ? and h.Chave = ? order by h.CodHistorico desc, c.Ordem";
}

QVariantList HistoryQuery::values(const QString& table, const QVariant& key)
{
    return {table.toLower(), key.toString()};
}

QString HistoryQuery::subject(const QString& table, const QVariant& key)
{
    QString name = table;
    for (const auto& [t, n] : kNames)
        if (table.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) name = QString::fromUtf8(n);
    return name + ' ' + key.toString();
}

bool HistoryQuery::mayRead(const QString& table)
{
    return table.compare("cadusuario", Qt::CaseInsensitive) != 0 || Session::current().isMaster();
}
