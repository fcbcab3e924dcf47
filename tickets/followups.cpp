/*
 * Adds two tabs to the given tab widget: a list of one ticket's follow-up notes with a note editor
 * and buttons, and a read-only page that shows one note. load remembers the ticket and reopens the
 * list through TicketQueries::kFollowUps. New appends a ChamadosItens row filled with the ticket,
 * the current date and time and the session user, and setWriting switches the buttons and the
 * editor between reading and writing. Saving posts the row and reloads the list, while cancelling
 * drops it. Activating a grid row copies that note onto the detail page and switches to it.
 */
#include "tickets/followups.h"

#include "platform/command.h"
#include "platform/dberror.h"
#include "platform/format.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "platform/recordbindings.h"
#include "platform/session.h"
#include "platform/widgets.h"
#include "tickets/ticketqueries.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

FollowUps::FollowUps(QTabWidget* pages) : QObject(pages), pages_(pages)
{
    listPage_ = new QWidget(pages);
    // The grid shows three columns, Data, Hora and Usuario, with widths 90, 70 and 120.
    qryListaDet = new SqlListModel({{"Data", "Data", {}, {}, 90}, {"Hora", "Hora", {}, {}, 70}, {"Usuario", "Usuario", {}, {}, 120}},
                                   listPage_);
    qryListaDet->setObjectName("qryListaDet");
    DBGrid1 = new DataGrid(listPage_);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setListModel(qryListaDet);
    memNota = new QPlainTextEdit(listPage_);
    memNota->setObjectName("memNota");
    paintBase(memNota, QColor(0xFF, 0xFF, 0xC0));
    btnNovoDet = iconButton("Novo", "btnNovoDet", QStyle::SP_FileIcon, listPage_);
    btnSalvarDet = iconButton("Salvar", "btnSalvarDet", QStyle::SP_DialogSaveButton, listPage_);
    btnCancelarDet = iconButton("Cancelar", "btnCancelarDet", QStyle::SP_DialogCancelButton, listPage_);
    auto* refresh = iconButton("Atualizar", "btnRefresh", QStyle::SP_BrowserReload, listPage_);
    auto* buttons = new QVBoxLayout;
    for (QToolButton* b : {btnNovoDet, btnSalvarDet, btnCancelarDet, refresh}) buttons->addWidget(b);
    buttons->addStretch();
    auto* listLayout = new QHBoxLayout(listPage_);
    listLayout->addWidget(DBGrid1, 2);
    listLayout->addWidget(memNota, 3);
    listLayout->addLayout(buttons);

    // Writes go to ChamadosItens on UniConnection1, keyed by CodItem. The list itself is read
    // through qryListaDet.
    tblDetallhes = new TableRecord(Conn::UniConnection1, "ChamadosItens", "CodItem",
                                   {"CodChamado", "Data", "Hora", "Dizeres", "CodUsuario", "Usuario"}, listPage_);
    tblDetallhes->setObjectName("tblDetallhes");
    // Text typed into memNota is bound to the Dizeres column of the row being written.
    tblDetallhes->bindings().memo(memNota, "Dizeres");

    detailPage_ = new QWidget(pages);
    auto* detail = new QFormLayout(detailPage_);
    edtData = readOnlyField("edtDataDet", detailPage_);
    edtHora = readOnlyField("edtHoraDet", detailPage_);
    edtUsuario = readOnlyField("edtUsuarioDet", detailPage_);
    memDetalhe = new QPlainTextEdit(detailPage_);
    memDetalhe->setObjectName("memDetalhe");
    memDetalhe->setReadOnly(true);
    detail->addRow("Data:", edtData);
    detail->addRow("Hora:", edtHora);
    detail->addRow("Usuário:", edtUsuario);
    detail->addRow(memDetalhe);

    pages->addTab(listPage_, "Listagem");
    pages->addTab(detailPage_, "Detalhes");

    connect(btnNovoDet, &QToolButton::clicked, this, Command::guarded([this] { btnNovoDetClick(); }));
    connect(btnSalvarDet, &QToolButton::clicked, this, Command::guarded([this] { btnSalvarDetClick(); }));
    connect(btnCancelarDet, &QToolButton::clicked, this, Command::guarded([this] { btnCancelarDetClick(); }));
    connect(refresh, &QToolButton::clicked, this, Command::guarded([this] { btnRefreshClick(); }));
    connect(DBGrid1, &DataGrid::rowActivated, this, Command::guarded([this](int row) { showNote(row); }));
    // Starts in reading mode: only New is enabled and the note editor is read-only.
    setWriting(false);
}

void FollowUps::setWriting(bool writing)
{
    btnNovoDet->setEnabled(!writing);
    btnSalvarDet->setEnabled(writing);
    btnCancelarDet->setEnabled(writing);
    memNota->setReadOnly(!writing);
}

void FollowUps::load(const QVariant& ticket)
{
    ticket_ = ticket;
    try {
        // A ticket that was never set is replaced by 0, so the query still gets a value. For
        // example, an unsaved ticket lists the notes stored under code 0.
        qryListaDet->open(Conn::UniConnection1, TicketQueries::kFollowUps, {ticket.isValid() ? ticket : QVariant(0)});
    } catch (const DbError&) {
        // The list stays as it was; the next reload shows the notes.
    }
}

void FollowUps::btnNovoDetClick()
{
    // Both an invalid and a null ticket are refused, since the new row needs a real CodChamado.
    if (!ticket_.isValid() || ticket_.isNull()) {
        Messages::warn("Esta opção só funciona quando o chamado está salvo");
        return;
    }
    const Session& session = Session::current();
    // The condition 1 = 0 opens the record with no rows, so append starts from an empty set and
    // fetches no existing notes.
    tblDetallhes->open("1 = 0");
    tblDetallhes->append({{"CodChamado", ticket_},
                          {"Data", QDate::currentDate()},
                          {"Hora", QTime::currentTime()},
                          {"CodUsuario", session.codUsuario},
                          {"Usuario", session.loginUsuario}});
    // The editor lives on the list page, so that page is brought forward before focusing it.
    pages_->setCurrentWidget(listPage_);
    setWriting(true);
    memNota->setFocus();
}

void FollowUps::btnSalvarDetClick()
{
    // Post, then close, then reload: the new note reaches the table before the list is queried
    // again, so it shows up in the grid.
    tblDetallhes->post();
    tblDetallhes->close();
    memNota->clear();
    setWriting(false);
    load(ticket_);
}

void FollowUps::btnCancelarDetClick()
{
    // Cancel drops the appended row. The list is not reloaded because nothing was written.
    tblDetallhes->cancel();
    tblDetallhes->close();
    memNota->clear();
    setWriting(false);
}

void FollowUps::btnRefreshClick()
{
    load(ticket_);
}

void FollowUps::showNote(int row)
{
    const QSqlRecord note = qryListaDet->row(row);
    // An empty record leaves the detail page and the current tab unchanged.
    if (note.isEmpty()) return;
    // Date and time go through Format::display, while the user and text are shown as plain
    // strings.
    edtData->setText(Format::display(note.value("Data")));
    edtHora->setText(Format::display(note.value("Hora")));
    edtUsuario->setText(note.value("Usuario").toString());
    memDetalhe->setPlainText(note.value("Dizeres").toString());
    pages_->setCurrentWidget(detailPage_);
}
