// The page document and its painter: every kind of item drawn where its millimetres say, in its colours;
// pictures keep their proportions; landscape paper; items moved as a band.
#include "reports/pagepainter.h"
#include "tests/support/testmain.h"

#include <QPainter>
#include <QTest>

namespace {
// At four dots to the millimetre an A4 page becomes 840 by 1188 dots; at() and ink() convert
// millimetres with the same factor.
constexpr int kDotsPerMm = 4;

// The page drawn at four dots to the millimetre.
QImage drawn(const PageDocument& doc, int pageIndex = 0)
{
    const QSizeF mm = doc.pageSizeMm();
    QImage image(int(mm.width() * kDotsPerMm), int(mm.height() * kDotsPerMm), QImage::Format_RGB32);
    // 4 dots per millimetre are 4000 per metre, so the image's resolution matches the factor used
    // to size it.
    image.setDotsPerMeterX(kDotsPerMm * 1000);
    image.setDotsPerMeterY(kDotsPerMm * 1000);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter::paintPage(painter, doc, pageIndex, QRectF(QPointF(), image.size()));
    return image;
}

QColor at(const QImage& image, double xMm, double yMm)
{
    // The millimetres are truncated to a whole dot.
    return image.pixelColor(int(xMm * kDotsPerMm), int(yMm * kDotsPerMm));
}

// Bounding box of the dark pixels of an area given in millimetres, in dots.
QRect ink(const QImage& image, const QRectF& areaMm)
{
    // Each pixel darker than middle grey is added to the box; the result stays empty when the area
    // has no ink.
    QRect box;
    const QRect area(int(areaMm.left() * kDotsPerMm), int(areaMm.top() * kDotsPerMm),
                     int(areaMm.width() * kDotsPerMm), int(areaMm.height() * kDotsPerMm));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}
}  // namespace

class TestPagePainter : public QObject {
    Q_OBJECT
private slots:
    void everyKindOfItemWhereItsMillimetresSay()
    {
        QImage green(100, 50, QImage::Format_RGB32);
        green.fill(Qt::green);
        PageDocument doc;
        Page& page = doc.pages.emplace_back();
        page.items.append(PageRect{.rectMm = {20, 20, 40, 20}, .borderMm = 0, .fill = Qt::red});
        page.items.append(PageRect{.rectMm = {70, 20, 40, 20}, .borderMm = 1});
        page.items.append(PageLine{.fromMm = {20, 60}, .toMm = {120, 60}, .widthMm = 1, .color = Qt::blue});
        page.items.append(PagePicture{.rectMm = {20, 80, 40, 40}, .image = green});
        page.items.append(PageText{.rectMm = {100, 150, 80, 10},
                                   .text = "MMMM",
                                   .font = {.pointSize = 20, .bold = true},
                                   .align = Qt::AlignRight});
        page.items.append(PageText{.rectMm = {20, 150, 60, 10}, .text = "MMMM", .align = Qt::AlignHCenter});
        const QImage image = drawn(doc);

        QCOMPARE(at(image, 40, 30), QColor(Qt::red));
        // 20.5 mm is half a millimetre inside the red rectangle's left edge; with no border it is
        // still red there.
        QCOMPARE(at(image, 20.5, 30), QColor(Qt::red));  // no border
        QCOMPARE(at(image, 90, 30), QColor(Qt::white));  // not filled
        // At 70 mm, the left edge of the unfilled rectangle, the 1 mm border is black.
        QCOMPARE(qGray(at(image, 70, 30).rgb()), 0);     // its border
        QCOMPARE(at(image, 70, 60), QColor(Qt::blue));
        // The blue line is 1 mm thick around 60 mm, so it does not reach 62 mm.
        QCOMPARE(at(image, 70, 62), QColor(Qt::white));
        // 100 by 50 dots in a 40 mm square: 40 by 20 mm, centred.
        QCOMPARE(at(image, 40, 85), QColor(Qt::white));
        QCOMPARE(at(image, 40, 91), QColor(Qt::green));
        QCOMPARE(at(image, 40, 109), QColor(Qt::green));
        QCOMPARE(at(image, 40, 115), QColor(Qt::white));
        QCOMPARE(doc.pages.first().all<PagePicture>().first().drawnRectMm(), QRectF(20, 90, 40, 20));
        // Right-aligned: ends at 180 mm; centred: its middle at 50 mm; both inside their boxes' height.
        const QRect right = ink(image, {95, 145, 100, 20});
        // 180 mm is 720 dots; the ink may end up to 6 dots (1.5 mm) short of the box's right edge,
        // but never past it.
        QVERIFY2(right.right() >= 180 * kDotsPerMm - 6 && right.right() <= 180 * kDotsPerMm,
                 qPrintable(QString::number(right.right())));
        QVERIFY(right.top() >= 150 * kDotsPerMm && right.bottom() <= 160 * kDotsPerMm);
        QVERIFY(right.width() > ink(image, {15, 145, 70, 20}).width());  // twice the size, bold
        const QRect centred = ink(image, {15, 145, 70, 20});
        // The centred box runs from 20 to 80 mm, so its middle is at 50 mm, or 200 dots, within 2
        // dots.
        QVERIFY2(std::abs(centred.center().x() - 50 * kDotsPerMm) <= 2,
                 qPrintable(QString::number(centred.center().x())));
        // Nothing else on the page.
        QVERIFY(ink(image, {0, 165, 210, 132}).isEmpty());
    }

    void landscapePaper()
    {
        PageDocument doc{.orientation = QPageLayout::Landscape};
        QCOMPARE(doc.pageSizeMm().toSize(), QSize(297, 210));
        Page& page = doc.pages.emplace_back();
        page.items.append(PageRect{.rectMm = {280, 190, 10, 10}, .borderMm = 0, .fill = Qt::blue});
        const QImage image = drawn(doc);
        QCOMPARE(image.size(), QSize(297 * kDotsPerMm, 210 * kDotsPerMm));
        QCOMPARE(at(image, 285, 195), QColor(Qt::blue));
    }

    // A 210 by 297 mm page drawn into 297 by 297 dots is scaled by its height, one dot per
    // millimetre, and starts at the left. The red half-width, half-height rectangle then ends near
    // dot 105 across and dot 148 down.
    void aSmallerTargetScalesEvenly()
    {
        // An A4 page drawn into a square: scaled by its height, from the top-left corner.
        PageDocument doc;
        Page& page = doc.pages.emplace_back();
        page.items.append(PageRect{.rectMm = {0, 0, 105, 148.5}, .borderMm = 0, .fill = Qt::red});
        QImage image(297, 297, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PagePainter::paintPage(painter, doc, 0, QRectF(0, 0, 297, 297));
            PagePainter::paintPage(painter, doc, 1, QRectF(0, 0, 297, 297));  // no such page: nothing
        }
        QCOMPARE(image.pixelColor(103, 146), QColor(Qt::red));
        QCOMPARE(image.pixelColor(108, 146), QColor(Qt::white));
        QCOMPARE(image.pixelColor(103, 151), QColor(Qt::white));
    }

    // translated moves every position by the offset and keeps every size.
    void itemsMovedAsABand()
    {
        const QPointF by(5, 7);
        const auto line = std::get<PageLine>(translated(PageLine{.fromMm = {1, 2}, .toMm = {3, 4}}, by));
        QCOMPARE(line.fromMm, QPointF(6, 9));
        QCOMPARE(line.toMm, QPointF(8, 11));
        QCOMPARE(std::get<PageText>(translated(PageText{.rectMm = {1, 2, 3, 4}, .text = "x"}, by)).rectMm,
                 QRectF(6, 9, 3, 4));
        QCOMPARE(std::get<PageRect>(translated(PageRect{.rectMm = {1, 2, 3, 4}}, by)).rectMm,
                 QRectF(6, 9, 3, 4));
        QCOMPARE(std::get<PagePicture>(translated(PagePicture{.rectMm = {1, 2, 3, 4}}, by)).rectMm,
                 QRectF(6, 9, 3, 4));
    }

    void fontsMeasureInMillimetres()
    {
        // The two fonts differ only in point size, so text widths should scale by exactly two.
        const PageFont ten{.pointSize = 10};
        const PageFont twenty{.pointSize = 20};
        const QString text = "Relação de Funcionários";
        QVERIFY(ten.widthMm(text) > 20 && ten.widthMm(text) < 60);
        QVERIFY(qAbs(twenty.widthMm(text) - 2 * ten.widthMm(text)) < 0.5);
        // A point is 1/72 inch, so ten points are 3.53 mm; the line height may add some spacing,
        // but stays under 5 mm.
        QVERIFY(ten.lineHeightMm() > 3.5 && ten.lineHeightMm() < 5);  // ten points are 3.53 mm
        QVERIFY(PageFont{.bold = true}.widthMm(text) >= ten.widthMm(text));
    }
};

VARNEL_TEST_MAIN(TestPagePainter)
#include "tst_pagepainter.moc"
