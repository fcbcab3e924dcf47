#pragma once
// Draws page documents (reports/pagedocument.h) with QPainter on any paged device: the preview's printer, a
// real printer, a PDF file, or an image in the tests.
//
//     PagePainter::writePdf(document, "/tmp/lista.pdf");
//     PagePainter::applyLayout(printer, document);
//     PagePainter::render(printer, document);
//
// A page is drawn from the paper's corner (printers print in full-page mode), scaled evenly to the device's
// page when it has another size.
#include "reports/pagedocument.h"

#include <QRectF>
#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace PagePainter {
// Called before each page is drawn with the page (1-based) and the page count; false cancels.
using Progress = std::function<bool(int page, int pages)>;

// The document's paper and orientation on the device, without margins: its positions are from the corner.
void applyLayout(QPagedPaintDevice& device, const PageDocument& document);

// Draws one page (0-based index) so that the paper fills the target rectangle (device coordinates) across
// its width or its height, whichever is reached first.
void paintPage(QPainter& painter, const PageDocument& document, int pageIndex, const QRectF& target);

// Draws the pages fromPage to toPage (1-based; 0 for the last) on the device, whose layout is already set.
// False when the painting could not start or the progress cancelled it.
bool render(QPagedPaintDevice& device, const PageDocument& document, const Progress& progress = {},
            int fromPage = 1, int toPage = 0);

// Writes the document into a PDF file. False when the file could not be written or the progress cancelled
// it (no file is left behind then).
bool writePdf(const PageDocument& document, const QString& file, const Progress& progress = {});
}  // namespace PagePainter
