#pragma once
// Registers of other subsystems that the finance windows offer in their context menus. The main window sets
// them at start-up; an entry without a window is shown disabled.
#include <functional>

class QWidget;

struct FinanceLinks {
    static inline std::function<void(QWidget* owner)> suppliers;  // "004 - Fornecedores"
    static inline std::function<void(QWidget* owner)> clients;    // "Clientes"
};
