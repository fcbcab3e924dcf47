// The list model and its grid: Qt's model checks over opening, fetching, sorting and closing; the current row
// and other persistent indexes following their rows through a sort; Enter in a grid inside a window whose
// Enter moves the focus; a list read by pages against the statement read whole.
#include "forms/baseform.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/statementcount.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
QList<ListColumn> typeColumns()
{
    return {{"CodTipo", "Codigo"}, {"Descricao", "Tipo"}, {"Dias", "Dias", "00"}};
}

QList<ListColumn> pageColumns()
{
    return {{"codigo", "Código"}, {"nome", "Nome"}, {"grupo", "Grupo"}, {"data", "Data"}};
}

ListQuery pagesQuery()
{
    return {{{"select codigo, nome, grupo, data from paginas where codigo > ?", {0}}}, {{"nome"}}, {"codigo"}};
}

// The codes of a list scrolled to its end the way a grid scrolls it.
QList<int> scrolledToTheEnd(SqlListModel& list)
{
    while (list.canFetchMore({})) list.fetchMore({});
    QList<int> codes;
    for (int r = 0; r < list.rowCount(); ++r) codes << list.value(r, "codigo").toInt();
    return codes;
}

// The codes of the whole statement read at once, in the server's order.
QList<int> codesOf(const QString& orderBy)
{
    QSqlQuery q = Sql::exec(Conn::UniConnection1, "select codigo from paginas order by " + orderBy);
    QList<int> codes;
    while (q.next()) codes << q.value(0).toInt();
    return codes;
}

void openTypes(SqlListModel& list)
{
    list.open(Conn::UniConnection1, "select CodTipo, Descricao, Dias from TipoChamados order by CodTipo");
}

// A base-form window with a field before and after its grid.
class GridWindow : public TfrmModelo {
public:
    explicit GridWindow(QWidget* owner) : TfrmModelo(owner)
    {
        auto* layout = new QVBoxLayout(Panel2());
        before = new QLineEdit(Panel2());
        list = new SqlListModel(typeColumns(), this);
        grid = new DataGrid(Panel2());
        grid->setListModel(list);
        after = new QLineEdit(Panel2());
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
    }
    QLineEdit* before;
    SqlListModel* list;
    DataGrid* grid;
    QLineEdit* after;
};
}  // namespace

class TestListModel : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("listmodel");
        // More rows than one fetch, with repeated sort keys (Dias) so that a stable order matters.
        for (int i = 1; i <= 600; ++i)
            db->exec("insert into TipoChamados (CodTipo, Descricao, Dias) values (?, ?, ?)",
                     {i, QString("TIPO %1").arg(601 - i, 3, 10, QChar('0')), i % 7});
        // Several pages of rows whose sort values repeat, are missing, and differ in accents and case.
        db->exec("create table paginas (codigo int primary key, nome varchar(60) not null, grupo int null, data date)"
                 " default charset=utf8mb4 collate=utf8mb4_general_ci");
        const QStringList names = {"Ávila", "avila", "ÉLCIO", "Elcio", "Zé", "ébano", "Çarlos", "carlos", "Óscar"};
        QStringList rows;
        for (int i = 1; i <= 700; ++i)
            rows << QString("(%1, '%2 %3', %4, %5)")
                        .arg(i)
                        .arg(names[i % names.size()])
                        .arg(i % 5)
                        .arg(i % 11 == 0 ? QString("null") : QString::number(i % 7))
                        .arg(i % 13 == 0 ? QString("null") : QString("'2026-01-01' + interval %1 day").arg(i % 40));
        TestDatabase::admin("use " + db->name() + "; insert into paginas values " + rows.join(", ") + ";");
    }

    // Scrolled to its end, a list read by pages lists every row once, in the server's order of the whole
    // statement, whatever the title clicked; its first page is a page, and its count is the statement's.
    void pagedListScrolledToTheEndEqualsTheWholeStatement_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("orderBy");
        QTest::newRow("opening order: names (accents and case)") << -1 << 0 << "nome, codigo";
        QTest::newRow("name descending") << 1 << int(Qt::DescendingOrder) << "nome desc, codigo desc";
        QTest::newRow("group: ties and nulls") << 2 << int(Qt::AscendingOrder) << "grupo, codigo";
        QTest::newRow("group descending") << 2 << int(Qt::DescendingOrder) << "grupo desc, codigo desc";
        QTest::newRow("date descending") << 3 << int(Qt::DescendingOrder) << "data desc, codigo desc";
        QTest::newRow("code") << 0 << int(Qt::AscendingOrder) << "codigo";
    }
    void pagedListScrolledToTheEndEqualsTheWholeStatement()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QString, orderBy);
        SqlListModel list(pageColumns());
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.open(Conn::UniConnection1, pagesQuery());
        if (column >= 0) list.sort(column, Qt::SortOrder(order));
        QCOMPARE(list.rowCount(), SqlListModel::pageRows);
        QCOMPARE(list.totalRows(), 700);
        const QList<int> listed = scrolledToTheEnd(list);
        QCOMPARE(listed, codesOf(orderBy));
        QCOMPARE(list.totalRows(), 700);
    }

    // Rows another workstation inserts while the list is read: those after the last row listed come in their
    // places, those before do not shift anything; no row twice, none left out.
    void pagedListTakesRowsInsertedMeanwhile()
    {
        SqlListModel list(pageColumns());
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.open(Conn::UniConnection1, pagesQuery());
        const QString lastListed = list.value(list.rowCount() - 1, "nome").toString();
        db->exec("insert into paginas values (9001, 'AAA antes', 1, null), (9002, ?, 1, null),"
                 " (9003, 'ZZZ depois', 2, null)",
                 {lastListed});
        const QList<int> listed = scrolledToTheEnd(list);
        db->exec("delete from paginas where codigo = 9001");
        QCOMPARE(listed, codesOf("nome, codigo"));
        QVERIFY(listed.contains(9002) && listed.contains(9003));
        db->exec("delete from paginas where codigo > 9000");
    }

    // Counted apart, the first page is there before the count; the count comes on its own connection, and a
    // list shorter than a page is counted from its rows at once.
    void pagedListCountedApart()
    {
        SqlListModel list(pageColumns());
        list.setCountsApart(true);
        QSignalSpy counted(&list, &SqlListModel::counted);
        list.open(Conn::UniConnection1, pagesQuery());
        QCOMPARE(list.rowCount(), SqlListModel::pageRows);
        QVERIFY(counted.wait(10000));
        QCOMPARE(counted.first().first().toInt(), 700);
        QCOMPARE(list.totalRows(), 700);
        list.open(Conn::UniConnection1, ListQuery{{{"select codigo, nome, grupo, data from paginas where codigo < ?", {4}}},
                                                  {{"nome"}}, {"codigo"}});
        QCOMPARE(list.totalRows(), 3);
    }

    // Rows are kept by column in their own types: every value, and every NULL, comes back as the statement
    // gave it, in a list read whole and in one read by pages.
    void valuesComeBackAsTheStatementGaveThem()
    {
        db->exec("create table tipos (codigo int primary key, grande bigint, real_ double, valor decimal(12,2),"
                 " dia date, momento datetime, hora time, nome varchar(40), curto char(2))");
        db->exec("insert into tipos values (1, 9007199254740993, -1.25, 1234.56, '2026-02-28', '2026-02-28 13:45:10',"
                 " '08:30:00', 'Conceição ÁÉ', 'SP'), (2, null, null, null, null, null, null, null, null),"
                 " (3, -5, 0, 0, '1999-12-31', '1999-12-31 23:59:59', '00:00:00', '', '')");
        const QString select = "select codigo, grande, real_, valor, dia, momento, hora, nome, curto from tipos";
        SqlListModel whole(pageColumns()), paged(pageColumns());
        whole.open(Conn::UniConnection1, select + " order by codigo");
        paged.open(Conn::UniConnection1, ListQuery{{{select}}, {}, {"codigo"}});
        QSqlQuery q = Sql::exec(Conn::UniConnection1, select + " order by codigo");
        for (int r = 0; q.next(); ++r)
            for (SqlListModel* list : {&whole, &paged}) {
                const QSqlRecord kept = list->row(r);
                QCOMPARE(kept.count(), q.record().count());
                for (int f = 0; f < kept.count(); ++f) {
                    QCOMPARE(kept.value(f).isNull(), q.value(f).isNull());
                    QCOMPARE(kept.value(f), q.value(f));
                    QCOMPARE(kept.value(f).metaType(), q.value(f).metaType());
                }
            }
        db->exec("drop table tipos");
    }

    // The whole list in its order streams for an export, from the server, not from the pages read.
    void pagedListsWholeStatementKeepsTheTitleClickedOrder()
    {
        SqlListModel list(pageColumns());
        list.open(Conn::UniConnection1, pagesQuery());
        list.sort(3, Qt::AscendingOrder);
        QSqlQuery q = Sql::exec(Conn::UniConnection1, list.fullStatement(), list.fullValues());
        QList<int> codes;
        while (q.next()) codes << q.value("codigo").toInt();
        QCOMPARE(codes, codesOf("data, codigo"));
    }

    void passesQtsModelChecks()
    {
        SqlListModel list(typeColumns());
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        openTypes(list);
        while (list.canFetchMore({})) list.fetchMore({});
        list.toggleSort(1);
        list.toggleSort(1);
        list.sort(2, Qt::AscendingOrder);
        list.refresh();
        list.open(Conn::UniConnection1, "select CodTipo, Descricao, Dias from TipoChamados where CodTipo < ?", {0});
        list.close();
    }

    void persistentIndexesFollowTheirRowsThroughASort_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::newRow("name ascending") << 1 << int(Qt::AscendingOrder);
        QTest::newRow("code descending") << 0 << int(Qt::DescendingOrder);
        QTest::newRow("repeated days ascending") << 2 << int(Qt::AscendingOrder);
    }
    void persistentIndexesFollowTheirRowsThroughASort()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        SqlListModel list(typeColumns());
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        openTypes(list);
        QList<QPersistentModelIndex> kept;
        QList<int> codes;
        for (int row : {0, 3, 100, list.rowCount() - 1}) {
            kept << QPersistentModelIndex(list.index(row, 1));
            codes << list.value(row, "CodTipo").toInt();
        }
        list.sort(column, Qt::SortOrder(order));
        QCOMPARE(list.rowCount(), 600);
        for (int i = 0; i < kept.size(); ++i) {
            QVERIFY(kept[i].isValid());
            QCOMPARE(kept[i].column(), 1);
            QCOMPARE(list.value(kept[i].row(), "CodTipo").toInt(), codes[i]);
        }
        QVERIFY(kept[0].row() != 0);  // the first row did move
    }

    // Columns fit their title and the rows on screen, the spare width goes to the name, amounts line up on their
    // right; when room is short the name alone gives way, and no date or amount is cut.
    void gridColumnsFitTheirContent_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide grid: the name takes the spare width") << 1100;
        QTest::newRow("narrow grid: the name gives way") << 420;
    }
    void gridColumnsFitTheirContent()
    {
        QFETCH(int, width);
        db->exec("create table if not exists nomes (codigo int, nome varchar(80), valor decimal(12,2), data date)");
        db->exec("delete from nomes");
        db->exec("insert into nomes values (1, ?, 9876543.21, '2026-03-15'), (2, 'BAR DO ZE', 1.5, null)",
                 {QString("COMERCIO DE MATERIAIS DE CONSTRUCAO E FERRAGENS BOA VISTA LTDA")});
        GridWindow w(nullptr);
        SqlListModel list({{"codigo", "Código"}, {"nome", "Nome"}, {"valor", "Valor", "##,##0.00"}, {"data", "Data"}});
        w.grid->setListModel(&list);
        w.grid->setFixedWidth(width);
        list.open(Conn::UniConnection1, "select codigo, nome, valor, data from nomes order by codigo");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        const QHeaderView* header = w.grid->horizontalHeader();
        const QAbstractItemView* view = w.grid;
        QVERIFY(!header->stretchLastSection());
        for (int c : {0, 2, 3})
            QCOMPARE(w.grid->columnWidth(c), std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c)));
        for (int c : {0, 2})
            QCOMPARE(list.index(0, c).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        QVERIFY(!list.index(0, 1).data(Qt::TextAlignmentRole).isValid());
        int total = 0;
        for (int c = 0; c < 4; ++c) total += w.grid->columnWidth(c);
        if (width > 800) {
            QCOMPARE(total, w.grid->viewport()->width());
            QVERIFY(w.grid->columnWidth(1) > view->sizeHintForColumn(1));
        } else {
            QVERIFY(w.grid->columnWidth(1) < view->sizeHintForColumn(1));
            QVERIFY(w.grid->columnWidth(1) >= header->sectionSizeHint(1));
        }
        list.close();
    }

    // A list refreshed (after a save) reads as many rows as it showed in one statement: the row the user was
    // on, pages down, is found again without a trip a page.
    void aRefreshKeepsTheRowsShownInOneTrip()
    {
        SqlListModel list(pageColumns());
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.open(Conn::UniConnection1, pagesQuery());
        for (int page = 0; page < 3; ++page) list.fetchMore({});
        const int shown = list.rowCount();
        QCOMPARE(shown, 4 * SqlListModel::pageRows);
        const QVariant far = list.value(shown - 1, "codigo");
        int row = -1;
        const int trips = StatementCount::of(Conn::UniConnection1, [&] {
            list.refresh();
            row = list.find("codigo", far);
        });
        QVERIFY2(trips <= 2, qPrintable(QString::number(trips)));
        QCOMPARE(row, shown - 1);
        QCOMPARE(scrolledToTheEnd(list), codesOf("nome, codigo"));
    }

    // A print takes every row of a paged list in the order it shows, in one statement, and leaves the grid's
    // rows as they were.
    void everyRowOfAPagedListIsTheWholeStatementInItsOrder()
    {
        SqlListModel list(pageColumns());
        list.open(Conn::UniConnection1, pagesQuery());
        list.sort(2, Qt::DescendingOrder);
        QList<int> codes;
        for (const QSqlRecord& r : list.everyRow()) codes << r.value("codigo").toInt();
        QCOMPARE(codes, codesOf("grupo desc, codigo desc"));
        QCOMPARE(list.rowCount(), SqlListModel::pageRows);
    }

    // A title click the server refuses (here a column it does not know) shows the error box and leaves the
    // list in its order.
    void aRefusedTitleClickShowsTheErrorAndKeepsTheOrder()
    {
        ScriptedMessages boxes;
        boxes.expect(MessageIcon::Error, "");
        SqlListModel list(pageColumns() + QList<ListColumn>{{"semcampo", "Sem campo"}});
        list.open(Conn::UniConnection1, pagesQuery());
        DataGrid grid;
        grid.setListModel(&list);
        emit grid.horizontalHeader()->sectionClicked(4);
        QVERIFY2(boxes.allAnswered(), qPrintable(boxes.unexpected().join(" | ")));
        QCOMPARE(list.sortColumn(), -1);
        QCOMPARE(list.rowCount(), SqlListModel::pageRows);
        QCOMPARE(list.value(0, "codigo").toInt(), codesOf("nome, codigo").first());
    }

    void gridsCurrentRowStaysOnItsRecordWhenTheListIsSorted()
    {
        GridWindow w(nullptr);
        openTypes(*w.list);
        w.grid->setCurrentIndex(w.list->index(10, 0));
        const int code = w.list->value(10, "CodTipo").toInt();
        w.list->sort(1, Qt::AscendingOrder);
        QCOMPARE(w.list->value(w.grid->currentRowIndex(), "CodTipo").toInt(), code);
        QCOMPARE(w.grid->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(w.list->value(w.grid->selectionModel()->selectedRows().first().row(), "CodTipo").toInt(), code);
    }

    // Enter in a grid opens the row and leaves the focus in the grid; in a field it still moves on.
    void enterInAGridOpensTheRowAndKeepsTheFocus()
    {
        GridWindow w(nullptr);
        openTypes(*w.list);
        QSignalSpy opened(w.grid, &DataGrid::rowActivated);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.before->setFocus();
        QTRY_VERIFY(w.before->hasFocus());

        QTest::keyClick(w.before, Qt::Key_Return);
        QTRY_VERIFY(w.grid->hasFocus());
        QCOMPARE(opened.size(), 0);

        QTest::keyClick(w.grid, Qt::Key_Down);
        QTest::keyClick(w.grid, Qt::Key_Down);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toInt(), 2);
        QTest::keyClick(w.grid, Qt::Key_Enter);
        QCOMPARE(opened.size(), 2);
        QApplication::processEvents();
        QVERIFY(w.grid->hasFocus());
        QVERIFY(w.isVisible());
    }
};

VARNEL_TEST_MAIN(TestListModel)
#include "tst_listmodel.moc"
