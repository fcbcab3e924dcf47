#pragma once
// Test programs run under the program's own application object, so that a failing command reaches the
// standard error box exactly as it does for the users.
#include "platform/application.h"
#include "tests/support/scriptedmessages.h"

#include <QLocale>
#include <QTest>

#define VARNEL_TEST_MAIN(TestClass)                                        \
    int main(int argc, char** argv)                                        \
    {                                                                      \
        VarnelApplication app(argc, argv);                                 \
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); \
        ScriptedMessages noBoxOnScreen;                                    \
        TestClass test;                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                         \
        return QTest::qExec(&test, argc, argv);                            \
    }
