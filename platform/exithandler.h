#pragma once
// Runs a field's exit handler when the user leaves it for another control of the window; switching to
// another application or opening a pop-up is not leaving.
#include <QWidget>
#include <functional>

void onExit(QWidget* field, std::function<void()> handler);
