#include "tickets/clientupdate.h"

#include "platform/command.h"
#include "platform/inputmask.h"
#include "platform/record.h"
#include "platform/recordbindings.h"
#include "platform/textcase.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmAtualizaCadCli::TfrmAtualizaCadCli(QWidget* owner, const QVariant& codcli) : TfrmModelo(owner)
{
    setObjectName("frmAtualizaCadCli");
    setWindowTitle("ATUALIZAÇÃO DO CADASTRO DE CLIENTE");
    tblCliente = new TableRecord(Conn::MySqlDatabase1, "cadcliente", "codcli",
                                 {"cliente", "fantasia", "endereco", "numero", "bairro", "cidade", "tel1", "tel2", "tel3"},
                                 this);
    tblCliente->setObjectName("tblCliente");

    QPushButton* sair = addBarButton("Sair [ESC] ", "btnSair");
    addBarStretch();
    setEscapeButton(sair);

    auto* form = new QFormLayout(Panel2());
    const struct {
        const char* caption;
        const char* name;
        const char* column;
        int length;
        bool upper;
    } fields[] = {{"CLIENTE", "edtCliente", "cliente", 80, true},   {"FANTASIA", "edtFantasia", "fantasia", 50, false},
                  {"ENDEREÇO", "edtEndereco", "endereco", 50, true}, {"NUMERO", "edtNumero", "numero", 8, true},
                  {"BAIRRO", "edtBairro", "bairro", 30, true},       {"CIDADE", "edtCidade", "cidade", 30, true},
                  {"TEL 01", "edtTel1", "tel1", 0, false},           {"TEL 02", "edtTel2", "tel2", 0, false},
                  {"TEL 03", "edtTel3", "tel3", 0, false}};
    for (const auto& f : fields) {
        auto* edit = new QLineEdit(Panel2());
        edit->setObjectName(f.name);
        edit->setMinimumWidth(420);
        if (f.length > 0) edit->setMaxLength(f.length);
        if (f.upper) TextCase::forceUpper(edit);
        if (f.length == 0) InputMask::apply(edit, "!\\(99\\)0000-0000;1;_");
        form->addRow(f.caption, edit);
        tblCliente->bindings().text(edit, f.column, f.caption);
    }

    tblCliente->open("codcli = ?", {codcli});
    tblCliente->edit();
    connect(sair, &QPushButton::clicked, this, Command::guarded([this] { btnSairClick(); }));
}

void TfrmAtualizaCadCli::btnSairClick()
{
    tblCliente->post();
    tblCliente->close();
    accept();
}

