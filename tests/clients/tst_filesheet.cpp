// The client file sheet and the order views on a real database: the items visit by visit with and without a
// date range, the next visit from the client's own latest order moved off the weekend, the printed sheet with
// a page break inside an order, and each installment grid of the client register opening its order view.
#include "clients/clientregister.h"
#include "clients/creditpage.h"
#include "clients/filesheet.h"
#include "clients/filesheetreport.h"
#include "clients/orderview.h"
#include "forms/searchpanel.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/session.h"
#include "reports/textreport.h"
#include "tests/clients/receivablefixture.h"
#include "tests/support/capturedreports.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace WindowTest;

namespace {
// This client owns orders 95001 to 95003 and the three receivables inserted in initTestCase.
const qint64 kClient = 950;
// With the client's period of 30 days, the next visit from here is 02/07/2025, a Wednesday, which
// the printed sheet checks.
const QDate kLatest(2025, 6, 2);  // a Monday

// The model fetches lazily, so every remaining batch is pulled in before rows are counted;
// otherwise only the first batch would be counted.
int rowsOf(SqlListModel* model)
{
    while (model->canFetchMore({})) model->fetchMore({});
    return model->rowCount();
}

// Works the register: searches the client by name and picks him with Enter.
void pickClient(TfrmCadClientes* w, const QString& name)
{
    type(w, "edtLocaliza", name);
    // Enter in the search field runs the search; the first row of the resulting list is then made
    // current and picked with Enter on the grid.
    QTest::keyClick(child<QLineEdit>(w, "edtLocaliza"), Qt::Key_Return);
    DataGrid* grid = w->listPanel()->grid();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Return);
}

// The sheet of a client as "Imprimir" composes it, after the window has been worked by before.
ComposedReport printedSheet(qint64 client, const std::function<void(TfrmFichaDeCliente&)>& before = {})
{
    // Reports composed while this object lives are captured. The window sits in its own scope so
    // it is destroyed before the count is checked, and anything other than exactly one report
    // stops the whole run through qFatal.
    CapturedReports captured;
    {
        TfrmFichaDeCliente w(nullptr, client);
        if (before) before(w);
        click(&w, "SpeedButton1");
    }
    if (captured.reports.size() != 1) qFatal("the sheet was printed %d times", int(captured.reports.size()));
    return captured.reports.first();
}
}  // namespace

class TestFileSheet : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // The invoice date is one day after the order. Items cycle through products 9001 to 9003 by i
    // % 3, with quantity i + 1 at 10 each: three items are worth 10, 20 and 30, which the first
    // visit's check expects. A null QVariant for points stores a null.
    void order(qint64 numped, qint64 codcli, const QDate& day, double value, const QVariant& points, int items)
    {
        db->exec("insert into pedido (numped, codcli, dtpedido, dtfatura, vlliquido, pontos) values (?, ?, ?, ?, ?, ?)",
                 {numped, codcli, day, day.addDays(1), value, points});
        for (int i = 0; i < items; ++i)
            db->exec("insert into pedidoitens (numped, codcli, dtpedido, codprod, qt, punit, vlliq) "
                     "values (?, ?, ?, ?, ?, 10, ?)",
                     {numped, codcli, day, 9001 + i % 3, i + 1, 10.0 * (i + 1)});
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("filesheet", true);
        // The session user is set once, before any window or report of this test case is built.
        Session::current().codUsuario = "1";
        Session::current().loginUsuario = "ADMIN";
        db->exec("insert into cadprod (codprod, descricao) values (9001, 'LICENCA MENSAL'), (9002, 'TREINAMENTO'), "
                 "(9003, 'VISITA TECNICA')");
        db->exec("insert into cadcliente (codcli, cliente, fantasia, endereco, cidade, bairro, uf, cep, tel1, tipofj, "
                 "cnpj, ie, periodicidade, pontos) values "
                 "(950, 'FICHA TESTE LTDA', 'FICHA', 'RUA DAS PALMEIRAS', 'CAMPO GRANDE', 'JARDIM DOS ESTADOS DO SUL', 'MS', "
                 "'79.002-970', '(67)3321-4455', 'J', '11.444.777/0001-61', '283.123.456', 30, 321), "
                 "(951, 'OUTRO CLIENTE', null, null, null, null, null, null, null, 'F', null, null, 30, null)");
        // Three, sixty and one items give the 64 rows of the full list.
        order(95001, 950, QDate(2025, 3, 3), 60.0, 6.0, 3);
        order(95002, 950, QDate(2025, 4, 7), 18300.0, QVariant(), 60);
        order(95003, 950, kLatest, 10.0, 1.5, 1);
        order(95101, 951, QDate(2025, 6, 20), 99.0, 1.0, 1);  // a later order of another client
        // Currency 90 is the one that the receivables below refer to.
        db->exec("insert into cadmoeda (codmoeda, moeda) values (90, 'BOLETO')");
        insertReceivable(*db, 9501, 950, -60, -55, 90, 90, 60.00, {}, "N", 95001);   // settled, of an order
        insertReceivable(*db, 9502, 950, -10, {}, 90, 90, 10.00, {}, "N", 95003);    // open, of an order
        insertReceivable(*db, 9503, 950, -5, {}, 90, 90, 25.00, {}, "S", 0);         // open, stand-alone
    }

    // Pictures of the windows on the office's smallest screen, in the build folder, to be looked at.
    void pictures()
    {
        TfrmFichaDeCliente sheet(nullptr, kClient);
        TfrmPedidoConsulta order(nullptr, 95001);
        for (QWidget* w : std::initializer_list<QWidget*>{&sheet, &order}) {
            // The picture file is named after each window's objectName.
            w->resize(1366, 728);
            QVERIFY(w->grab().save(w->objectName() + ".png"));
        }
    }

    void theItemsAreListedVisitByVisit()
    {
        TfrmFichaDeCliente w(nullptr, kClient);
        // QAbstractItemModelTester checks the model's consistency for as long as the tester lives.
        QAbstractItemModelTester tester(w.items());
        QCOMPARE(child<QLabel>(&w, "lblCliente")->text(), QString("FICHA TESTE LTDA"));
        QCOMPARE(child<QLabel>(&w, "lblFone")->text(), QString("(67)3321-4455"));
        QCOMPARE(rowsOf(w.items()), 64);
        QCOMPARE(w.items()->value(0, "numped").toLongLong(), 95001);
        QCOMPARE(w.items()->value(63, "numped").toLongLong(), 95003);
        // The first visit's three items, shown with their product and value.
        QStringList first;
        for (int r = 0; r < 3; ++r)
            first << w.items()->index(r, 1).data().toString() + ' ' + w.items()->index(r, 3).data().toString();
        // The order of items inside one visit is not assumed, so they are sorted before being
        // compared.
        first.sort();
        QCOMPARE(first, (QStringList{"LICENCA MENSAL 10,00", "TREINAMENTO 20,00", "VISITA TECNICA 30,00"}));
        QCOMPARE(w.items()->index(0, 0).data().toString(), QString("03/03/2025"));
        // With the range box unticked, the date fields and the search button are disabled.
        QVERIFY(!child<QLineEdit>(&w, "MaskEdit1")->isEnabled());
        QVERIFY(!child<QPushButton>(&w, "btnPesquisar")->isEnabled());
    }

    void aDateRangeListsOnlyItsItems()
    {
        // Catches the warning box expected when an invalid date is entered.
        ScriptedMessages boxes;
        TfrmFichaDeCliente w(nullptr, kClient);
        // Ticked: today only, and no order is from today.
        child<QCheckBox>(&w, "CheckBox1")->click();
        QVERIFY(child<QLineEdit>(&w, "MaskEdit1")->isEnabled());
        QCOMPARE(child<QLineEdit>(&w, "MaskEdit1")->text(), QDate::currentDate().toString("dd/MM/yyyy"));
        QCOMPARE(rowsOf(w.items()), 0);

        // Both ends set to 03/03/2025 still match order 95001's three items. The range 01/04 to
        // 02/06 then covers 95002 and 95003, giving 60 + 1 = 61 rows.
        type(&w, "MaskEdit1", "03032025");
        type(&w, "MaskEdit2", "03032025");
        click(&w, "btnPesquisar");
        QCOMPARE(rowsOf(w.items()), 3);  // both ends count
        type(&w, "MaskEdit1", "01042025");
        type(&w, "MaskEdit2", "02062025");
        click(&w, "btnPesquisar");
        QCOMPARE(rowsOf(w.items()), 61);

        // A date that is none is refused and the list stays.
        type(&w, "MaskEdit2", "31022025");
        boxes.expect(MessageIcon::Warning, "");
        click(&w, "btnPesquisar");
        QVERIFY(boxes.allAnswered());
        QCOMPARE(rowsOf(w.items()), 61);

        // Unticking drops the range and brings back all 64 rows.
        child<QCheckBox>(&w, "CheckBox1")->click();
        QCOMPARE(rowsOf(w.items()), 64);
        QVERIFY(!child<QLineEdit>(&w, "MaskEdit2")->isEnabled());
    }

    // The latest order is Monday 02/06/2025. Plus 4 days is Friday 06/06; plus 5 is Saturday 07/06
    // and plus 6 is Sunday 08/06, both moved to Monday 09/06. Client 951's later order of 20/06
    // must not be used.
    void theNextVisitCountsFromTheClientsOwnLatestOrder_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("visit");
        QTest::newRow("Friday: unchanged") << 4 << QDate(2025, 6, 6);
        QTest::newRow("Saturday: Monday") << 5 << QDate(2025, 6, 9);
        QTest::newRow("Sunday: Monday") << 6 << QDate(2025, 6, 9);
    }

    void theNextVisitCountsFromTheClientsOwnLatestOrder()
    {
        QFETCH(int, period);
        QFETCH(QDate, visit);
        db->exec("update cadcliente set periodicidade = ? where codcli = ?", {period, kClient});
        TfrmFichaDeCliente w(nullptr, kClient);
        QCOMPARE(w.nextVisit(), visit);
        QCOMPARE(child<QLabel>(&w, "DtProxVisita")->text(), visit.toString("dd/MM/yyyy"));
        // Period 30 is put back because the print tests expect 02/07/2025.
        db->exec("update cadcliente set periodicidade = 30 where codcli = ?", {kClient});
    }

    void thePrintBreaksInsideAnOrder()
    {
        const ComposedReport r = printedSheet(kClient);
        QCOMPARE(r.pageCount(), 2);
        const ReportPage& first = r.pages.at(0);
        const ReportPage& second = r.pages.at(1);
        QVERIFY(first.lineText(1).contains("Pagina 1 de 2"));
        QVERIFY(first.lineText(4).contains("Nome....: FICHA TESTE LTDA"));
        // The client's fields side by side never run into each other, a long district included.
        QVERIFY(first.lineText(6).contains("Bairro..: JARDIM DOS ESTADOS DO SUL"));
        QVERIFY(first.lineText(5).contains("Estado..: MS"));
        // On each head line, the pieces are sorted by column and each must end strictly before the
        // next one starts.
        for (int line = 4; line <= 7; ++line) {
            QList<ReportPiece> pieces = first.onLine(line);
            std::sort(pieces.begin(), pieces.end(), [](const ReportPiece& a, const ReportPiece& b) { return a.column < b.column; });
            for (int i = 1; i < pieces.size(); ++i)
                QVERIFY2(pieces.at(i - 1).endColumn() < pieces.at(i).column,
                         qPrintable(pieces.at(i - 1).text + " | " + pieces.at(i).text));
        }
        QVERIFY(first.lineText(7).contains("CNPJ....: 11.444.777/0001-61"));
        QVERIFY(first.lineText(7).contains("Prox. Visita: 02/07/2025"));
        QVERIFY(first.lineText(11).contains("03/03/2025   Pedido Nº: 95001"));
        QVERIFY(first.lineText(11).contains("Pontos: 6"));
        QVERIFY(first.lineText(15).contains("Total Pedido:"));
        // The order without points leaves them out.
        QVERIFY(first.lineText(16).contains("Pedido Nº: 95002"));
        QVERIFY(!first.lineText(16).contains("Pontos"));
        // Items on lines 17 to 61; line 61 is past 60: "Continua", and the order goes on at line 3.
        QVERIFY(first.lineText(61).contains("Continua"));
        QVERIFY(first.onLine(62).isEmpty());
        QVERIFY(second.onLine(1).isEmpty() && second.onLine(2).isEmpty());  // the head is printed once
        // The 46th item at line 3, the 60th at line 17.
        for (int line : {3, 17}) QCOMPARE(second.onLine(line).first().requestedColumn, 15);
        QVERIFY(second.lineText(18).contains("Total Pedido:"));
        // Order 95002 is 18.300,00. The grand total adds 60 + 18300 + 10 = 18.370,00 over three
        // orders, and the points total 321 comes from the client row, not from the orders.
        QVERIFY(second.lineText(18).contains("18.300,00"));
        QVERIFY(second.lineText(19).contains("Pedido Nº: 95003"));
        QVERIFY(second.lineText(19).contains("Pontos: 1,50"));
        QVERIFY(second.lineText(22).startsWith("-----"));
        QVERIFY(second.lineText(23).contains("Quantidade de Pontos: 321"));
        QVERIFY(second.lineText(23).contains("Qtde de Pedidos: 03"));
        QVERIFY(second.lineText(23).contains("Total: 18.370,00"));
    }

    // Orders without items take two lines each: the 26th order's heading, or after 25 orders the closing rule,
    // comes past line 60; the break ("Continua" on line 61) comes before it, never on top of it.
    void theBreakComesBeforeAHeadingOrTheRule_data()
    {
        QTest::addColumn<int>("orders");
        QTest::addColumn<QString>("onTheNextPage");
        QTest::newRow("an order's heading") << 26 << "Pedido Nº: 00026";
        QTest::newRow("the closing rule") << 25 << "-----";
    }
    void theBreakComesBeforeAHeadingOrTheRule()
    {
        QFETCH(int, orders);
        QFETCH(QString, onTheNextPage);
        QList<FileSheetReport::Order> list;
        for (int n = 1; n <= orders; ++n) list.append({n, QDate(2025, 3, 1), 10, {}});
        FileSheetReport::Client client;
        client.cliente = "CLIENTE";
        TextReport report(FileSheetReport::settings());
        FileSheetReport::compose(report, client, list, {}, {"ADMIN", QDateTime(QDate(2025, 3, 1), {})});
        const ComposedReport r = report.compose();
        // overprints lists pieces printed on top of one another; it must stay empty.
        QVERIFY2(r.overprints().isEmpty(), qPrintable(r.overprints().join('|')));
        QCOMPARE(r.pageCount(), 2);
        QVERIFY(r.pages[0].lineText(60).contains("Total Pedido:"));
        QCOMPARE(r.pages[0].lineText(61).trimmed(), QString("Continua"));
        QVERIFY(r.pages[1].lineText(3).contains(onTheNextPage));
    }

    void withARangeThePrintListsEveryOrderButOnlyItsItems()
    {
        // Ticking the box and searching March leaves only order 95001's items in the window before
        // the print.
        const ComposedReport r = printedSheet(kClient, [](TfrmFichaDeCliente& w) {
            child<QCheckBox>(&w, "CheckBox1")->click();
            type(&w, "MaskEdit1", "01032025");
            type(&w, "MaskEdit2", "31032025");
            click(&w, "btnPesquisar");
        });
        const ReportPage& page = r.pages.at(0);
        QCOMPARE(r.pageCount(), 1);
        // Order 95001 prints with its three items. The other two print as a heading followed
        // directly by a total, and all three orders are still counted.
        QVERIFY(page.lineText(15).contains("Total Pedido:"));
        QVERIFY(page.lineText(16).contains("Pedido Nº: 95002"));
        QVERIFY(page.lineText(17).contains("Total Pedido:"));
        QVERIFY(page.lineText(18).contains("Pedido Nº: 95003"));
        QVERIFY(page.lineText(20).startsWith("-----"));
        QVERIFY(page.lineText(21).contains("Qtde de Pedidos: 03"));
    }

    void aClientWithoutOrdersPrintsZero()
    {
        // Client 952 is of type F with a CPF and no orders. This row stays in the database for the
        // tests that run after this one.
        db->exec("insert into cadcliente (codcli, cliente, tipofj, cpf, rg) values (952, 'SEM PEDIDOS', 'F', "
                 "'529.982.247-25', '123456')");
        bool noVisit = false;
        const ComposedReport r = printedSheet(952, [&](TfrmFichaDeCliente& w) {
            noVisit = child<QLabel>(&w, "DtProxVisita")->text().isEmpty();
        });
        QVERIFY(noVisit);
        const ReportPage& page = r.pages.at(0);
        QVERIFY(page.lineText(7).contains("CPF.....: 529.982.247-25"));
        QVERIFY(page.lineText(11).startsWith("-----"));
        QVERIFY(page.lineText(12).contains("Qtde de Pedidos: 00"));
        QVERIFY(page.lineText(12).contains("Total: 0,00"));
    }

    void eachInstallmentGridOpensItsOrder()
    {
        ScriptedMessages boxes;
        TfrmCadClientes w(nullptr);
        // The sheet button stays disabled until a client has been picked.
        QVERIFY(!child<QPushButton>(&w, "sbFiaCliente1")->isEnabled());
        pickClient(&w, "FICHA TESTE");
        QVERIFY(child<QPushButton>(&w, "sbFiaCliente1")->isEnabled());
        // work runs the first action and then checks the window of the given type that it opens.
        // Escape closes that window.
        QVERIFY(work<TfrmFichaDeCliente>([&] { click(&w, "sbFiaCliente1"); },
                                         [](TfrmFichaDeCliente* sheet) {
                                             QCOMPARE(child<QLabel>(sheet, "lblCliente")->text(),
                                                      QString("FICHA TESTE LTDA"));
                                             press(sheet, Qt::Key_Escape);
                                         }));

        auto* settled = child<DataGrid>(&w, "DBGrid2");
        // The settled grid's first row is receivable 9501 of order 95001, whose view shows the
        // order and its three items.
        settled->setCurrentIndex(settled->model()->index(0, 0));
        QVERIFY(work<TfrmPedidoConsulta>([&] { QTest::keyClick(settled, Qt::Key_Return); },
                                         [](TfrmPedidoConsulta* view) {
                                             QCOMPARE(view->shown("lblNumped"), QString("95001"));
                                             QCOMPARE(view->shown("lblCliente"), QString("FICHA TESTE LTDA"));
                                             QCOMPARE(view->shown("lblValor"), QString("60,00"));
                                             QCOMPARE(view->shown("lblDtPedido"), QString("03/03/2025"));
                                             QCOMPARE(rowsOf(view->items()), 3);
                                             QVERIFY(view->items()->find("codprod", 9002) >= 0);
                                             press(view, Qt::Key_Escape);
                                         }));

        auto* open = child<DataGrid>(&w, "DBGrid3");
        // Rows are located by the order number in the first column, and -1 is returned when none
        // matches.
        const auto rowOf = [&](int numped) {
            for (int r = 0; r < open->model()->rowCount(); ++r)
                if (open->model()->index(r, 0).data().toString() == QString::number(numped)) return r;
            return -1;
        };
        // The open grid opens TfrmPedidoConsulta2, not the settled grid's TfrmPedidoConsulta.
        open->setCurrentIndex(open->model()->index(rowOf(95003), 0));
        QVERIFY(work<TfrmPedidoConsulta2>([&] { QTest::keyClick(open, Qt::Key_Return); },
                                          [](TfrmPedidoConsulta2* view) {
                                              QCOMPARE(view->shown("lblNumped"), QString("95003"));
                                              QCOMPARE(rowsOf(view->items()), 1);
                                              press(view, Qt::Key_Escape);
                                          }));
        // The stand-alone entry is refused, as in the settled grid.
        open->setCurrentIndex(open->model()->index(rowOf(0), 0));
        boxes.expect(MessageIcon::Warning, "Este lançamento é avulso, não está vinculado a um pedido.");
        QTest::keyClick(open, Qt::Key_Return);
        QVERIFY(boxes.allAnswered());

        // A new client has no sheet yet.
        boxes.expectQuestion("Esse cliente é PESSOA FÍSICA?", false);
        click(&w, "btnNovo");
        QVERIFY(!child<QPushButton>(&w, "sbFiaCliente1")->isEnabled());
        QVERIFY(boxes.unexpected().isEmpty());
    }
};

VARNEL_TEST_MAIN(TestFileSheet)
#include "tst_filesheet.moc"
