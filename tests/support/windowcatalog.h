#pragma once
// Every window class of the program, each with the way it is opened (through the window opener, so a test's
// driver works it) and typical arguments. Tests that must hold for every window iterate this list: a new
// window class gets one line here and is covered by them without a test of its own.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TfrmPincipal;

struct WindowSample {
    TfrmPincipal& main;  // the owner, as for the windows opened from the main window
    QVariant ticket;     // an open ticket, for the windows that work on one
    QVariant client;     // a client code
};

struct CatalogWindow {
    QString className;
    std::function<void(const WindowSample& sample)> open;
};

const std::vector<CatalogWindow>& windowCatalog();
// The rows of a test run once for every catalog window: the column "entry", each row named by its class.
void addCatalogRows();

class TestDatabase;
class QDialog;

// The main window as the tests open it: without the login, shown and exposed.
std::unique_ptr<TfrmPincipal> showMainWindow();
// Opens the catalog's window at entry from the main window, on the database's first open ticket and first
// client; every window it shows is handed to look (shown and exposed) and closed after. Returns whether one
// was shown.
bool openCatalogWindow(int entry, TfrmPincipal& main, const TestDatabase& db,
                       const std::function<void(QDialog* window)>& look);
