#pragma once
// Fitting a text into a width on paper: cut where it stops fitting, or wrapped onto lines at the spaces.
#include "reports/pagedocument.h"

#include <QStringList>

namespace TextFit {
// The text when it fits; otherwise as much of it as fits followed by "…".
QString cut(const PageFont& font, const QString& text, double widthMm);
// The text on as many lines as it needs, broken at spaces; a word wider than the width is broken inside. An
// empty text is one empty line.
QStringList wrap(const PageFont& font, const QString& text, double widthMm);
}  // namespace TextFit
