#include "app/startup.h"

#include "app/login.h"
#include "app/mainwindowhost.h"
#include "platform/command.h"
#include "platform/connections.h"
#include "platform/extension.h"
#include "platform/session.h"
#include "platform/windows.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// The main window, from its library, loaded here: the login did not wait for it.
MainWindowHost* buildMainWindow(TLogin& login)
{
    MainWindowHost* main = Extension::function<CreateMainWindow>(kShellLibrary, kCreateMainWindow)();
    Session::current().exibirLogin = "N";  // its login is on the screen already
    Connections::closeAll();               // each connection opens on its first statement
    QWidget* window = main->widget();
    window->show();
    // The window built later stays below the login.
    login.windowHandle()->setTransientParent(window->windowHandle());
    login.raise();
    login.activateWindow();
    login.attach(*main);
    return main;
}
}  // namespace

int StartUp::run()
{
    MainWindowHost* main = nullptr;
    int result = QDialog::Rejected;
    {
        TLogin login(nullptr);
        // Once the login is drawn, not before: the user sees it first.
        QObject::connect(&login, &TLogin::firstPainted, &login, [&] {
            QTimer::singleShot(0, &login, Command::guarded([&] { main = buildMainWindow(login); }));
        });
        Command::run([&] { result = Windows::showModal(&login); });
    }
    if (!main) return 0;
    int code = 0;
    if (result == QDialog::Accepted)
        code = QApplication::exec();
    else
        main->widget()->close();
    Extension::function<EndMainWindow>(kShellLibrary, kEndMainWindow)(main);
    return code;
}
