#pragma once
// The page document: every printed output of the program (text reports, banded lists, pictures) is composed
// into these pages first, then drawn by the one painter (reports/pagepainter.h) on the preview, a printer or
// a PDF file. Positions and sizes are millimetres from the paper's top-left corner; tests read the pages.
//
//     PageDocument doc{.title = "Rota de Venda"};
//     Page& page = doc.pages.emplace_back();
//     page.items.append(PageText{.rectMm = {10, 10, 190, 8}, .text = "Rota de Venda",
//                                .font = {.pointSize = 14, .bold = true}, .align = Qt::AlignCenter});
//     page.items.append(PageLine{.fromMm = {10, 19}, .toMm = {200, 19}});
//     page.items.append(PagePicture{.rectMm = {10, 25, 190, 150}, .image = map});
//     DocumentPreview::present(doc);
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <variant>

struct PageFont {
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool fixedPitch = false;  // a monospace face instead of the proportional one

    // The font sized in the painter's units (kUnitsPerMm to the millimetre).
    QFont toQFont() const;
    // The width of a single-line text in this font, in millimetres.
    double widthMm(const QString& text) const;
    // The height of one line (ascent, descent and leading), in millimetres.
    double lineHeightMm() const;

    static constexpr double kUnitsPerMm = 100;
    friend bool operator==(const PageFont&, const PageFont&) = default;
};

// One line of text placed in a box; the alignment places it inside the box (vertically centred unless
// Qt::AlignTop or Qt::AlignBottom is given). A text wider than its box is drawn as it is, past the box.
struct PageText {
    QRectF rectMm = {};
    QString text = {};
    PageFont font = {};
    Qt::Alignment align = Qt::AlignLeft;
    QColor color = {};       // invalid: black
    double cellWidthMm = 0;  // above 0: every character in a cell of this width, as on a character grid
};

struct PageLine {
    QPointF fromMm = {};
    QPointF toMm = {};
    double widthMm = 0.2;
    QColor color = {};  // invalid: black
};

struct PageRect {
    QRectF rectMm = {};
    double borderMm = 0.2;  // 0: no border
    QColor border = {};     // invalid: black
    QColor fill = {};       // invalid: not filled
};

// A picture scaled into its box; with keepAspect it keeps its proportions and is centred in the box.
struct PagePicture {
    QRectF rectMm = {};
    QImage image = {};
    bool keepAspect = true;

    QRectF drawnRectMm() const;
};

using PageItem = std::variant<PageText, PageLine, PageRect, PagePicture>;

// The item moved by an offset in millimetres.
PageItem translated(const PageItem& item, const QPointF& offsetMm);

struct Page {
    QList<PageItem> items = {};  // drawn in this order

    template <class T>
    QList<T> all() const
    {
        QList<T> found;
        for (const PageItem& item : items)
            if (const T* t = std::get_if<T>(&item)) found.append(*t);
        return found;
    }
    QList<PageText> texts() const { return all<PageText>(); }
    // The first text that contains the given one, or nullptr.
    const PageText* findText(const QString& contains) const;
};

struct PageDocument {
    QString title = {};    // the document's name for the printer and the PDF
    QString caption = {};  // the preview window's caption (the title when empty)
    QString printCaption = {};     // the print dialog's caption ("Imprimir" when empty)
    QString progressCaption = {};  // the progress box's caption while printing (the preview's when empty)
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copies = 1;
    bool showProgress = false;
    QList<Page> pages = {};

    int pageCount() const { return int(pages.size()); }
    // The paper's width and height in the document's orientation.
    QSizeF pageSizeMm() const;
    QString previewCaption() const;
    // The first text that contains the given one, with its page (1-based), or nullptr.
    const PageText* findText(const QString& contains, int* page = nullptr) const;
};
