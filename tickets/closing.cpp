/*
 * Shows a ticket's subject as read-only text beside its solution text, both read from CadChamados
 * on the remote connection, and lets the user write the solution and close the ticket. Saving
 * checks the solution's length and asks for confirmation. It then runs TicketQueries::kClose with
 * the solution, the session login and user code, and the ticket, refreshes the dashboard and
 * accepts. Cancel and exit both reject without writing anything.
 */
#include "tickets/closing.h"

#include "platform/command.h"
#include "platform/messages.h"
#include "platform/session.h"
#include "platform/widgets.h"
#include "tickets/ticketlinks.h"
#include "tickets/ticketqueries.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Builds the two text areas with a pale yellow base and a minimum size of 560 by 120.
QPlainTextEdit* memo(const char* name, QWidget* parent)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    paintBase(m, QColor(0xFF, 0xFF, 0xC0));
    m->setMinimumSize(560, 120);
    return m;
}
}  // namespace

TfrmEncerramento::TfrmEncerramento(QWidget* owner, const QVariant& ticket) : TfrmModelo(owner), ticket_(ticket)
{
    setObjectName("frmEncerramento");
    setWindowTitle("ENCERRAMENTO DO CHAMADO");

    QPushButton* btnSair = addBarButton("Sair [ESC]", "btnSair");
    QPushButton* salvar = addBarButton("Salvar", "btnSalvar");
    QPushButton* cancelar = addBarButton("Cancelar", "btnCancelar");
    addBarStretch();
    setEscapeButton(btnSair);
    setEnterMovesFocus(false);  // the memos take line breaks

    auto* body = new QVBoxLayout(Panel2());
    memProblema = memo("memProblema", Panel2());
    memProblema->setReadOnly(true);
    memSolucao = memo("memSolucao", Panel2());
    body->addWidget(new QLabel("Problema", Panel2()));
    body->addWidget(memProblema);
    body->addWidget(new QLabel("Solução", Panel2()));
    body->addWidget(memSolucao);
    auto* resolved = new QCheckBox("Resolvido", Panel2());
    resolved->setObjectName("chkResolvido");
    body->addWidget(resolved);

    // If no row matches the ticket, both text areas stay empty and the user can still type a
    // solution.
    if (const auto row = Sql::firstRow(Conn::DbRemoto, "select Assunto, solucao from CadChamados where CodChamado = ?",
                                       {ticket_})) {
        memProblema->setPlainText(row->value("Assunto").toString());
        memSolucao->setPlainText(row->value("solucao").toString());
    }

    connect(salvar, &QPushButton::clicked, this, Command::guarded([this] { btnSalvarClick(); }));
    connect(cancelar, &QPushButton::clicked, this, Command::guarded([this] { btnCancelarClick(); }));
    connect(btnSair, &QPushButton::clicked, this, Command::guarded([this] { btnSairClick(); }));
    memSolucao->setFocus();
}

void TfrmEncerramento::btnSalvarClick()
{
    const QString solution = memSolucao->toPlainText();
    // The raw text is measured, spaces and line breaks included: "ok" (2 characters) is refused,
    // while a 10-character text passes.
    if (solution.size() < 10) {
        Messages::warn("Não foi possível encerrar esse chamado, por falta da DESCRIÇÃO DA SOLUÇÃO");
        return;
    }
    if (!Messages::ask("Deseja encerrar o chamado?")) return;
    const Session& session = Session::current();
    // The values are passed in the order of kClose's parameters: solution, login, user code,
    // ticket.
    Sql::exec(Conn::DbRemoto, TicketQueries::kClose, {solution, session.loginUsuario, session.codUsuario, ticket_});
    // The dashboard is refreshed before accept, so the caller sees the dialog as accepted only
    // after the refresh.
    TicketLinks::refreshDashboardQuietly();
    accept();
}

void TfrmEncerramento::btnCancelarClick()
{
    reject();
}

void TfrmEncerramento::btnSairClick()
{
    // Exit does the same as Cancel: the dialog is rejected and nothing is saved.
    reject();
}

