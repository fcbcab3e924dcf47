/*
 * Draws a ComposedReport's character grid onto paged devices. applyLayout sets paper, orientation
 * and margins; render loops over a page range calling paintPage; writePdf drives a QPdfWriter
 * through both. paintPage works in tenths of a point and places each piece by its line and column.
 * Every character goes in its own cell of the piece's pitch, in baseFont's face stretched to the
 * cell. The scale comes from the device's logical DPI and the target, so the grid is drawn at its
 * real size or shrunk evenly, never enlarged.
 */
#include "reports/reportpainter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace {
// Drawing units: a tenth of a point, 720 to the inch.
constexpr double kUnitsPerInch = 720.0;
}  // namespace

void ReportPainter::applyLayout(QPagedPaintDevice& device, const ReportSettings& s)
{
    const QPageLayout layout(QPageSize(s.paper), s.orientation, s.marginsMm, QPageLayout::Millimeter);
    // When the whole layout is rejected, paper, orientation and margins are then set one by one.
    if (device.setPageLayout(layout)) return;
    // A printer whose least margins are wider than asked: its own margins, with the paper and orientation.
    device.setPageSize(QPageSize(s.paper));
    device.setPageOrientation(s.orientation);
    device.setPageMargins(s.marginsMm, QPageLayout::Millimeter);
}

QFont ReportPainter::baseFont()
{
    QFont font;
    // Several monospace families are listed in order, with the TypeWriter hint as a fallback.
    // Kerning and hinting are off so that advances stay uniform for the per-cell stretch.
    font.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono", "Courier", "monospace"});
    font.setStyleHint(QFont::TypeWriter, QFont::PreferOutline);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void ReportPainter::paintPage(QPainter& painter, const ComposedReport& report, int pageIndex, const QRectF& target)
{
    if (pageIndex < 0 || pageIndex >= report.pageCount()) return;
    const ReportSettings& s = report.settings;
    QPaintDevice* device = painter.device();
    // A painter without a device is assumed to be at 72 dots per inch.
    const double dpiX = device ? device->logicalDpiX() : 72;
    const double dpiY = device ? device->logicalDpiY() : 72;

    // The grid, widened for texts that run past its right edge (a heading right-aligned to column 100, Part
    // 3.4) so that they stay inside the margins, by a quarter of the grid at most.
    double extent = s.pageColumns;
    // The widest reach of any piece on any page, so every page gets the same scale. endColumn() -
    // 1 turns the position just past the last character into a column count: a piece at column 90
    // with width 12 reaches 101.
    for (const ReportPage& page : report.pages)
        for (const ReportPiece& piece : page.pieces) extent = std::max(extent, piece.endColumn() - 1);
    extent = std::min(extent, s.pageColumns * 1.25);
    const double gridWidthIn = extent / s.defaultPitch;
    const double gridHeightIn = double(s.pageLines) / s.linesPerInch;
    // The grid's size in inches is measured against the target's, capped at 1 so the grid is never
    // enlarged. At pitch 12, 96 columns are 8 inches, so a 7.5-inch-wide target gives 0.9375.
    const double scale =
        std::min({1.0, target.width() / dpiX / gridWidthIn, target.height() / dpiY / gridHeightIn});

    painter.save();
    painter.translate(target.topLeft());
    // Maps 720 units per inch to device pixels, multiplied by the fit scale.
    painter.scale(dpiX * scale / kUnitsPerInch, dpiY * scale / kUnitsPerInch);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const double columnWidth = kUnitsPerInch / s.defaultPitch;
    const double lineHeight = kUnitsPerInch / s.linesPerInch;
    QFont font = baseFont();
    // Ten points at six lines per inch, as a typewriter's pica.
    font.setPixelSize(std::max(1, int(std::lround(lineHeight * 10.0 / 12.0))));

    for (const ReportPiece& piece : report.pages.at(pageIndex).pieces) {
        QFont f = font;
        f.setBold(piece.bold);
        painter.setFont(f);
        // Taken per piece because bold changes the advance of 'M', and with it the stretch.
        const QFontMetricsF metrics(f, device);
        const double advance = std::max(1.0, metrics.horizontalAdvance(QLatin1Char('M')));
        // One character's width in drawing units. At default pitch 12 a column is 60 units, so a
        // piece at 17 characters per inch gets 60×12/17 ≈ 42.35.
        const double cell = columnWidth * s.charWidth(piece.pitch, piece.expanded);
        const double stretch = cell / advance;
        const double top = (piece.line - 1) * lineHeight;
        // The glyphs' ascent-to-descent span is centred in the line's band.
        const double baseline = top + (lineHeight + metrics.ascent() - metrics.descent()) / 2;

        painter.setPen(piece.color.isValid() ? piece.color : QColor(Qt::black));
        painter.save();
        painter.translate((piece.column - 1) * columnWidth, baseline);
        painter.scale(stretch, 1);
        int i = 0;
        for (const uint code : piece.text.toUcs4()) {
            const char32_t c = code;
            // Blanks take their cell but draw nothing.
            if (c != U' ') painter.drawText(QPointF(i * advance, 0), QString::fromUcs4(&c, 1));
            ++i;
        }
        painter.restore();
    }
    painter.restore();
}

bool ReportPainter::render(QPagedPaintDevice& device, const ComposedReport& report, const Progress& progress,
                           int fromPage, int toPage)
{
    const int pages = report.pageCount();
    const int first = std::clamp(fromPage, 1, std::max(1, pages));
    const int last = toPage <= 0 ? pages : std::min(toPage, pages);
    // There is no full-page switch here: the target is the page rectangle the device reports,
    // which for a device in its default mode lies inside the margins.
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF target(0, 0, device.width(), device.height());
    for (int page = first; page <= last; ++page) {
        if (progress && !progress(page, pages)) {
            painter.end();
            return false;
        }
        if (page > first) device.newPage();
        paintPage(painter, report, page - 1, target);
    }
    return painter.end();
}

bool ReportPainter::writePdf(const ComposedReport& report, const QString& file, const Progress& progress)
{
    bool ok = false;
    {
        QPdfWriter writer(file);
        writer.setTitle(report.settings.title);
        writer.setCreator(QStringLiteral("Varnel"));
        writer.setResolution(600);
        applyLayout(writer, report.settings);
        ok = render(writer, report, progress);
    }
    if (!ok) QFile::remove(file);
    // An empty file is a failure too.
    return ok && QFile(file).size() > 0;
}
