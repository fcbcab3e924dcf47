// The spreadsheet export layer: a sheet written as a real .xlsx file and read back from its XML (cells, shared
// strings, numbers, dates, column widths, the heading's style, alignment and borders), the opener, the
// setting that names the spreadsheet command, and the range helpers. Nothing is opened on the desktop.
#include "platform/settings.h"
#include "platform/spreadsheet.h"
#include "tests/support/testmain.h"
#include "tests/support/xlsxreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The slots run in the order they are declared, and they share dir_ and opened_. initTestCase must
// therefore run first: it points exports and settings into dir_ and puts the recording opener in
// place before any slot exports.
class TestSpreadsheet : public QObject {
    Q_OBJECT
private:
    // Every file the tests write goes in here: the saved sheets, the settings file, the fake
    // command and its marker. All of them are removed when the object is destroyed.
    QTemporaryDir dir_;
    // The recording opener writes the last path it was handed here. A slot clears it before
    // exporting so a value left from an earlier slot cannot satisfy the comparison.
    QString opened_;

    // The export of the product query, brand filter off: headings in row 1, two products.
    void fillProducts(Spreadsheet& sheet)
    {
        // Row 1 holds seven headings, A to G. The borders below stop at column F and the widths
        // cover six columns, so G1 is a cell that has the heading style but falls outside both of
        // those.
        sheet.writeRow(1, {"CÓDIGO", "CÓD. FABRICANTE", "DESCRIÇÃO", "QT. ESTOQUE", "PREÇO", "SEÇÃO", "MARCA"});
        sheet.setStyle("A1:G1", CellStyle::header());
        // '007' goes in as text, so its leading zeros must survive. The null QVariant in G2 has no
        // style, and the test expects it to produce no cell at all.
        sheet.writeRow(2, {"007", "AB-1/2", "PARAFUSO SEXTAVADO", 10, 12.5, "FIXAÇÃO", QVariant()});
        // The ampersand and angle brackets exercise XML escaping of shared strings. The negative
        // and fractional values must still come back as numbers.
        sheet.writeRow(3, {"1234", "X", "ARRUELA & PORCA <M8>", -2.25, 0.333, "FIXAÇÃO", "SEM MARCA"});
        sheet.setStyle("E2:E3", CellStyle::rightAligned());
        // This range overlaps the heading and price ranges set above. Overlapping cells end up
        // with the merged style, the same rule stylesMergeOverRanges checks directly.
        sheet.setStyle("A1:F3", CellStyle::thinBorders());
        sheet.setColumnWidths({12, 17, 60, 8, 17, 30});
    }

private slots:
    // The temporary folder is redirected before anything asks for the export folder. The
    // startsWith check confirms the export folder follows TMPDIR into dir_.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The exports' temporary folder inside the test's own.
        QVERIFY(QDir().mkpath(dir_.filePath("tmp")));
        qputenv("TMPDIR", QFile::encodeName(dir_.filePath("tmp")));
        QVERIFY(Spreadsheet::exportFolder().startsWith(dir_.path()));
        // Settings go to a fresh file in dir_. That is why spreadsheetCommand starts out empty in
        // settingNamesTheSpreadsheetCommand.
        Settings::useFile(dir_.filePath("varnel.ini"));
        // The desktop opener is replaced by one that only records the path and reports success, so
        // open() never starts a program.
        Spreadsheet::setOpener([this](const QString& file) {
            opened_ = file;
            return true;
        });
    }

    // An empty function brings back the default opener. settingNamesTheSpreadsheetCommand uses the
    // same call to reach the configured command.
    void cleanupTestCase() { Spreadsheet::setOpener({}); }

    void writesCellsWidthsAndStyles()
    {
        const QString file = dir_.filePath("produtos.xlsx");
        {
            // The sheet lives in an inner block so it is destroyed before the file is read back.
            // Only what save() wrote is checked.
            Spreadsheet sheet("Consulta de Produtos");
            fillProducts(sheet);
            // setCell takes the row first, then the column, so (4, 1) is A4.
            sheet.setCell(4, 1, QDate(2025, 3, 31));
            sheet.save(file);
        }
        QVERIFY(QFileInfo(file).size() > 0);

        const XlsxReader x(file);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QCOMPARE(x.sheetName(), QString("Consulta de Produtos"));

        // Texts as shared strings, accents and markup characters intact, leading zeros kept.
        QCOMPARE(x.type("A1"), QString("s"));
        QCOMPARE(x.text("A1"), QString("CÓDIGO"));
        QCOMPARE(x.text("C1"), QString("DESCRIÇÃO"));
        QCOMPARE(x.text("G1"), QString("MARCA"));
        QCOMPARE(x.text("A2"), QString("007"));
        QCOMPARE(x.type("A2"), QString("s"));
        QCOMPARE(x.text("C3"), QString("ARRUELA & PORCA <M8>"));
        // Numbers as numbers.
        QCOMPARE(x.type("D2"), QString("n"));
        QCOMPARE(x.number("D2"), 10.0);
        QCOMPARE(x.number("E2"), 12.5);
        QCOMPARE(x.number("D3"), -2.25);
        QCOMPARE(x.number("E3"), 0.333);
        // A null value without a style is no cell at all.
        QVERIFY(!x.has("G2"));
        QCOMPARE(x.text("G3"), QString("SEM MARCA"));
        // A date is the spreadsheet's day number, shown dd/mm/yyyy.
        QCOMPARE(x.number("A4"), 45747.0);
        QCOMPARE(x.look("A4").numberFormat, QString("dd/mm/yyyy"));

        // Column widths: as the spreadsheet program stores a width of 12 characters (12 plus its padding).
        const double widths[] = {12, 17, 60, 8, 17, 30};
        // Each stored width must lie in [w, w + 1). For column 1, a stored 12.7 passes, while 13
        // or 11.9 fail.
        for (int c = 1; c <= 6; ++c) {
            QVERIFY2(x.columnWidth(c) >= widths[c - 1] && x.columnWidth(c) < widths[c - 1] + 1,
                     qPrintable(QString("column %1: %2").arg(c).arg(x.columnWidth(c))));
        }
        // Column G was given no width, and the reader reports that as -1.
        QCOMPARE(x.columnWidth(7), -1.0);

        // The heading: Verdana 10, bold, italic, yellow on black; thin black borders up to column F.
        for (const QString ref : {"A1", "D1", "G1"}) {
            const XlsxCellLook h = x.look(ref);
            QCOMPARE(h.font.name, QString("Verdana"));
            QCOMPARE(h.font.size, 10.0);
            QVERIFY(h.font.bold);
            QVERIFY(h.font.italic);
            // Colours are compared upper-cased as ARGB hex, so the writer's choice of letter case
            // does not matter.
            QCOMPARE(h.font.color.toUpper(), QString("FFFFFF00"));
            QCOMPARE(h.fill.toUpper(), QString("FF000000"));
        }
        QCOMPARE(x.look("A1").borders, QStringList({"thin", "thin", "thin", "thin"}));
        QCOMPARE(x.look("A1").borderColors.first().toUpper(), QString("FF000000"));
        // G1 lies outside A1:F3, so each of its four border entries is an empty string.
        QCOMPARE(x.look("G1").borders, QStringList({"", "", "", ""}));
        // Body cells: default font, no fill, borders; the price right-aligned.
        const XlsxCellLook body = x.look("C2");
        QVERIFY(!body.font.bold);
        QVERIFY(body.fill.isEmpty());
        QCOMPARE(body.borders, QStringList({"thin", "thin", "thin", "thin"}));
        QCOMPARE(x.look("E2").align, QString("right"));
        QCOMPARE(x.look("E3").align, QString("right"));
        // D2 holds a number but has no alignment style. Right alignment comes only from the E2:E3
        // style, never from the value's type.
        QVERIFY(x.look("D2").align.isEmpty());
    }

    // Only B2 lies in both ranges, so only B2 gets the merged style. A1 and C3 keep their single
    // style, and D4, outside both ranges, equals a default CellStyle.
    void stylesMergeOverRanges()
    {
        Spreadsheet sheet;
        sheet.setStyle("A1:B2", CellStyle::header());
        sheet.setStyle("B2:C3", CellStyle::rightAligned());
        QCOMPARE(sheet.style(1, 1), CellStyle::header());
        QCOMPARE(sheet.style(2, 2), CellStyle::header().mergedWith(CellStyle::rightAligned()));
        QCOMPARE(sheet.style(3, 3), CellStyle::rightAligned());
        QCOMPARE(sheet.style(4, 4), CellStyle{});
    }

    // open() must write into the export folder and hand that same path to the opener. The
    // resulting file must have no write bit set and be unreadable by group and others.
    void openWritesReadOnlyTemporaryFileAndOpensIt()
    {
        opened_.clear();
        Spreadsheet sheet("Clientes");
        sheet.writeRow(1, {"CNPJ", "CPF", "CLIENTE"});
        sheet.beginRows(2);
        sheet.writeRow(2, {"31.415.926/0001-71", "", "VARNEL"});
        sheet.writeRow(3, {"", "123.456.789-09", "JOSÉ D'ÁVILA"});
        const QString file = sheet.open();

        QCOMPARE(opened_, file);
        QVERIFY(file.startsWith(Spreadsheet::exportFolder()));
        QVERIFY(file.endsWith(".xlsx"));
        const QFileInfo info(file);
        QVERIFY(info.exists());
        QCOMPARE(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        QCOMPARE(info.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

        const XlsxReader x(file);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QCOMPARE(x.text("A2"), QString("31.415.926/0001-71"));
        QCOMPARE(x.text("C3"), QString("JOSÉ D'ÁVILA"));
        // B2 was written as an empty text, and like a null value it yields no cell.
        QVERIFY(!x.has("B2"));  // an empty text is an empty cell

        // A second export in the same second gets a file of its own.
        Spreadsheet again("Clientes");
        again.setCell(1, 1, "X");
        const QString second = again.open();
        // Both files must exist side by side, so the second export cannot reuse or overwrite the
        // first one's name.
        QVERIFY(second != file);
        QVERIFY(QFileInfo::exists(file));
    }

    // With an opener that returns false, open() must throw std::runtime_error. The recording
    // opener is put back afterwards so the later slots still see paths.
    void openerFailureIsReported()
    {
        const auto previous = Spreadsheet::setOpener([](const QString&) { return false; });
        Spreadsheet sheet("Falha");
        sheet.setCell(1, 1, "X");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, sheet.open());
        Spreadsheet::setOpener(previous);
    }

    void settingNamesTheSpreadsheetCommand()
    {
        // This is empty because initTestCase pointed the settings at a new file in dir_.
        QCOMPARE(Settings::spreadsheetCommand(), QString());
        // A command that only exits: the default opener runs it with the file as its last argument.
        const QString marker = dir_.filePath("opened-with");
        const QString script = dir_.filePath("fake-spreadsheet.sh");
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The script writes its first argument to the marker with no newline. The marker's
            // whole content must therefore equal the exported path.
            f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(marker) + "\"\n");
        }
        // Execute permission for the owner is what lets the default opener run the script.
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Settings::setValue("tools/spreadsheet", script);
        QCOMPARE(Settings::spreadsheetCommand(), script);

        // The empty function selects the default opener, which runs the configured command. The
        // recording opener is kept in previous so it can be restored.
        const auto previous = Spreadsheet::setOpener({});
        Spreadsheet sheet("Comando");
        sheet.setCell(1, 1, 1);
        const QString file = sheet.open();
        Spreadsheet::setOpener(previous);
        // The setting is cleared right after open(), so no later slot sees a command.
        Settings::setValue("tools/spreadsheet", QString());
        // The marker is polled for up to 10000 ms, so a command that finishes after open() returns
        // still passes.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker) && QFileInfo(marker).size() > 0, 10000);
        QFile m(marker);
        QVERIFY(m.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(m.readAll()), file);
    }

    // A sheet with no cells and no name still saves as a readable file. Its sheet name falls back
    // to Plan1.
    void emptySheetIsAValidFile()
    {
        const QString file = dir_.filePath("vazia.xlsx");
        Spreadsheet sheet;
        sheet.save(file);
        const XlsxReader x(file);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QCOMPARE(x.sheetName(), QString("Plan1"));
        QVERIFY(x.cells().isEmpty());
    }

    void unwritableFileThrows()
    {
        Spreadsheet sheet;
        sheet.setCell(1, 1, "X");
        // The parent folders do not exist, so save() must throw instead of returning quietly.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, sheet.save(dir_.filePath("no/such/folder/x.xlsx")));
    }

    void sheetNamesAreMadeAcceptable()
    {
        const QString file = dir_.filePath("nome.xlsx");
        // This name is longer than 31 characters and contains ':', '/', '[' and ']'. The saved
        // name must fit the length limit and contain none of those characters.
        Spreadsheet sheet("Relação: clientes/fornecedores [todos] de 2025 e mais");
        sheet.setCell(1, 1, "X");
        sheet.save(file);
        const XlsxReader x(file);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QVERIFY(x.sheetName().size() <= 31);
        QVERIFY(!x.sheetName().contains(QRegularExpression("[\\[\\]:*?/\\\\]")));
    }

    void longTextsAreCutToTheCellLimit()
    {
        const QString file = dir_.filePath("longo.xlsx");
        Spreadsheet sheet;
        // 40000 characters is more than a cell holds. The text read back must be exactly 32767
        // characters long.
        sheet.setCell(1, 1, QString(40000, 'x'));
        sheet.save(file);
        const XlsxReader x(file);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QCOMPARE(x.text("A1").size(), 32767);
    }

    void rangesAndNames()
    {
        // Columns are numbered from 1 and named in base 26 with no zero digit. 26 is Z and 27 is
        // AA (one full A-Z, then A).
        QCOMPARE(Spreadsheet::columnName(1), QString("A"));
        QCOMPARE(Spreadsheet::columnName(7), QString("G"));
        QCOMPARE(Spreadsheet::columnName(13), QString("M"));
        QCOMPARE(Spreadsheet::columnName(26), QString("Z"));
        QCOMPARE(Spreadsheet::columnName(27), QString("AA"));
        // 16384 is the last column allowed, XFD. setCell rejects 16385 below.
        QCOMPARE(Spreadsheet::columnName(16384), QString("XFD"));
        int r1, c1, r2, c2;
        Spreadsheet::parseRange("A1:M1", &r1, &c1, &r2, &c2);
        QCOMPARE(QList<int>({r1, c1, r2, c2}), QList<int>({1, 1, 1, 13}));
        // Lower-case letters are accepted, and a single cell gives equal start and end corners:
        // F20 is row 20, column 6, to row 20, column 6.
        Spreadsheet::parseRange("f20", &r1, &c1, &r2, &c2);
        QCOMPARE(QList<int>({r1, c1, r2, c2}), QList<int>({20, 6, 20, 6}));
        // Reversed corners are put in order. For G2:A1 the rows become 1..2 and the columns 1..7.
        Spreadsheet::parseRange("G2:A1", &r1, &c1, &r2, &c2);
        QCOMPARE(QList<int>({r1, c1, r2, c2}), QList<int>({1, 1, 2, 7}));
        // A digit before the letters, or a third corner, is rejected with std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Spreadsheet::parseRange("1A", &r1, &c1, &r2, &c2));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Spreadsheet::parseRange("A1:B2:C3", &r1, &c1, &r2, &c2));
        Spreadsheet sheet;
        // Rows start at 1, so row 0 is out of range, just as column 16385 is.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, sheet.setCell(0, 1, "x"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, sheet.setCell(1, 16385, "x"));
    }

    // The value is read as 0xBBGGRR. 0xFF0000 is blue and 0x0000FF is red. 65535 is 0x00FFFF, red
    // plus green, which gives yellow.
    void oleColours()
    {
        QCOMPARE(Spreadsheet::oleColor(65535), QColor(Qt::yellow));
        QCOMPARE(Spreadsheet::oleColor(0), QColor(Qt::black));
        QCOMPARE(Spreadsheet::oleColor(0xFF0000), QColor(Qt::blue));
        QCOMPARE(Spreadsheet::oleColor(0x0000FF), QColor(Qt::red));
    }

    void valuesAsText()
    {
        // Dates become dd/mm/yyyy with zero padding, a null QVariant becomes the empty string, and
        // numbers become their plain digits.
        QCOMPARE(Spreadsheet::text(QDate(2025, 1, 9)), QString("09/01/2025"));
        QCOMPARE(Spreadsheet::text(QVariant()), QString());
        QCOMPARE(Spreadsheet::text(QString("ABC")), QString("ABC"));
        QCOMPARE(Spreadsheet::text(42), QString("42"));
    }
};

VARNEL_TEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
