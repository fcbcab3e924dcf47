#pragma once
// A function key pressed in a field of an ordinary base-form window, with the key's window installed as the
// program installs it: which window it opened (caption), whether that window was owned by the one the key
// was pressed in, and whether its process-wide reference was cleared once it closed.
#include "forms/baseform.h"
#include "platform/windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace FunctionKey {
struct Opened {
    QString caption;
    bool ownedByTheWindow = false;
    bool referenceCleared = false;
};

class SampleWindow : public TfrmModelo {
public:
    explicit SampleWindow(QWidget* owner) : TfrmModelo(owner)
    {
        auto* layout = new QVBoxLayout(Panel2());
        layout->addWidget(new QLineEdit(Panel2()));
    }
};

// slot is the key's entry in FunctionKeyWindows; it is emptied again afterwards.
template <class W>
Opened press(Qt::Key key, std::function<void(QWidget*)>& slot)
{
    slot = [](QWidget* owner) { Windows::open<W>(owner); };
    SampleWindow owner(nullptr);
    owner.show();
    if (!QTest::qWaitForWindowActive(&owner)) qWarning("the sample window did not become active");
    Opened opened;
    Windows::setDriver([&](QDialog* d) {
        opened.caption = d->windowTitle();
        opened.ownedByTheWindow = d->parentWidget() == &owner;
        return int(QDialog::Rejected);
    });
    QTest::keyClick(QApplication::focusWidget(), key);
    Windows::setDriver({});
    slot = {};
    opened.referenceCleared = Windows::current<W>() == nullptr;
    return opened;
}
}  // namespace FunctionKey
