#pragma once
// Lays a text report's character grid out on paper as a page document: the grid (96 columns at the default
// pitch by 66 lines at six lines per inch: 8 by 11 inches) starts at the top-left margin at its real size,
// scaled down evenly when the paper inside the margins is smaller. Every character gets its own cell of the
// text's pitch (one twelfth of an inch at 12 characters per inch, doubled when expanded) in a monospace face,
// ten points at six lines per inch as a typewriter's pica, so columns line up at every pitch.
#include "reports/textreport.h"

namespace TextReportPage {
PageDocument document(const ComposedReport& report);
}  // namespace TextReportPage
