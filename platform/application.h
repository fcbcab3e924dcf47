#pragma once
// The application object. Every command catches its own failure where it starts (Command::guarded), so no
// exception travels through Qt's signal or event frames. This is only the last line behind a handler that
// missed its guard: the user gets the standard error box instead of losing the program with unsaved work.
// Qt does not promise a sound state after such an escape, so tests run a strict application that fails on
// one (tests/support/strictapplication.h).
#include <QApplication>

class VarnelApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
