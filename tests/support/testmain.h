#pragma once
// Test programs run under the strict application (tests/support/strictapplication.h): a failing command
// reaches the standard error box as it does for the users, and an exception that crossed a Qt frame fails
// the program even when no test function looked for it.
#include "tests/support/strictapplication.h"

#include <QLocale>
#include <QTest>
#include <cstdio>

#define VARNEL_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv)                                                        \
    {                                                                                      \
        StrictApplication app(argc, argv);                                                 \
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));                 \
        ScriptedMessages noBoxOnScreen;                                                    \
        TestClass test;                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        const int failed = QTest::qExec(&test, argc, argv);                                \
        if (!StrictApplication::escaped.isEmpty())                                         \
            std::fprintf(stderr, "exceptions crossed a Qt frame: %s\n",                    \
                         qPrintable(StrictApplication::escaped.join(" | ")));              \
        return failed ? failed : (StrictApplication::escaped.isEmpty() ? 0 : 1);           \
    }
