#pragma once
// Draws composed text-report pages (reports/textreport.h) with QPainter on any paged device: the preview's
// printer, a real printer, a PDF file.
//
//     ReportPainter::writePdf(report.composed(), "/tmp/lista.pdf");
//     ReportPainter::applyLayout(printer, report.composed().settings);
//     ReportPainter::render(printer, report.composed());
//
// The page's grid (96 columns at the default pitch by 66 lines at six lines per inch: 8 by 11 inches) is
// placed inside the margins at its real size, scaled down evenly when the paper is smaller. Every character
// is drawn in its own cell of the text's pitch (one twelfth of an inch at 12 characters per inch, doubled when
// expanded), in a monospace font stretched to the cell's width, so columns line up at every pitch whatever
// font the system has.
#include "reports/textreport.h"

#include <QFont>
#include <QRectF>
#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace ReportPainter {
// Called before each page is drawn with the page (1-based) and the page count; false cancels.
using Progress = std::function<bool(int page, int pages)>;

// Paper, orientation and margins of the settings on the device.
void applyLayout(QPagedPaintDevice& device, const ReportSettings& settings);

// The monospace font the pages are drawn in (before it is sized and stretched).
QFont baseFont();

// Draws one page (0-based index) into the target rectangle, in the painter's device coordinates.
void paintPage(QPainter& painter, const ComposedReport& report, int pageIndex, const QRectF& target);

// Draws the pages fromPage to toPage (1-based; 0 for the last) on the device, whose layout is already set.
// False when the painting could not start or the progress cancelled it.
bool render(QPagedPaintDevice& device, const ComposedReport& report, const Progress& progress = {},
            int fromPage = 1, int toPage = 0);

// Writes the report into a PDF file with the settings' layout. False when the file could not be written or
// the progress cancelled it (no file is left behind then).
bool writePdf(const ComposedReport& report, const QString& file, const Progress& progress = {});
}  // namespace ReportPainter
