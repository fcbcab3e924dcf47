/*
 * Composes a banded report into a PageDocument by keeping a running vertical position, y_, on the
 * last page. The constructor copies the settings into the document, measures the line height and
 * starts the first page. Each band call then asks makeRoom for its height, places its texts and
 * rules at y_, and moves y_ below them. startPage draws each page's head and foot and records the
 * body's limits, bodyTop_ and bodyBottom_. Page-number texts are placed empty and their positions
 * kept in pageNumbers_; finish fills them in once the page count is known, and after that makeRoom
 * refuses any further band.
 */
#include "reports/bandedreport.h"

#include "platform/format.h"
#include "platform/money.h"
#include "reports/textfit.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Space between a cell's text and each edge of its column; a 20 mm column leaves 18 mm for its
// text.
constexpr double kCellPaddingMm = 1;
constexpr double kLineGapMm = 0.6;  // between two lines of text
constexpr double kRuleMm = 0.2;
constexpr double kColumnRuleMm = 0.1;
// Tolerance for comparing sums of millimetres, so that columns or bands that fit exactly are not
// refused because of floating-point rounding.
constexpr double kRoundingMm = 1e-6;
}  // namespace

BandedReport::BandedReport(BandedReportSettings settings, QList<ReportColumn> columns)
    : settings_(std::move(settings)), columns_(std::move(columns))
{
    doc_.title = settings_.title;
    doc_.caption = settings_.caption;
    doc_.orientation = settings_.orientation;
    doc_.showProgress = settings_.showProgress;
    font_ = PageFont{.pointSize = settings_.fontPoints};
    if (!settings_.printedAt.isValid()) settings_.printedAt = QDateTime::currentDateTime();
    // One band line is the font's line spacing plus the gap; rows, group heads and the empty text
    // all move y_ by multiples of this.
    lineMm_ = font_.lineHeightMm() + kLineGapMm;
    const double columnsMm = columnsWidthMm();
    // Example: A4 portrait is 210 mm wide, so with 10 mm margins the body is 190 mm; columns of 20
    // + 150 + 30 = 200 mm throw here, but fit in landscape (297 - 20 = 277 mm).
    if (columnsMm > bodyWidthMm() + kRoundingMm)
        throw std::invalid_argument("banded report: the columns are " + std::to_string(columnsMm) +
                                    " mm wide, the page has " + std::to_string(bodyWidthMm()) + " mm");
    // The first page with its heads exists from construction, so a report without bands still
    // finishes with one page.
    startPage();
}

double BandedReport::bodyWidthMm() const
{
    return doc_.pageSizeMm().width() - settings_.marginsMm.left() - settings_.marginsMm.right();
}

double BandedReport::columnsWidthMm() const
{
    double width = 0;
    for (const ReportColumn& c : columns_) width += c.widthMm;
    return width;
}

void BandedReport::addText(const QRectF& rect, const QString& text, const PageFont& font, Qt::Alignment align)
{
    page().items.append(PageText{.rectMm = rect, .text = text, .font = font, .align = align});
}

void BandedReport::addRule(double y, double widthMm, double thicknessMm)
{
    const double left = settings_.marginsMm.left();
    page().items.append(PageLine{.fromMm = {left, y}, .toMm = {left + widthMm, y}, .widthMm = thicknessMm});
}

// Makes one entry per column: a missing text comes out blank (value() past the end), and texts
// beyond the last column are ignored.
QList<QStringList> BandedReport::fitCells(const QStringList& texts, const PageFont& font) const
{
    QList<QStringList> cells;
    for (qsizetype i = 0; i < columns_.size(); ++i) {
        const ReportColumn& column = columns_.at(i);
        const double inner = column.widthMm - 2 * kCellPaddingMm;
        const QString text = texts.value(i);
        cells.append(column.wrap ? TextFit::wrap(font, text, inner)
                                 : QStringList{TextFit::cut(font, text, inner)});
    }
    return cells;
}

void BandedReport::placeCells(const QList<QStringList>& cells, const PageFont& font, bool rules)
{
    // The band is as tall as its tallest cell, and starting from 1 keeps it at least one line
    // high.
    int lines = 1;
    for (const QStringList& cell : cells) lines = std::max(lines, int(cell.size()));
    const double height = lines * lineMm_;
    double x = settings_.marginsMm.left();
    for (qsizetype i = 0; i < columns_.size(); ++i) {
        const ReportColumn& column = columns_.at(i);
        const double inner = column.widthMm - 2 * kCellPaddingMm;
        // Each wrapped line of a cell goes one line lower, while every column's first line starts
        // at the same y_.
        for (qsizetype k = 0; k < cells.at(i).size(); ++k)
            addText({x + kCellPaddingMm, y_ + k * lineMm_, inner, lineMm_}, cells.at(i).at(k), font,
                    column.align);
        x += column.widthMm;
    }
    if (rules) {
        x = settings_.marginsMm.left();
        // The <= gives one rule more than there are columns: one at the left edge of each column,
        // plus the right edge of the last; three columns get four rules.
        for (qsizetype i = 0; i <= columns_.size(); ++i) {
            page().items.append(
                PageLine{.fromMm = {x, y_}, .toMm = {x, y_ + height}, .widthMm = kColumnRuleMm});
            if (i < columns_.size()) x += columns_.at(i).widthMm;
        }
    }
    y_ += height;
}

void BandedReport::startPage()
{
    doc_.pages.append(Page{});
    const int pageIndex = doc_.pageCount() - 1;
    const QMarginsF& m = settings_.marginsMm;
    const double left = m.left();
    const double width = bodyWidthMm();
    const PageFont titleFont{.pointSize = settings_.fontPoints + 5, .bold = true};
    const PageFont small{.pointSize = std::max(1.0, settings_.fontPoints - 1)};
    y_ = m.top();

    const double titleMm = titleFont.lineHeightMm();
    // The title and the print time share one box on the same line, one centred and the other
    // left-aligned.
    addText({left, y_, width, titleMm}, settings_.title, titleFont, Qt::AlignHCenter);
    addText({left, y_, width, titleMm}, "Impresso em " + settings_.printedAt.toString("dd/MM/yyyy hh:mm"), small,
            Qt::AlignLeft);
    if (!settings_.pageNumberInFoot) {
        // The index is taken before the empty text is added, so it points at that text for finish
        // to fill in.
        pageNumbers_.append({pageIndex, int(page().items.size())});
        addText({left, y_, width, titleMm}, {}, small, Qt::AlignRight);
    }
    y_ += titleMm;
    for (const QString& subtitle : settings_.subtitles) {
        addText({left, y_, width, lineMm_}, subtitle, font_, Qt::AlignHCenter);
        y_ += lineMm_;
    }
    // The rule under the head gets 1 mm of space above and below it.
    y_ += 1;
    addRule(y_, width, kRuleMm);
    y_ += 1;
    if (!columns_.isEmpty()) {
        QStringList titles;
        for (const ReportColumn& c : columns_) titles.append(c.title);
        const PageFont bold{.pointSize = settings_.fontPoints, .bold = true};
        placeCells(fitCells(titles, bold), bold, settings_.columnRules);
        addRule(y_, columnsWidthMm(), kRuleMm);
        if (!settings_.columnRules) y_ += 1;  // with column rules the detail's rules meet the heads'
    }
    bodyTop_ = y_;

    // The foot, from the bottom margin up.
    const int footCount = (settings_.pageNumberInFoot ? 1 : 0) + int(settings_.footLines.size());
    // The foot is laid out upward from the bottom margin. Example: A4 portrait at 297 mm, 10 mm
    // bottom margin and two foot lines with lineMm_ 4 give footY = 297 - 10 - 8 = 279.
    double footY = doc_.pageSizeMm().height() - m.bottom() - footCount * lineMm_;
    // The body stops 1 mm above the foot only when there is a foot; with the example above it ends
    // at 278.
    bodyBottom_ = footCount > 0 ? footY - 1 : footY;
    if (settings_.pageNumberInFoot) {
        pageNumbers_.append({pageIndex, int(page().items.size())});
        addText({left, footY, width, lineMm_}, {}, small, Qt::AlignRight);
        footY += lineMm_;
    }
    for (const QString& line : settings_.footLines) {
        addText({left, footY, width, lineMm_}, line, small, Qt::AlignRight);
        footY += lineMm_;
    }
    // A fresh page counts as having no body, so makeRoom places the next band here even if it is
    // taller than the body; otherwise that band would open page after page.
    pageHasBody_ = false;
}

void BandedReport::makeRoom(double heightMm, double keepWithMm)
{
    if (finished_) throw std::logic_error("banded report: adding to a finished report");
    // keepWithMm is only checked, never added to y_. groupHead passes one line through it so that
    // a head is not left alone at the bottom of a page.
    if (pageHasBody_ && y_ + heightMm + keepWithMm > bodyBottom_ + kRoundingMm) startPage();
    pageHasBody_ = true;
}

QString BandedReport::cellText(const ReportColumn& column, const QVariant& value) const
{
    // A null value is blank, and a text value is printed as it stands, even in a money column.
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::QString) return value.toString();
    // A money column expects whole centavos as an integer.
    if (column.format == CellFormat::Money) return Money::shown(value.toLongLong());
    return Format::display(value, column.mask);
}

void BandedReport::groupHead(const QString& text)
{
    const PageFont bold{.pointSize = settings_.fontPoints, .bold = true};
    makeRoom(lineMm_, lineMm_);
    const double inner = bodyWidthMm() - 2 * kCellPaddingMm;
    addText({settings_.marginsMm.left() + kCellPaddingMm, y_, inner, lineMm_},
            TextFit::cut(bold, text, inner), bold, Qt::AlignLeft);
    y_ += lineMm_;
    lastBand_ = Band::GroupHead;
}

void BandedReport::columnBand(const QVariantList& values, Band band)
{
    const bool isDetail = band == Band::Detail;
    const PageFont font{.pointSize = settings_.fontPoints, .bold = !isDetail};
    QStringList texts;
    for (qsizetype i = 0; i < columns_.size(); ++i) texts.append(cellText(columns_.at(i), values.value(i)));
    const QList<QStringList> cells = fitCells(texts, font);
    int lines = 1;
    for (const QStringList& cell : cells) lines = std::max(lines, int(cell.size()));

    // A group foot or summary gets a rule above it only when it starts a run of its kind, so
    // several total lines in a row share one rule.
    const bool ruleAbove = !isDetail && lastBand_ != band;
    const double ruleMm = ruleAbove ? 1 : 0;
    // The rule's 1 mm is counted in the room asked for, so the rule and its lines stay on the same
    // page.
    makeRoom(lines * lineMm_ + ruleMm);
    if (ruleAbove) {
        addRule(y_ + ruleMm / 2, columnsWidthMm(), kRuleMm);
        y_ += ruleMm;
    }
    placeCells(cells, font, isDetail && settings_.columnRules);
    if (isDetail && settings_.rowRules) addRule(y_, columnsWidthMm(), kColumnRuleMm);
    // Only details and blocks count toward bodyBands_, which decides whether the empty text is
    // printed; heads and foots alone do not count.
    if (isDetail) ++bodyBands_;
    lastBand_ = band;
}

void BandedReport::detail(const QVariantList& values)
{
    columnBand(values, Band::Detail);
}

void BandedReport::groupFoot(const QVariantList& values)
{
    columnBand(values, Band::GroupFoot);
}

void BandedReport::summary(const QVariantList& values)
{
    // These steps run only for the first summary line: the empty text goes before it when there
    // was no detail, and the new page starts once.
    if (lastBand_ != Band::Summary) {
        placeEmptyText();
        // pageHasBody_ keeps a page that is still fresh from being followed by another empty one.
        if (settings_.summaryOnNewPage && pageHasBody_ && !finished_) startPage();
    }
    columnBand(values, Band::Summary);
}

void BandedReport::block(double heightMm, const QList<PageItem>& items)
{
    makeRoom(heightMm);
    const QPointF origin(settings_.marginsMm.left(), y_);
    // The item is taken by value, so cutting its text changes only this copy and not the caller's
    // list.
    for (PageItem item : items) {
        // A character-grid text, one with cellWidthMm above 0, is left uncut.
        if (auto* text = std::get_if<PageText>(&item); text && text->cellWidthMm <= 0)
            text->text = TextFit::cut(text->font, text->text, text->rectMm.width());
        // Items are given relative to the band's top-left corner, and translated moves them into
        // page millimetres.
        page().items.append(translated(item, origin));
    }
    y_ += heightMm;
    ++bodyBands_;
    // A block counts as detail, so a following group foot or summary gets its rule and the empty
    // text is not printed.
    lastBand_ = Band::Detail;
}

void BandedReport::picture(const QImage& image, double heightMm)
{
    // The height is capped at one page's body, so the picture always fits on a fresh page instead
    // of running into the foot.
    const double height = std::min(heightMm, bodyBottom_ - bodyTop_);
    block(height, {PagePicture{.rectMm = {0, 0, bodyWidthMm(), height}, .image = image}});
}

void BandedReport::placeEmptyText()
{
    // The empty text is placed at most once, only when nothing counted as detail, and never after
    // finish.
    if (bodyBands_ > 0 || emptyTextPlaced_ || finished_) return;
    const PageFont italic{.pointSize = settings_.fontPoints, .italic = true};
    makeRoom(lineMm_);
    addText({settings_.marginsMm.left(), y_, bodyWidthMm(), lineMm_}, settings_.emptyText, italic,
            Qt::AlignHCenter);
    y_ += lineMm_;
    emptyTextPlaced_ = true;
}

PageDocument BandedReport::finish()
{
    // A second call returns the same document without placing anything again.
    if (finished_) return doc_;
    placeEmptyText();
    finished_ = true;
    // The page numbers are filled in now that the page count is final; the number on the second of
    // three pages becomes "Página 2 de 3".
    for (const auto& [pageIndex, itemIndex] : pageNumbers_) {
        auto& text = std::get<PageText>(doc_.pages[pageIndex].items[itemIndex]);
        text.text = QStringLiteral("Página %1 de %2").arg(pageIndex + 1).arg(doc_.pageCount());
    }
    return doc_;
}
