#pragma once
// The login dialog: identifies the user, sets the workstation clock from the server, fills the current-user
// values and prepares the main window for that user.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TfrmPincipal;

class TLogin : public QDialog {
    Q_OBJECT
public:
    TLogin(QWidget* owner, TfrmPincipal& main);

    // The login attempt (leaving the password field).
    void BitBtn1Click();
    void BitBtn2Click();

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

    TfrmPincipal& main_;
    QLineEdit* ValorNome;
    QLineEdit* ValorSenha;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QLabel* Label1;
    bool attempting_ = false;
};
