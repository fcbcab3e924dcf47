// The credit page on a real database: figures and balance of a pick, the settled grid's two refusals and the
// order it opens, and the print with post-dated cheques left out, after which the settled list names the
// means of payment of origin until the next pick.
#include "clients/creditpage.h"
#include "clients/installmentlistmodel.h"
#include "platform/grid.h"
#include "reports/textreport.h"
#include "tests/support/capturedreports.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testmain.h"
#include "tests/clients/receivablefixture.h"
#include "tests/support/testdb.h"
#include "tests/support/windowtest.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using WindowTest::child;

namespace {
// Returns the shown text of the named label on the page.
QString text(QWidget* page, const char* label)
{
    return child<QLabel>(page, label)->text();
}

// Collects the shown text of one grid column, row by row through its model, so order checks see
// what the user sees.
QStringList column(QWidget* page, const char* grid, int col)
{
    QStringList out;
    auto* model = child<DataGrid>(page, grid)->model();
    for (int r = 0; r < model->rowCount(); ++r) out << model->index(r, col).data().toString();
    return out;
}

// A negative row leaves the current index as it is, which tests Return with nothing chosen; it is
// used on client 2, which has no rows.
void enterOn(DataGrid* grid, int row)
{
    if (row >= 0) grid->setCurrentIndex(grid->model()->index(row, 0));
    QTest::keyClick(grid, Qt::Key_Return);
}
}  // namespace

class TestCreditPage : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // The credit limit the page reads through its limit source, in hundredths: 200000 is 2.000,00.
    qint64 granted = 0;

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("creditpage");
        db->exec("insert into cadmoeda (codmoeda, moeda) values (1, 'DINHEIRO'), (2, 'CHEQUE')");
        db->exec("insert into cadcliente (codcli, cliente) values (1, 'COM CONTAS'), (2, 'SEM CONTAS')");
        insertReceivable(*db, 1, 1, -10, {}, 1, 1, 100.10, {}, "N", 11);      // overdue
        insertReceivable(*db, 2, 1, -4, {}, 2, 2, 1000.00, "PRE", "N", 12);   // post-dated cheque, overdue
        insertReceivable(*db, 3, 1, -40, -35, 1, 2, 200.00, {}, "N", 77);     // settled, from an order
        insertReceivable(*db, 4, 1, -20, -25, 2, 1, 30.00, {}, "S", 0);       // settled, stand-alone
    }

    void theModelsAreSoundLists()
    {
        InstallmentListModel model({{InstallmentListModel::Field::Moeda, "Moeda"},
                                    {InstallmentListModel::Field::Vlliq, "Valor"}});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        CreditInstallment i;
        i.moeda = "DINHEIRO";
        i.vlliq = 123456;
        model.setInstallments({i, i});
        QCOMPARE(model.index(1, 1).data().toString(), "1.234,56");
        model.setInstallments({});
        QCOMPARE(model.rowCount(), 0);
    }

    void pickShowsFiguresAndInstallments()
    {
        ClientCreditPage page;
        // The lambda reads granted when the page asks for it, so setting it on the next line,
        // before load, still counts.
        page.setLimitSource([this] { return granted; });
        granted = 200000;
        page.load(1);
        // 1.330,10 is every receivable of client 1: 100,10 + 1.000,00 + 200,00 + 30,00.
        QCOMPARE(text(&page, "lblTotalCompras"), "1.330,10");
        // Open is the two unsettled ones, 100,10 and the 1.000,00 cheque; both are past due, so
        // used limit and overdue show the same sum.
        QCOMPARE(text(&page, "lblTotalAberto"), "1.100,10");
        QCOMPARE(text(&page, "lblLimiteUtilizado"), "1.100,10");
        QCOMPARE(text(&page, "lblTotalAtraso"), "1.100,10");
        QCOMPARE(text(&page, "lblQtAtrasados"), "2");
        // Settled is 200,00 + 30,00.
        QCOMPARE(text(&page, "lblTotalQuitado"), "230,00");
        // In this view the longest delay, 10 days, matches the open receivable that is 10 days
        // overdue.
        QCOMPARE(text(&page, "lblMaximoAtraso"), "10 dias");
        QCOMPARE(column(&page, "DBGrid3", 0), (QStringList{"11", "12"}));
        // The open grid lists the most late first: 10 days, then 4.
        QCOMPARE(column(&page, "DBGrid3", 4), (QStringList{"10", "4"}));
        // Before any print the settled grid names the current means of payment: DINHEIRO for the
        // one settled 5 days late, CHEQUE for the stand-alone one settled early.
        QCOMPARE(column(&page, "DBGrid2", 1), (QStringList{"DINHEIRO", "CHEQUE"}));
        QCOMPARE(child<DataGrid>(&page, "DBGrid2")->toolTip(),
                 "Dê um duplo clique sobre a parcela e verifique o pedido de venda");
    }

    void balanceFollowsTheLimit_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("balance");
        // The balance is the limit minus the open total: 2.000,00 - 1.100,10 = 899,90, and
        // 1.000,00 - 1.100,10 = -100,10.
        QTest::newRow("limit above the open total") << qint64(200000) << "899,90";
        QTest::newRow("limit below the open total") << qint64(100000) << "-100,10";
        // A zero or negative limit shows a balance of 0,00 rather than a negative figure.
        QTest::newRow("no limit") << qint64(0) << "0,00";
        QTest::newRow("negative limit") << qint64(-5000) << "0,00";
    }
    void balanceFollowsTheLimit()
    {
        QFETCH(qint64, limit);
        QFETCH(QString, balance);
        ClientCreditPage page;
        page.setLimitSource([limit] { return limit; });
        page.load(1);
        QCOMPARE(text(&page, "lblSaldo"), balance);
    }

    void settledGridRefusalsAndOrder()
    {
        ScriptedMessages boxes;
        ClientCreditPage page;
        QSignalSpy orders(&page, &ClientCreditPage::orderRequested);
        auto* grid = child<DataGrid>(&page, "DBGrid2");

        // Client 2 has no receivables, so Return with no row chosen gives the no-selection
        // warning.
        page.load(2);
        boxes.expect(MessageIcon::Warning, "Não há item selecionado");
        enterOn(grid, -1);

        page.load(1);
        boxes.expect(MessageIcon::Warning, "Este lançamento é avulso, não está vinculado a um pedido.");
        // Row 1 of the settled list is the stand-alone one, sorted after the late one because it
        // was settled early, and it has no order to open.
        enterOn(grid, 1);
        QVERIFY(boxes.allAnswered());
        QVERIFY(boxes.unexpected().isEmpty());
        // Every warning box carries the caption Atenção.
        for (const auto& box : boxes.shown()) QCOMPARE(box.caption, "Atenção");
        QCOMPARE(orders.count(), 0);

        // Row 0 comes from order 77; only this Return emits orderRequested, carrying that number.
        enterOn(grid, 0);
        QCOMPARE(orders.count(), 1);
        QCOMPARE(orders.first().first().toLongLong(), 77);
    }

    void printLeavingOutPostDatedCheques()
    {
        ScriptedMessages boxes;
        CapturedReports captured;
        const QList<ComposedReport>& printed = captured.reports;
        ClientCreditPage page;
        granted = 200000;
        page.setLimitSource([this] { return granted; });
        page.load(1);
        // Checking this box leaves post-dated cheques out of the print.
        child<QCheckBox>(&page, "CheckBox1")->setChecked(true);
        // Answering no to printing open only keeps the settled section in the report.
        boxes.expectQuestion("Imprimir somente os títulos em aberto?", false);
        WindowTest::click(&page, "btnImprimir");
        QVERIFY(boxes.allAnswered());
        QCOMPARE(printed.size(), 1);
        const ComposedReport& r = printed.first();
        // The cheque left out is neither listed nor in the totals; the settled list names the origin.
        QVERIFY(!r.find("1.000,00"));
        // By report line: 11 holds the one open row left, 12 is empty and the settled section
        // starts at 13.
        QCOMPARE(r.pages.first().onLine(11).first().text, "DINHEIRO");
        QVERIFY(r.pages.first().onLine(12).isEmpty());
        QCOMPARE(r.pages.first().onLine(13).first().text, "Contas Receber Quitado:");
        QCOMPARE(r.pages.first().onLine(16).first().text, "CHEQUE");
        // Afterwards: the open figures are whole again, the settled list and the delay stay by origin and
        // settled only, and the balance is the pick's.
        QCOMPARE(text(&page, "lblTotalAberto"), "1.100,10");
        // The order changes from the pick's DINHEIRO, CHEQUE because each row now shows its
        // origin.
        QCOMPARE(column(&page, "DBGrid2", 1), (QStringList{"CHEQUE", "DINHEIRO"}));
        // The longest delay becomes 5 days, counted over settled receivables only.
        QCOMPARE(text(&page, "lblMaximoAtraso"), "5 dias");
        QCOMPARE(text(&page, "lblSaldo"), "899,90");
        // A new load returns to the pick's view: current means of payment and 10 days.
        page.load(1);
        QCOMPARE(column(&page, "DBGrid2", 1), (QStringList{"DINHEIRO", "CHEQUE"}));
        QCOMPARE(text(&page, "lblMaximoAtraso"), "10 dias");
    }

    void printWithoutTheBoxAsksAndPrintsOpenOnly()
    {
        ScriptedMessages boxes;
        CapturedReports captured;
        const QList<ComposedReport>& printed = captured.reports;
        ClientCreditPage page;
        page.setLimitSource([] { return qint64(0); });
        page.load(1);
        // Without the box the page asks, and yes prints the open list only: no settled heading,
        // and the cheque is listed.
        boxes.expectQuestion("Imprimir somente os títulos em aberto?", true);
        WindowTest::click(&page, "btnImprimir");
        QCOMPARE(printed.size(), 1);
        QVERIFY(!printed.first().find("Contas Receber Quitado:"));
        QVERIFY(printed.first().find("1.000,00"));
        QVERIFY(StrictApplication::escaped.isEmpty());
    }

    void clearEmptiesThePage()
    {
        ClientCreditPage page;
        page.load(1);
        page.clear();
        // After clear the balance is empty rather than 0,00, the open grid has no rows and
        // printing is off until the next load.
        QCOMPARE(text(&page, "lblSaldo"), "");
        QCOMPARE(child<DataGrid>(&page, "DBGrid3")->model()->rowCount(), 0);
        QVERIFY(!child<QPushButton>(&page, "btnImprimir")->isEnabled());
    }
};

VARNEL_TEST_MAIN(TestCreditPage)
#include "tst_creditpage.moc"
