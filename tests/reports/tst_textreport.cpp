// The text report printer: the composed pages (alignment, pitch widths, masks, the total-pages token,
// accents, new pages and the shared line counter), the grid laid out on paper as a page document, its drawing,
// a PDF of the pages and the preview window. No window is left on the screen: the preview is worked through the window driver.
#include "forms/baseform.h"
#include "reports/documentpreview.h"
#include "reports/pagepainter.h"
#include "reports/textreport.h"
#include "platform/windows.h"
#include "tests/reports/pdfpages.h"
#include "tests/support/capturedreports.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The heading of the management accounts list on page N.
void accountsHeading(TextReport& r, int page)
{
    // The title is expanded and centred on column 48; the page line keeps the &page& token, which
    // composition replaces with the total number of pages.
    r.printCentered(1, 48, "Relação de Contas Gerenciais", TextStyle().expanded());
    r.printRight(1, 90, "Página " + QString::number(page) + " de &page&", TextStyle::cpi(20));
    r.printRight(2, 90, "Impresso em: 31/03/2025 10:00:00", TextStyle::cpi(20));
    r.printRight(3, 90, "Impresso por: ADMIN", TextStyle::cpi(20));
    const QStringList titles{"Código", "Descrição", "Grupo", "Despesa", "Fixa", "Conta Contábil"};
    const int columns[] = {1, 10, 50, 60, 70, 80};
    for (int i = 0; i < titles.size(); ++i) r.print(4, columns[i], titles.at(i), TextStyle::cpi(17));
    r.printSeparator(5);
}

// Prints n account lines from line 6 as the management accounts list does, 58 to a page.
ComposedReport accountsReport(int n)
{
    // Declared before the report, so the report that close() composes is collected here.
    CapturedReports captured;
    TextReport r({.previewCaption = "Relação de Contas Gerenciais", .showProgress = true});
    // onNewPage receives each page number as that page opens, page 1 included when open() runs, so
    // the heading is drawn again on every page.
    r.onNewPage = [&](int page) { accountsHeading(r, page); };
    // printLine is a static counter shared through TfrmModelo; it is set before open() and moved
    // by advanceLine.
    TfrmModelo::printLine = 6;
    r.open();
    for (int i = 1; i <= n; ++i) {
        r.print(TfrmModelo::printLine, 1, QString::number(i), TextStyle::cpi(17));
        r.print(TfrmModelo::printLine, 10, "CONTA " + QString::number(i), TextStyle::cpi(17));
        r.advanceLine(1, 63, 6);
    }
    r.close();
    // value(0) gives an empty ComposedReport when nothing was captured, so callers fail a
    // comparison instead of reading past the list.
    return captured.reports.value(0);
}

// The one piece of a line (a piece saying how many there are otherwise).
ReportPiece only(const ReportPage& page, int line)
{
    // With exactly one piece that piece is returned; zero or several give a piece whose text names
    // the count and the line, so a failing text comparison shows what was found.
    const auto pieces = page.onLine(line);
    if (pieces.size() == 1) return pieces.first();
    ReportPiece none;
    none.text = QString("<%1 pieces on line %2>").arg(pieces.size()).arg(line);
    return none;
}

// Bounding box of the dark pixels of an image area.
QRect ink(const QImage& image, const QRect& area)
{
    // Starts empty and adds a one-pixel rectangle for each pixel darker than mid grey; both edges
    // of the area are inclusive, and an area without ink gives an empty rectangle.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}
}  // namespace

class TestTextReport : public QObject {
    Q_OBJECT
private slots:
    void defaultSettings()
    {
        // 96 columns at 12 characters per inch are 8 inches and 66 lines at 6 lines per inch are
        // 11 inches: the grid that the layout checks below scale onto paper.
        const ReportSettings s;
        QCOMPARE(s.pageLines, 66);
        QCOMPARE(s.pageColumns, 96);
        QCOMPARE(s.linesPerInch, 6);
        QCOMPARE(s.defaultPitch, 12);
        QCOMPARE(s.orientation, QPageLayout::Portrait);
        QCOMPARE(s.copies, 1);
        QVERIFY(s.stripAccents);
    }

    void alignment()
    {
        CapturedReports captured;
        TextReport r;
        r.print(1, 10, "abc");
        r.printRight(2, 96, "abc");
        r.printCentered(3, 5, "abc");
        // Centring puts the middle of the text on the middle of the column: abc on column 5 starts
        // at 5.5 - 1.5 = 4, and ab on column 48 starts at 48.5 - 1 = 47.5.
        r.printCentered(4, 48, "ab");
        r.printRight(5, 96, "Impresso", TextStyle::cpi(20));
        r.printCentered(6, 48, "Ficha", TextStyle().expanded());
        // Right-aligned on column 1, xyz would run from column -1; the check below expects its
        // start raised to column 1.
        r.print(7, 1, "xyz", TextAlign::Right);  // would start before column 1
        r.close();
        QCOMPARE(captured.reports.size(), 1);
        const ReportPage& p = captured.reports.first().pages.first();
        QCOMPARE(only(p, 1).column, 10.0);
        QCOMPARE(only(p, 1).align, TextAlign::Left);
        // Right-aligned: the last character is in column 96, so the text takes 94, 95 and 96.
        QCOMPARE(only(p, 2).column, 94.0);
        QCOMPARE(only(p, 2).endColumn(), 97.0);
        QCOMPARE(only(p, 2).requestedColumn, 96);
        // Centred: the middle character on the column.
        QCOMPARE(only(p, 3).column, 4.0);
        QCOMPARE(only(p, 4).column, 47.5);
        // At 20 characters per inch the text still ends at the right edge of column 96.
        QCOMPARE(only(p, 5).endColumn(), 97.0);
        QVERIFY(qFuzzyCompare(only(p, 5).column, 97.0 - 8 * 0.6));
        // Expanded, five characters of two columns each, centred on 48.
        QCOMPARE(only(p, 6).width, 10.0);
        QCOMPARE(only(p, 6).column, 48.5 - 5.0);
        QCOMPARE(only(p, 7).column, 1.0);
        // The plain-text picture of a line.
        QCOMPARE(p.lineText(2), QString(93, ' ') + "abc");
    }

    void pitchWidths_data()
    {
        // Each row gives a pitch and the width of one character in grid columns, 12 / pitch,
        // doubled when expanded; pitch 0 asks for the default of 12.
        QTest::addColumn<int>("pitch");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<double>("columnsPerCharacter");
        QTest::newRow("10") << 10 << false << 1.2;
        QTest::newRow("12") << 12 << false << 1.0;
        QTest::newRow("17") << 17 << false << 12.0 / 17;
        QTest::newRow("20") << 20 << false << 0.6;
        QTest::newRow("12 expanded") << 12 << true << 2.0;
        QTest::newRow("17 expanded") << 17 << true << 24.0 / 17;
        QTest::newRow("default") << 0 << false << 1.0;
    }
    void pitchWidths()
    {
        QFETCH(int, pitch);
        QFETCH(bool, expanded);
        QFETCH(double, columnsPerCharacter);
        CapturedReports captured;
        TextReport r;
        TextStyle style = TextStyle::cpi(pitch);
        if (expanded) style = style.expanded();
        // Seventeen characters, so at 17 per inch the piece is exactly 12 columns wide.
        const QString text(17, 'X');
        r.print(1, 1, text, style);
        r.close();
        const ReportPiece& piece = captured.reports.first().pages.first().pieces.first();
        // A pitch of 0 is stored as the default pitch, 12.
        QCOMPARE(piece.pitch, pitch ? pitch : 12);
        QCOMPARE(piece.expanded, expanded);
        QVERIFY(qFuzzyCompare(piece.width, 17 * columnsPerCharacter));
        QCOMPARE(piece.column, 1.0);
    }

    void seventeenCharactersAtSeventeenAreOneInch()
    {
        const ReportSettings s;
        // charWidth is measured in grid columns: one inch of text at 17, 20 or 10 characters per
        // inch spans 12 columns whatever the pitch.
        QVERIFY(qFuzzyCompare(17 * s.charWidth(17), 12.0));
        QVERIFY(qFuzzyCompare(20 * s.charWidth(20), 12.0));
        QVERIFY(qFuzzyCompare(10 * s.charWidth(10), 12.0));
    }

    void invalidPitchIsRefused()
    {
        // Pitch 15 is refused when the style is built, and 11 when a report is constructed with it
        // as its default pitch; both throw std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TextStyle::cpi(15));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TextReport(ReportSettings{.defaultPitch = 11}));
    }

    void numbersByMask()
    {
        CapturedReports captured;
        TextReport r;
        // The mask ##,##0.00 has nine characters, so from column 87 the field spans columns 87 to
        // 95; 1.234,50 has eight characters and starts one column in, at 88.
        r.printNumber(11, 87, 1234.5, "##,##0.00");
        // The 0 before the decimal point must be printed and the # positions are dropped, so zero
        // comes out as 0,00.
        r.printNumber(12, 87, 0.0, "##,##0.00");
        r.printNumber(13, 87, 1234567.891, "##,##0.00");  // longer than the mask: grows to the left
        // Printed with two decimals, 12.345 comes out as 12,35.
        r.printNumber(14, 20, 12.345, "##,##0.00", TextStyle::cpi(17));
        // The mask 00 pads to two digits, so 7 prints as 07.
        r.printNumber(15, 95, 7, "00", TextStyle::cpi(17));
        // The mask #,##0.00 has eight characters: from column 1 the field ends at the right edge
        // of column 8, 9.0, with the minus sign kept in front.
        r.printNumber(16, 1, -3.5, "#,##0.00");
        r.close();
        const ReportPage& p = captured.reports.first().pages.first();
        // Right-aligned in nine columns from column 87: the last character in column 95.
        QCOMPARE(only(p, 11).text, QString("1.234,50"));
        QCOMPARE(only(p, 11).endColumn(), 96.0);
        QCOMPARE(only(p, 11).column, 88.0);
        QCOMPARE(only(p, 12).text, QString("0,00"));
        QCOMPARE(only(p, 12).endColumn(), 96.0);
        QCOMPARE(only(p, 13).text, QString("1.234.567,89"));
        QCOMPARE(only(p, 13).endColumn(), 96.0);
        QCOMPARE(only(p, 13).column, 84.0);
        // At 17 characters per inch the field is nine narrow characters wide.
        QCOMPARE(only(p, 14).text, QString("12,35"));
        QVERIFY(qFuzzyCompare(only(p, 14).endColumn(), 20 + 9 * 12.0 / 17));
        QCOMPARE(only(p, 15).text, QString("07"));
        QCOMPARE(only(p, 16).text, QString("-3,50"));
        QCOMPARE(only(p, 16).endColumn(), 9.0);
    }

    void totalPagesTokenOnThreePages()
    {
        CapturedReports captured;
        TextReport r;
        QList<int> events;
        // Called once per page: open() fires page 1 and each newPage() the next, so events ends as
        // 1, 2, 3.
        r.onNewPage = [&](int page) {
            events.append(page);
            r.printRight(1, 96, "Página " + QString::number(page) + " de &page&", TextStyle::cpi(17));
            // The token matches in any case; &pAgE has no closing ampersand and is printed as
            // written.
            r.print(2, 1, "&PAGE& / &Page& / &pAgE", TextStyle::cpi(20));
        };
        r.open();
        QCOMPARE(r.page(), 1);
        r.newPage();
        r.newPage();
        QCOMPARE(r.page(), 3);
        r.close();
        QCOMPARE(events, QList<int>({1, 2, 3}));
        const ComposedReport& c = captured.reports.first();
        QCOMPARE(c.pageCount(), 3);
        for (int page = 1; page <= 3; ++page) {
            const ReportPiece& heading = only(c.pages.at(page - 1), 1);
            // The total is filled in at close(), once the third page exists, and the accent of
            // Página is folded along the way.
            QCOMPARE(heading.text, QString("Pagina %1 de 3").arg(page));
            // Aligned after the token was replaced.
            QVERIFY(qFuzzyCompare(heading.endColumn(), 97.0));
            QCOMPARE(only(c.pages.at(page - 1), 2).text, QString("3 / 3 / &pAgE"));
        }
        // The model still knows what was asked.
        int page = 0;
        // find reports the page a text is on, counting from 1.
        QVERIFY(c.find("Pagina 1 de 3", &page));
        QCOMPARE(page, 1);
        // No copy of the token is left on any page.
        QVERIFY(!c.find("&page&"));
    }

    void accentsStripped()
    {
        CapturedReports captured;
        TextReport r;
        r.print(1, 1, "Relação de Contas Gerenciais: São João, Conceição, ÀÉÎÕÜ çñ");
        r.print(2, 1, "Pedido Nº: 00012 #1 | D'ÁVILA");
        r.close();
        const ReportPage& p = captured.reports.first().pages.first();
        // Upper-case accented vowels and the cedilla and tilde letters fold as well.
        QCOMPARE(only(p, 1).text, QString("Relacao de Contas Gerenciais: Sao Joao, Conceicao, AEIOU cn"));
        // Only accents: the other characters stay (RemoverAcentos would blank "#", "|" and "'").
        QCOMPARE(only(p, 2).text, QString("Pedido Nº: 00012 #1 | D'AVILA"));
        QCOMPARE(TextReport::foldAccents("São João"), QString("Sao Joao"));
        // A decomposed letter (a plus a combining tilde) is one character wide.
        QCOMPARE(TextReport::foldAccents(QString("Sa") + QChar(0x0303) + "o"), QString("Sao"));

        CapturedReports kept;
        // With stripAccents off the text keeps its accents.
        TextReport k({.stripAccents = false});
        k.print(1, 1, "São João");
        k.printRight(2, 96, QString("Sa") + QChar(0x0303) + "o");
        k.close();
        QCOMPARE(only(kept.reports.first().pages.first(), 1).text, QString("São João"));
        // The decomposed word is four QChar values but three columns wide: the combining tilde
        // adds no width to the right-aligned piece.
        QCOMPARE(only(kept.reports.first().pages.first(), 2).width, 3.0);
    }

    void stylesAndColours()
    {
        CapturedReports captured;
        TextReport r;
        // Modifiers chain on a style; a style given no colour leaves the piece's color invalid, as
        // the first check below expects.
        r.print(8, 1, "Contas Receber em Aberto:", TextStyle().expanded());
        r.print(9, 1, "Resumo:", TextStyle::cpi(12).bold());
        r.print(10, 1, "BRL", TextStyle().colored(Qt::red));
        r.print(11, 1, "Pontos", TextStyle::cpi(17).bold().expanded().colored(Qt::blue));
        r.close();
        const ReportPage& p = captured.reports.first().pages.first();
        QVERIFY(only(p, 8).expanded && !only(p, 8).bold && !only(p, 8).color.isValid());
        QVERIFY(only(p, 9).bold && only(p, 9).pitch == 12);
        QCOMPARE(only(p, 10).color, QColor(Qt::red));
        QVERIFY(only(p, 11).bold && only(p, 11).expanded && only(p, 11).pitch == 17);
        QCOMPARE(only(p, 11).color, QColor(Qt::blue));
    }

    void separatorIsTheSharedLine()
    {
        CapturedReports captured;
        TextReport r;
        r.printSeparator(7);
        r.close();
        const ReportPiece& line = only(captured.reports.first().pages.first(), 7);
        // The separator is the line shared through TfrmModelo, placed from column 1 across all 96
        // columns.
        QCOMPARE(line.text, TfrmModelo::kSeparatorLine);
        QCOMPARE(line.column, 1.0);
        QCOMPARE(line.width, 96.0);
    }

    void accountsFillLinesSixToSixtyThree()
    {
        // 58 accounts fill lines 6 to 63 of page 1 of the management accounts list; the counter then passes 63 and starts page 2.
        const ComposedReport c = accountsReport(58);
        QCOMPARE(c.pageCount(), 2);
        const ReportPage& first = c.pages.first();
        // Each account line holds two pieces, the number and the name.
        for (int line = 6; line <= 63; ++line) QCOMPARE(first.onLine(line).size(), 2);
        QVERIFY(first.onLine(64).isEmpty());
        QCOMPARE(first.onLine(63).first().text, QString("58"));
        // The counter is left at 6 by the advance that opened page 2.
        QCOMPARE(TfrmModelo::printLine, 6);
        // The 59th account opens page 2 at line 6, under the heading of page 2.
        const ComposedReport more = accountsReport(59);
        QCOMPARE(more.pageCount(), 2);
        QCOMPARE(more.pages.at(1).onLine(6).first().text, QString("59"));
        QCOMPARE(more.pages.at(1).onLine(1).size(), 2);
        QVERIFY(more.find("Pagina 2 de 2"));
        QCOMPARE(more.pages.at(1).onLine(5).first().text, TfrmModelo::kSeparatorLine);
        QCOMPARE(more.pages.at(0).onLine(4).last().text, QString("Conta Contabil"));
    }

    void productBlocksOfThreeLines()
    {
        // The product query: twenty products in three-line blocks from line 8; page 2 starts at line 6.
        CapturedReports captured;
        TextReport r({.marginsMm = {10, 10, 10, 10}, .previewCaption = "Lista de Produtos", .title = "Lista de Produtos"});
        r.onNewPage = [&](int page) {
            r.printCentered(1, 48, "Consulta de Produtos", TextStyle::cpi(12).bold());
            r.printRight(1, 96, "Página: " + QString::number(page) + " de &page&", TextStyle::cpi(20));
        };
        r.open();
        TfrmModelo::printLine = 8;
        for (int i = 1; i <= 20; ++i) {
            r.print(TfrmModelo::printLine, 1, "P" + QString::number(i), TextStyle::cpi(17));
            r.printNumber(TfrmModelo::printLine, 52, i * 1.5, "##,##0.00", TextStyle::cpi(17));
            r.advanceLine(1, 63, 6);
            r.printSeparator(TfrmModelo::printLine);
            r.advanceLine(2, 63, 6);
        }
        r.print(TfrmModelo::printLine, 1, "Valor Total....: R$", TextStyle::cpi(17).bold());
        r.close();
        const ComposedReport& c = captured.reports.first();
        QCOMPARE(c.pageCount(), 2);
        QCOMPARE(c.pages.at(0).onLine(8).first().text, QString("P1"));
        QCOMPARE(c.pages.at(0).onLine(62).first().text, QString("P19"));
        QCOMPARE(c.pages.at(0).onLine(63).first().text, TfrmModelo::kSeparatorLine);
        QCOMPARE(c.pages.at(1).onLine(6).first().text, QString("P20"));
        QCOMPARE(c.pages.at(1).onLine(7).first().text, TfrmModelo::kSeparatorLine);
        QCOMPARE(c.pages.at(1).onLine(9).first().text, QString("Valor Total....: R$"));
        QVERIFY(c.find("Pagina: 2 de 2"));
    }

    void linesPastThePageGoOnTheNextSheets()
    {
        // The credit analysis starts no pages itself: its lines past 66 continue on the next sheet.
        CapturedReports captured;
        TextReport r;
        int events = 0;
        r.onNewPage = [&](int) { ++events; };
        r.print(66, 1, "last of page 1");
        r.print(70, 1, "line 4 of page 2");
        r.print(0, 1, "clamped to line 1");
        r.newPage();  // after the sheets already used
        r.print(1, 1, "page 3");
        r.close();
        const ComposedReport& c = captured.reports.first();
        QCOMPARE(c.pageCount(), 3);
        // Three sheets but only two onNewPage calls, so not every sheet gets a heading call.
        QCOMPARE(events, 2);
        QCOMPARE(c.pages.at(0).onLine(66).first().text, QString("last of page 1"));
        QCOMPARE(c.pages.at(1).onLine(4).first().text, QString("line 4 of page 2"));
        QCOMPARE(c.pages.at(0).onLine(1).first().text, QString("clamped to line 1"));
        QCOMPARE(c.pages.at(2).onLine(1).first().text, QString("page 3"));
    }

    void closeComposesOnceAndEndsPrinting()
    {
        CapturedReports captured;
        TextReport r;
        int headings = 0;
        r.onNewPage = [&](int) { ++headings; };
        r.close();  // an empty report still has its first page and heading
        // A second close() composes nothing more and sends no second report.
        r.close();
        QCOMPARE(captured.reports.size(), 1);
        QCOMPARE(headings, 1);
        QCOMPARE(r.composed().pageCount(), 1);
        QVERIFY(r.isClosed());
        // Printing after close() throws std::logic_error.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, r.print(1, 1, "late"));
    }

    // A report about one subject names it, with the moment it was printed, at the head of every page.
    void subjectAndPrintingTimeHeadEveryPage()
    {
        CapturedReports captured;
        ReportSettings settings;
        settings.title = "Análise de Crédito";
        settings.subject = "Cliente: 12 - EMPRESA LTDA";
        settings.printedAt = QDateTime(QDate(2026, 12, 13), QTime(10, 5));
        TextReport r(settings);
        r.print(8, 1, "primeira");
        r.newPage();
        r.print(8, 1, "segunda");
        r.close();
        for (int page = 0; page < 2; ++page) {
            const ReportPage& p = r.composed().pages.at(page);
            QVERIFY2(p.lineText(2).contains("Analise de Credito"), qPrintable(p.lineText(2)));
            QVERIFY2(p.lineText(3).contains("Cliente: 12 - EMPRESA LTDA"), qPrintable(p.lineText(3)));
            // The printing moment is written as day/month/year followed by hours and minutes.
            QVERIFY2(p.lineText(3).contains("Impresso em: 13/12/2026 10:05"), qPrintable(p.lineText(3)));
        }
    }

    void gridIsLaidOutOnPaper()
    {
        // A4 inside margins of 10 mm is 190 by 277 mm: the 8 by 11 inch grid is scaled evenly to its width.
        CapturedReports captured;
        TextReport r({.title = "Lista de Produtos", .showProgress = true});
        r.onNewPage = [&](int page) { r.printRight(1, 96, QString("Página %1 de &page&").arg(page)); };
        r.open();
        r.print(10, 49, "MMMM", TextStyle::cpi(17).bold().colored(Qt::red));
        r.newPage();
        r.close();
        const ComposedReport& c = captured.reports.first();
        const PageDocument& doc = c.document;
        QCOMPARE(doc.pageCount(), c.pageCount());
        QCOMPARE(doc.title, QString("Lista de Produtos"));
        QVERIFY(doc.showProgress);
        QCOMPARE(doc.paper, QPageSize::A4);
        // The page document holds one text for each piece of each page.
        for (int i = 0; i < c.pageCount(); ++i) QCOMPARE(doc.pages.at(i).texts().size(), c.pages.at(i).pieces.size());

        // The grid is 96 columns of 1/12 inch, 203.2 mm, scaled to the 190 mm between the margins;
        // its 11 inches, 279.4 mm, become about 261 mm and fit within the 277 mm height.
        const double scale = 190.0 / 203.2;
        const PageText* grid = doc.findText("MMMM");
        QVERIFY(grid);
        QVERIFY(qFuzzyCompare(grid->rectMm.left(), 10 + 48 * 25.4 / 12 * scale));
        QVERIFY(qFuzzyCompare(grid->rectMm.top(), 10 + 9 * 25.4 / 6 * scale));
        QVERIFY(qFuzzyCompare(grid->rectMm.height(), 25.4 / 6 * scale));
        // At 17 characters per inch each cell is 25.4 / 17 mm scaled, and the four letters take
        // four cells.
        QVERIFY(qFuzzyCompare(grid->cellWidthMm, 25.4 / 17 * scale));
        QVERIFY(qFuzzyCompare(grid->rectMm.width(), 4 * grid->cellWidthMm));
        QVERIFY(grid->font.fixedPitch && grid->font.bold);
        QCOMPARE(grid->color, QColor(Qt::red));
        // The heading ends at the right edge of column 96, inside the right margin.
        int page = 0;
        const PageText* heading = doc.findText("Pagina 2 de 2", &page);
        QVERIFY(heading);
        QCOMPARE(page, 2);
        QVERIFY(qFuzzyCompare(heading->rectMm.right(), 10 + 96 * 25.4 / 12 * scale));
        // 203.2 mm scaled by 190 / 203.2 is 190 mm, plus the 10 mm margin: 200 mm.
        QVERIFY(qFuzzyCompare(heading->rectMm.right(), 200.0));
    }

    void piecesAreDrawnOnTheGrid()
    {
        // A page drawn at 100 dots per inch, the grid at its real size on letter paper without margins: column
        // c starts at (c - 1) / 12 inch.
        CapturedReports captured;
        TextReport r({.marginsMm = {0, 0, 0, 0}, .paper = QPageSize::Letter});
        r.print(10, 49, "MMMM", TextStyle::cpi(12));
        r.print(12, 49, "MMMM", TextStyle::cpi(17));
        r.print(14, 49, "MMMM", TextStyle::cpi(20).bold());
        r.printRight(16, 96, "MMMM", TextStyle::cpi(10));
        r.print(18, 1, "MM", TextStyle::cpi(12).expanded().colored(Qt::red));
        r.close();
        const ComposedReport& c = captured.reports.first();

        // 850 by 1100 pixels at 100 dots per inch make the 8.5 by 11 inch letter sheet; the
        // dots-per-metre values, about 3937, set that resolution.
        QImage image(850, 1100, QImage::Format_RGB32);
        image.setDotsPerMeterX(int(100 / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(100 / 0.0254 + 0.5));
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            // The painter ends when this block closes, before any pixel is read.
            PagePainter::paintPage(painter, c.document, 0, QRectF(0, 0, 850, 1100));
        }
        const auto lineArea = [](int line) { return QRect(0, int((line - 1) * 100 / 6.0), 800, 17); };
        const QRect at12 = ink(image, lineArea(10));
        const QRect at17 = ink(image, lineArea(12));
        const QRect at20 = ink(image, lineArea(14));
        const QRect at10 = ink(image, lineArea(16));
        QVERIFY2(!at12.isEmpty() && !at17.isEmpty() && !at20.isEmpty() && !at10.isEmpty(), "nothing drawn");
        // Every pitch starts at column 49 (400 dots) and ends within its four cells.
        for (const QRect& box : {at12, at17, at20}) {
            QVERIFY2(box.left() >= 398 && box.left() <= 404, qPrintable(QString::number(box.left())));
        }
        // Four cells at 12 per inch are 400 / 12 = 33 dots in integer division: the ink must end
        // within them plus one dot, and past three cells, 25 dots, so that all four letters were
        // drawn.
        QVERIFY2(at12.right() <= 400 + 400 / 12 + 1 && at12.right() > 400 + 300 / 12, qPrintable(QString::number(at12.right())));
        QVERIFY2(at17.right() <= 400 + 400 / 17 + 1 && at17.right() > 400 + 300 / 17, qPrintable(QString::number(at17.right())));
        QVERIFY2(at20.right() <= 400 + 400 / 20 + 1 && at20.right() > 400 + 300 / 20, qPrintable(QString::number(at20.right())));
        // Right-aligned at 10 characters per inch: ends at the right edge of column 96 (800 dots).
        QVERIFY2(at10.right() <= 800 && at10.right() >= 800 - 100 / 10, qPrintable(QString::number(at10.right())));
        // Four characters of 10 dots each may start no earlier than 760, with one dot of slack.
        QVERIFY2(at10.left() >= 800 - 400 / 10 - 1, qPrintable(QString::number(at10.left())));
        // Expanded: two characters take four columns; drawn in red.
        const QRect red = ink(image, lineArea(18));
        // Expanded MM at 12 per inch spans four columns, 33 dots from the left edge, and must
        // reach past the third column, 25 dots.
        QVERIFY2(red.right() > 300 / 12 && red.right() <= 400 / 12 + 1, qPrintable(QString::number(red.right())));
        // A strongly red pixel with little green and blue shows that the colour was applied, not
        // just dark ink.
        bool sawRed = false;
        for (int x = red.left(); x <= red.right() && !sawRed; ++x)
            for (int y = red.top(); y <= red.bottom() && !sawRed; ++y) {
                const QColor px = image.pixelColor(x, y);
                sawRed = px.red() > 200 && px.green() < 80 && px.blue() < 80;
            }
        QVERIFY(sawRed);
        // Nothing drawn elsewhere.
        QVERIFY(ink(image, QRect(0, 0, 800, 140)).isEmpty());
    }

    void pdfOfThreePages()
    {
        CapturedReports captured;
        TextReport r({.title = "Relação de Teste", .showProgress = false});
        r.onNewPage = [&](int page) { r.printRight(1, 96, QString("Página %1 de &page&").arg(page), TextStyle::cpi(20)); };
        r.open();
        r.newPage();
        r.newPage();
        r.close();
        QTemporaryDir dir;
        const QString file = dir.filePath("relatorio.pdf");
        QList<int> progress;
        // The callback receives the page being written and the page count, packed here as page *
        // 10 + pages, and returns true to go on.
        QVERIFY(PagePainter::writePdf(r.composed().document, file, [&](int page, int pages) {
            progress.append(page * 10 + pages);
            return true;
        }));
        // 13, 23 and 33 are pages 1, 2 and 3 of 3, in order.
        QCOMPARE(progress, QList<int>({13, 23, 33}));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.size() > 500);
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdfPageCount(pdf), 3);

        // Cancelled half-way: no file is left.
        const QString cancelled = dir.filePath("cancelado.pdf");
        // Returning false on page 2 stops the writing, and writePdf then returns false.
        QVERIFY(!PagePainter::writePdf(r.composed().document, cancelled, [](int page, int) { return page < 2; }));
        QVERIFY(!QFile::exists(cancelled));
        // A folder that does not exist.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!PagePainter::writePdf(r.composed().document, dir.filePath("no/such/folder/x.pdf")));
    }

    void previewWindowShowsThePages()
    {
        // Without a presenter close() opens the preview window; the driver works it instead of the user.
        const auto previous = TextReport::setPresenter({});
        QTemporaryDir dir;
        int shown = 0;
        QString caption;
        int pages = 0;
        bool saved = false, printed = false, isCurrent = false, hasActions = false;
        QByteArray pdf;
        // The driver receives each dialog in place of it being shown and returns its result;
        // dialogs other than the preview get 0.
        Windows::setDriver([&](QDialog* window) {
            auto* preview = qobject_cast<DocumentPreview*>(window);
            if (!preview) return 0;
            ++shown;
            caption = preview->windowTitle();
            isCurrent = Windows::current<DocumentPreview>() == preview;
            // updatePreview lays the pages out so that pageCount reports them.
            preview->view()->updatePreview();
            pages = preview->pageCount();
            hasActions = preview->printAction() && preview->pdfAction();
            saved = preview->saveAsPdf(dir.filePath("preview.pdf"));
            QFile f(dir.filePath("preview.pdf"));
            if (f.open(QIODevice::ReadOnly)) pdf = f.readAll();
            // Printing, on a printer that writes a file.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("printed.pdf"));
            printed = preview->printOn(printer);
            // Accepted ends the preview as if it had been closed from its window.
            return int(QDialog::Accepted);
        });
        TextReport r({.previewCaption = "Lista de Produtos", .title = "Lista de Produtos", .showProgress = true});
        r.onNewPage = [&](int page) { r.printRight(1, 96, QString("Página %1 de &page&").arg(page)); };
        r.open();
        r.print(10, 1, "Produto");
        r.newPage();
        r.newPage();
        r.close();
        // Driver and presenter are restored before the checks, because a failing check returns
        // from the slot and would otherwise leave them set for later slots.
        Windows::setDriver({});
        TextReport::setPresenter(previous);

        QCOMPARE(shown, 1);
        QVERIFY(isCurrent);
        QVERIFY(hasActions);
        QCOMPARE(caption, QString("Lista de Produtos"));
        QCOMPARE(pages, 3);
        QVERIFY(saved);
        QCOMPARE(pdfPageCount(pdf), 3);
        QVERIFY(printed);
        QFile printedFile(dir.filePath("printed.pdf"));
        QVERIFY(printedFile.open(QIODevice::ReadOnly));
        QCOMPARE(pdfPageCount(printedFile.readAll()), 3);
        // Once closed, the preview is no longer the current window.
        QCOMPARE(Windows::current<DocumentPreview>(), nullptr);
    }
};

VARNEL_TEST_MAIN(TestTextReport)
#include "tst_textreport.moc"
