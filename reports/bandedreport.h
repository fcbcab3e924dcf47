#pragma once
// A banded report on the page document: every page starts with its head (the title centred, the subtitles,
// "Página N de M" at the right, a rule, then the column heads), the bands follow in the order they are given,
// and every page ends with its foot (the page number when it is placed there, and the foot lines). A band
// that no longer fits above the foot goes on a new page, under the heads again; the "M" of "Página N de M"
// is the final page count.
//
//     BandedReport report({.title = "Relação de Funcionários", .orientation = QPageLayout::Landscape},
//                         {{.title = "Código", .widthMm = 20, .align = Qt::AlignRight},
//                          {.title = "Nome", .widthMm = 150},
//                          {.title = "Prêmio", .widthMm = 30, .align = Qt::AlignRight, .format =
//                          CellFormat::Money}});
//     while (rows.next()) report.detail({rows.value(0), rows.value(1),
//     Money::fromStored(rows.value(2).toDouble())}); report.summary({"Total", {}, totalCentavos});
//     DocumentPreview::present(report.finish());
//
// Cells: a text value is printed as it stands in any column; otherwise a money column shows whole centavos
// (qint64) as "##,##0.00" and the others show the value by Format::display with the column's mask (dates as
// dd/mm/yyyy). A text too wide for its column is cut there with "…", or wrapped onto more lines when the
// column wraps (the band grows). A list without detail lines or blocks prints, where its first detail line
// would be, the settings' empty text: so an empty list is one page with its heads, that line, and its
// summary lines if it has any. A text placed in a block is cut to its box too, so that a caption never runs
// into the value beside it.
#include "reports/pagedocument.h"

#include <QDateTime>
#include <QMarginsF>
#include <QStringList>
#include <QVariantList>

enum class CellFormat { Text, Money };

struct ReportColumn {
    QString title = {};
    double widthMm = 20;
    Qt::Alignment align = Qt::AlignLeft;
    CellFormat format = CellFormat::Text;
    QString mask = {};  // for numbers: "00", "##,##0.00"
    bool wrap = false;  // a long text goes on to more lines instead of being cut
};

struct BandedReportSettings {
    QString title = {};
    QStringList subtitles = {};  // centred under the title: "Período 01/03/2025 a 31/03/2025"
    QString caption = {};        // the preview's caption (the title when empty)
    QDateTime printedAt = {};    // "Impresso em ..." at the left of the title line; none: when composed
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm = {10, 10, 10, 10};
    double fontPoints = 9;
    bool pageNumberInFoot = false;  // "Página N de M" right-aligned at the foot instead of beside the title
    QStringList footLines = {};  // right-aligned at the foot of every page: "Impresso 13/12/2026 às 10:00"
    bool columnRules = false;    // vertical rules between the columns of the heads and detail lines
    bool rowRules = false;       // a rule under every detail line
    bool summaryOnNewPage = false;  // the summary lines start on a page of their own
    QString emptyText = QStringLiteral("Nenhum registro para imprimir.");
    bool showProgress = false;  // the preview shows the progress of printing and saving
};

class BandedReport {
public:
    // Throws std::invalid_argument when the columns are wider than the paper inside its margins.
    explicit BandedReport(BandedReportSettings settings, QList<ReportColumn> columns = {});

    // A bold line across the page before a group; it goes to the next page rather than end one alone.
    void groupHead(const QString& text);
    // One value per column (missing ones are blank).
    void detail(const QVariantList& values);
    // Bold lines in the columns under a rule: a group's totals.
    void groupFoot(const QVariantList& values);
    // Bold lines in the columns under a rule, after the detail: the report's totals.
    void summary(const QVariantList& values);
    // A band of free items placed from its top-left corner at the left margin (the employee's label-and-value
    // block); it counts as detail.
    void block(double heightMm, const QList<PageItem>& items);
    // A picture as wide as the page inside the margins and at most heightMm high, keeping its proportions.
    void picture(const QImage& image, double heightMm);

    // The width inside the margins, for blocks.
    double bodyWidthMm() const;
    double lineHeightMm() const { return lineMm_; }

    // The composed document; the report can not be added to after this.
    PageDocument finish();

private:
    enum class Band { None, GroupHead, Detail, GroupFoot, Summary };
    void startPage();
    // Starts a new page when the band (and what it is kept with) no longer fits on this one.
    void makeRoom(double heightMm, double keepWithMm = 0);
    void addText(const QRectF& rect, const QString& text, const PageFont& font, Qt::Alignment align);
    void addRule(double y, double widthMm, double thicknessMm);
    double columnsWidthMm() const;
    QString cellText(const ReportColumn& column, const QVariant& value) const;
    // Each column's text cut or wrapped to it, as lines.
    QList<QStringList> fitCells(const QStringList& texts, const PageFont& font) const;
    // Places the cells at the current position and moves below them.
    void placeCells(const QList<QStringList>& cells, const PageFont& font, bool rules);
    void columnBand(const QVariantList& values, Band band);
    void placeEmptyText();
    Page& page() { return doc_.pages.last(); }

    BandedReportSettings settings_;
    QList<ReportColumn> columns_;
    PageDocument doc_;
    PageFont font_;
    double lineMm_ = 0;
    double y_ = 0;
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
    bool pageHasBody_ = false;
    int bodyBands_ = 0;
    bool emptyTextPlaced_ = false;
    bool finished_ = false;
    Band lastBand_ = Band::None;
    QList<std::pair<int, int>> pageNumbers_;  // (page index, item index) of each "Página N de M"
};
