/*
 * Loads the cadcliente row whose codcli matches the given code, builds labelled edit fields for
 * the name, trade name, address and three phones, and leaves the record in edit mode. The
 * constructor must run open, then edit, before the exit button is wired, because btnSairClick
 * posts whatever is in the record. The only way out posts the row, closes the record and accepts
 * the dialog.
 */
#include "tickets/clientupdate.h"

#include "forms/formbuilder.h"
#include "platform/command.h"
#include "platform/record.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// Phones in this window's older eight-digit mask; nine-digit numbers are taken too (platform/inputmask.h).
const QString kPhoneMask = "!\\(99\\)0000-0000;1;_";

// The .column values here match, one for one, the nine columns given to tblCliente in the
// constructor.
const FieldTable kClientFields{
    {.name = "edtCliente", .caption = "CLIENTE", .column = "cliente", .textCase = FieldCase::Upper, .maxLength = 80},
    {.name = "edtFantasia", .caption = "FANTASIA", .column = "fantasia", .maxLength = 50, .row = 1},
    {.name = "edtEndereco", .caption = "ENDEREÇO", .column = "endereco", .textCase = FieldCase::Upper, .maxLength = 50,
     .row = 2},
    {.name = "edtNumero", .caption = "NUMERO", .column = "numero", .textCase = FieldCase::Upper, .maxLength = 8, .row = 3},
    {.name = "edtBairro", .caption = "BAIRRO", .column = "bairro", .textCase = FieldCase::Upper, .maxLength = 30, .row = 4},
    {.name = "edtCidade", .caption = "CIDADE", .column = "cidade", .textCase = FieldCase::Upper, .maxLength = 30, .row = 5},
    {.name = "edtTel1", .caption = "TEL 01", .column = "tel1", .kind = FieldKind::Masked, .mask = kPhoneMask, .row = 6},
    {.name = "edtTel2", .caption = "TEL 02", .column = "tel2", .kind = FieldKind::Masked, .mask = kPhoneMask, .row = 7},
    {.name = "edtTel3", .caption = "TEL 03", .column = "tel3", .kind = FieldKind::Masked, .mask = kPhoneMask, .row = 8},
};
}  // namespace

TfrmAtualizaCadCli::TfrmAtualizaCadCli(QWidget* owner, const QVariant& codcli) : TfrmModelo(owner)
{
    setObjectName("frmAtualizaCadCli");
    setWindowTitle("ATUALIZAÇÃO DO CADASTRO DE CLIENTE");
    // The record reads and writes cadcliente on MySqlDatabase1, keyed by codcli and limited to the
    // listed columns.
    tblCliente = new TableRecord(Conn::MySqlDatabase1, "cadcliente", "codcli",
                                 {"cliente", "fantasia", "endereco", "numero", "bairro", "cidade", "tel1", "tel2", "tel3"},
                                 this);
    tblCliente->setObjectName("tblCliente");

    QPushButton* sair = addBarButton("Sair [ESC] ", "btnSair");
    addBarStretch();
    // Escape is tied to the same exit button.
    setEscapeButton(sair);

    FormBuilder form(tblCliente);
    form.build(kClientFields, Panel2());
    // The field can be looked up by name only after build has created it.
    form.field<QLineEdit>("edtCliente")->setMinimumWidth(420);

    // The record is narrowed to the one client, then switched to edit so that the post on exit
    // saves the changes.
    tblCliente->open("codcli = ?", {codcli});
    tblCliente->edit();
    connect(sair, &QPushButton::clicked, this, Command::guarded([this] { btnSairClick(); }));
}

void TfrmAtualizaCadCli::btnSairClick()
{
    // Post comes before close so the edits are written while the record is still open.
    tblCliente->post();
    tblCliente->close();
    accept();
}
