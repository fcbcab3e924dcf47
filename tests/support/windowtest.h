#pragma once
// Working a window the way a user does, for the window tests: find a control by its object name (or fail),
// click, type (masked fields from their start), leave a field so that its exit handler runs, choose in a
// drop-down, and work a modal window and the windows it opens in turn.
#include "platform/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace WindowTest {
// The child of that type and name; the test program stops when there is none.
template <class T>
T* child(QWidget* window, const QString& name)
{
    T* c = window->findChild<T*>(name);
    if (!c) qFatal("no %s named %s in %s", T::staticMetaObject.className(), qPrintable(name),
                   qPrintable(window->objectName()));
    return c;
}

inline void click(QWidget* window, const QString& name)
{
    child<QAbstractButton>(window, name)->click();
}

// Replaces the field's text with what is typed, key by key, from the field's start.
inline void type(QWidget* window, const QString& name, const QString& text)
{
    auto* edit = child<QLineEdit>(window, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, text);
}

// A key pressed as a user presses it: to the control that has the focus (the window when none has).
inline void press(QWidget* window, Qt::Key key)
{
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused && focused->window() == window ? focused : window, key);
}

// Leaves a field: the focus moves on, then its exit handler runs.
inline void leave(QWidget* field)
{
    field->clearFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
    QCoreApplication::processEvents();
}

// Chooses the item holding the code (or, for a list of texts, that text), as a pick with the mouse does.
inline void choose(QWidget* window, const QString& name, const QVariant& codeOrText)
{
    auto* box = child<QComboBox>(window, name);
    int i = box->findData(codeOrText);
    if (i < 0) i = box->findText(codeOrText.toString());
    if (i < 0) qFatal("%s lists no %s", qPrintable(name), qPrintable(codeOrText.toString()));
    box->setCurrentIndex(i);
    emit box->activated(i);
}

// Runs the command that opens a modal window of class W and works it with the steps instead of a nested
// event loop; a window it opens in turn goes to nested (none expected: it is refused with a warning).
// Returns whether a W was worked.
template <class W>
bool work(const std::function<void()>& command, const std::function<void(W*)>& steps,
          const std::function<int(QDialog*)>& nested = {})
{
    bool worked = false;
    Windows::setDriver([&](QDialog* d) {
        if (auto* w = qobject_cast<W*>(d); w && !worked) {
            worked = true;
            steps(w);
            return w->result();
        }
        if (nested) return nested(d);
        qWarning("unexpected window %s", d->metaObject()->className());
        return int(QDialog::Rejected);
    });
    command();
    Windows::setDriver({});
    return worked;
}
}  // namespace WindowTest
