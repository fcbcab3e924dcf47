#pragma once
// Every window class of the program, each with the way it is opened (through the window opener, so a test's
// driver works it) and typical arguments. Tests that must hold for every window iterate this list: a new
// window class gets one line here and is covered by them without a test of its own.
#include <QString>
#include <QVariant>
#include <functional>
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
