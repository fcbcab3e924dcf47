#pragma once
// Where a field sits among its window's tab pages: a refusal that names a field turns to the pages that
// hold it and gives it the focus, and tells it by its page where another field has the same caption.
#include <QString>

class QWidget;

namespace FieldPlace {
// The caption of the innermost tab page that holds the field; empty when none does.
QString tabOf(const QWidget* field);
// Turns every tab widget around the field to its page, then focuses the field (only when it takes input).
void bringIntoView(QWidget* field);
}  // namespace FieldPlace
