// The cash-flow window on the real database, worked as the financial office does: it opens on the current
// month already searched; a period typed and F5 pressed in the date box shows the statement with its payables
// in red and its totals; the check box searches again; the chart's buttons; the calendar of a month, its moves
// across year ends; F3 prints the statement with its totals on a page of their own.
#include "finance/cashflowcalendarpage.h"
#include "finance/cashflowchartpage.h"
#include "finance/cashflowsums.h"
#include "finance/cashflowwindow.h"
#include "platform/listmodel.h"
#include "reports/documentpreview.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/statementcount.h"
#include "tests/support/testdb.h"
#include "tests/support/laptopmain.h"
#include "tests/support/windowtest.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QValueAxis>

using namespace WindowTest;

namespace {
QString labelText(QWidget* w, const char* name)
{
    return child<QLabel>(w, name)->text();
}

// The totals and the chart come after the list, from statements of their own.
bool sumsShown(TfrmFluxoCaixaReal* w)
{
    return QTest::qWaitFor([w] { return !w->sums()->isBusy(); }, 10000);
}

// Types the period into the date boxes and presses F5 without leaving the second one.
void pressSearch(TfrmFluxoCaixaReal* w, const QDate& first, const QDate& last)
{
    child<QDateEdit>(w, "d1")->setDate(first);
    auto* d2 = child<QDateEdit>(w, "d2");
    d2->setFocus();
    d2->setDate(last);
    press(w, Qt::Key_F5);
}

void search(TfrmFluxoCaixaReal* w, const QDate& first, const QDate& last)
{
    pressSearch(w, first, last);
    QVERIFY(sumsShown(w));
}

int rows(TfrmFluxoCaixaReal* w)
{
    return w->statement()->totalRows();
}
}  // namespace

class TestCashFlowWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    void onWindow(const std::function<void(TfrmFluxoCaixaReal*)>& steps,
                  const std::function<int(QDialog*)>& nested = {})
    {
        QVERIFY(work<TfrmFluxoCaixaReal>([] { Windows::open<TfrmFluxoCaixaReal>(nullptr); }, steps, nested));
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("cashflowwindow");
        db->exec("insert into cadcliente (codcli, cliente) values (1, 'MERCADO CENTRAL LTDA')");
        db->exec("insert into cadfornec (codfornec, fornecedor) values (1, 'IMOBILIARIA NORTE')");
        db->exec("insert into cadcontagerencial (codconta, descricao) values (1, 'ALUGUEL')");
        db->exec("insert into contasreceber (codrec, codcli, parcela, dtvencimento, cxencerrado, dtquitacao, vlliq) values"
                 " (1, 1, '1', '2024-03-01', '2024-02-01', null, 1500.00),"
                 " (2, 1, '2', '2024-03-31', '2024-02-01', '2024-03-31', 250.50),"
                 " (3, 1, '1', current_date, '2024-02-01', null, 75.00)");
        db->exec("insert into contaspagar (coddebito, codfornec, codconta, dtvencimento, valor, dtpagamento, vlpago,"
                 " historico) values"
                 " (1, 1, 1, '2024-03-10', 1200.00, null, null, 'ALUGUEL DE MARCO'),"
                 " (2, 1, 1, '2024-03-31', 100.00, '2024-03-31', 110.00, 'TAXA')");
    }

    void opensOnTheCurrentMonthSearched()
    {
        onWindow([](TfrmFluxoCaixaReal* w) {
            const QDate today = QDate::currentDate();
            QCOMPARE(w->windowTitle(), QString("Fluxo de Caixa"));
            QCOMPARE(child<QDateEdit>(w, "d1")->date(), QDate(today.year(), today.month(), 1));
            QCOMPARE(child<QDateEdit>(w, "d2")->date(), QDate(today.year(), today.month(), today.daysInMonth()));
            QCOMPARE(child<QTabWidget>(w, "PageControl1")->currentIndex(), 0);
            QCOMPARE(rows(w), 1);
            QVERIFY(sumsShown(w));
            QCOMPARE(labelText(w, "lblReceitas"), QString("75,00"));
            QCOMPARE(labelText(w, "lblDespesas"), QString("0,00"));
            QCOMPARE(labelText(w, "lblResultado"), QString("75,00"));
            press(w, Qt::Key_Escape);
            QCOMPARE(w->result(), int(QDialog::Rejected));
        });
    }

    void statementAndTotals()
    {
        onWindow([](TfrmFluxoCaixaReal* w) {
            QAbstractItemModelTester tester(w->statement(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            QVERIFY(sumsShown(w));
            int trips = 0;
            trips = StatementCount::of(Conn::UniConnection1,
                                       [&] { pressSearch(w, QDate(2024, 3, 1), QDate(2024, 3, 31)); });
            // The first page, and at most one statement prepared again: the sums are read on links of their own.
            QVERIFY2(trips <= 2, qPrintable(QString::number(trips)));
            SqlListModel* m = w->statement();
            QCOMPARE(rows(w), 4);
            // The list is in use before the totals and the chart come; a print waits for them.
            QCOMPARE(labelText(w, "lblReceitas"), QString());
            QCOMPARE(w->chart()->receipts()->count(), 0);
            QVERIFY(!child<QPushButton>(w, "btnImprimir")->isEnabled());
            QVERIFY(sumsShown(w));
            QVERIFY(child<QPushButton>(w, "btnImprimir")->isEnabled());
            QCOMPARE(m->data(m->index(0, 0), Qt::DisplayRole).toString(), QString("01/03/2024"));
            QCOMPARE(m->data(m->index(0, 2), Qt::DisplayRole).toString(), QString("MERCADO CENTRAL LTDA"));
            QCOMPARE(m->data(m->index(1, 3), Qt::DisplayRole).toString(), QString("-1.200,00"));
            QCOMPARE(m->data(m->index(1, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
            QVERIFY(!m->data(m->index(0, 3), Qt::ForegroundRole).isValid());
            QCOMPARE(m->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Valor"));
            QCOMPARE(labelText(w, "lblReceitas"), QString("1.750,50"));
            QCOMPARE(labelText(w, "lblDespesas"), QString("-1.300,00"));
            QCOMPARE(labelText(w, "lblResultado"), QString("450,50"));

            // The check box searches again, open titles only.
            child<QCheckBox>(w, "CheckBox1")->click();
            QCOMPARE(rows(w), 2);
            QVERIFY(sumsShown(w));
            QCOMPARE(labelText(w, "lblReceitas"), QString("1.500,00"));
            QCOMPARE(labelText(w, "lblDespesas"), QString("-1.200,00"));
            QCOMPARE(labelText(w, "lblResultado"), QString("300,00"));

            // Dates changed without a search leave the statement as it was.
            child<QDateEdit>(w, "d1")->setDate(QDate(2020, 1, 1));
            QCOMPARE(rows(w), 2);
        });
    }

    // Every day of the period is on the chart, at zero when nothing moved, a grid line on days and the
    // amounts scaled to the data.
    void chart()
    {
        onWindow([](TfrmFluxoCaixaReal* w) {
            search(w, QDate(2024, 3, 1), QDate(2024, 3, 31));
            CashFlowChartPage* chart = w->chart();
            QLineSeries* receipts = chart->receipts();
            QLineSeries* expenses = chart->expenses();
            const auto day = [](int d) { return qreal(QDate(2024, 3, d).startOfDay().toMSecsSinceEpoch()); };
            QCOMPARE(receipts->count(), 31);
            QCOMPARE(expenses->count(), 31);
            QCOMPARE(receipts->at(0), QPointF(day(1), 1500.0));
            QCOMPARE(receipts->at(1), QPointF(day(2), 0.0));
            QCOMPARE(receipts->at(30), QPointF(day(31), 250.5));
            QCOMPARE(expenses->at(9), QPointF(day(10), 1200.0));
            QVERIFY(receipts->pointsVisible());
            // Days edge to edge, grid lines a whole number of days apart.
            QCOMPARE(chart->days()->min(), QDate(2024, 3, 1).startOfDay());
            QCOMPARE(chart->days()->max(), QDate(2024, 3, 31).startOfDay());
            QCOMPARE(30 % (chart->days()->tickCount() - 1), 0);
            // From zero to one readable step above the highest day, not twice it.
            QCOMPARE(chart->amounts()->min(), 0.0);
            QVERIFY2(chart->amounts()->max() >= 1500 && chart->amounts()->max() <= 1500 * 1.25,
                     qPrintable(QString::number(chart->amounts()->max())));
            click(w, "Button1");  // DESPESAS
            QCOMPARE(receipts->count(), 0);
            QCOMPARE(expenses->count(), 31);
            QVERIFY(chart->amounts()->max() >= 1200 && chart->amounts()->max() <= 1200 * 1.25);
            click(w, "Button2");  // RECEITAS
            QCOMPARE(receipts->count(), 31);
            QCOMPARE(expenses->count(), 0);
            click(w, "Button3");
            QCOMPARE(receipts->count(), 31);
            QCOMPARE(expenses->count(), 31);

            // A button pressed while a search's sums are on their way keeps its choice when they come.
            pressSearch(w, QDate(2024, 3, 1), QDate(2024, 3, 31));
            click(w, "Button1");
            QVERIFY(sumsShown(w));
            QCOMPARE(receipts->count(), 0);
            QCOMPARE(expenses->count(), 31);
            QCOMPARE(labelText(w, "lblDespesas"), QString("-1.300,00"));
            // A new search shows both again.
            search(w, QDate(2024, 3, 1), QDate(2024, 3, 31));
            QCOMPARE(receipts->count(), 31);
        });
    }

    // A period whose first day is after its last is refused, naming the first date; the last search stays.
    void aReversedPeriodIsRefused()
    {
        onWindow([](TfrmFluxoCaixaReal* w) {
            search(w, QDate(2024, 3, 1), QDate(2024, 3, 31));
            ScriptedMessages boxes;
            boxes.expect(MessageIcon::Warning, "A data inicial do período é posterior à data final.");
            search(w, QDate(2024, 3, 31), QDate(2024, 3, 1));
            QVERIFY(boxes.allAnswered());
            QCOMPARE(rows(w), 4);
            QCOMPARE(w->focusWidget(), child<QDateEdit>(w, "d1"));
        });
    }

    void calendar()
    {
        onWindow([](TfrmFluxoCaixaReal* w) {
            CashFlowCalendarPage* page = w->calendar();
            w->show();
            child<QTabWidget>(w, "PageControl1")->setCurrentWidget(page);
            const QDate today = QDate::currentDate();
            QCOMPARE(page->month(), QDate(today.year(), today.month(), 1));
            QVERIFY(!child<QPushButton>(page, "btnAtivar")->isEnabled());
            QVERIFY(child<QLabel>(page, "Label127")->isHidden());
            const int todayPanel = [&] {
                for (int i = 0; i < CashFlowCalendar::kPanels; ++i)
                    if (page->panel(i).day.toInt() == today.day()) return i;
                return -1;
            }();
            QCOMPARE(page->panel(todayPanel).receipts, QString("75,00"));

            // Back to March 2024: Friday the 1st in the sixth panel, the 31st in the sixth row.
            while (page->month() > QDate(2024, 3, 1)) click(page, "btnAnterior");
            QCOMPARE(child<QLabel>(page, "lbl_mes")->text(), QString("Março - 2024"));
            QCOMPARE(page->panel(4).day, QString());
            QCOMPARE(page->panel(5).day, QString("01"));
            QCOMPARE(page->panel(5).receipts, QString("1.500,00"));
            QCOMPARE(page->panel(5).payables, QString());
            QCOMPARE(page->panel(14).day, QString("10"));
            QCOMPARE(page->panel(14).payables, QString("1.200,00"));
            QCOMPARE(page->panel(35).day, QString("31"));
            QCOMPARE(page->panel(35).receipts, QString("250,50"));  // settled, still counted
            QCOMPARE(page->panel(35).payables, QString("110,00"));  // with what was paid
            QCOMPARE(page->panel(6).day, QString("02"));           // neither: only the number
            QCOMPARE(page->panel(6).receipts + page->panel(6).payables, QString());
            QCOMPARE(page->panel(36).day, QString());

            while (page->month() > QDate(2024, 1, 1)) click(page, "btnAnterior");
            click(page, "btnAnterior");
            QCOMPARE(child<QLabel>(page, "lbl_mes")->text(), QString("Dezembro - 2023"));
            click(page, "btnProximo");
            QCOMPARE(child<QLabel>(page, "lbl_mes")->text(), QString("Janeiro - 2024"));
            while (page->month() < QDate(2024, 12, 1)) click(page, "btnProximo");
            click(page, "btnProximo");
            QCOMPARE(child<QLabel>(page, "lbl_mes")->text(), QString("Janeiro - 2025"));
            QVERIFY(child<QPushButton>(page, "btnProximo")->isEnabled());
            QVERIFY(child<QLabel>(page, "Label127")->isHidden());
            // The calendar does not follow the period or the check box.
            search(w, QDate(2020, 1, 1), QDate(2020, 1, 31));
            QCOMPARE(page->month(), QDate(2025, 1, 1));
            w->grab().save(QCoreApplication::applicationDirPath() + "/cashflow-calendar.png");
        });
    }

    void print()
    {
        PageDocument printed;
        onWindow(
            [](TfrmFluxoCaixaReal* w) {
                w->resize(1366, 728);
                search(w, QDate(2024, 3, 1), QDate(2024, 3, 31));
                w->show();
                w->grab().save(QCoreApplication::applicationDirPath() + "/cashflow-statement.png");
                child<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
                w->grab().save(QCoreApplication::applicationDirPath() + "/cashflow-chart.png");
                child<QDateEdit>(w, "d1")->setFocus();
                press(w, Qt::Key_F3);
            },
            [&](QDialog* d) {
                if (auto* preview = qobject_cast<DocumentPreview*>(d)) printed = preview->document();
                return int(QDialog::Accepted);
            });
        QCOMPARE(printed.pageCount(), 2);
        QCOMPARE(printed.orientation, QPageLayout::Portrait);
        const Page& first = printed.pages[0];
        QVERIFY(first.findText("Fluxo de Caixa"));
        // The column titles whole.
        for (const char* title : {"Dt. Movimento", "Lançamento", "Histórico", "Valor", "Tipo"})
            QVERIFY2(first.findText(title) && first.findText(title)->text == title, title);
        QVERIFY(first.findText("Período 01/03/2024 a 31/03/2024"));
        QVERIFY(first.findText("ALUGUEL DE MARCO"));
        QVERIFY(first.findText("-1.200,00"));
        QVERIFY(first.findText("Página 1 de 2"));
        QVERIFY(first.findText("Impresso "));
        QVERIFY(!first.findText("Total das Despesas:"));
        // The totals on a page of their own.
        const Page& last = printed.pages[1];
        QVERIFY(last.findText("Total das Despesas:"));
        QVERIFY(last.findText("-1.300,00"));
        QVERIFY(last.findText("Total das Receitas:"));
        QVERIFY(last.findText("1.750,50"));
        QVERIFY(last.findText("Resultado Total:"));
        QVERIFY(last.findText("450,50"));
        QVERIFY(last.findText("Página 2 de 2"));
    }
};

VARNEL_LAPTOP_TEST_MAIN(TestCashFlowWindow)
#include "tst_cashflowwindow.moc"
