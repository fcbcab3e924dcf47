// The search panel as a list page uses it: the statement function fed with the folded text and the filters,
// only the listed columns read, the count, the pick, a refused search, and the drop-down filters.
#include "forms/baseform.h"
#include "forms/searchpanel.h"
#include "platform/grid.h"
#include "platform/lookupcombo.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/xlsxreader.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
// A "Listagem" page of clients: prefix search on Enter by name or CNPJ, a city filter with its drop-down.
class ListPage : public TfrmModelo {
public:
    // Builds the panel from a setup, hands it this page's statement function and lays it out
    // inside Panel2, so the page's widgets own it.
    explicit ListPage(QWidget* owner) : TfrmModelo(owner)
    {
        SearchPanelSetup s;
        s.label = "PESQUISAR [ENTER]";
        s.searchBoxName = "edtLocaliza";
        s.columns = {{"codcli", "Código"}, {"cliente", "Cliente"}, {"cnpj", "CNPJ"}, {"cidade", "Cidade"}};
        // Read after the listed columns: the select names codcli, cliente, cnpj, cidade and then
        // Ativo, in that order.
        s.alsoRead = {"Ativo"};
        s.searchesOnTyping = false;
        s.searchesOnEnter = true;
        s.downFromSearchBox = true;
        // The group's items are indexed from 0, so "Cliente" is 0 and "CNPJ" is 1, which is how
        // statement() chooses its column; a click on an item does not search by itself.
        s.group = SearchFilterGroup{"RadioGroup1", "Filtros", {"Cliente", "CNPJ"}, 2, 0, false};
        // Ticking CheckBox2 enables DBLookupComboBox2 and fills it from this query, here with the
        // two distinct cities.
        s.options = {{"CheckBox2", "Filtrar por Cidade", "DBLookupComboBox2",
                      "select distinct cidade from cadcliente order by cidade", "cidade", "cidade"}};
        s.countName = "Label40";
        // The panel calls this lambda on each search and prefixes the returned tail with its own
        // select of the listed columns.
        panel = new SearchPanel(s, [this](const QString& text, const SearchFilters& f) { return statement(text, f); },
                                Panel2());
        auto* layout = new QVBoxLayout(Panel2());
        layout->addWidget(panel);
    }

    // Returns only the from/where/order tail with its bound values. For example, "PAD" with group
    // 0 and no city gives "from cadcliente where cliente like ? order by cliente" bound to "PAD%".
    SearchStatement statement(const QString& text, const SearchFilters& f)
    {
        // Kept so the tests can check the exact text and filters the panel passed in.
        seen << text;
        seenFilters = f;
        const QString column = f.group == 1 ? "cnpj" : "cliente";
        SearchStatement s{"from cadcliente where " + column + " like ?", {text + '%'}};
        if (f.chosen.contains("CheckBox2")) {
            // Appended before the order clause, which must stay last in the tail.
            s.from += " and cidade = ?";
            s.values << f.chosen.value("CheckBox2");
        }
        s.from += " order by " + column;
        return s;
    }

    SearchPanel* panel;
    QStringList seen;
    SearchFilters seenFilters;
};

// Reads the codcli of each row in grid order, so sort order is part of what the tests compare.
QStringList listed(SearchPanel* panel)
{
    QStringList out;
    for (int r = 0; r < panel->rows()->rowCount(); ++r) out << panel->rows()->value(r, "codcli").toString();
    return out;
}
}  // namespace

class TestSearchPanel : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        // The exports' temporary folder inside the test's own.
        QVERIFY(dir_.isValid());
        // Points the exports' temporary files into this test's folder before any export runs.
        qputenv("TMPDIR", QFile::encodeName(dir_.path()));
        db = std::make_unique<TestDatabase>("searchpanel");
        // Two names start with PADARIA and sort LUA (2) before SOL (1); only client 3's CNPJ
        // starts with "33".
        db->exec("insert into cadcliente (codcli, cliente, cnpj, cidade, Ativo) values "
                 "(1, 'PADARIA SOL', '11.222.333/0001-81', 'CAMPO GRANDE', 'S'),"
                 "(2, 'PADARIA LUA', '22.333.444/0001-90', 'DOURADOS', 'S'),"
                 "(3, 'MERCADO CENTRAL', '33.444.555/0001-02', 'CAMPO GRANDE', 'N')");
        // A numero with leading zeros, which the export must keep as text.
        db->exec("update cadcliente set numero = '0012' where codcli = 2");
    }
    // Clears the spreadsheet opener so no other test inherits one.
    void cleanupTestCase() { Spreadsheet::setOpener({}); }

    void enterSearchesTheFoldedTextOnceWithTheFilters()
    {
        ScriptedMessages messages;
        ListPage page(nullptr);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QSignalSpy searches(page.panel, &SearchPanel::searched);
        page.panel->searchBox()->setFocus();
        // Typed lowercase; the statement receives "PAD", the folded text.
        QTest::keyClicks(page.panel->searchBox(), "pad");
        QCOMPARE(searches.size(), 0);  // this page waits for Enter
        QTest::keyClick(page.panel->searchBox(), Qt::Key_Return);
        QCOMPARE(searches.size(), 1);
        QCOMPARE(page.seen, QStringList{"PAD"});
        QCOMPARE(page.seenFilters.group, 0);
        QCOMPARE(page.seenFilters.checked.value("CheckBox2"), false);
        QVERIFY(page.seenFilters.chosen.isEmpty());
        // Ordered by cliente: PADARIA LUA (2) before PADARIA SOL (1).
        QCOMPARE(listed(page.panel), (QStringList{"2", "1"}));
        QCOMPARE(page.findChild<QLabel*>("Label40")->text(), QString("2"));

        // A filter group that waits: the new item counts from the next search.
        page.findChildren<QRadioButton*>().at(1)->click();
        QCOMPARE(searches.size(), 1);
        page.panel->searchBox()->clear();
        page.panel->searchBox()->setFocus();  // Enter moved on to the grid
        // Focus changes arrive through the event loop, so this waits rather than checks once.
        QTRY_VERIFY(page.panel->searchBox()->hasFocus());
        // With group 1 the prefix is matched against cnpj, so only client 3 qualifies.
        QTest::keyClicks(page.panel->searchBox(), "33");
        QTest::keyClick(page.panel->searchBox(), Qt::Key_Return);
        QCOMPARE(page.seenFilters.group, 1);
        QCOMPARE(listed(page.panel), QStringList{"3"});
        QCOMPARE(page.findChild<QLabel*>("Label40")->text(), QString("1"));
        QVERIFY(messages.shown().isEmpty());
    }

    // The statement selects the listed columns and the fields asked for, nothing else of the table.
    void readsOnlyTheListedColumns()
    {
        ListPage page(nullptr);
        // The empty box gives "%", which matches all three rows.
        page.panel->search();
        const QSqlRecord row = page.panel->rows()->row(0);
        QStringList fields;
        for (int i = 0; i < row.count(); ++i) fields << row.fieldName(i);
        QCOMPARE(fields, (QStringList{"codcli", "cliente", "cnpj", "cidade", "Ativo"}));
        // selectOf joins the listed columns and alsoRead into the select in front of the given
        // tail.
        QCOMPARE(page.panel->selectOf({"from cadcliente"}), QString("select codcli, cliente, cnpj, cidade, Ativo from cadcliente"));
    }

    // Ticking the city filter loads its list; unticked or empty, the filter is left out.
    void dropDownFilterGivesTheChosenRow()
    {
        ListPage page(nullptr);
        auto* box = page.findChild<QCheckBox*>("CheckBox2");
        auto* cities = page.findChild<LookupCombo*>("DBLookupComboBox2");
        QVERIFY(!cities->isEnabled());
        box->click();
        QVERIFY(cities->isEnabled());
        // Two entries: CAMPO GRANDE and DOURADOS.
        QCOMPARE(cities->count(), 2);
        QCOMPARE(cities->currentText(), QString("CAMPO GRANDE"));  // shown as it filters
        page.panel->search();
        QCOMPARE(page.seenFilters.chosen.value("CheckBox2").toString(), QString("CAMPO GRANDE"));  // the first
        // Both clients in CAMPO GRANDE, ordered by cliente: MERCADO CENTRAL (3) before PADARIA SOL
        // (1).
        QCOMPARE(listed(page.panel), (QStringList{"3", "1"}));
        cities->setCurrentIndex(1);
        page.panel->search();
        QCOMPARE(listed(page.panel), QStringList{"2"});
        box->click();
        QVERIFY(!cities->isEnabled());
        page.panel->search();
        QVERIFY(page.seenFilters.chosen.isEmpty());
        // Unticked, the city clause is dropped and all three clients return.
        QCOMPARE(listed(page.panel).size(), 3);
    }

    void enterAndDoubleClickPickTheRow()
    {
        ListPage page(nullptr);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QList<QVariant> picks;
        connect(page.panel, &SearchPanel::picked, &page, [&](const QSqlRecord& row) { picks << row.value("codcli"); });
        page.panel->search();
        page.panel->searchBox()->setFocus();
        QTRY_VERIFY(page.panel->searchBox()->hasFocus());
        // downFromSearchBox lets Down leave the box for the grid.
        QTest::keyClick(page.panel->searchBox(), Qt::Key_Down);  // on to the grid
        QVERIFY(page.panel->grid()->hasFocus());
        // The rows are MERCADO (3), PADARIA LUA (2) and PADARIA SOL (1); Down moves to row 1, so
        // Return picks 2.
        QTest::keyClick(page.panel->grid(), Qt::Key_Down);
        QTest::keyClick(page.panel->grid(), Qt::Key_Return);
        QCOMPARE(picks, QList<QVariant>{2});
        QVERIFY(page.panel->grid()->hasFocus());
        DataGrid* g = page.panel->grid();
        const QRect cell = g->visualRect(g->model()->index(0, 1));  // by name: the market first
        // A single click first makes the cell current, then the double-click picks its row.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(picks.last().toInt(), 3);

        // An empty list picks nothing, unless the panel is told to hand an empty row over.
        page.panel->run({"from cadcliente where codcli < ?", {0}});
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(picks.size(), 2);
        // With this set, Return on an empty grid emits picked with an empty record, whose codcli
        // is null.
        page.panel->setPicksWithoutRows(true);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(picks.size(), 3);
        QVERIFY(picks.last().isNull());
    }

    // The export runs the last search again with its own columns; before any search, the current text and
    // filters. The gauge shows while it runs.
    void exportStreamsTheListedRowsWithItsOwnColumns()
    {
        ListPage page(nullptr);
        QString opened;
        bool gaugeShown = false;
        // The opener runs while the gauge is still shown, so it records the gauge state then; the
        // previous opener is kept so it can be restored.
        const auto previous = Spreadsheet::setOpener([&](const QString& file) {
            opened = file;
            const auto* gauge = page.findChild<QProgressBar*>("Gauge1");
            gaugeShown = gauge->isVisibleTo(&page) && gauge->value() == 100;
            return true;
        });
        const QList<ExportColumn> columns{{"cnpj", "CNPJ", 20}, {"cliente", "CLIENTE", 42}, {"numero", "NUMERO", 8}};
        const QString all = page.panel->exportList("Clientes", columns);
        // Ten cells: three headings, cnpj and cliente for each of the three clients, and client
        // 2's numero.
        QCOMPARE(XlsxReader(all).cells().size(), 3 + 3 * 2 + 1);

        QTest::keyClicks(page.panel->searchBox(), "padaria");
        // "padaria" matches LUA and SOL, so row 2 is LUA, row 3 is SOL's CNPJ, and there is no row
        // 4.
        page.panel->search();
        page.panel->searchBox()->clear();  // the last search counts, not the box
        const QString file = page.panel->exportList("Clientes", columns);
        Spreadsheet::setOpener(previous);
        QCOMPARE(opened, file);
        QVERIFY(gaugeShown);
        QVERIFY(!page.findChild<QProgressBar*>("Gauge1")->isVisibleTo(&page));
        const XlsxReader x(file);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QCOMPARE(x.text("A1"), QString("CNPJ"));
        QCOMPARE(x.text("C1"), QString("NUMERO"));
        QCOMPARE(x.text("B2"), QString("PADARIA LUA"));
        QCOMPARE(x.text("C2"), QString("0012"));
        QCOMPARE(x.text("A3"), QString("11.222.333/0001-81"));
        QVERIFY(!x.has("A4"));
    }

    void refusedSearchShowsTheErrorAndEmptiesTheList()
    {
        ScriptedMessages messages;
        ListPage page(nullptr);
        page.panel->search();
        QCOMPARE(listed(page.panel).size(), 3);
        QSignalSpy searches(page.panel, &SearchPanel::searched);
        messages.expect(MessageIcon::Error, "Unknown column 'naoexiste'");
        // The unknown column makes the database refuse the statement; the panel shows the error,
        // empties the list, sets the count to 0 and still emits searched once.
        page.panel->run({"from cadcliente where naoexiste = ?", {1}});
        QVERIFY(listed(page.panel).isEmpty());
        QCOMPARE(page.findChild<QLabel*>("Label40")->text(), QString("0"));
        QCOMPARE(searches.size(), 1);
        // The first argument of searched is the row count, here 0.
        QCOMPARE(searches.first().first().toInt(), 0);
        QVERIFY2(messages.allAnswered() && messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
    }
};

VARNEL_TEST_MAIN(TestSearchPanel)
#include "tst_searchpanel.moc"
