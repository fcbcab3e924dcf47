/*
 * Sizes the page document's fonts at kUnitsPerMm units to the millimetre, so that widths and line
 * heights measured in those units and divided back come out in millimetres. The remaining helpers
 * centre pictures in their boxes, move items, give the paper's size in its orientation, and search
 * the pages for a text.
 */
#include "reports/pagedocument.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {
// One point is 1/72 inch, about 0.353 mm.
constexpr double kMmPerPoint = 25.4 / 72;
}  // namespace

QFont PageFont::toQFont() const
{
    QFont font;
    if (fixedPitch) {
        font.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono", "Courier", "monospace"});
        font.setStyleHint(QFont::TypeWriter, QFont::PreferOutline);
        font.setFixedPitch(true);
    } else {
        font.setFamilies({"Arial", "Liberation Sans", "Helvetica", "DejaVu Sans", "sans-serif"});
        font.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    }
    // Unhinted, so that a text measures the same on the screen, the printer and the PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // Example: 10 pt is 10 × 0.3528 × 100 ≈ 352.8, rounded to 353 units, about 3.53 mm; the size
    // is never below 1.
    font.setPixelSize(std::max(1, int(std::lround(pointSize * kMmPerPoint * kUnitsPerMm))));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

double PageFont::widthMm(const QString& text) const
{
    return QFontMetricsF(toQFont()).horizontalAdvance(text) / kUnitsPerMm;
}

double PageFont::lineHeightMm() const
{
    return QFontMetricsF(toQFont()).lineSpacing() / kUnitsPerMm;
}

QRectF PagePicture::drawnRectMm() const
{
    if (!keepAspect || image.isNull()) return rectMm;
    // Example: a 400×200 image in a 190×150 box is drawn at 190×95 and centred, leaving 27.5 mm
    // above and below it.
    QSizeF size = QSizeF(image.size()).scaled(rectMm.size(), Qt::KeepAspectRatio);
    QRectF drawn(QPointF(), size);
    drawn.moveCenter(rectMm.center());
    return drawn;
}

PageItem translated(const PageItem& item, const QPointF& offsetMm)
{
    return std::visit(
        [&](auto moved) -> PageItem {
            using T = decltype(moved);
            // A line moves both of its end points, while every other item kind moves its rectMm.
            if constexpr (std::is_same_v<T, PageLine>) {
                moved.fromMm += offsetMm;
                moved.toMm += offsetMm;
            } else {
                moved.rectMm.translate(offsetMm);
            }
            return moved;
        },
        item);
}

const PageText* Page::findText(const QString& contains) const
{
    for (const PageItem& item : items)
        if (const auto* t = std::get_if<PageText>(&item); t && t->text.contains(contains)) return t;
    return nullptr;
}

QSizeF PageDocument::pageSizeMm() const
{
    const QSizeF portrait = QPageSize(paper).size(QPageSize::Millimeter);
    // QPageSize gives the portrait size, so landscape swaps it: A4 goes from 210×297 to 297×210.
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QString PageDocument::previewCaption() const
{
    if (!caption.isEmpty()) return caption;
    if (!title.isEmpty()) return title;
    return QStringLiteral("Visualização de Impressão");
}

const PageText* PageDocument::findText(const QString& contains, int* page) const
{
    for (qsizetype i = 0; i < pages.size(); ++i)
        if (const PageText* t = pages.at(i).findText(contains)) {
            // The page number given back is 1-based.
            if (page) *page = int(i + 1);
            return t;
        }
    return nullptr;
}
