/*
 * Lists every user by login and, when a row is activated, makes that user the ticket's responsible
 * and closes the dialog with accept.
 */
#include "tickets/responsibles.h"

#include "platform/command.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "tickets/ticketqueries.h"

#include <QVBoxLayout>

TfrmResponsaveis::TfrmResponsaveis(QWidget* owner, const QVariant& ticket) : TfrmModelo(owner), ticket_(ticket)
{
    setObjectName("frmResponsaveis");
    setWindowTitle("RESPONSAVEL");
    // The base form's top panel is hidden; the grid fills Panel2.
    Panel1()->hide();
    qryUsuarios = new SqlListModel({{"codusur", "CODIGO", {}, {}, 70},
                                    {"login", "USUARIO", {}, {}, 180},
                                    {"depto", "DEPARTAMENTO", {}, {}, 200}},
                                   this);
    qryUsuarios->setObjectName("qryUsuarios");
    DBGrid1 = new DataGrid(Panel2());
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setListModel(qryUsuarios);
    DBGrid1->setMinimumSize(500, 300);
    (new QVBoxLayout(Panel2()))->addWidget(DBGrid1);
    qryUsuarios->open(Conn::UniConnection1, TicketQueries::kAllUsers);
    connect(DBGrid1, &DataGrid::rowActivated, this, Command::guarded([this](int row) { pick(row); }));
    DBGrid1->setFocus();
}

void TfrmResponsaveis::pick(int row)
{
    const QVariant user = qryUsuarios->value(row, "codusur");
    // A row without a user code writes nothing and leaves the dialog open.
    if (!user.isValid()) return;
    // kTakeOver binds the new responsible first, then the ticket.
    qryEu(TicketQueries::kTakeOver, {user, ticket_});
    accept();
}
