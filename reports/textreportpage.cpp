/*
 * Copies the report's title, paper and print options into a PageDocument, then works out one scale
 * by measuring the grid's widest extent and its height against the paper inside the margins. Each
 * ReportPage becomes one Page, and each of its pieces becomes a monospace PageText whose
 * rectangle, font size and cell width are its grid position and pitch times that scale.
 */
#include "reports/textreportpage.h"

#include <algorithm>

namespace {
constexpr double kMmPerInch = 25.4;

// The grid's width in columns, widened for texts that run past its right edge (a heading right-aligned past
// the last column) so that they stay inside the margins, by a quarter of the grid at most.
double gridExtent(const ComposedReport& report)
{
    const ReportSettings& s = report.settings;
    // Starts from the page's own column count, so a report with no pieces still gets the full grid
    // width.
    double extent = s.pageColumns;
    for (const ReportPage& page : report.pages)
        for (const ReportPiece& piece : page.pieces) extent = std::max(extent, piece.endColumn() - 1);
    return std::min(extent, s.pageColumns * 1.25);
}
}  // namespace

PageDocument TextReportPage::document(const ComposedReport& report)
{
    const ReportSettings& s = report.settings;
    PageDocument doc;
    doc.title = s.title;
    doc.caption = s.previewCaption;
    doc.paper = s.paper;
    doc.orientation = s.orientation;
    doc.copies = s.copies;
    doc.showProgress = s.showProgress;

    const QSizeF paper = doc.pageSizeMm();
    const QMarginsF& m = s.marginsMm;
    const double gridWidthMm = gridExtent(report) / s.defaultPitch * kMmPerInch;
    const double gridHeightMm = double(s.pageLines) / s.linesPerInch * kMmPerInch;
    // The scale is capped at 1, so a small grid is never enlarged. With 96 columns at a default
    // pitch of 12, the grid is 8 inches, or 203.2 mm; if 190 mm lie between the margins, the scale
    // is about 0.935, and the tighter of width and height wins.
    const double scale = std::min({1.0, (paper.width() - m.left() - m.right()) / gridWidthMm,
                                   (paper.height() - m.top() - m.bottom()) / gridHeightMm});
    const double columnMm = kMmPerInch / s.defaultPitch * scale;
    const double lineMm = kMmPerInch / s.linesPerInch * scale;
    // At six lines per inch this is a 12-point line times 10/12, so 10 points before scaling.
    const double points = 72.0 / s.linesPerInch * 10.0 / 12.0 * scale;

    for (const ReportPage& grid : report.pages) {
        Page& page = doc.pages.emplace_back();
        for (const ReportPiece& piece : grid.pieces) {
            page.items.append(PageText{
                .rectMm = QRectF(m.left() + (piece.column - 1) * columnMm,
                                 m.top() + (piece.line - 1) * lineMm, piece.width * columnMm, lineMm),
                .text = piece.text,
                .font = {.pointSize = points, .bold = piece.bold, .fixedPitch = true},
                .align = Qt::AlignLeft,
                .color = piece.color,
                .cellWidthMm = columnMm * s.charWidth(piece.pitch, piece.expanded),
            });
        }
    }
    return doc;
}
