#include "app/commandwindow.h"

#include "platform/command.h"
#include "platform/dberror.h"
#include "platform/dbclient.h"
#include "platform/messages.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/windows.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr Conn kConn = Conn::UniConnection1;
const QString kTransactionLost =
    QStringLiteral("A conexão com o banco de dados caiu com uma transação aberta neste executor: o servidor "
                   "desfez tudo o que ela havia gravado e o comando não foi executado. Comece a transação de novo.");
}  // namespace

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
    // A transaction typed here lives on its link: once the link is gone, nothing more of it is run (on a new
    // link it would stand alone, outside the transaction the server dropped).
    if (typedTransactionLink_ != 0 && Connections::link(kConn) != typedTransactionLink_) {
        typedTransactionLink_ = 0;
        throw DbError(kTransactionLost);
    }
    // Running the typed text is this window's job; a refused statement leaves it in the memo for correction.
    try {
        Sql::execTyped(kConn, Memo1->toPlainText());
    } catch (const DbError& e) {
        if (typedTransactionLink_ != 0 && Connections::link(kConn) != typedTransactionLink_) {
            typedTransactionLink_ = 0;
            throw DbError(kTransactionLost + "\n\n" + e.message(), e.nativeCode());
        }
        throw;
    }
    typedTransactionLink_ =
        DbClient::inTransaction(Connections::open(kConn)) ? Connections::link(kConn) : 0;
    Messages::warn("Comando executado com sucesso");
}

void TfrmExceutor::btnCancelarClick()
{
    accept();
}

