#pragma once
// Small widget makers the windows share.
#include <QColor>
#include <QStyle>

class QDate;
class QDateEdit;
class QLineEdit;
class QToolButton;
class QWidget;

// A read-only text field, optionally with its own background.
QLineEdit* readOnlyField(const char* name, QWidget* parent, const QColor& background = {});
// A small button that shows a picture and tells its command in its hint.
QToolButton* iconButton(const QString& hint, const char* name, QStyle::StandardPixmap icon, QWidget* parent);
// A date box shown as dd/mm/yyyy with a pop-up month calendar.
QDateEdit* datePicker(const char* name, const QDate& date, QWidget* parent);
// Paints the background of a field.
void paintBase(QWidget* field, const QColor& colour);
