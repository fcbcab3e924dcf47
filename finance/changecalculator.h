#pragma once
// TfrmCalculaTroco, the change calculator that F9 opens from every base-form window: the debt and the amount
// paid are typed, and leaving "Valor Pago:" shows the change and its breakdown into notes and coins.
//
//   Windows::open<TfrmCalculaTroco>(owner);
#include "forms/baseform.h"
#include "finance/changebreakdown.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TfrmCalculaTroco : public TfrmModelo {
    Q_OBJECT
public:
    explicit TfrmCalculaTroco(QWidget* owner);

private:
    void edtVlDividaExit();
    void edtVlPagoExit();
    // Cleans the typed amount up, converts it and shows it back formatted; throws when it is not a number.
    qint64 readAmount(QLineEdit* edit);
    void showBreakdown(qint64 change);
    void Timer1Timer();

    const Denominations denominations_ = Denominations::brazilianReal();
    qint64 divida_ = 0;
    qint64 pago_ = 0;
    qint64 troco_ = 0;

    QLabel* lblHora;
    QTimer* Timer1;
    QLineEdit* edtVlDivida;
    QLineEdit* edtVlPago;
    QLabel* lblTroco;
    QPlainTextEdit* Memo1;
    QPushButton* btnSair;
};
