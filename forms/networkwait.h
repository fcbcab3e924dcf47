#pragma once
// A call to an outside service run beside the window: the call works on a thread of its own while a small
// box ("Conectando...", a busy bar and "Cancelar") shows that the program waits and keeps the window alive.
// "Cancelar" asks the call to end (the HTTP client's cancel) and the command stops silently
// (Command::Cancelled); any other failure of the call is thrown here, in the window's command, as if the call
// had run in it.
//
//     TEmpresaConsultar service;
//     const CompanyAnswer a = NetworkWait::run<CompanyAnswer>(this, [&] { return service.consult(cnpj); },
//                                                             [&] { service.cancel(); });
#include <QString>
#include <functional>
#include <optional>

class QProgressDialog;
class QWidget;

namespace NetworkWait {
// Runs the call; returns once it ended. Rethrows what the call threw.
void run(QWidget* parent, const std::function<void()>& call, const std::function<void()>& cancel,
         const QString& text = QStringLiteral("Conectando..."));

template <class T>
T run(QWidget* parent, const std::function<T()>& call, const std::function<void()>& cancel)
{
    std::optional<T> out;
    run(parent, [&] { out = call(); }, cancel);
    return std::move(*out);
}

// Tests: called with the box as soon as it shows (to press its "Cancelar").
inline std::function<void(QProgressDialog* box)> shown;
}  // namespace NetworkWait
