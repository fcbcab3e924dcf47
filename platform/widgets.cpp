#include "platform/widgets.h"

#include <QLineEdit>
#include <QToolButton>

QLineEdit* readOnlyField(const char* name, QWidget* parent, const QColor& background)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    if (background.isValid()) paintBase(e, background);
    return e;
}

QToolButton* iconButton(const QString& hint, const char* name, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setIcon(parent->style()->standardIcon(icon));
    return b;
}

void paintBase(QWidget* field, const QColor& colour)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, colour);
    field->setPalette(p);
}
