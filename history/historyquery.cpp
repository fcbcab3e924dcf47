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

// A recorded value as the other lists show it, by its column's type: amounts with two decimals ("1.234,50";
// the server's de_DE format is the Brazilian one, its pt_BR has no thousands mark), dates and times as
// dd/mm/yyyy. A column the table no longer has shows its value as recorded.
QString shown(const QString& value)
{
    return QString("case when tipos.data_type in ('double', 'float', 'decimal') then format(%1, 2, 'de_DE')"
                   " when tipos.data_type = 'date' then coalesce(date_format(%1, '%d/%m/%Y'), %1)"
                   " when tipos.data_type in ('datetime', 'timestamp')"
                   " then coalesce(date_format(%1, '%d/%m/%Y %H:%i:%s'), %1)"
                   " else %1 end")
        .arg(value);
}
}  // namespace

QString HistoryQuery::statement()
{
    // A change by another program has no user of the program: the database account tells who made it.
    // The moment stays a date and time (shown as dd/mm/yyyy hh:mm:ss), so that its title orders in time.
    return "select h.CodHistorico, h.DataHora,"
           " case h.Operacao when 'I' then 'INCLUSÃO' when 'A' then 'ALTERAÇÃO' else 'EXCLUSÃO' end as Operacao,"
           " coalesce(h.Usuario, 'OUTRO PROGRAMA') as Usuario, h.Estacao, h.Conta, c.Coluna,"
           " if(c.Oculto and h.Operacao <> 'I', '(não registrado)', " +
           shown("c.Anterior") +
           ") as Anterior,"
           " if(c.Oculto and h.Operacao <> 'E', '(não registrado)', " +
           shown("c.Novo") +
           ") as Novo"
           " from historico h, json_table(h.Alteracoes, '$[*]' columns (Ordem for ordinality,"
           " Coluna varchar(64) path '$.coluna', Anterior longtext path '$.anterior', Novo longtext path '$.novo',"
           " Oculto int path '$.oculto' default '0' on empty)) c"
           " left join (select column_name, data_type from information_schema.columns"
           " where table_schema = database() and table_name = ?) tipos on tipos.column_name = c.Coluna"
           " where h.Tabela = ? and h.Chave = ? order by h.CodHistorico desc, c.Ordem";
}

QVariantList HistoryQuery::values(const QString& table, const QVariant& key)
{
    return {table.toLower(), table.toLower(), key.toString()};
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
