#pragma once
// The main window: toolbar and menus that open every other window, the ticket dashboard, the client quick
// search, the receivables tab, the status bar, the login at first activation and logoff. It opens on the
// screen's available area, maximized the first time, and where the user left it on this workstation after.
#include <QMainWindow>
#include <functional>

class ClientQuickSearch;
class QAction;
class QDateEdit;
class QLabel;
class QTabWidget;
class QToolButton;
class TicketDashboard;

class TfrmPincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmPincipal(QWidget* parent = nullptr);

    TicketDashboard* dashboard() const { return dashboard_; }
    ClientQuickSearch* clientSearch() const { return clientSearch_; }
    QTabWidget* pages() const { return pages_; }

    // The show step: the client list, then the update check. Also run after every login.
    void FormShow();
    void btnLogoffClick();

    // Written by the login.
    void setUser(const QString& codUsuario, const QString& login);
    // The first show could not reach the database, and its box said so.
    bool startFailed() const { return startFailed_; }
    void setGreeting(const QString& text);
    void setLogoffCaption(const QString& text);
    void setClientCountVisible(bool visible);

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
