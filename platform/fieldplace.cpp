#include "platform/fieldplace.h"

#include <QTabWidget>

namespace {
// The tab widget whose page is the widget, or nullptr.
QTabWidget* tabsShowing(const QWidget* page)
{
    // A tab widget keeps its pages in a stacked widget of its own.
    const QWidget* stack = page->parentWidget();
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}
}  // namespace

QString FieldPlace::tabOf(const QWidget* field)
{
    for (const QWidget* w = field; w; w = w->parentWidget())
        if (QTabWidget* tabs = tabsShowing(w); tabs && tabs->indexOf(const_cast<QWidget*>(w)) >= 0)
            return tabs->tabText(tabs->indexOf(const_cast<QWidget*>(w))).remove('&');
    return {};
}

void FieldPlace::bringIntoView(QWidget* field)
{
    for (QWidget* w = field; w; w = w->parentWidget())
        if (QTabWidget* tabs = tabsShowing(w); tabs && tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
    if (field->isEnabled() && field->focusPolicy() != Qt::NoFocus) field->setFocus(Qt::OtherFocusReason);
}
