/*
 * Paints a PageDocument's items onto any paged device. The items are in millimetres, converted to
 * drawing units with kUnits. applyLayout sets the paper with zero margins. render walks a page
 * range and calls paintPage for each page. paintPage scales the paper into the target and sends
 * every item through std::visit to the matching draw overload. writePdf runs applyLayout and then
 * render on a QPdfWriter, which is the order any other caller must keep.
 */
#include "reports/pagepainter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace {
// Every millimetre value of an item is multiplied by this; paintPage divides it out again in its
// scale, so only the painter's transform maps paper to device.
constexpr double kUnits = PageFont::kUnitsPerMm;

QColor orBlack(const QColor& c)
{
    return c.isValid() ? c : QColor(Qt::black);
}

QRectF units(const QRectF& mm)
{
    return {mm.x() * kUnits, mm.y() * kUnits, mm.width() * kUnits, mm.height() * kUnits};
}

QPen penOf(double widthMm, const QColor& color)
{
    QPen pen(orBlack(color));
    // Widths under 0.05 mm are raised to 0.05 mm, so a zero or negative width still draws a
    // visible line that scales with the page. FlatCap ends each line exactly at its end points.
    pen.setWidthF(std::max(widthMm, 0.05) * kUnits);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Top alignment puts the ascent below the box's top, and bottom alignment puts the descent above
// its bottom. Otherwise the ascent-to-descent span is centred: with top 0, height 100, ascent 30
// and descent 10, the baseline is at (100+30-10)/2 = 60, leaving 30 above and 30 below.
double baselineIn(const QRectF& box, Qt::Alignment align, const QFontMetricsF& metrics)
{
    if (align & Qt::AlignTop) return box.top() + metrics.ascent();
    if (align & Qt::AlignBottom) return box.bottom() - metrics.descent();
    return box.top() + (box.height() + metrics.ascent() - metrics.descent()) / 2;
}

void draw(QPainter& painter, const PageText& t)
{
    if (t.text.isEmpty()) return;
    const QFont font = t.font.toQFont();
    const QFontMetricsF metrics(font);
    const QRectF box = units(t.rectMm);
    const double baseline = baselineIn(box, t.align, metrics);
    painter.setFont(font);
    painter.setPen(orBlack(t.color));

    // With no cell width the face's own advances are used, and the text is placed by its
    // horizontal alignment; left applies when neither right nor centre is set.
    if (t.cellWidthMm <= 0) {
        const double width = metrics.horizontalAdvance(t.text);
        const double x = (t.align & Qt::AlignRight)     ? box.right() - width
                         : (t.align & Qt::AlignHCenter) ? box.center().x() - width / 2
                                                        : box.left();
        painter.drawText(QPointF(x, baseline), t.text);
        return;
    }
    // A character grid: every character in its own cell, the face stretched to the cell, so that columns
    // line up whatever monospace face the system has.
    const auto codes = t.text.toUcs4();
    const double cell = t.cellWidthMm * kUnits;
    // Glyphs are laid out at the width of 'M', and the whole run is then scaled by cell/advance so
    // that each glyph fills one cell. The floor of 1 keeps the division finite.
    const double advance = std::max(1.0, metrics.horizontalAdvance(QLatin1Char('M')));
    // The width counts code points, not UTF-16 units. For example, 10 characters in 2.5 mm cells
    // span 25 mm, so right alignment starts the run 25 mm left of the box's right edge.
    const double width = cell * double(codes.size());
    const double x = (t.align & Qt::AlignRight)     ? box.right() - width
                     : (t.align & Qt::AlignHCenter) ? box.center().x() - width / 2
                                                    : box.left();
    painter.save();
    painter.translate(x, baseline);
    painter.scale(cell / advance, 1);
    int i = 0;
    for (const uint code : codes) {
        const char32_t c = code;
        // A blank advances the cell index without drawing. Each glyph's x is in unscaled advances,
        // which the scale then stretches to cells.
        if (c != U' ') painter.drawText(QPointF(i * advance, 0), QString::fromUcs4(&c, 1));
        ++i;
    }
    painter.restore();
}

void draw(QPainter& painter, const PageLine& l)
{
    painter.setPen(penOf(l.widthMm, l.color));
    painter.drawLine(QPointF(l.fromMm * kUnits), QPointF(l.toMm * kUnits));
}

void draw(QPainter& painter, const PageRect& r)
{
    // A border of zero or less means no outline at all, not a hairline.
    painter.setPen(r.borderMm > 0 ? penOf(r.borderMm, r.border) : QPen(Qt::NoPen));
    painter.setBrush(r.fill.isValid() ? QBrush(r.fill) : QBrush(Qt::NoBrush));
    painter.drawRect(units(r.rectMm));
    // Clears the fill so it does not stay on the painter for whatever is drawn next.
    painter.setBrush(Qt::NoBrush);
}

void draw(QPainter& painter, const PagePicture& p)
{
    if (p.image.isNull()) return;
    painter.drawImage(units(p.drawnRectMm()), p.image);
}
}  // namespace

void PagePainter::applyLayout(QPagedPaintDevice& device, const PageDocument& document)
{
    // Zero margins, so item positions measured from the paper's corner land at the same place on
    // the sheet.
    const QPageLayout layout(QPageSize(document.paper), document.orientation, QMarginsF(),
                             QPageLayout::Millimeter);
    // When the device rejects the layout, only the paper and orientation are set, and the device's
    // own margins stay.
    if (device.setPageLayout(layout)) return;
    // A printer that cannot print to the edge: its least margins, with the paper and orientation.
    device.setPageSize(QPageSize(document.paper));
    device.setPageOrientation(document.orientation);
}

void PagePainter::paintPage(QPainter& painter, const PageDocument& document, int pageIndex,
                            const QRectF& target)
{
    if (pageIndex < 0 || pageIndex >= document.pageCount()) return;
    const QSizeF paper = document.pageSizeMm();
    // One factor for both axes, the smaller ratio, keeps the page's proportions; dividing by
    // kUnits undoes the item conversion. For example, 210×297 mm paper in a 420×800 target gives
    // min(2, 2.69) = 2 device units per millimetre.
    const double scale = std::min(target.width() / paper.width(), target.height() / paper.height()) / kUnits;

    // Saved so that the translation, scale and hints do not leak into the caller's painter.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const PageItem& item : document.pages.at(pageIndex).items)
        std::visit([&](const auto& it) { draw(painter, it); }, item);
    painter.restore();
}

bool PagePainter::render(QPagedPaintDevice& device, const PageDocument& document, const Progress& progress,
                         int fromPage, int toPage)
{
    const int pages = document.pageCount();
    // first is clamped into 1..pages, and is 1 when there are none. last is the page count when
    // toPage is 0 or less, and never more than the count. When first > last, nothing is drawn, but
    // the painter still begins and ends.
    const int first = std::clamp(fromPage, 1, std::max(1, pages));
    const int last = toPage <= 0 ? pages : std::min(toPage, pages);
    // Full-page mode makes printer coordinates start at the paper's corner, matching applyLayout's
    // zero margins.
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF target(0, 0, device.width(), device.height());
    for (int page = first; page <= last; ++page) {
        // The callback is asked before every page, including the first. A cancel ends the painter
        // and returns false.
        if (progress && !progress(page, pages)) {
            painter.end();
            return false;
        }
        // newPage is called only between pages, so no blank sheet trails the last page.
        if (page > first) device.newPage();
        paintPage(painter, document, page - 1, target);
    }
    return painter.end();
}

bool PagePainter::writePdf(const PageDocument& document, const QString& file, const Progress& progress)
{
    bool ok = false;
    {
        QPdfWriter writer(file);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Varnel"));
        // 600 dots per inch; paintPage's scale adapts to whatever page size in pixels this gives
        // the device.
        writer.setResolution(600);
        applyLayout(writer, document);
        ok = render(writer, document, progress);
    }
    if (!ok) QFile::remove(file);
    // A file left empty also counts as a failure.
    return ok && QFile(file).size() > 0;
}
