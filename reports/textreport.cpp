/*
 * Collects a text report's prints as raw entries and turns them into a ComposedReport grid on
 * close. Each print is resolved to a page and line when it is added, with an anchor in 0-based
 * grid columns. compose later replaces the page-count token, folds accents, measures each text at
 * its pitch and turns the anchor into a start column. A report goes from unopened to open, by
 * open() or its first print, and then to closed. close composes once and hands the result to the
 * process-wide presenter, or else to the document preview.
 */
#include "reports/textreport.h"

#include <cmath>

#include "forms/baseform.h"
#include "platform/format.h"
#include "reports/documentpreview.h"
#include "reports/textreportpage.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace {
// A function-local static: created on first use and shared by every report.
TextReport::Presenter& presenter()
{
    static TextReport::Presenter p;
    return p;
}

bool validPitch(int pitch)
{
    return pitch == 10 || pitch == 12 || pitch == 17 || pitch == 20;
}

int characterCount(const QString& text)
{
    // Counts code points, so a character outside the BMP takes one grid cell, as the painters draw
    // it.
    return int(text.toUcs4().size());
}
}  // namespace

const QString TextReport::kPageToken = QStringLiteral("&page&");

TextStyle TextStyle::withPitch(int charactersPerInch) const
{
    // 0 is accepted and means the report's default pitch.
    if (charactersPerInch != 0 && !validPitch(charactersPerInch))
        throw std::invalid_argument("text report: pitch " + std::to_string(charactersPerInch) +
                                    " is not 10, 12, 17 or 20 characters per inch");
    TextStyle s = *this;
    s.pitch = charactersPerInch;
    return s;
}

TextStyle TextStyle::bold() const
{
    TextStyle s = *this;
    s.isBold = true;
    return s;
}

TextStyle TextStyle::expanded() const
{
    TextStyle s = *this;
    s.isExpanded = true;
    return s;
}

TextStyle TextStyle::colored(const QColor& c) const
{
    TextStyle s = *this;
    s.color = c;
    return s;
}

double ReportSettings::charWidth(int pitch, bool expanded) const
{
    // Width relative to the default pitch: with default 12, pitch 17 gives 12/17 ≈ 0.706 columns,
    // or 1.41 expanded. Pitch 0 gives 1, or 2 when expanded.
    const int p = pitch ? pitch : defaultPitch;
    return double(defaultPitch) / p * (expanded ? 2 : 1);
}

double ReportPiece::inkStart() const
{
    if (text.isEmpty()) return column;
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks).isSpace()) ++blanks;
    // Leading blanks are a share of the width by character count. At column 5 with width 10, "
    // ab" gives 5 + 10·2/4 = 10. An empty text starts and ends at its column.
    return column + width * double(blanks) / double(text.size());
}

double ReportPiece::inkEnd() const
{
    if (text.isEmpty()) return column;
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(text.size() - 1 - blanks).isSpace()) ++blanks;
    // Trailing blanks are taken off the end in the same proportion.
    return endColumn() - width * double(blanks) / double(text.size());
}

QList<ReportPiece> ReportPage::onLine(int line) const
{
    QList<ReportPiece> found;
    for (const ReportPiece& p : pieces)
        if (p.line == line) found.append(p);
    // A stable sort, so pieces at the same column keep their print order, and in lineText a later
    // one overwrites an earlier one.
    std::stable_sort(found.begin(), found.end(),
                     [](const ReportPiece& a, const ReportPiece& b) { return a.column < b.column; });
    return found;
}

QString ReportPage::lineText(int line) const
{
    QString out;
    for (const ReportPiece& p : onLine(line)) {
        // The column is rounded to a character index, one character per column whatever the pitch,
        // which is why other pitches are approximate. Negative starts become 0.
        const int start = std::max(0, int(std::lround(p.column - 1)));
        while (out.size() < start) out.append(' ');
        // Pads up to the start, then overlays the text, keeping whatever lay beyond its end.
        out = out.left(start) + p.text + out.mid(start + p.text.size());
    }
    return out;
}

const ReportPiece* ComposedReport::find(const QString& text, int* page) const
{
    for (qsizetype i = 0; i < pages.size(); ++i)
        for (const ReportPiece& p : pages.at(i).pieces)
            if (p.text.contains(text)) {
                if (page) *page = int(i + 1);
                return &p;
            }
    return nullptr;
}

QString TextReport::fit(const QString& text, int column, int nextColumn, const TextStyle& style) const
{
    const double room = nextColumn - column;
    // The number of the style's characters that fit in the gap. The epsilon keeps an exact fit,
    // such as 12 columns at 17 characters per inch being 17 characters, from flooring one short. A
    // gap of zero or less gives an empty string.
    const int characters = int(std::floor(room / settings_.charWidth(style.pitch, style.isExpanded) + 1e-9));
    return text.left(std::max(characters, 0));
}

QStringList ComposedReport::overprints() const
{
    // A hair of overlap is rounding, not ink on ink.
    constexpr double kTolerance = 1e-6;
    QStringList found;
    // Every page, every line from 1 to pageLines, and every pair of pieces on the line once.
    for (qsizetype page = 0; page < pages.size(); ++page)
        for (int line = 1; line <= settings.pageLines; ++line) {
            QList<ReportPiece> printed = pages.at(page).onLine(line);
            // Blank pieces print no ink, so they cannot run into anything.
            printed.removeIf([](const ReportPiece& p) { return p.text.trimmed().isEmpty(); });
            for (qsizetype a = 0; a < printed.size(); ++a)
                for (qsizetype b = a + 1; b < printed.size(); ++b)
                    if (printed[a].inkStart() < printed[b].inkEnd() - kTolerance &&
                        printed[b].inkStart() < printed[a].inkEnd() - kTolerance)
                        found << QString("page %1, line %2: \"%3\" runs into \"%4\"")
                                     .arg(page + 1)
                                     .arg(line)
                                     .arg(printed[a].text, printed[b].text);
        }
    return found;
}

TextReport::TextReport(ReportSettings settings) : settings_(std::move(settings))
{
    if (!validPitch(settings_.defaultPitch))
        throw std::invalid_argument("text report: the default pitch must be 10, 12, 17 or 20");
    // add divides by pageLines, and the painters divide by linesPerInch and the column count.
    if (settings_.pageLines < 1 || settings_.pageColumns < 1 || settings_.linesPerInch < 1)
        throw std::invalid_argument("text report: the page needs lines, columns and lines per inch");
}

void TextReport::open()
{
    if (open_) return;
    open_ = true;
    // Fixed once at open, so every page's heading shows the same moment.
    if (!settings_.printedAt.isValid()) settings_.printedAt = QDateTime::currentDateTime();
    startPage(1);
}

void TextReport::ensureOpen()
{
    if (closed_) throw std::logic_error("text report: printing on a closed report");
    if (!open_) open();
}

void TextReport::startPage(int page)
{
    page_ = page;
    lastPage_ = std::max(lastPage_, page);
    // The built-in heading is printed only when a subject is given; onNewPage runs after it.
    if (!settings_.subject.isEmpty()) {
        print(2, 1, settings_.title, TextStyle{}.bold());
        print(3, 1, settings_.subject, TextStyle::cpi(12));
        printRight(3, settings_.pageColumns,
                   "Impresso em: " + settings_.printedAt.toString("dd/MM/yyyy hh:mm"), TextStyle::cpi(17));
    }
    if (onNewPage) onNewPage(page);
}

void TextReport::newPage()
{
    ensureOpen();
    // Continues after the highest page reached, not after page_, so a new page does not land on
    // sheets that overflowing lines already used.
    startPage(lastPage_ + 1);
}

void TextReport::add(int line, int requestedColumn, double anchor, const QString& text, TextAlign align,
                     const TextStyle& style)
{
    ensureOpen();
    // A line past the page's last one goes on the following sheets, as on continuous paper; a line before the
    // first is printed on the first.
    int page = page_;
    if (line < 1) line = 1;
    if (line > settings_.pageLines) {
        page += (line - 1) / settings_.pageLines;
        line = (line - 1) % settings_.pageLines + 1;
        lastPage_ = std::max(lastPage_, page);
    }
    raw_.append(Raw{page, line, anchor, text, style, requestedColumn, align});
}

void TextReport::print(int line, int column, const QString& text, TextAlign align, const TextStyle& style)
{
    // Left texts start at the column's left edge, right texts end at its right edge, and centred
    // ones sit on its middle: for column 10 the anchors are 9, 10 and 9.5.
    const double anchor = align == TextAlign::Left    ? column - 1
                          : align == TextAlign::Right ? column
                                                      : column - 0.5;
    add(line, column, anchor, text, align, style);
}

void TextReport::printNumber(int line, int column, double value, const QString& mask, const TextStyle& style)
{
    // The field's right edge is the mask's width at the style's pitch from the column's left edge:
    // column 52 with a 9-character mask at pitch 12 ends at 51 + 9 = 60.
    const double fieldEnd =
        column - 1 + characterCount(mask) * settings_.charWidth(style.pitch, style.isExpanded);
    add(line, column, fieldEnd, Format::number(value, mask), TextAlign::Right, style);
}

void TextReport::printSeparator(int line)
{
    print(line, 1, TfrmModelo::kSeparatorLine);
}

bool TextReport::advanceLine(int lines, int lastBodyLine, int firstBodyLine)
{
    TfrmModelo::printLine += lines;
    // While the counter is within the body, no page is started.
    if (TfrmModelo::printLine <= lastBodyLine) return false;
    newPage();
    // Set after newPage, whose heading handler has already run.
    TfrmModelo::printLine = firstBodyLine;
    return true;
}

QString TextReport::foldAccents(const QString& text)
{
    // Decompose, drop the combining marks, then recompose: 'ã' splits into 'a' plus a combining
    // tilde, and the tilde is dropped.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) out.append(c);
    return out.normalized(QString::NormalizationForm_C);
}

ComposedReport TextReport::compose() const
{
    // Built once, matching the token literally in any case.
    static const QRegularExpression token(QRegularExpression::escape(kPageToken),
                                          QRegularExpression::CaseInsensitiveOption);
    ComposedReport report;
    report.settings = settings_;
    // At least one page, so a report that printed nothing still has one.
    report.pages.resize(std::max(lastPage_, 1));
    const QString pageCount = QString::number(report.pages.size());
    for (const Raw& r : raw_) {
        ReportPiece p;
        p.line = r.line;
        p.pitch = r.style.pitch ? r.style.pitch : settings_.defaultPitch;
        p.bold = r.style.isBold;
        p.expanded = r.style.isExpanded;
        p.color = r.style.color;
        p.requestedColumn = r.requestedColumn;
        p.align = r.align;
        QString text = r.text;
        text.replace(token, pageCount);
        if (settings_.stripAccents) text = foldAccents(text);
        // Normalized after folding, so the character count below is of the text as printed.
        p.text = text.normalized(QString::NormalizationForm_C);
        p.width = characterCount(p.text) * settings_.charWidth(p.pitch, p.expanded);
        // For example, right-aligned at anchor 10 with width 12, left is -2; it is clamped to 0,
        // so the piece starts at column 1 and its end moves right.
        const double left = r.align == TextAlign::Left    ? r.anchor
                            : r.align == TextAlign::Right ? r.anchor - p.width
                                                          : r.anchor - p.width / 2;
        // Nothing starts before the grid's left edge: a text too long for its place grows to the right there.
        p.column = std::max(0.0, left) + 1;
        // Raw pages are 1-based; every page up to lastPage_ exists because of the resize above.
        report.pages[r.page - 1].pieces.append(p);
    }
    report.document = TextReportPage::document(report);
    return report;
}

void TextReport::close()
{
    // Closing twice does nothing.
    if (closed_) return;
    ensureOpen();
    composed_ = compose();
    // Set before the presenter runs, so any print made while presenting throws.
    closed_ = true;
    if (presenter()) presenter()(composed_);
    else DocumentPreview::present(composed_.document);
}

TextReport::Presenter TextReport::setPresenter(Presenter p)
{
    // Hands back the previous presenter so that a test can restore it.
    Presenter previous = std::move(presenter());
    presenter() = std::move(p);
    return previous;
}
