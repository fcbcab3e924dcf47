// The list export against the real server: titles, widths and typed values read back from a real .xlsx file,
// a long list streamed in full (constant memory writes its texts inline, row by row), progress, and a refused
// statement that shows the error box and leaves no file behind.
#include "platform/command.h"
#include "platform/listexport.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/xlsxreader.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
// Each export column gives the field read from the statement, the title written in row 1 and the
// width in characters, which writesTitlesWidthsAndTypedValues reads back for the third and sixth
// columns.
const QList<ExportColumn> kColumns{{"codcli", "CÓDIGO", 8},   {"cnpj", "CNPJ", 20},         {"cliente", "CLIENTE", 42},
                                   {"numero", "NUMERO", 12}, {"dtnascimento", "NASCIMENTO", 12}, {"limcred", "LIMITE", 14}};
// The two placeholders take the first and last code of the range, so each test picks its rows by
// the values it passes, e.g. {1, 2} for the two hand-written clients.
const QString kStatement = "select codcli, cnpj, cliente, numero, dtnascimento, limcred from cadcliente "
                           "where codcli between ? and ? order by codcli";

// Lists only the .xlsx files in the export folder, so a refused export can be checked by comparing
// this list before and after it.
QStringList exportFiles()
{
    return QDir(Spreadsheet::exportFolder()).entryList({"*.xlsx"}, QDir::Files);
}
}  // namespace

class TestListExport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    QTemporaryDir dir_;
    // Holds every path handed to the opener, in order, so tests can check what would have been
    // shown to the user.
    QStringList opened_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir().mkpath(dir_.filePath("tmp")));
        // Points TMPDIR at a folder inside the test's temporary directory, so files made under
        // TMPDIR during the run land there and go away with it.
        qputenv("TMPDIR", QFile::encodeName(dir_.filePath("tmp")));
        db = std::make_unique<TestDatabase>("listexport");
        // The opener only records the path and reports success, so ListExport::open can be checked
        // without launching any viewer.
        Spreadsheet::setOpener([this](const QString& file) {
            opened_ << file;
            return true;
        });
        // Client 1 carries quotes, accents, an ampersand, angle brackets, a leading-zero text and
        // a leap day; client 2 carries a NULL, an empty text, a NULL date and a zero amount.
        db->exec("insert into cadcliente (codcli, cnpj, cliente, numero, dtnascimento, limcred) values "
                 "(1, '01.222.333/0001-81', 'JOSÉ D''ÁVILA & FILHOS <LTDA>', '007', '1980-02-29', 1500.5),"
                 "(2, null, 'SEM CNPJ', '', null, 0)");
        // A long list: 20,000 clients from a number series.
        db->exec("insert into cadcliente (codcli, cnpj, cliente, numero) "
                 "select 1000 + seq, lpad(seq, 14, '0'), concat('CLIENTE ', seq), lpad(seq mod 1000, 4, '0') "
                 "from seq_1_to_20000");
    }
    // Puts back the default opener so later code does not keep recording into this object.
    void cleanupTestCase() { Spreadsheet::setOpener({}); }

    void writesTitlesWidthsAndTypedValues()
    {
        const QString file = dir_.filePath("clientes.xlsx");
        // With the range 1 to 2 the long list, which starts at code 1001, is left out, so exactly
        // two data rows are written.
        const int rows = ListExport::write({"Clientes", kColumns, Conn::MySqlDatabase1, kStatement, {1, 2}}, file);
        QCOMPARE(rows, 2);
        const XlsxReader x(file);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QCOMPARE(x.sheetName(), QString("Clientes"));
        QCOMPARE(x.text("A1"), QString("CÓDIGO"));
        QCOMPARE(x.text("F1"), QString("LIMITE"));
        QCOMPARE(x.look("A1").font.name, QString("Verdana"));
        QVERIFY(x.look("C1").font.bold && x.look("C1").font.italic);
        QCOMPARE(x.look("C1").fill.toUpper(), QString("FF000000"));
        // Column numbers here count from 1, so 3 is the CLIENTE column of width 42; the upper
        // bound leaves room for a fraction added to the width.
        QVERIFY(x.columnWidth(3) >= 42 && x.columnWidth(3) < 43);
        QVERIFY(x.columnWidth(6) >= 14 && x.columnWidth(6) < 15);

        QCOMPARE(x.type("A2"), QString("n"));  // a number stays a number
        QCOMPARE(x.number("A2"), 1.0);
        QCOMPARE(x.text("B2"), QString("01.222.333/0001-81"));  // text stays text, leading zero and all
        QCOMPARE(x.type("D2"), QString("inlineStr"));
        QCOMPARE(x.text("D2"), QString("007"));
        QCOMPARE(x.text("C2"), QString("JOSÉ D'ÁVILA & FILHOS <LTDA>"));
        QCOMPARE(x.number("E2"), 29280.0);  // 29/02/1980 as the spreadsheet's day number
        QCOMPARE(x.look("E2").numberFormat, QString("dd/mm/yyyy"));
        QCOMPARE(x.number("F2"), 1500.5);
        QVERIFY(!x.has("B3"));  // NULL: no cell
        QVERIFY(!x.has("D3"));  // an empty text: no cell
        QVERIFY(!x.has("E3"));
        QCOMPARE(x.number("F3"), 0.0);
        // Row 1 holds the titles and rows 2 and 3 the two clients, so nothing reaches row 4.
        QVERIFY(!x.has("A4"));
    }

    // Every row of a long list arrives, in order, and progress is told row by row up to the total.
    void longListIsStreamedInFull()
    {
        const QString file = dir_.filePath("longa.xlsx");
        QList<QPair<int, int>> told;
        // Codes 1001 to 21000 are series values 1 to 20000, all the generated clients and none of
        // the first two.
        const int rows = ListExport::write({"Clientes", kColumns, Conn::MySqlDatabase1, kStatement, {1001, 21000}}, file,
                                           [&](int done, int total) { told << qMakePair(done, total); });
        QCOMPARE(rows, 20000);
        // One call comes before any row, as (0, 20000), and then one per row, which makes 20001.
        QCOMPARE(told.size(), 20001);
        QCOMPARE(told.first(), qMakePair(0, 20000));
        QCOMPARE(told.last(), qMakePair(20000, 20000));
        for (int i = 1; i < told.size(); ++i) QCOMPARE(told[i].first, told[i - 1].first + 1);

        const XlsxReader x(file);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        // 6 titles plus 4 cells for each of 20000 rows gives 80006.
        QCOMPARE(x.cells().size(), 6 + 20000 * 4);  // no date or limit in these rows
        for (int n : {1, 2, 777, 19999, 20000}) {
            // Row 1 holds the titles, so series value n sits on row n + 1.
            const QString row = QString::number(n + 1);
            QCOMPARE(x.number("A" + row), double(1000 + n));
            QCOMPARE(x.text("B" + row), QString("%1").arg(n, 14, 10, QChar('0')));
            QCOMPARE(x.text("C" + row), QString("CLIENTE %1").arg(n));
            // The number field is n mod 1000 padded to four digits, e.g. 777 gives "0777" and
            // 20000 gives "0000".
            QCOMPARE(x.text("D" + row), QString("%1").arg(n % 1000, 4, 10, QChar('0')));
        }
        QVERIFY(!x.has("A20002"));
    }

    void openWritesANewExportAndOpensIt()
    {
        opened_.clear();
        const QString file = ListExport::open({"Clientes", kColumns, Conn::MySqlDatabase1, kStatement, {1, 1}});
        // The opener is called exactly once, with the very path open returns.
        QCOMPARE(opened_, QStringList{file});
        QVERIFY(file.startsWith(Spreadsheet::exportFolder()));
        const XlsxReader x(file);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QCOMPARE(x.text("B2"), QString("01.222.333/0001-81"));
    }

    void refusedStatementShowsTheErrorAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused by the server") << "select codcli, naoexiste from cadcliente" << "Unknown column 'naoexiste'";
        // The statement runs but lacks cnpj, which kColumns asks for, so the check happens after
        // the server has answered.
        QTest::newRow("a column the statement does not bring")
            << "select codcli from cadcliente" << "A consulta da exportação não traz o campo cnpj";
    }
    void refusedStatementShowsTheErrorAndLeavesNoFile()
    {
        QFETCH(QString, statement);
        QFETCH(QString, message);
        ScriptedMessages messages;
        opened_.clear();
        const QStringList before = exportFiles();
        messages.expect(MessageIcon::Error, message);
        // No range values are passed here; the statements have no placeholders, and Command::run
        // reports failure as false.
        const bool ran = Command::run([&] { ListExport::open({"Clientes", kColumns, Conn::MySqlDatabase1, statement}); });
        QVERIFY(!ran);
        QVERIFY2(messages.allAnswered() && messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QCOMPARE(exportFiles(), before);
        QVERIFY(opened_.isEmpty());
    }

    // A failure while writing (a column past the sheet's end here) removes the half-written file.
    void failureOnTheWayRemovesTheFile()
    {
        const QString file = dir_.filePath("metade.xlsx");
        QList<ExportColumn> tooMany;
        // 16385 columns is one more than a worksheet holds, so writing fails after the file has
        // been started.
        for (int c = 0; c < 16385; ++c) tooMany << ExportColumn{"codcli", "C", 4};
        const ExportList list{"X", tooMany, Conn::MySqlDatabase1, kStatement, {1, 2}};
        QVERIFY_THROWS_EXCEPTION(std::exception, ListExport::write(list, file));
        QVERIFY(!QFileInfo::exists(file));
    }
};

VARNEL_TEST_MAIN(TestListExport)
#include "tst_listexport.moc"
