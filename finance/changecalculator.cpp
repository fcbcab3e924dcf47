/*
 * A small window that works out the change of a payment. Leaving the debt field stores its amount.
 * Leaving the paid field stores that amount too, subtracts the stored debt, and shows the
 * difference with its breakdown by Denominations into notes and coins in the read-only memo. Both
 * fields go through readAmount, which normalizes the text or throws. A one-second timer keeps the
 * clock in the top panel current.
 */
#include "finance/changecalculator.h"

#include "forms/textutils.h"
#include "platform/command.h"
#include "platform/money.h"
#include "platform/fieldexit.h"
#include "platform/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

namespace {
QLineEdit* amountEdit(QWidget* parent, const char* name)
{
    // The field starts with a zero amount, and readAmount rewrites the text in Money::shown form
    // each time the field is left.
    auto* edit = new QLineEdit("0,00", parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}
}  // namespace

TfrmCalculaTroco::TfrmCalculaTroco(QWidget* owner) : TfrmModelo(owner)
{
    setWindowTitle("Varnel - Cálculo de Troco");

    lblHora = new QLabel(Panel1());
    lblHora->setObjectName("lblHora");
    QFont clockFont = lblHora->font();
    clockFont.setPointSize(clockFont.pointSize() + 6);
    clockFont.setBold(true);
    lblHora->setFont(clockFont);
    btnSair = new QPushButton("Sair", Panel1());
    btnSair->setObjectName("btnSair");
    auto* bar = new QHBoxLayout(Panel1());
    bar->addWidget(lblHora);
    bar->addStretch();
    bar->addWidget(btnSair);
    setEscapeButton(btnSair);  // Esc and the desktop's close request leave through it

    edtVlDivida = amountEdit(Panel2(), "edtVlDivida");
    edtVlPago = amountEdit(Panel2(), "edtVlPago");
    lblTroco = new QLabel("0,00", Panel2());
    lblTroco->setObjectName("lblTroco");
    lblTroco->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Memo1 = new QPlainTextEdit(Panel2());
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setMinimumSize(320, 200);
    auto* body = new QVBoxLayout(Panel2());
    auto* amounts = new QFormLayout;
    amounts->addRow("Valor da Dívida:", edtVlDivida);
    amounts->addRow("Valor Pago:", edtVlPago);
    amounts->addRow("Troco:", lblTroco);
    body->addLayout(amounts);
    body->addWidget(Memo1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, Command::guarded([this] { Timer1Timer(); }));
    Timer1->start();
    // This call fills the clock at once, before the timer's first timeout a second later.
    Timer1Timer();

    FieldExit::connect(edtVlDivida, [this] { edtVlDividaExit(); });
    FieldExit::connect(edtVlPago, [this] { edtVlPagoExit(); });
    connect(btnSair, &QPushButton::clicked, this, Command::guarded([this] { reject(); }));
    edtVlDivida->setFocus();
}

qint64 TfrmCalculaTroco::readAmount(QLineEdit* edit)
{
    // A cleared field is read as "0" rather than as empty text.
    if (edit->text().isEmpty()) edit->setText("0");
    const QString typed = TextUtils::RemoverPontos(edit->text());
    const std::optional<qint64> amount = Money::fromTyped(typed);
    // When this throws, the field keeps what was typed, because the text is rewritten only after
    // the amount converts.
    if (!amount) throw std::invalid_argument(QString("'%1' não é um valor válido.").arg(typed).toStdString());
    edit->setText(Money::shown(*amount));
    return *amount;
}

void TfrmCalculaTroco::edtVlDividaExit()
{
    divida_ = readAmount(edtVlDivida);
}

void TfrmCalculaTroco::edtVlPagoExit()
{
    pago_ = readAmount(edtVlPago);
    // This uses the debt stored at the debt field's last exit, which is 0 if that field was never
    // left. With a debt of 1000 and 1500 paid the change is 500, and a payment below the debt
    // gives a negative change.
    troco_ = pago_ - divida_;
    lblTroco->setText(Money::shown(troco_));
    showBreakdown(troco_);
}

void TfrmCalculaTroco::showBreakdown(qint64 change)
{
    const ChangeBreakdown breakdown = denominations_.breakDown(change);
    // The warning does not stop the listing: whatever lines the breakdown holds are still shown.
    if (!breakdown.complete) Messages::warn("Valor invalido");
    Memo1->clear();
    for (const BreakdownLine& line : breakdown.lines) Memo1->appendPlainText(line.text());
}

void TfrmCalculaTroco::Timer1Timer()
{
    lblHora->setText(QTime::currentTime().toString("HH:mm:ss"));
}
