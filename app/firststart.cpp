/*
 * Asks for the database server and account when the workstation has no settings file yet. Conectar
 * checks the required fields and the certificate file, then probes the connection under a wait
 * cursor. A failed probe puts focus on the field that matches the error's native code. A
 * successful one writes the settings file and accepts the dialog. ensureSettings shows the dialog
 * only when no settings file exists.
 */
#include "app/firststart.h"

#include "platform/command.h"
#include "platform/connections.h"
#include "platform/dberror.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QLineEdit* field(QWidget* owner, const QString& name, QLineEdit::EchoMode echo = QLineEdit::Normal)
{
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(name);
    edit->setEchoMode(echo);
    return edit;
}
}  // namespace

DatabaseSetupDialog::DatabaseSetupDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName("DatabaseSetupDialog");
    setWindowTitle("Varnel - Servidor de banco de dados");
    auto* intro = new QLabel("Esta estação ainda não sabe onde está o banco de dados do Varnel.\n"
                             "Informe o servidor e a conta que o administrador forneceu.",
                             this);
    edtServidor = field(this, "edtServidor");
    edtPorta = new QSpinBox(this);
    edtPorta->setObjectName("edtPorta");
    edtPorta->setRange(1, 65535);
    edtPorta->setValue(3306);
    edtBanco = field(this, "edtBanco");
    edtBanco->setText("varnel");
    edtUsuario = field(this, "edtUsuario");
    edtSenha = field(this, "edtSenha", QLineEdit::Password);
    // The password key is not part of DatabaseSettings, so writeSettings reads it from this field
    // itself.
    edtChave = field(this, "edtChave", QLineEdit::Password);
    edtChave->setToolTip("A chave com que o servidor guarda as senhas dos usuários do Varnel.");
    chkTls = new QCheckBox("Exigir conexão segura (TLS) com certificado verificado", this);
    chkTls->setObjectName("chkTls");
    edtAutoridade = field(this, "edtAutoridade");
    edtAutoridade->setPlaceholderText("as autoridades do sistema");
    btnAutoridade = new QPushButton("Procurar...", this);
    btnAutoridade->setObjectName("btnAutoridade");
    auto* authorityRow = new QHBoxLayout;
    authorityRow->addWidget(edtAutoridade, 1);
    authorityRow->addWidget(btnAutoridade);

    auto* form = new QFormLayout;
    form->addRow("Servidor:", edtServidor);
    form->addRow("Porta:", edtPorta);
    form->addRow("Banco de dados:", edtBanco);
    form->addRow("Usuário:", edtUsuario);
    form->addRow("Senha:", edtSenha);
    form->addRow("Chave das senhas:", edtChave);
    form->addRow(QString(), chkTls);
    form->addRow("Autoridade certificadora:", authorityRow);

    auto* buttons = new QDialogButtonBox(this);
    btnConectar = buttons->addButton("Conectar", QDialogButtonBox::AcceptRole);
    btnConectar->setObjectName("btnConectar");
    btnConectar->setDefault(true);
    buttons->addButton("Cancelar", QDialogButtonBox::RejectRole)->setObjectName("btnCancelar");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(480);

    const auto followTls = [this](bool on) {
        edtAutoridade->setEnabled(on);
        btnAutoridade->setEnabled(on);
    };
    // The check box starts unchecked and toggled fires only on a change, so the certificate
    // controls are disabled here once.
    followTls(false);
    connect(chkTls, &QCheckBox::toggled, this, followTls);
    connect(btnAutoridade, &QPushButton::clicked, this, Command::guarded([this] {
                const QString file = QFileDialog::getOpenFileName(this, "Autoridade certificadora", QString(),
                                                                  "Certificados (*.pem *.crt);;Todos (*)");
                if (!file.isEmpty()) edtAutoridade->setText(file);
            }));
    connect(buttons, &QDialogButtonBox::accepted, this, Command::guarded([this] { btnConectarClick(); }));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DatabaseSettings DatabaseSetupDialog::typedSettings() const
{
    DatabaseSettings s;
    s.host = edtServidor->text().trimmed();
    s.port = edtPorta->value();
    s.name = edtBanco->text().trimmed();
    s.user = edtUsuario->text().trimmed();
    s.password = edtSenha->text();
    // With TLS off, tls and sslCa keep their defaults, and writeSettings stores an empty tls as
    // "none".
    if (chkTls->isChecked()) {
        s.tls = "required";
        s.sslCa = edtAutoridade->text().trimmed();
    }
    return s;
}

bool DatabaseSetupDialog::required(QLineEdit* edit, const QString& caption)
{
    if (!edit->text().trimmed().isEmpty()) return true;
    Messages::warn(QString("Informe %1.").arg(caption));
    edit->setFocus();
    return false;
}

void DatabaseSetupDialog::btnConectarClick()
{
    // The || chain stops at the first empty field, so one warning is shown and focus lands there.
    // The password may be left empty.
    if (!required(edtServidor, "o servidor") || !required(edtBanco, "o banco de dados") ||
        !required(edtUsuario, "o usuário") || !required(edtChave, "a chave das senhas"))
        return;
    // An empty certificate path is accepted; only a path that was typed must point to a readable
    // file.
    if (chkTls->isChecked() && !edtAutoridade->text().trimmed().isEmpty() &&
        !QFileInfo(edtAutoridade->text().trimmed()).isReadable()) {
        Messages::warn("O arquivo da autoridade certificadora não foi encontrado.");
        edtAutoridade->setFocus();
        return;
    }
    const DatabaseSettings s = typedSettings();
    QString faultCode;
    // The wait cursor is restored when the lambda leaves, normally or by exception. The native
    // code is saved before the error is rethrown, so run still sees the failure and returns false.
    const bool connected = Command::run([&] {
        struct WaitCursor {
            WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
            ~WaitCursor() { QApplication::restoreOverrideCursor(); }
        } wait;
        try {
            Connections::probe(s);
        } catch (const DbError& e) {
            faultCode = e.nativeCode();
            throw;
        }
    });
    if (!connected) {
        focusFieldAtFault(faultCode);
        return;
    }
    writeSettings(s);
    accept();
}

void DatabaseSetupDialog::focusFieldAtFault(const QString& nativeCode)
{
    // The codes are matched as text. Any code not listed, including an empty one, sends focus to
    // the server field.
    if (nativeCode == "1045") edtSenha->setFocus();
    else if (nativeCode == "1044" || nativeCode == "1049") edtBanco->setFocus();
    else if (nativeCode == "2026") (edtAutoridade->isEnabled() ? edtAutoridade : edtServidor)->setFocus();
    else edtServidor->setFocus();
}

void DatabaseSetupDialog::writeSettings(const DatabaseSettings& s)
{
    // The port is written as a number, and an empty tls as "none".
    Settings::createFile({{"database/host", s.host},
                          {"database/port", s.port},
                          {"database/name", s.name},
                          {"database/user", s.user},
                          {"database/password", s.password},
                          {"database/tls", s.tls.isEmpty() ? QString("none") : s.tls},
                          {"database/ssl_ca", s.sslCa},
                          {"login/password_key", edtChave->text()}});
}

bool FirstStart::ensureSettings()
{
    // An existing file is accepted without reading its contents; otherwise the result depends on
    // whether the dialog was accepted.
    if (QFileInfo::exists(Settings::path())) return true;
    return Windows::open<DatabaseSetupDialog>(nullptr) == QDialog::Accepted;
}
