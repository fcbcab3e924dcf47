#include "app/commandwindow.h"

#include "platform/command.h"
#include "platform/messages.h"
#include "platform/session.h"
#include "platform/windows.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmExceutor::TfrmExceutor(QWidget* owner) : TfrmModelo(owner)
{
    setObjectName("frmExceutor");
    setWindowTitle("EXECUTOR DE COMANDO");
    QPushButton* run = addBarButton("EXECUTAR", "btnSalvar");
    QPushButton* leave = addBarButton("Sair", "btnCancelar");
    addBarStretch();
    setEnterMovesFocus(false);  // the statement takes line breaks

    Memo1 = new QPlainTextEdit(Panel2());
    Memo1->setObjectName("Memo1");
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setMinimumSize(760, 420);
    (new QVBoxLayout(Panel2()))->addWidget(Memo1);

    connect(run, &QPushButton::clicked, this, Command::guarded([this] { btnSalvarClick(); }));
    connect(leave, &QPushButton::clicked, this, Command::guarded([this] { btnCancelarClick(); }));
}

void TfrmExceutor::openFor(QWidget* owner)
{
    if (!Session::current().isMaster()) {
        Messages::noAccess();
        return;
    }
    Windows::open<TfrmExceutor>(owner);
}

void TfrmExceutor::btnSalvarClick()
{
    // Running the typed text is this window's job; a refused statement leaves it in the memo for correction.
    Sql::execTyped(Conn::UniConnection1, Memo1->toPlainText());
    Messages::warn("Comando executado com sucesso");
}

void TfrmExceutor::btnCancelarClick()
{
    accept();
}

