/*
 * Each maker creates its widget with the given parent as owner and sets the object name given.
 */
#include "platform/widgets.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

QLineEdit* readOnlyField(const char* name, QWidget* parent, const QColor& background)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    // A default (invalid) colour keeps the style's own background.
    if (background.isValid()) paintBase(e, background);
    return e;
}

QToolButton* iconButton(const QString& hint, const char* name, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    // The icon comes from the parent's style, so this maker needs a parent.
    b->setIcon(parent->style()->standardIcon(icon));
    return b;
}

QDateEdit* datePicker(const char* name, const QDate& date, QWidget* parent)
{
    auto* picker = new QDateEdit(date, parent);
    picker->setObjectName(name);
    picker->setDisplayFormat("dd/MM/yyyy");
    picker->setCalendarPopup(true);
    return picker;
}

void paintBase(QWidget* field, const QColor& colour)
{
    QPalette p = field->palette();
    // Only the Base role changes, so text and other colours stay as the palette had them.
    p.setColor(QPalette::Base, colour);
    field->setPalette(p);
}
