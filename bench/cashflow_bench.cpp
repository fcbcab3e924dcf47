// Times the cash-flow window on the large database (1,000,000 receivables, 200,000 payables over five years):
// the search of a month and of a year (statement, totals and series) against the original statements run bare
// (the union, the four totals and the two series, rows fetched), and the calendar's month moves against the
// same grouped statement run bare and against the original way of two statements for every day; the statement's
// first page and its totals beside the original union read whole, and what its rows cost in memory once the
// year is scrolled to its end.
#include "bench/benchsupport.h"
#include "bench/cashflowreference.h"
#include "finance/cashflowcalendarpage.h"
#include "finance/cashflowqueries.h"
#include "finance/cashflowsums.h"
#include "finance/cashflowwindow.h"
#include "platform/application.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "platform/windows.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <cstdio>

using namespace Bench;

namespace {
// The original statements of a search: the union, the four totals and the two series.
void bareSearch(const QDate& first, const QDate& last)
{
    drain(CashFlowReference::statement(false), CashFlowReference::windowValues(first, last, 4));
    CashFlowReference::totals(Conn::UniConnection1, first, last, false);
    CashFlowReference::receiptsSeries(Conn::UniConnection1, first, last, false);
    CashFlowReference::expensesSeries(Conn::UniConnection1, first, last, false);
}

void waitFor(const CashFlowSums& sums)
{
    while (sums.isBusy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The program's resident size, in bytes.
qint64 residentSize()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// What the resident size grows by when the year's statement is scrolled to its end, beside the rows' own
// size (a date, a number and an amount of 8 bytes each, the history's characters, the type's one).
void memoryAfterTheYear(const ListQuery& year)
{
    const qint64 before = residentSize();
    SqlListModel list({});
    list.open(Conn::UniConnection1, year);
    list.fetchAll();
    const qint64 grown = residentSize() - before;
    qint64 own = 0;
    for (int r = 0; r < list.rowCount(); ++r) own += 8 + 8 + 8 + 1 + list.value(r, "historico").toString().toUtf8().size();
    std::printf("memory: the year's statement scrolled to its end (%d rows): resident size +%.1f MB, the rows' own "
                "%.1f MB, %.2f x\n",
                list.rowCount(), grown / 1e6, own / 1e6, own > 0 ? double(grown) / double(own) : 0);
}

// The original calendar: two statements for every day of the month.
void perDay(const QDate& month)
{
    for (int d = 1; d <= month.daysInMonth(); ++d)
        CashFlowReference::day(Conn::UniConnection1, QDate(month.year(), month.month(), d));
}
}  // namespace

int main(int argc, char** argv)
{
    VarnelApplication app(argc, argv);
    const Bench::Arguments args = Bench::arguments(argc, argv);
    std::printf("receivables: %lld, payables: %lld\n",
                Sql::scalar(Conn::UniConnection1, "select count(*) from contasreceber").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from contaspagar").toLongLong());

    Windows::setDriver([](QDialog* d) { return d->result(); });
    TfrmFluxoCaixaReal window(nullptr);
    const QDate today = QDate::currentDate();
    const QDate month(today.year(), today.month(), 1);
    const QDate monthEnd(today.year(), today.month(), today.daysInMonth());
    const QDate year(today.year(), 1, 1);
    const QDate yearEnd(today.year(), 12, 31);
    const auto windowSearch = [&window](const QDate& first, const QDate& last) {
        window.findChild<QDateEdit*>("d1")->setDate(first);
        window.findChild<QDateEdit*>("d2")->setDate(last);
        window.btnPesquisarClick();
        waitFor(*window.sums());
    };
    CashFlowCalendarPage* calendar = window.calendar();
    calendar->btnAtivarClick();
    // A move back and one forward: two months read.
    const auto moves = [calendar] {
        calendar->btnAnteriorClick();
        calendar->btnProximoClick();
    };
    const auto groupedBare = [month] {
        const QDate previous = month.addMonths(-1);
        for (const QDate& m : {previous, month})
            drain("select 'C', day(dtvencimento) as dia, ifnull(sum(vlliq), 0) from contasreceber"
                  " where dtvencimento between ? and ? group by dia"
                  " union all select 'D', day(dtvencimento) as dia, ifnull(sum(if(vlpago > 0, vlpago, valor)), 0)"
                  " from contaspagar where dtvencimento between ? and ? group by dia",
                  {m, m.addDays(m.daysInMonth() - 1), m, m.addDays(m.daysInMonth() - 1)});
    };
    const auto perDayMoves = [month] {
        perDay(month.addMonths(-1));
        perDay(month);
    };

    runAll({{"search, a month", [&] { windowSearch(month, monthEnd); }, [&] { bareSearch(month, monthEnd); }},
            {"search, a year", [&] { windowSearch(year, yearEnd); }, [&] { bareSearch(year, yearEnd); }},
            {"calendar, two month moves (grouped bare)", moves, groupedBare},
            {"calendar, two month moves (per-day way)", moves, perDayMoves}},
           args.local, args.wan, args.controlPort);
    // The statement by pages: its first rows, then its totals and series as the window reads them (both sides at
    // once, on links of their own), beside the original union read whole.
    CashFlowSums sums(Conn::UniConnection1);
    const auto listOf = [&sums](const QDate& first, const QDate& last) {
        return FirstRows{nullptr, pagedList(Conn::UniConnection1, CashFlowQueries::list({first, last, false})),
                         [&sums, first, last] {
                             sums.ask({first, last, false});
                             waitFor(sums);
                         },
                         [first, last] {
                             drain(CashFlowReference::statement(false),
                                   CashFlowReference::windowValues(first, last, 4));
                         }};
    };
    FirstRows monthList = listOf(month, monthEnd), yearList = listOf(year, yearEnd);
    monthList.name = "cash flow, a month";
    yearList.name = "cash flow, a year";
    firstRowsLines({monthList, yearList}, args.local, args.wan, args.controlPort);
    memoryAfterTheYear(CashFlowQueries::list({year, yearEnd, false}));
    Windows::setDriver({});
    return 0;
}
