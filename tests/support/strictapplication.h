#pragma once
// A test program's application object that lets no exception pass unnoticed: one that reaches Qt's event
// dispatch has crossed a signal or event frame (a handler without its guard). It is recorded for the test to
// fail on, and no box is shown for it, so a test that expects the standard error box sees the difference.
#include "tests/support/scriptedmessages.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <QTest>

class StrictApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            escaped.append(QString::fromStdString(e.what()));
            qWarning("exception crossed a Qt frame: %s", e.what());
        }
        return false;
    }

    static inline QStringList escaped;
};
