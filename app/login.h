#pragma once
// The login dialog: identifies the user, sets the workstation clock from the server, fills the current-user
// values and prepares the main window for that user. At start-up it shows before the main window exists
// (so it comes at once), and the main window joins it once built behind it.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class MainWindowHost;

class TLogin : public QDialog {
    Q_OBJECT
public:
    TLogin(QWidget* owner, MainWindowHost& main);
    explicit TLogin(QWidget* owner);

    // The main window this login prepares; the clock is set from the server then.
    void attach(MainWindowHost& main);

    // The login attempt (leaving the password field).
    void BitBtn1Click();
    void BitBtn2Click();

signals:
    // The dialog is on the screen: drawn for the first time.
    void firstPainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setClockFromServer();
    bool findUser();
    void wrongLogin();
    bool refused();
    void greetBirthday();
    void prepareMainWindow();

    MainWindowHost* main_ = nullptr;
    bool painted_ = false;
    QLineEdit* ValorNome;
    QLineEdit* ValorSenha;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QLabel* Label1;
    bool attempting_ = false;
};
