/*
 * Builds the CNPJ lookup dialog and drives it from showing to accepting. Showing starts a short
 * one-shot timer. Its handler waits until the window is exposed, then either fetches the first
 * captcha picture or, when the registry needs none, runs the query at once. Fetching the picture
 * and running the query both go through NetworkWait, with the registry's cancel as the way out.
 * The company data, with double spaces collapsed if asked, is written into the held client record
 * through CompanyFill, and only then is the dialog accepted.
 */
#include "clients/cnpjlookup.h"

#include "forms/networkwait.h"
#include "parties/companydata/companyregistry.h"
#include "parties/companyfill.h"
#include "parties/taxid.h"
#include "platform/command.h"
#include "platform/inputmask.h"
#include "platform/messages.h"
#include "platform/refusal.h"
#include "platform/registermasks.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

// The dialog owns the registry. The client record is only pointed to, so it must outlive the
// dialog, because the query writes into it.
TfrmConsultaCNPJ::TfrmConsultaCNPJ(QWidget* owner, const QString& cnpj, TableRecord* client)
    : TfrmModelo(owner), registry_(CompanyRegistry::fromSettings()), client_(client)
{
    setObjectName("frmConsultaCNPJ");
    setWindowTitle("CONSULTA CNPJ");
    ButBuscar = addBarButton("Consultar", "ButBuscar");
    btnSair = addBarButton("Sai&r [ESC]", "btnSair");
    addBarStretch();
    // Esc presses the exit button, which rejects the dialog without touching the record.
    setEscapeButton(btnSair);

    EditCNPJ = new QLineEdit(Panel2());
    EditCNPJ->setObjectName("EditCNPJ");
    InputMask::apply(EditCNPJ, InputMask::kCnpj);
    EditCNPJ->setText(cnpj);

    auto* picture = new QWidget(Panel2());
    picture->setObjectName("pnlCaptcha");
    picture->setStyleSheet("#pnlCaptcha { background: white; }");
    picture->setMinimumSize(280, 90);
    Image1 = new QLabel(picture);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setWordWrap(true);
    (new QVBoxLayout(picture))->addWidget(Image1);

    LabAtualizarCaptcha = new QPushButton("Atualizar Captcha", Panel2());
    LabAtualizarCaptcha->setObjectName("LabAtualizarCaptcha");
    // Kept from becoming the default button, so Enter in a field does not fetch a new picture.
    LabAtualizarCaptcha->setAutoDefault(false);
    EditCaptcha = new QLineEdit(Panel2());
    EditCaptcha->setObjectName("EditCaptcha");
    // Upper-cases the captcha as it is typed. setText moves the cursor to the end, so its place is
    // put back. textEdited is not raised by setText, so this handler does not call itself again.
    connect(EditCaptcha, &QLineEdit::textEdited, EditCaptcha, [this](const QString& t) {
        const int at = EditCaptcha->cursorPosition();
        EditCaptcha->setText(t.toUpper());
        EditCaptcha->setCursorPosition(at);
    });
    ckRemoverEspacosDuplos = new QCheckBox("Remover espaços duplos dos dados retornados", Panel2());
    ckRemoverEspacosDuplos->setObjectName("ckRemoverEspacosDuplos");

    auto* form = new QFormLayout;
    form->addRow("Digite o CNPJ:", EditCNPJ);
    auto* layout = new QVBoxLayout(Panel2());
    layout->addLayout(form);
    layout->addWidget(picture, 1);
    layout->addWidget(LabAtualizarCaptcha, 0, Qt::AlignHCenter);
    auto* captchaForm = new QFormLayout;
    captchaForm->addRow("Digite o Captcha", EditCaptcha);
    layout->addLayout(captchaForm);
    layout->addWidget(ckRemoverEspacosDuplos);
    // The open registry needs no captcha.
    if (!registry_->needsCaptcha()) {
        // The captcha row's label is hidden together with its field, so no caption is left alone
        // in the form.
        for (QWidget* w : {picture, static_cast<QWidget*>(LabAtualizarCaptcha), static_cast<QWidget*>(EditCaptcha),
                           captchaForm->labelForField(EditCaptcha)})
            w->hide();
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    // A single shot after 100 ms, started again from showEvent each time the dialog is shown.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, Command::guarded([this] { Timer1Timer(); }));
    connect(LabAtualizarCaptcha, &QPushButton::clicked, this, Command::guarded([this] { LabAtualizarCaptchaClick(); }));
    connect(ButBuscar, &QPushButton::clicked, this, Command::guarded([this] { ButBuscarClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { reject(); });
}

TfrmConsultaCNPJ::~TfrmConsultaCNPJ() = default;

void TfrmConsultaCNPJ::showEvent(QShowEvent* event)
{
    TfrmModelo::showEvent(event);
    Timer1->start();
}

void TfrmConsultaCNPJ::Timer1Timer()
{
    Timer1->stop();
    // The window is drawn, its first field ready, before a wait or a box can come over it.
    if (windowHandle() && isVisible() && !windowHandle()->isExposed()) {
        Timer1->start();
        return;
    }
    if (isVisible()) repaint();
    EditCNPJ->setFocus();
    // Fetching the picture moves focus to the captcha field, so the CNPJ field takes it back
    // afterwards.
    if (registry_->needsCaptcha()) {
        LabAtualizarCaptchaClick();
        EditCNPJ->setFocus();
    } else {
        ButBuscarClick();
    }
}

void TfrmConsultaCNPJ::LabAtualizarCaptchaClick()
{
    // A picture that does not come leaves its place saying so, not blank.
    const auto noPicture = [this] { Image1->setText("Não foi possível carregar a imagem do captcha."); };
    QByteArray bytes;
    try {
        // The wait can be cancelled through the registry. Any failure shows the message in the
        // picture's place and is passed on to the caller.
        bytes = NetworkWait::run<QByteArray>(this, [this] { return registry_->fetchCaptcha(); },
                                             [this] { registry_->cancel(); });
    } catch (...) {
        noPicture();
        throw;
    }
    QImage picture;
    // Bytes that do not decode as a PNG are refused, and the message stays in the picture's place.
    if (!picture.loadFromData(bytes, "PNG")) {
        noPicture();
        throw Refusal("A imagem do captcha não pôde ser lida. Clique em \"Atualizar Captcha\" para buscar outra.");
    }
    // Scaled to 90% of the white panel with its aspect kept. For example, a panel at its minimum
    // of 280 by 90 gives a picture of at most 252 by 81.
    Image1->setPixmap(QPixmap::fromImage(picture).scaled(Image1->parentWidget()->size() * 0.9, Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
    // A new picture makes any typed answer stale, so the field is emptied for the new one.
    EditCaptcha->clear();
    EditCaptcha->setFocus();
}

void TfrmConsultaCNPJ::ButBuscarClick()
{
    const QString captcha = EditCaptcha->text().trimmed();
    // An empty answer only matters when a captcha is needed. It is told, not thrown, and the
    // window stays open.
    if (registry_->needsCaptcha() && captcha.isEmpty()) {
        Messages::inform("É necessário digitar o captcha.");
        EditCaptcha->setFocus();
        return;
    }
    const QString cnpj = InputMask::stored(EditCNPJ);
    // The CNPJ is checked by its digits before any network call is made.
    if (!TaxId::cnpjValid(cnpj)) {
        EditCNPJ->setFocus();
        throw Refusal("O CNPJ informado está incorreto.");
    }
    // The lambda takes the locals by reference. This holds because run returns the company before
    // they go out of scope.
    Company company = NetworkWait::run<Company>(this, [&] { return registry_->query(cnpj, captcha); },
                                                [this] { registry_->cancel(); });
    if (ckRemoverEspacosDuplos->isChecked()) company = CompanyData::collapsed(company);
    // The record is filled first and the dialog accepted only afterwards, so a failing write or
    // query leaves the dialog open.
    CompanyFill::write(client_, Conn::MySqlDatabase1, "cadcliente", CompanyFill::kClient, company);
    accept();
}
