#pragma once
// The main window as the login sees it: what the login prepares there for the user it identified. The login
// reaches the main window only through this, so that at start-up it can show before the library of the main
// window and every window it opens is loaded.
#include <QString>

class QWidget;

class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;

    virtual QWidget* widget() = 0;
    // The first show could not reach the database, and its box said so.
    virtual bool startFailed() const = 0;
    // The show step: the client list, then the update check. Also run after every login.
    virtual void FormShow() = 0;
    virtual void setUser(const QString& codUsuario, const QString& login) = 0;
    virtual void setGreeting(const QString& text) = 0;
    virtual void setLogoffCaption(const QString& text) = 0;
    virtual void setClientCountVisible(bool visible) = 0;
    // The dashboard's counters now, and its timed reload from now on.
    virtual void refreshCounters() = 0;
    virtual void startTimedReload() = 0;
    // The birthday greeting of the employee, over the owner.
    virtual void greetBirthday(QWidget* owner, const QString& name) = 0;
};

// The start-up's way to the main window: its library exports these two.
using CreateMainWindow = MainWindowHost* (*)();
using EndMainWindow = void (*)(MainWindowHost* main);
inline constexpr char kShellLibrary[] = "varnel_shell";
inline constexpr char kCreateMainWindow[] = "varnelCreateMainWindow";
inline constexpr char kEndMainWindow[] = "varnelEndMainWindow";
