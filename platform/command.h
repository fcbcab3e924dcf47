#pragma once
// Where a user's command starts. Every handler connected to a button, menu, key, timer or field exit runs
// through here: a failure shows the standard error box and stops the command, and no exception ever
// travels through Qt's signal or event frames.
//
//     connect(btnSalvar, &QPushButton::clicked, this, Command::guarded([this] { btnSalvarClick(); }));
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Command {
// A command the user called off (a wait's "Cancelar"): it stops without a box.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "cancelado pelo usuário"; }
};

// Runs the command; a failure is shown in the standard error box. False when it failed.
bool run(const std::function<void()>& command);

// The handler as a command, for connect(): it takes the signal's arguments when it wants them.
template <class F>
auto guarded(F handler)
{
    return [handler = std::move(handler)](auto&&... args) mutable {
        run([&] {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    };
}
}  // namespace Command

// Shows the standard error box for an exception (none for a cancelled command).
void showFailure(const std::exception& e);
