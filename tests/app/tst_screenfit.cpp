// Every window on the office's smallest screen, a 1366 x 768 laptop less its task bar: the main window and
// every window of the catalog lie inside the 1366 x 728 available area with all their buttons reachable; the
// main window remembers its place and comes back on screen when its monitor is gone.
#include "app/mainwindow.h"
#include "app/pleasewait.h"
#include "clients/clientregister.h"
#include "products/productwindow.h"
#include "forms/screenfit.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/windows.h"
#include "tests/support/laptopmain.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testmain.h"
#include "tests/support/testdb.h"
#include "tests/support/windowcatalog.h"

#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// Describes a widget for failure messages: its class, object name, global top-left corner and
// size, such as "QPushButton 'x' at 10,20 75x23".
QString where(const QWidget* w)
{
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    return QString("%1 '%2' at %3,%4 %5x%6")
        .arg(w->metaObject()->className(), w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// A button is reachable when it lies on the screen once the page that holds it has scrolled to it.
void checkButtonsReachable(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window)) continue;  // on another page, or hidden by design
        // Walks from the button outward, so the innermost scroll area scrolls first; zero margins
        // ask only that the button itself come into view.
        for (QWidget* p = button->parentWidget(); p && p != window; p = p->parentWidget())
            if (auto* page = qobject_cast<QScrollArea*>(p)) page->ensureWidgetVisible(button, 0, 0);
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        // The button's global rectangle has to lie wholly inside the available area.
        QVERIFY2(kLaptopArea.contains(onScreen), qPrintable(where(button) + " in " + where(window)));
    }
}

// The window and, page by page, every button of it.
void checkFits(QWidget* window)
{
    // frameGeometry includes the title bar and the frame, so the whole window is checked, not only
    // its contents.
    QVERIFY2(kLaptopArea.contains(window->frameGeometry()), qPrintable(where(window)));
    checkButtonsReachable(window);
    // Buttons on hidden tab pages are skipped by checkButtonsReachable, so each page is made
    // current in turn and checked again.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window)) continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            checkButtonsReachable(window);
        }
        // Puts back the page that was shown, so later checks see the window as it was opened.
        tabs->setCurrentIndex(shown);
    }
}
}  // namespace

// A single database serves the run, and the session is set to user 1, ADMIN, without a login; each
// test opens its own main window, and cleanup drops it.
class TestScreenFit : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<TfrmPincipal> main;

    void openMain() { main = showMainWindow(); }

private slots:
    void initTestCase()
    {
        // The run goes on only if the primary screen's available area is exactly the laptop area,
        // so every check measures against the real screen.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), kLaptopArea);
        db = std::make_unique<TestDatabase>("screenfit", true);
        Session::current().codUsuario = "1";
        Session::current().loginUsuario = "ADMIN";
        TF_Captcha::create();
    }
    void cleanupTestCase() { delete TF_Captcha::instance(); }

    void cleanup()
    {
        // The driver is cleared before the window is dropped, so no test's driver answers a dialog
        // in the next test.
        Windows::setDriver({});
        main.reset();
    }

    void restoredPlace_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QList<QRect>>("areas");
        QTest::addColumn<QRect>("expected");
        const QRect laptop(0, 0, 1366, 728), right(1366, 0, 1920, 1040);
        // An empty saved rectangle gives the whole first area.
        QTest::newRow("nothing saved: the whole first area") << QRect() << QList<QRect>{laptop} << laptop;
        QTest::newRow("inside: kept") << QRect(100, 50, 900, 600) << QList<QRect>{laptop} << QRect(100, 50, 900, 600);
        QTest::newRow("larger than the area: shrunk to it")
            << QRect(0, 0, 1280, 800) << QList<QRect>{laptop} << QRect(0, 0, 1280, 728);
        // 1000 + 800 = 1800 runs past 1366, so x becomes 1366 - 800 = 566 and y stays.
        QTest::newRow("partly off the right: moved in")
            << QRect(1000, 100, 800, 500) << QList<QRect>{laptop} << QRect(566, 100, 800, 500);
        QTest::newRow("on the second monitor: kept there")
            << QRect(1500, 100, 1600, 900) << QList<QRect>{laptop, right} << QRect(1500, 100, 1600, 900);
        // Of x 1200 to 2200, only 166 px lie on the laptop and 834 on the right monitor, so the
        // window moves to that monitor's left edge at 1366.
        QTest::newRow("mostly on the second monitor: moved into it")
            << QRect(1200, 100, 1000, 700) << QList<QRect>{laptop, right} << QRect(1366, 100, 1000, 700);
        // 1600 x 900 does not fit the laptop, so the window is put at its origin and shrunk to
        // 1366 x 728.
        QTest::newRow("second monitor gone: back on the first, shrunk")
            << QRect(1500, 100, 1600, 900) << QList<QRect>{laptop} << QRect(0, 0, 1366, 728);
        // At y -900 the rectangle lies outside every area, so it goes to the first area's corner
        // and keeps its size.
        QTest::newRow("above the areas: back on the first")
            << QRect(200, -900, 600, 400) << QList<QRect>{laptop} << QRect(0, 0, 600, 400);
    }
    void restoredPlace()
    {
        QFETCH(QRect, saved);
        QFETCH(QList<QRect>, areas);
        QFETCH(QRect, expected);
        QCOMPARE(ScreenFit::restore(saved, areas), expected);
    }

    void mainWindowOpensOnTheAvailableArea()
    {
        // With no saved place, the window must open maximized and fill the available area exactly.
        Settings::setValue("main_window/geometry", QVariant());
        Settings::setValue("main_window/maximized", QVariant());
        openMain();
        QTRY_VERIFY(main->isMaximized());
        QTRY_COMPARE(main->frameGeometry().size(), kLaptopArea.size());
        checkFits(main.get());
        QVERIFY(kLaptopArea.contains(QRect(main->statusBar()->mapToGlobal(QPoint(0, 0)), main->statusBar()->size())));
    }

    void mainWindowRemembersItsPlace()
    {
        openMain();
        // The window leaves the maximized state before the new geometry is set, so the reopened
        // window is expected unmaximized at that same place.
        main->showNormal();
        main->setGeometry(120, 60, 1000, 600);
        QTRY_COMPARE(main->geometry(), QRect(120, 60, 1000, 600));
        main->close();
        main.reset();

        openMain();
        QVERIFY(!main->isMaximized());
        QTRY_COMPARE(main->geometry(), QRect(120, 60, 1000, 600));
        checkFits(main.get());
        main->close();
        main.reset();

        // Saved on a second monitor that is gone today.
        Settings::setValue("main_window/geometry", QRect(1500, 100, 1600, 900));
        openMain();
        checkFits(main.get());
    }

    // A window that grows or moves after the desktop placed it is brought back within the available area.
    void aWindowThatGrowsAfterItWasPlacedStaysOnTheScreen_data()
    {
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<QSize>("grown");
        QTest::newRow("grows below the bottom") << QRect(200, 300, 600, 300) << QSize(600, 600);
        QTest::newRow("grows past the right") << QRect(900, 100, 300, 300) << QSize(700, 300);
        QTest::newRow("grows taller than the screen") << QRect(100, 100, 600, 300) << QSize(600, 1000);
    }
    void aWindowThatGrowsAfterItWasPlacedStaysOnTheScreen()
    {
        QFETCH(QRect, placed);
        QFETCH(QSize, grown);
        QRect seen;
        // The driver places the dialog, waits until it is on screen, grows it, lets the events
        // run, records where the frame ended up and closes it.
        Windows::setDriver([&](QDialog* d) {
            d->setGeometry(placed);
            d->show();
            if (!QTest::qWaitForWindowExposed(d)) return int(QDialog::Rejected);
            d->resize(grown);
            QCoreApplication::processEvents();
            seen = d->frameGeometry();
            return int(QDialog::Rejected);
        });
        QDialog window;
        // The dialog is shown through the driver above.
        Windows::showModal(&window);
        QVERIFY2(kLaptopArea.contains(seen), qPrintable(QString("%1,%2 %3x%4").arg(seen.x()).arg(seen.y())
                                                            .arg(seen.width()).arg(seen.height())));
    }

    // The product query from F7 in the client register: the whole window is on the screen once its list is in,
    // the count and the grid's last row included.
    void theProductQueryLiesOnTheScreenWithItsList()
    {
        openMain();
        bool inside = false;
        QString where_;
        // The same driver gets both dialogs: first the client register, where it presses F7, then,
        // nested inside that key press, the product query that F7 opens.
        Windows::setDriver([&](QDialog* d) {
            d->show();
            if (!QTest::qWaitForWindowExposed(d)) return int(QDialog::Rejected);
            if (auto* query = qobject_cast<TfrmConsultaProdutos*>(d)) {
                // Waits up to 20 s for the query's list to arrive before measuring.
                if (!QTest::qWaitFor([&] { return !query->isSearching(); }, 20000)) return int(QDialog::Rejected);
                QCoreApplication::processEvents();
                auto* count = d->findChild<QWidget*>("Label5");
                const QRect countOnScreen(count->mapToGlobal(QPoint(0, 0)), count->size());
                where_ = where(d) + " / " + where(count);
                // Label5 is checked apart from the window, so the count itself must be on the
                // screen too.
                inside = kLaptopArea.contains(d->frameGeometry()) && kLaptopArea.contains(countOnScreen);
                return int(QDialog::Rejected);
            }
            // The client register: F7 from its first field.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_F7);
            // Closes the register once the nested product query has been handled.
            return int(QDialog::Rejected);
        });
        // F7 opens the product query only while this hook is set; it is cleared right after, so no
        // other test opens the query.
        FunctionKeyWindows::productQuery = [](QWidget* owner) { Windows::open<TfrmConsultaProdutos>(owner); };
        Windows::open<TfrmCadClientes>(main.get());
        FunctionKeyWindows::productQuery = {};
        QVERIFY2(inside, qPrintable(where_));
    }

    void everyWindowFits_data()
    {
        addCatalogRows();
    }
    void everyWindowFits()
    {
        QFETCH(int, entry);
        openMain();
        // Opens the catalog entry's window from the main window and runs checkFits on each dialog
        // it shows.
        QVERIFY(openCatalogWindow(entry, *main, *db, [](QDialog* d) { checkFits(d); }));
        // StrictApplication::escaped must stay empty; its entries are joined with '|' in the
        // failure message.
        QVERIFY2(StrictApplication::escaped.isEmpty(), qPrintable(StrictApplication::escaped.join('|')));
    }
};

VARNEL_LAPTOP_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
