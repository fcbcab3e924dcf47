#pragma once
// The main window: toolbar and menus that open every other window, the ticket dashboard, the client quick
// search, the receivables tab, the status bar, the login at first activation and logoff. It opens on the
// screen's available area, maximized the first time, and where the user left it on this workstation after.
#include "app/mainwindowhost.h"

#include <QMainWindow>
#include <functional>

class ClientQuickSearch;
class QAction;
class QDateEdit;
class QLabel;
class QTabWidget;
class QToolButton;
class TicketDashboard;

class TfrmPincipal : public QMainWindow, public MainWindowHost {
    Q_OBJECT
public:
    explicit TfrmPincipal(QWidget* parent = nullptr);

    TicketDashboard* dashboard() const { return dashboard_; }
    ClientQuickSearch* clientSearch() const { return clientSearch_; }
    QTabWidget* pages() const { return pages_; }

    void btnLogoffClick();

    // Prepared by the login.
    QWidget* widget() override { return this; }
    bool startFailed() const override { return startFailed_; }
    void FormShow() override;
    void setUser(const QString& codUsuario, const QString& login) override;
    void setGreeting(const QString& text) override;
    void setLogoffCaption(const QString& text) override;
    void setClientCountVisible(bool visible) override;
    void refreshCounters() override;
    void startTimedReload() override;
    void greetBirthday(QWidget* owner, const QString& name) override;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Entry {
        const char* name;
        const char* caption;
        std::function<void()> open;  // empty: the window is not part of this build yet
    };

    void connectTicketWindows();
    void buildToolbar();
    void buildMenus();
    void buildStatusBar();
    QWidget* buildReceivablesTab();
    QAction* entryAction(const Entry& entry, QObject* parent);
    void FormActivate();
    void showLogin();
    void placeOnScreen();
    void keepFrameOnScreen();

    TicketDashboard* dashboard_;
    ClientQuickSearch* clientSearch_;
    QTabWidget* pages_;
    QToolButton* btnLogoff;
    QAction* Logoff1;
    QLabel* userCodePanel;
    QLabel* userLoginPanel;
    QLabel* todayPanel;
    QDateEdit* d1;
    QDateEdit* d2;
    bool placed_ = false;
    bool startFailed_ = false;  // the first show could not reach the database: its box was the one shown
};
