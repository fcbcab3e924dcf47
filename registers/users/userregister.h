#pragma once
// The user register: who may log in, with which password, profile, employee, cash account and permissions.
// Only the master user opens it. A password typed here is stored as the login compares it and never read
// back; editing a user with the password box left blank keeps the stored one. The master user's own row
// (code 1) is not edited here.
#include "forms/editonchange.h"
#include "forms/registerwindow.h"

class QLabel;
class QLineEdit;
class SearchPanel;

class TfrmCadastroUsuario : public RegisterWindow {
    Q_OBJECT
public:
    explicit TfrmCadastroUsuario(QWidget* owner);

    // Opens the window for the master user; anyone else is refused.
    static void openFor(QWidget* owner);

    void btnAlterarClick();
    void btnSalvarClick();
    void DBGrid1Pick(const QVariant& codusur);
    // Enter in the list's box: the first login equal to or after the typed text.
    void Edit1Enter();
    void edtCodCaixaExit();
    void edtPerfilExit();

protected:
    QVariantMap defaults() override;
    void afterRowWritten() override;
    void afterSave() override;
    void stateShown() override;

private:
    void buildDetails();
    // The list of every user by login, with the jump by login prefix.
    void buildList();
    void showUser(const QVariant& codusur);
    bool editing() const;
    bool requiredMissing();
    void paintRequired();
    void showCashName();

    QLineEdit* edtSenha_;
    QLineEdit* edtCodCaixa_;
    QLabel* lblCaixa_;
    SearchPanel* list_;
    EditOnChange alwaysEnabled_;
    bool chosen_ = false;
};
