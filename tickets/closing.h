#pragma once
// Closes a ticket with its solution.
#include "app/baseform.h"

class QPlainTextEdit;
class QPushButton;

class TfrmEncerramento : public TfrmModelo {
    Q_OBJECT
public:
    // Accepted when the ticket was closed.
    TfrmEncerramento(QWidget* owner, const QVariant& ticket);

    void btnSalvarClick();
    void btnCancelarClick();
    void btnSairClick();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    QVariant ticket_;
    QPlainTextEdit* memProblema;
    QPlainTextEdit* memSolucao;
    QPushButton* btnSair;
};
