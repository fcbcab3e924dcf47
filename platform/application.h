#pragma once
// The application object: a command that fails with a database error (or any other exception) is stopped and
// its message shown in the standard error box; the window it came from stays open.
#include <QApplication>

class VarnelApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
