/*
 * Implements what a page sees of widgets. ControlWrapper reads and sets a widget's enabled,
 * visible and text state and hands out its direct child widgets. ApplicationWrapper lists the
 * visible top-level windows, and ListBoxWrapper reads a list widget's items. Each object handed
 * out passes through crossing, so it reaches the page as a new wrapper parented to the asking one.
 * registerWidgetWrappers fills the class map a single time for QObject, QApplication, QWidget and
 * QListWidget.
 */
#include "maps/widgetwrappers.h"

#include "maps/classmap.h"

#include <QApplication>
#include <QListWidget>
#include <QWidget>
#include <mutex>

namespace {
QWidget* widget(const QPointer<QObject>& o)
{
    // A wrapped object that is gone, or is not a widget, gives null, and every accessor then
    // answers false, empty or zero.
    return qobject_cast<QWidget*>(o.data());
}

QList<QWidget*> childWidgets(QWidget* w)
{
    // Direct children only, so GetControls indices run from 0 to ControlCount - 1 for the same
    // widget state; a null widget gives an empty list.
    return w ? w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>{};
}

QList<QWidget*> forms()
{
    QList<QWidget*> out;
    // Hidden top-level widgets are left out, so FormCount and GetForm count only shown windows,
    // and indices shift as windows are shown or hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible()) out << w;
    return out;
}
}  // namespace

bool ControlWrapper::enabled() const { return widget(wrapped_) && widget(wrapped_)->isEnabled(); }
void ControlWrapper::setEnabled(bool on) { if (QWidget* w = widget(wrapped_)) w->setEnabled(on); }
bool ControlWrapper::visible() const { return widget(wrapped_) && widget(wrapped_)->isVisible(); }
void ControlWrapper::setVisible(bool on) { if (QWidget* w = widget(wrapped_)) w->setVisible(on); }

QString ControlWrapper::text() const
{
    QWidget* w = widget(wrapped_);
    if (!w) return {};
    // A widget with no "text" property gives an invalid QVariant and reports its window title.
    // setText makes the same test, so reads and writes touch the same value.
    const QVariant t = w->property("text");
    return t.isValid() ? t.toString() : w->windowTitle();
}

void ControlWrapper::setText(const QString& text)
{
    QWidget* w = widget(wrapped_);
    if (!w) return;
    if (w->property("text").isValid()) w->setProperty("text", text);
    else w->setWindowTitle(text);
}

QObject* ControlWrapper::parentControl()
{
    QWidget* w = widget(wrapped_);
    // A window's null parent widget crosses as nothing, so Parent is null at the top.
    return w ? crossing(QVariant::fromValue<QObject*>(w->parentWidget())).value<QObject*>() : nullptr;
}

int ControlWrapper::controlCount() const { return int(childWidgets(widget(wrapped_)).size()); }

QObject* ControlWrapper::GetControls(int index)
{
    const QList<QWidget*> children = childWidgets(widget(wrapped_));
    // An index out of range gives null rather than an error.
    if (index < 0 || index >= children.size()) return nullptr;
    return crossing(QVariant::fromValue<QObject*>(children[index])).value<QObject*>();
}

QObject* ControlWrapper::ControlAtPos(int x, int y)
{
    QWidget* w = widget(wrapped_);
    // x and y are in the wrapped widget's coordinates, and childAt may return a widget nested
    // deeper than the direct children GetControls lists.
    QWidget* at = w ? w->childAt(x, y) : nullptr;
    return at ? crossing(QVariant::fromValue<QObject*>(at)).value<QObject*>() : nullptr;
}

ApplicationWrapper::ApplicationWrapper(QObject* application) : ObjectWrapper(application)
{
    // The check compares identity with the running application instance, so this class map entry
    // wraps nothing else; the throw passes up through wrapThrough.
    if (!application || application != QCoreApplication::instance())
        throw ClassMapError("Automation wrapper for the Application can only be created with a TApplication");
}

QString ApplicationWrapper::exeName() const { return QCoreApplication::applicationFilePath(); }
int ApplicationWrapper::formCount() const { return int(forms().size()); }

QObject* ApplicationWrapper::GetForm(int index)
{
    const QList<QWidget*> all = forms();
    if (index < 0 || index >= all.size()) return nullptr;
    return crossing(QVariant::fromValue<QObject*>(all[index])).value<QObject*>();
}

QObject* ApplicationWrapper::namedChild(const QString& name) const
{
    // Top-level widgets are searched by object name first, hidden ones included, unlike GetForm;
    // only then are the application's own children searched.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return ObjectWrapper::namedChild(name);
}

int ListBoxWrapper::count() const
{
    // A wrapped object that is not a QListWidget counts as 0.
    const auto* list = qobject_cast<QListWidget*>(wrapped_.data());
    return list ? list->count() : 0;
}

QString ListBoxWrapper::GetStrings(int index) const
{
    const auto* list = qobject_cast<QListWidget*>(wrapped_.data());
    // QListWidget::item gives null for a row out of range, so a bad index yields empty text.
    const QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item ? item->text() : QString();
}

void registerWidgetWrappers()
{
    static std::once_flag once;
    // call_once runs the registration a single time, even when called from several threads.
    std::call_once(once, [] {
        ClassMap& map = ClassMap::instance();
        map.add(&QObject::staticMetaObject, [](QObject* o) { return new ObjectWrapper(o); });
        map.add(&QApplication::staticMetaObject, [](QObject* o) { return new ApplicationWrapper(o); });
        map.add(&QWidget::staticMetaObject, [](QObject* o) { return new ControlWrapper(o); });
        map.add(&QListWidget::staticMetaObject, [](QObject* o) { return new ListBoxWrapper(o); });
    });
}
