#pragma once
// Runs a statement typed by the master user, for repairs and one-off maintenance.
#include "forms/baseform.h"

class QPlainTextEdit;

class TfrmExceutor : public TfrmModelo {
    Q_OBJECT
public:
    explicit TfrmExceutor(QWidget* owner);

    // Opens the window for the master user; anyone else is refused.
    static void openFor(QWidget* owner);

    void btnSalvarClick();
    void btnCancelarClick();

private:
    QPlainTextEdit* Memo1;
    quint64 typedTransactionLink_ = 0;  // the link of a transaction typed here and still open; 0: none
};
