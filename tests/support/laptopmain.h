#pragma once
// Test programs of whole windows on the office's smallest screen: the offscreen platform is given a 1366 x 768
// laptop's available area (1366 x 728, the task bar taken off) as its only screen, then the program runs as
// VARNEL_TEST_MAIN does.
#include "tests/support/strictapplication.h"

#include <QFile>
#include <QRect>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

// The area the laptop's screen leaves to windows.
inline const QRect kLaptopArea(0, 0, 1366, 728);

template <class TestClass>
int runOnLaptopScreen(int argc, char** argv)
{
    QTemporaryDir dir;
    QFile screens(dir.filePath("screens.json"));
    if (!screens.open(QIODevice::WriteOnly)) return 1;
    screens.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 728,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
    StrictApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ScriptedMessages noBoxOnScreen;
    TestClass test;
    const int failed = QTest::qExec(&test, argc, argv);
    if (!StrictApplication::escaped.isEmpty())
        std::fprintf(stderr, "exceptions crossed a Qt frame: %s\n",
                     qPrintable(StrictApplication::escaped.join(" | ")));
    return failed ? failed : (StrictApplication::escaped.isEmpty() ? 0 : 1);
}

#define VARNEL_LAPTOP_TEST_MAIN(TestClass)                 \
    int main(int argc, char** argv)                        \
    {                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                         \
        return runOnLaptopScreen<TestClass>(argc, argv);   \
    }
