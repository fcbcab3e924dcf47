#pragma once
// Closes a ticket with its solution.
#include "forms/baseform.h"

class QPlainTextEdit;

class TfrmEncerramento : public TfrmModelo {
    Q_OBJECT
public:
    // Accepted when the ticket was closed.
    TfrmEncerramento(QWidget* owner, const QVariant& ticket);

    void btnSalvarClick();
    void btnCancelarClick();
    void btnSairClick();

private:
    QVariant ticket_;
    QPlainTextEdit* memProblema;
    QPlainTextEdit* memSolucao;
};
