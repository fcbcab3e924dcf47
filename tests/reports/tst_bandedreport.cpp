// Banded reports, read from the composed page document: heads on every page with "Página N de M", page
// breaks where the detail runs out of room, group and grand totals that add up to the centavo, long texts cut
// or wrapped to their column, the empty list, pictures, cell formats, the foot, a PDF of the pages and the
// preview.
#include "platform/money.h"
#include "platform/windows.h"
#include "reports/bandedreport.h"
#include "reports/documentpreview.h"
#include "reports/pagepainter.h"
#include "reports/textfit.h"
#include "tests/reports/pdfpages.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <numeric>

namespace {
// Positions are doubles in millimetres, so edges that should meet are compared within this margin
// rather than exactly.
constexpr double kTolerance = 1e-6;

// The three widths add up to 150 mm, so from the 10 mm margin the columns run 10–30, 30–130 and
// 130–160 mm; inColumn rebuilds these edges from the same list.
const QList<ReportColumn> kColumns{
    {.title = "Código", .widthMm = 20, .align = Qt::AlignRight},
    {.title = "Descrição", .widthMm = 100},
    {.title = "Valor", .widthMm = 30, .align = Qt::AlignRight, .format = CellFormat::Money},
};

// The texts of a page as rows from the top, each row from the left.
QList<QList<PageText>> rows(const Page& page)
{
    // Tops are keyed in thousandths of a millimetre, so texts of one line whose tops differ only
    // by rounding noise share a row; the ordered map gives the rows from the top down.
    std::map<qint64, QList<PageText>> byTop;
    for (const PageText& t : page.texts()) byTop[qRound64(t.rectMm.top() * 1000)].append(t);
    QList<QList<PageText>> out;
    for (auto& [top, texts] : byTop) {
        // After this sort, row.first() is the leftmost text and row.last() the rightmost, which
        // the group-total check relies on for the value cell.
        std::sort(texts.begin(), texts.end(),
                  [](const PageText& a, const PageText& b) { return a.rectMm.left() < b.rectMm.left(); });
        out.append(texts);
    }
    return out;
}

// The text of a row that lies in the column (left edge from the page's left margin of 10 mm).
QString inColumn(const QList<PageText>& row, int column)
{
    // For column 2 this gives 10 + 20 + 100 = 130 mm, and the right edge below becomes 160 mm.
    double left = 10;
    for (int i = 0; i < column; ++i) left += kColumns.at(i).widthMm;
    const double right = left + kColumns.at(column).widthMm;
    // A text must lie wholly inside the edges, so a text that spans two columns belongs to neither
    // and the row gives an empty string there.
    for (const PageText& t : row)
        if (t.rectMm.left() >= left - kTolerance && t.rectMm.right() <= right + kTolerance) return t.text;
    return {};
}

qint64 centavos(const QString& shown)
{
    // The thousands dots are removed first, so "1.234,56" is parsed as "1234,56"; text that does
    // not parse gives a fixed negative value that no compared amount equals, so the check fails
    // instead of passing.
    return Money::fromTyped(QString(shown).remove('.')).value_or(-999999999);
}

bool rowHas(const QList<PageText>& row, const QString& text)
{
    // This is a case-sensitive substring match, so "Grupo " with its capital and space finds a
    // group head but not "Total do grupo N".
    return std::any_of(row.begin(), row.end(), [&](const PageText& t) { return t.text.contains(text); });
}

// An amount that is no round number: sums of them go wrong when they are added as doubles and rounded.
qint64 amountOf(int i)
{
    // For i = 8: 8008 + 1 × 3 + 1 = 8012 centavos. The i % 7 term keeps the amounts uneven.
    return i * 1001 + (i % 7) * 3 + 1;
}
}  // namespace

class TestBandedReport : public QObject {
    Q_OBJECT
private slots:
    // Four groups of 30 details, with their heads, their totals and two summary lines, must fill
    // exactly three pages.
    void hundredTwentyLinesOverThreePages()
    {
        BandedReport report({.title = "Relação de Contas", .subtitles = {"Período 01/03/2025 a 31/03/2025"}},
                            kColumns);
        // The expected grand total is summed here in integer centavos, apart from the report, so
        // it can be compared with what the pages show.
        qint64 grand = 0;
        for (int group = 1; group <= 4; ++group) {
            report.groupHead(QString("Grupo %1").arg(group));
            qint64 sum = 0;
            for (int i = (group - 1) * 30 + 1; i <= group * 30; ++i) {
                report.detail({i, QString("ITEM %1").arg(i), amountOf(i)});
                sum += amountOf(i);
            }
            // The null first cell leaves the code column empty, so a total row is never read as a
            // detail with a code.
            report.groupFoot({QVariant(), QString("Total do grupo %1").arg(group), sum});
            grand += sum;
        }
        report.summary({QVariant(), "Total geral", grand});
        // Text placed in the money column is shown as it is, as the "money text" row of
        // cellFormats checks; the loop below skips this row by its label.
        report.summary({QVariant(), "Quantidade", "120"});
        const PageDocument doc = report.finish();

        QCOMPARE(doc.pageCount(), 3);
        QCOMPARE(doc.title, QString("Relação de Contas"));
        // A negative value means the first page has not set the heads' top yet; the pages after it
        // are compared with that top.
        double headsTop = -1;
        QList<int> codes;
        qint64 details = 0, groupDetails = 0, groupTotals = 0;
        int groupsClosed = 0;
        QString summaryTotal;
        for (int p = 0; p < 3; ++p) {
            const Page& page = doc.pages.at(p);
            // The head: title, subtitle and "Página N de 3", once per page.
            QVERIFY(page.findText("Relação de Contas"));
            QVERIFY(page.findText("Período 01/03/2025 a 31/03/2025"));
            int numbers = 0;
            for (const PageText& t : page.texts())
                if (t.text.startsWith("Página")) {
                    QCOMPARE(t.text, QString("Página %1 de 3").arg(p + 1));
                    QVERIFY(t.align & Qt::AlignRight);
                    // The page number ends at 200 mm, the right edge of the 210 mm A4 page less
                    // the 10 mm margin.
                    QVERIFY(qAbs(t.rectMm.right() - 200) < kTolerance);
                    ++numbers;
                }
            QCOMPARE(numbers, 1);
            // The column heads repeat at the same place on every page, above every detail line.
            const PageText* heads = page.findText("Descrição");
            QVERIFY(heads && heads->font.bold);
            if (headsTop < 0) headsTop = heads->rectMm.top();
            QCOMPARE(heads->rectMm.top(), headsTop);

            const auto pageRows = rows(page);
            for (qsizetype r = 0; r < pageRows.size(); ++r) {
                const QList<PageText>& row = pageRows.at(r);
                // 287 mm is the 297 mm page height less the 10 mm bottom margin; no text may cross
                // it.
                for (const PageText& t : row) QVERIFY(t.rectMm.bottom() <= 287 + kTolerance);
                // The title, subtitle, page number and the column-heads row all lie at or above
                // the heads' top, so only body rows are sorted into heads, totals and details
                // below.
                if (row.first().rectMm.top() <= headsTop) continue;
                if (rowHas(row, "Grupo ")) {
                    // A group head never ends a page alone: its first detail line follows on the same page.
                    QVERIFY(r + 1 < pageRows.size());
                    QVERIFY(!inColumn(pageRows.at(r + 1), 0).isEmpty());
                    // A new group starts only after the previous total has reset the running sum,
                    // so the groups do not overlap.
                    QCOMPARE(groupDetails, 0);
                } else if (rowHas(row, "Total do grupo")) {
                    // The running group sum goes on across page breaks, so a group split over two
                    // pages must still total correctly.
                    QCOMPARE(centavos(inColumn(row, 2)), groupDetails);
                    QVERIFY(row.last().font.bold);
                    groupTotals += groupDetails;
                    groupDetails = 0;
                    ++groupsClosed;
                } else if (rowHas(row, "Total geral")) {
                    QCOMPARE(p, 2);  // the summary on the last page
                    summaryTotal = inColumn(row, 2);
                } else if (!rowHas(row, "Quantidade")) {
                    codes.append(inColumn(row, 0).toInt());
                    QCOMPARE(inColumn(row, 1), QString("ITEM %1").arg(codes.last()));
                    const qint64 value = centavos(inColumn(row, 2));
                    QCOMPARE(value, amountOf(codes.last()));
                    details += value;
                    groupDetails += value;
                }
            }
        }
        // The codes must read 1 to 120 in order, so no line is lost or printed twice at a page
        // break.
        QList<int> expected(120);
        std::iota(expected.begin(), expected.end(), 1);
        QCOMPARE(codes, expected);
        QCOMPARE(groupsClosed, 4);
        QCOMPARE(groupTotals, details);
        QCOMPARE(summaryTotal, Money::shown(grand));
        // The shown grand total must also equal the sum of the shown details, down to the centavo.
        QCOMPARE(centavos(summaryTotal), details);
        // The detail ran out of room on the first two pages: their last lines are near the foot.
        for (int p = 0; p < 2; ++p) QVERIFY(rows(doc.pages.at(p)).last().first().rectMm.bottom() > 287 - 12);
    }

    // With summaryOnNewPage, the ten details fill the first page and the three summary lines move
    // to a second page that still has the column heads.
    void summaryOnItsOwnPageFootAndRules()
    {
        BandedReport report({.title = "Fluxo de Caixa ",
                             .pageNumberInFoot = true,
                             .footLines = {"Impresso 13 de dezembro de 2026 às 10:00:00"},
                             .columnRules = true,
                             .rowRules = true,
                             .summaryOnNewPage = true},
                            kColumns);
        for (int i = 1; i <= 10; ++i) report.detail({i, "LANÇAMENTO", amountOf(i)});
        // The amounts are in centavos: -150000 is shown as "-1.500,00" and 100099 as "1.000,99".
        report.summary({QVariant(), "Total das Despesas:", -150000});
        report.summary({QVariant(), "Total das Receitas:", 250099});
        report.summary({QVariant(), "Resultado Total:", 100099});
        const PageDocument doc = report.finish();

        QCOMPARE(doc.pageCount(), 2);
        QVERIFY(doc.pages.at(0).findText("LANÇAMENTO"));
        QVERIFY(!doc.pages.at(0).findText("Resultado Total:"));
        QVERIFY(!doc.pages.at(1).findText("LANÇAMENTO"));
        QVERIFY(doc.pages.at(1).findText("Valor"));  // the heads on the summary's page too
        // findText matches part of a text, as the lookup of "Página" below shows, so this compare
        // checks that the whole text is exactly the label.
        QCOMPARE(doc.pages.at(1).findText("Total das Despesas:")->text, QString("Total das Despesas:"));
        QVERIFY(doc.pages.at(1).findText("-1.500,00"));
        QVERIFY(doc.pages.at(1).findText("1.000,99"));
        for (int p = 0; p < 2; ++p) {
            const Page& page = doc.pages.at(p);
            const PageText* number = page.findText("Página");
            QVERIFY(number);
            QCOMPARE(number->text, QString("Página %1 de 2").arg(p + 1));
            const PageText* printed = page.findText("Impresso 13 de dezembro de 2026 às 10:00:00");
            QVERIFY(printed);
            // The page number at the foot, the printing line under it, at the bottom margin.
            QVERIFY(qAbs(printed->rectMm.bottom() - 287) < kTolerance);
            // The number's box ends where the printing line's box begins, so the two foot lines
            // are stacked with no gap.
            QVERIFY(qAbs(number->rectMm.bottom() - printed->rectMm.top()) < kTolerance);
            QVERIFY(number->align & Qt::AlignRight && printed->align & Qt::AlignRight);
            // Every other text on the page, body and head included, must end above the foot.
            for (const PageText& t : page.texts())
                if (t.text != number->text && t.text != printed->text)
                    QVERIFY(t.rectMm.bottom() < number->rectMm.top());
        }
        // Vertical rules at the four column edges of the heads and of each of the ten detail lines; a rule
        // under each detail line.
        int vertical = 0, underDetail = 0;
        // A line with equal x ends is counted as vertical; a sloping or horizontal line counts as
        // a detail rule only when it is 0.1 mm wide, so other rules of another width are left out.
        for (const PageLine& l : doc.pages.at(0).all<PageLine>()) {
            if (qAbs(l.fromMm.x() - l.toMm.x()) < kTolerance)
                ++vertical;
            else if (qAbs(l.widthMm - 0.1) < kTolerance)
                ++underDetail;
        }
        // The three columns have four edges, each drawn for the heads row and for the ten detail
        // rows: 4 × 11.
        QCOMPARE(vertical, 4 * 11);
        QCOMPARE(underDetail, 10);
    }

    void longTextCutOrWrapped_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::newRow("cut") << false;
        QTest::newRow("wrapped") << true;
    }
    void longTextCutOrWrapped()
    {
        QFETCH(bool, wrap);
        // The text is much wider than the 40 mm column, so it must be either cut to one line or
        // wrapped over several.
        const QString text =
            "PAGAMENTO DA NOTA FISCAL 12345 DO FORNECEDOR DISTRIBUIDORA DE PAPÉIS SÃO JOÃO LTDA "
            "REFERENTE AO MÊS DE MARÇO";
        QList<ReportColumn> columns{
            {.title = "Histórico", .widthMm = 40, .wrap = wrap},
            {.title = "Valor", .widthMm = 30, .align = Qt::AlignRight, .format = CellFormat::Money}};
        BandedReport report({.title = "Contas"}, columns);
        report.detail({text, 123456});
        report.detail({"SEGUNDA", 1});
        const PageDocument doc = report.finish();
        const Page& page = doc.pages.first();

        // The column runs from 10 to 50 mm, so texts left of 50 mm below the heads are the pieces
        // of the long text, except the second row.
        QList<PageText> lines;
        for (const PageText& t : page.texts())
            if (t.rectMm.left() < 50 && t.rectMm.top() > page.findText("Histórico")->rectMm.top() &&
                t.text != "SEGUNDA")
                lines.append(t);
        const PageText* value = page.findText("1.234,56");
        const PageText* second = page.findText("SEGUNDA");
        QVERIFY(value && second);
        // Inside the column, less its padding.
        for (const PageText& line : lines) {
            // The column is 40 mm wide, and after its padding 38 mm remain for the text; the 0.01
            // allows for rounding in the measure.
            QVERIFY(line.font.widthMm(line.text) <= 38 + 0.01);
            QVERIFY(line.rectMm.left() >= 10 && line.rectMm.right() <= 50);
        }
        if (!wrap) {
            QCOMPARE(lines.size(), 1);
            // A cut text ends in an ellipsis (U+2026), and everything before it must be the start
            // of the original text.
            QVERIFY(lines.first().text.endsWith(QChar(0x2026)));
            QVERIFY(text.startsWith(lines.first().text.chopped(1)));
            // The cut row is one line high, so the next row starts right at its bottom.
            QVERIFY(qAbs(second->rectMm.top() - lines.first().rectMm.bottom()) < kTolerance);
        } else {
            QVERIFY(lines.size() >= 4);
            QStringList words;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                words.append(lines.at(i).text);
                if (i > 0)
                    QVERIFY(qAbs(lines.at(i).rectMm.top() - lines.at(i - 1).rectMm.bottom()) < kTolerance);
            }
            // Joining the lines with single spaces gives back the whole text, so the wrap broke
            // only at spaces and lost no characters.
            QCOMPARE(words.join(' '), text);
            // The row grew: the next one starts under the last line; the value stays on the first.
            QVERIFY(qAbs(second->rectMm.top() - lines.last().rectMm.bottom()) < kTolerance);
        }
        // In both cases the value lines up with the first line of the text, not with the middle of
        // the grown row.
        QCOMPARE(value->rectMm.top(), lines.first().rectMm.top());
    }

    void wrappingBreaksAWordTooLongForTheColumn()
    {
        const PageFont font;
        // The 60 W's cannot fit in 20 mm, so "AB" stands alone, the long word is split over
        // several lines, and "CD" ends the last one.
        const QStringList lines = TextFit::wrap(font, "AB " + QString(60, 'W') + " CD", 20);
        QVERIFY(lines.size() >= 4);
        QCOMPARE(lines.first(), QString("AB"));
        QCOMPARE(lines.last().right(2), QString("CD"));
        // With the spaces removed, the lines keep every character in order, so the break inside
        // the word drops nothing.
        QCOMPARE(lines.join("").remove(' '), "AB" + QString(60, 'W') + "CD");
        for (const QString& line : lines) QVERIFY(font.widthMm(line) <= 20);
        // Empty input gives one empty line, not an empty list.
        QCOMPARE(TextFit::wrap(font, "", 20), QStringList{""});
        QCOMPARE(TextFit::cut(font, "CURTO", 20), QString("CURTO"));
    }

    // With no details, the page still has its heads and page number, and an italic line saying the
    // list is empty, centred on the 297 mm landscape width.
    void emptyList()
    {
        BandedReport report({.title = "Relação de Funcionários", .orientation = QPageLayout::Landscape},
                            kColumns);
        report.summary({QVariant(), "Total", qint64(0)});
        const PageDocument doc = report.finish();
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.pageSizeMm().toSize(), QSize(297, 210));
        const Page& page = doc.pages.first();
        QVERIFY(page.findText("Relação de Funcionários"));
        QVERIFY(page.findText("Código") && page.findText("Valor"));
        QCOMPARE(page.findText("Página")->text, QString("Página 1 de 1"));
        const PageText* none = page.findText("Nenhum registro para imprimir.");
        QVERIFY(none);
        QVERIFY(none->font.italic);
        QVERIFY(qAbs(none->rectMm.center().x() - 297.0 / 2) < kTolerance);
        QVERIFY(none->align & Qt::AlignHCenter);
        // The summary under the empty line.
        QVERIFY(page.findText("0,00")->rectMm.top() > none->rectMm.top());

        // This report has no columns; its own emptyText replaces the default message.
        BandedReport bare({.title = "Sem linhas", .emptyText = "Não há funcionários."});
        const PageDocument alone = bare.finish();
        QCOMPARE(alone.pageCount(), 1);
        QVERIFY(alone.findText("Não há funcionários."));
        QVERIFY(!alone.findText("Nenhum registro"));
    }

    void picturesKeepTheirProportions()
    {
        // A 2:1 picture: 200 by 100 dots.
        QImage map(200, 100, QImage::Format_RGB32);
        map.fill(Qt::darkGreen);
        BandedReport report({.title = "Rota de Venda"});
        // The band is 50 mm high across the 190 mm body; keeping 2:1, the picture is drawn 100 by
        // 50 mm and centred, so its left is 10 + (190 − 100) / 2 = 55 mm.
        report.picture(map, 50);
        report.picture(map, 1000);  // taller than a page: as tall as the page's body, on a page of its own
        const PageDocument doc = report.finish();
        QCOMPARE(doc.pageCount(), 2);
        // Pictures count as content, so no empty-list line appears.
        QVERIFY(!doc.findText("Nenhum registro"));
        const auto first = doc.pages.at(0).all<PagePicture>();
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().rectMm.width(), 190.0);
        QCOMPARE(first.first().rectMm.height(), 50.0);
        const QRectF drawn = first.first().drawnRectMm();
        QVERIFY(qAbs(drawn.width() - 100) < kTolerance && qAbs(drawn.height() - 50) < kTolerance);
        QVERIFY(qAbs(drawn.left() - 55) < kTolerance);
        const auto second = doc.pages.at(1).all<PagePicture>();
        QCOMPARE(second.size(), 1);
        QVERIFY(second.first().rectMm.bottom() <= 287 + kTolerance);
        // A top below 10 mm shows that the head stays above the enlarged picture on its own page.
        QVERIFY(second.first().rectMm.top() > 10);
    }

    // Block items are placed from the left margin, so a value box starting at 32 mm lands at 42
    // mm; thirty 12 mm blocks need two pages.
    void blocksArePlacedFromTheLeftMargin()
    {
        BandedReport report({.title = "Relação de Funcionários"});
        const PageFont bold{.bold = true};
        for (int i = 0; i < 30; ++i)
            report.block(12, {PageText{.rectMm = {0, 0, 30, 5}, .text = "Nome:", .font = bold},
                              PageText{.rectMm = {32, 0, 100, 5}, .text = QString("FUNCIONÁRIO %1").arg(i)},
                              PageLine{.fromMm = {0, 11}, .toMm = {report.bodyWidthMm(), 11}}});
        const PageDocument doc = report.finish();
        QCOMPARE(doc.pageCount(), 2);
        const PageText* first = doc.findText("FUNCIONÁRIO 0");
        QVERIFY(first && first->rectMm.left() == 42);
        int page = 0;
        // The page number filled in here counts from 1: the second page gives 2.
        const PageText* last = doc.findText("FUNCIONÁRIO 29", &page);
        QCOMPARE(page, 2);
        QVERIFY(last->rectMm.bottom() <= 287);
        // Blocks stay whole: the label and the value of each block on the same page and line.
        for (const Page& p : doc.pages) {
            const auto texts = p.texts();
            int labels = 0, values = 0;
            for (const PageText& t : texts) {
                labels += t.text == "Nome:";
                values += t.text.startsWith("FUNCIONÁRIO");
            }
            // Equal counts on every page mean no block was split across a page break.
            QCOMPARE(labels, values);
        }
    }

    // A caption wider than its box in a block is cut to the box, so that it never runs into the value beside
    // it; every page's head says when it was printed.
    void blockTextsStayInTheirBoxesAndTheHeadIsDated()
    {
        const QDateTime at(QDate(2026, 12, 13), QTime(10, 5));
        BandedReport report({.title = "Relação de Funcionários", .printedAt = at});
        const PageFont bold{.bold = true};
        // "Dt. Nascimento:" in bold is wider than its 12 mm box, so it must be cut; the loop below
        // checks every text on the page, the head included, against the width of its own box.
        report.block(6, {PageText{.rectMm = {0, 0, 12, 5}, .text = "Dt. Nascimento:", .font = bold},
                         PageText{.rectMm = {13, 0, 30, 5}, .text = "15/03/1980"}});
        const PageDocument doc = report.finish();
        for (const PageText& t : doc.pages.first().texts())
            QVERIFY2(t.font.widthMm(t.text) <= t.rectMm.width() + kTolerance, qPrintable(t.text));
        QVERIFY(doc.findText("15/03/1980"));
        // The head shows the time given in printedAt, down to the minute.
        QVERIFY(doc.findText("Impresso em 13/12/2026 10:05"));
    }

    // Money values are centavos, and a plain int 0 is shown as money too. A text in a money column
    // is shown as it is, and a null value as an empty string. The mask "00" pads an int to two
    // digits, and "##,##0.00" formats a double with dot thousands and comma decimals.
    void cellFormats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("shown");
        QTest::newRow("money") << QVariant(qint64(123456)) << int(CellFormat::Money) << ""
                               << "1.234,56";
        QTest::newRow("money negative") << QVariant(qint64(-5)) << int(CellFormat::Money) << ""
                                        << "-0,05";
        QTest::newRow("money zero") << QVariant(0) << int(CellFormat::Money) << ""
                                    << "0,00";
        QTest::newRow("money text") << QVariant("Total") << int(CellFormat::Money) << ""
                                    << "Total";
        QTest::newRow("null") << QVariant() << int(CellFormat::Money) << ""
                              << "";
        QTest::newRow("date") << QVariant(QDate(2025, 3, 7)) << int(CellFormat::Text) << ""
                              << "07/03/2025";
        QTest::newRow("mask") << QVariant(7) << int(CellFormat::Text) << "00"
                              << "07";
        QTest::newRow("double") << QVariant(1234.5) << int(CellFormat::Text) << "##,##0.00"
                                << "1.234,50";
        QTest::newRow("text") << QVariant("D'ÁVILA") << int(CellFormat::Text) << ""
                              << "D'ÁVILA";
    }
    void cellFormats()
    {
        QFETCH(QVariant, value);
        QFETCH(int, format);
        QFETCH(QString, mask);
        QFETCH(QString, shown);
        BandedReport report({.title = "Formatos"}, {{.title = "Coluna",
                                                     .widthMm = 40,
                                                     .align = Qt::AlignRight,
                                                     .format = CellFormat(format),
                                                     .mask = mask}});
        report.detail({value});
        const Page page = report.finish().pages.first();
        const auto texts = page.texts();
        const PageText* head = page.findText("Coluna");
        // The cell is taken to be the last text on the page, after the head texts.
        const PageText& cell = texts.last();
        QVERIFY(cell.rectMm.top() > head->rectMm.top());
        QCOMPARE(cell.text, shown);
        QVERIFY(cell.align & Qt::AlignRight);
        // The column runs from 10 to 50 mm, so a right-aligned cell ends at 49 mm.
        QVERIFY(qAbs(cell.rectMm.right() - 49) < kTolerance);  // the column's right edge less its padding
    }

    void columnsWiderThanThePageAreRefused()
    {
        // The columns are 200 mm wide in all, more than the 190 mm portrait body but less than the
        // 277 mm landscape body (297 mm less two 10 mm margins).
        const QList<ReportColumn> wide{{.title = "A", .widthMm = 150}, {.title = "B", .widthMm = 50}};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BandedReport({.title = "Larga"}, wide));
        BandedReport landscape({.title = "Larga", .orientation = QPageLayout::Landscape}, wide);
        QCOMPARE(landscape.bodyWidthMm(), 277.0);
    }

    void finishedReportTakesNoMore()
    {
        BandedReport report({.title = "Fim"}, kColumns);
        report.detail({1, "A", 100});
        const PageDocument doc = report.finish();
        // A second finish gives back the same document rather than failing.
        QCOMPARE(report.finish().pageCount(), doc.pageCount());
        // Once finished, the report refuses new lines with a logic_error.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, report.detail({2, "B", 200}));
    }

    void pdfOfALandscapeList()
    {
        BandedReport report({.title = "Relação de Funcionários", .orientation = QPageLayout::Landscape},
                            kColumns);
        for (int i = 1; i <= 100; ++i) report.detail({i, QString("FUNCIONÁRIO %1").arg(i), amountOf(i)});
        const PageDocument doc = report.finish();
        QVERIFY(doc.pageCount() >= 3);
        // The temporary directory and the PDF in it are removed when the test returns.
        QTemporaryDir dir;
        const QString file = dir.filePath("funcionarios.pdf");
        QVERIFY(PagePainter::writePdf(doc, file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdfPageCount(pdf), doc.pageCount());
        const QList<QSizeF> boxes = pdfMediaBoxes(pdf);
        QVERIFY(!boxes.isEmpty());
        // A point is 1/72 inch: 297 mm × 72 / 25.4 ≈ 841.9 and 210 mm ≈ 595.3; one point of slack
        // allows for rounding in the file.
        for (const QSizeF& box : boxes) {
            // A4 across: 297 by 210 mm in points.
            QVERIFY2(qAbs(box.width() - 841.9) < 1 && qAbs(box.height() - 595.3) < 1,
                     qPrintable(QString("%1 x %2").arg(box.width()).arg(box.height())));
        }
    }

    void previewShowsTheBandedPages()
    {
        BandedReport report({.title = "Relação de Funcionários", .caption = "Funcionários"}, kColumns);
        for (int i = 1; i <= 150; ++i) report.detail({i, "FUNCIONÁRIO", amountOf(i)});
        const PageDocument doc = report.finish();
        int pages = 0;
        QString caption;
        // The driver stands in for the user: for the preview window it records the caption and the
        // page count and returns Accepted, and for any other dialog it returns 0.
        Windows::setDriver([&](QDialog* window) {
            auto* preview = qobject_cast<DocumentPreview*>(window);
            if (!preview) return 0;
            caption = preview->windowTitle();
            // The preview is brought up to date before it is asked for its page count.
            preview->view()->updatePreview();
            pages = preview->pageCount();
            return int(QDialog::Accepted);
        });
        DocumentPreview::present(doc);
        // The driver is cleared right after, so later tests are not answered by this callback.
        Windows::setDriver({});
        QCOMPARE(caption, QString("Funcionários"));
        QCOMPARE(pages, doc.pageCount());
        QVERIFY(pages >= 3);
    }
};

VARNEL_TEST_MAIN(TestBandedReport)
#include "tst_bandedreport.moc"
