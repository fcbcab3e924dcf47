#include "app/dashboardqueries.h"

namespace {
const QString kOpenJoined =
    " FROM CadChamados, cadcliente, TipoChamados WHERE DtEncerrado IS NULL"
    " and cadcliente.codcli = CadChamados.codcli and TipoChamados.CodTipo = CadChamados.Tipo";

const QString kListColumns =
    "SELECT CadChamados.codchamado, cadcliente.cnpj, cadcliente.cliente, cadcliente.fantasia,"
    " CadChamados.complemento, TipoChamados.Descricao, CadChamados.DtPrevisao, CadChamados.DtChamado,"
    " CadChamados.HrChamado, cadcliente.tel1, cadcliente.tel2, cadcliente.tel3";

const QString kSummaryColumns = "SELECT TipoChamados.Descricao, COUNT(*) AS qtde";

// The list read by pages: the same rows and columns, with the ticket's type looked up by its key. Joined, the
// handful of types went through a join buffer, which loses the tickets' order, and every page sorted all the
// open tickets.
const QString kPagedOpen =
    "SELECT CadChamados.codchamado, cadcliente.cnpj, cadcliente.cliente, cadcliente.fantasia,"
    " CadChamados.complemento,"
    " (SELECT TipoChamados.Descricao FROM TipoChamados WHERE TipoChamados.CodTipo = CadChamados.Tipo) AS Descricao,"
    " CadChamados.DtPrevisao, CadChamados.DtChamado, CadChamados.HrChamado, cadcliente.tel1, cadcliente.tel2,"
    " cadcliente.tel3"
    " FROM CadChamados, cadcliente WHERE DtEncerrado IS NULL and cadcliente.codcli = CadChamados.codcli"
    " and EXISTS (SELECT 1 FROM TipoChamados WHERE TipoChamados.CodTipo = CadChamados.Tipo)";
}  // namespace

QString DashboardQueries::counters(bool master)
{
    // A ticket without a forecast date counts as open only: its comparisons are NULL and add nothing.
    QString s = "SELECT COUNT(*) AS qt, COALESCE(SUM(DtPrevisao = current_date), 0) AS hoje,"
                " COALESCE(SUM(DtPrevisao < current_date), 0) AS atraso" +
                kOpenJoined;
    if (!master) s += " and codresponsavel = ?";
    return s;
}

QString DashboardQueries::allSummary()
{
    return kSummaryColumns + kOpenJoined + " group by TipoChamados.CodTipo order by TipoChamados.Descricao";
}

QString DashboardQueries::allList()
{
    // No index is named: on the program's own schema the optimizer reads the open tickets through an index
    // by itself, and a database made before it, without those indexes, still answers.
    return kListColumns + kOpenJoined + " order by DtPrevisao";
}

QString DashboardQueries::allRows()
{
    return kPagedOpen;
}

QString DashboardQueries::mineRows()
{
    // The union's rows as one select: a ticket is listed once whether the user is its responsible, its
    // technician or both.
    return kPagedOpen + " and (CadChamados.codresponsavel = ? or CadChamados.codtecnico = ?)";
}

QString DashboardQueries::mineSummary()
{
    // A union: a type whose two counts are equal is listed once, with different counts twice.
    return kSummaryColumns + kOpenJoined + " and CadChamados.codresponsavel = ? group by TipoChamados.CodTipo" +
           " union " + kSummaryColumns + kOpenJoined +
           " and CadChamados.codtecnico = ? group by TipoChamados.CodTipo order by Descricao";
}

QString DashboardQueries::mineList()
{
    return kListColumns + kOpenJoined + " and CadChamados.codresponsavel = ?" + " union " + kListColumns +
           kOpenJoined + " and CadChamados.codtecnico = ? order by DtPrevisao";
}

QString DashboardQueries::takeOver()
{
    return "update CadChamados set codresponsavel = ? WHERE codchamado = ?";
}
