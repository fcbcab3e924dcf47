/*
 * Builds the ticket dashboard: header counters, the open tickets list, a summary by type and the
 * current ticket's details. btnAtualizarClick loads every open ticket and btnMeusChamadosClick
 * only the user's own; each one reloads the summary, the list and the counters. Once started, the
 * timer repeats the user's-own reload. Changes of list or row refill the details. Opening, closing
 * and searching tickets go through callbacks that other windows set.
 */
#include "app/dashboard.h"

#include "app/dashboardqueries.h"
#include "platform/command.h"
#include "platform/format.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// 1,800,000 ms is 30 minutes between timed reloads.
constexpr int kRefreshMs = 1800000;

QLabel* boldLabel(const QString& text, QWidget* parent, int points = 10)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(points);
    l->setFont(f);
    return l;
}

}  // namespace

TicketDashboard::TicketDashboard(QWidget* parent) : QWidget(parent)
{
    auto* page = new QVBoxLayout(this);
    buildHeader(page);

    qryChamados_ = new SqlListModel({{"DtPrevisao", "PREVISAO", {}, {}, 90},
                                     {"DtChamado", "DATA", {}, {}, 90},
                                     {"HrChamado", "HORA", {}, {}, 70},
                                     {"cnpj", "CNPJ", {}, {}, 140},
                                     {"fantasia", "FANTASIA", {}, QColor(0xFF, 0xFF, 0x80), 220},
                                     {"cliente", "CLIENTE", {}, {}, 300}},
                                    this);
    qryChamados_->setObjectName("qryChamados");
    // Today's date is read each time a colour is asked for, not fixed when the list was opened.
    qryChamados_->setRowColour(
        [](const QSqlRecord& r) { return rowColour(r.value("DtPrevisao").toDate(), QDate::currentDate()); });
    qrySintetico_ = new SqlListModel({{"Descricao", "Descrição", {}, {}, 160}, {"qtde", "Qtde", {}, {}, 50}}, this);
    qrySintetico_->setObjectName("qrySintetico");

    DBGrid2 = new DataGrid(this);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setListModel(qryChamados_);
    DBGrid3 = new DataGrid(this);
    DBGrid3->setObjectName("DBGrid3");
    DBGrid3->setListModel(qrySintetico_);

    btnAtualizar_ = new QPushButton("MOSTRAR TODOS OS CHAMADOS", this);
    btnAtualizar_->setObjectName("btnAtualizar");
    btnMeusChamados = new QPushButton("MOSTRAR OS MEUS CHAMADOS", this);
    btnMeusChamados->setObjectName("btnMeusChamados");
    Label8 = boldLabel("00", this);
    Label8->setObjectName("Label8");

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(DBGrid2, 1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel("Total Chamados:", left));
    totals->addWidget(Label8);
    totals->addStretch();
    totals->addWidget(btnAtualizar_);
    totals->addWidget(btnMeusChamados);
    btnPesquisarChamados = new QPushButton("PESQUISAR CHAMADOS [F10]", this);
    btnPesquisarChamados->setObjectName("btnPesquisarChamados");
    totals->addWidget(btnPesquisarChamados);
    connect(btnPesquisarChamados, &QPushButton::clicked, this, Command::guarded([this] {
                if (searchTickets) searchTickets();
            }));
    leftLayout->addLayout(totals);
    leftLayout->addWidget(DBGrid3);
    // The summary grid's height is capped so that the tickets list keeps most of the column.
    DBGrid3->setMaximumHeight(150);

    auto* details = new QGroupBox("DETALHES", this);
    auto* detailLayout = new QVBoxLayout(details);
    edtTipo = readOnlyField("DBEditTipo", details, QColor(0xFF, 0xDD, 0xDD));
    memComplemento = new QPlainTextEdit(details);
    memComplemento->setObjectName("DBMemoComplemento");
    memComplemento->setReadOnly(true);
    paintBase(memComplemento, QColor(0xFF, 0xFF, 0x80));
    detailLayout->addWidget(edtTipo);
    detailLayout->addWidget(memComplemento, 1);
    for (int i = 0; i < 3; ++i) {
        edtTel[i] = readOnlyField(qPrintable(QString("DBEditTel%1").arg(i + 1)), details);
        detailLayout->addWidget(edtTel[i]);
    }

    auto* split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(details);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    page->addWidget(split, 1);

    auto* menu = new QMenu(DBGrid2);
    QAction* encerrar = menu->addAction("Encerramento de Chamado");
    encerrar->setObjectName("EncerramentodeChamado1");
    QAction* assumir = menu->addAction("ASSUMIR CHAMADO");
    assumir->setObjectName("ASSUMIRCHAMADO1");
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            Command::guarded([this, menu, encerrar](const QPoint& p) {
                // Enabled whenever the callback has been set, with no check for a current row.
                encerrar->setEnabled(bool(closeSelectedTicket));
                menu->popup(DBGrid2->viewport()->mapToGlobal(p));
            }));
    connect(encerrar, &QAction::triggered, this, Command::guarded([this] {
                if (closeSelectedTicket) closeSelectedTicket();
            }));
    connect(assumir, &QAction::triggered, this, Command::guarded([this] { ASSUMIRCHAMADO1Click(); }));

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kRefreshMs);
    connect(Timer1, &QTimer::timeout, this, Command::guarded([this] { Timer1Timer(); }));

    connect(btnAtualizar_, &QPushButton::clicked, this, Command::guarded([this] { btnAtualizarClick(); }));
    connect(btnMeusChamados, &QPushButton::clicked, this, Command::guarded([this] { btnMeusChamadosClick(); }));
    connect(DBGrid2, &DataGrid::rowActivated, this, Command::guarded([this] {
                // Does nothing without a callback or a current row. The session flag is set before
                // the call so that it is already in place when the callback runs.
                if (!openSelectedTicket || !selectedTicket().isValid()) return;
                Session::current().abrirChamadoSelecionado = "S";
                openSelectedTicket();
            }));
    // Label8 shows the total rows of the paged list, so it counts every matching ticket and not
    // only the rows loaded.
    const auto countRows = [this] { Label8->setText(Format::number(qryChamados_->totalRows(), "00")); };
    connect(qryChamados_, &QAbstractItemModel::modelReset, this, Command::guarded(countRows));
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            Command::guarded([this] { showDetails(); }));
    // After a reload the details are refilled from whatever row is current, even when the current
    // row number did not change and so no row-change signal fired.
    connect(qryChamados_, &QAbstractItemModel::modelReset, this, Command::guarded([this] { showDetails(); }));
}

void TicketDashboard::buildHeader(QVBoxLayout* page)
{
    auto* header = new QFrame(this);
    header->setObjectName("Panel4");
    header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* row = new QHBoxLayout(header);
    row->addWidget(boldLabel("CHAMADOS", header, 14));
    row->addSpacing(24);
    // Adds a caption and a value label starting at "00", and returns the value label so that
    // refreshCounters can rewrite it.
    const auto counter = [&](const QString& caption, const char* name) {
        row->addWidget(boldLabel(caption, header));
        QLabel* value = boldLabel("00", header);
        value->setObjectName(name);
        row->addWidget(value);
        row->addSpacing(16);
        return value;
    };
    lblAtraso = counter("CHAMADOS ATRASADOS..:", "lblAtraso");
    lblHoje = counter("CHAMADOS PARA HOJE..:", "lblHoje");
    lblAbertos = counter("CHAMADOS ABERTOS....:", "lblAbertos");
    row->addStretch();
    Label3 = boldLabel(" ", header, 12);
    Label3->setObjectName("Label3");
    row->addWidget(Label3);
    page->addWidget(header);
}

// With today as the reference, a forecast of tomorrow gives white, today gives yellow and
// yesterday gives red.
std::optional<QColor> TicketDashboard::rowColour(const QDate& forecast, const QDate& today)
{
    // A ticket without a forecast date cannot be late: it is shown like one still ahead.
    if (!forecast.isValid() || forecast > today) return QColor(Qt::white);
    if (forecast == today) return QColor(0xFF, 0xFF, 0x00);
    return QColor(0xFF, 0x00, 0x00);
}

void TicketDashboard::refreshCounters()
{
    const Session& session = Session::current();
    const bool master = session.isMaster();
    // The master's statement has no placeholder, so nothing is bound; anyone else binds his user
    // code once.
    const QVariantList user = master ? QVariantList{} : QVariantList{session.codUsuario};
    // The result is dereferenced without a check; a COUNT query without grouping gives one row
    // even when nothing matches.
    const QSqlRecord n = *Sql::firstRow(Conn::UniConnection1, DashboardQueries::counters(master), user);
    lblAbertos->setText(Format::number(n.value("qt").toDouble(), "00"));
    lblHoje->setText(Format::number(n.value("hoje").toDouble(), "00"));
    lblAtraso->setText(Format::number(n.value("atraso").toDouble(), "00"));
}

void TicketDashboard::startTimedReload()
{
    Timer1->start();
}

void TicketDashboard::btnAtualizarClick()
{
    // Restarting resets the interval, so a manual reload moves the next timed one a full 30
    // minutes away.
    if (Timer1->isActive()) Timer1->start();  // restarted, never started before the login
    qrySintetico_->open(Conn::UniConnection1, DashboardQueries::allSummary());
    openList(DashboardQueries::allRows(), {});
    refreshCounters();
}

void TicketDashboard::btnMeusChamadosClick()
{
    const QString user = Session::current().codUsuario;
    // The user is bound twice, once as responsible and once as technician.
    qrySintetico_->open(Conn::UniConnection1, DashboardQueries::mineSummary(), {user, user});
    openList(DashboardQueries::mineRows(), {user, user});
    refreshCounters();
}

void TicketDashboard::openList(const QString& rows, const QVariantList& values)
{
    // The order the user chose by a title click outlives the reload.
    const int column = qryChamados_->sortColumn();
    const Qt::SortOrder order = qryChamados_->sortOrder();
    // Read by pages in forecast order, with codchamado breaking ties.
    qryChamados_->open(Conn::UniConnection1, ListQuery{{{rows, values}}, {{"DtPrevisao"}}, {"codchamado"}});
    // With no column chosen by the user, the list keeps the query's order and the current row is
    // left alone. Otherwise it is sorted again and the first row is made current.
    if (column < 0) return;
    qryChamados_->sort(column, order);
    if (qryChamados_->rowCount() > 0) DBGrid2->setCurrentIndex(qryChamados_->index(0, 0));
}

void TicketDashboard::Timer1Timer()
{
    try {
        // The timed reload always shows the user's own tickets, even if all tickets were on
        // screen.
        btnMeusChamadosClick();
    } catch (...) {
        // A timed reload that fails leaves the previous list.
    }
}

void TicketDashboard::ASSUMIRCHAMADO1Click()
{
    const QVariant ticket = selectedTicket();
    if (!ticket.isValid()) return;
    // Makes the current user responsible for the ticket. The list is not reloaded here, so the
    // grid shows the previous values until the next reload.
    Sql::exec(Conn::UniConnection1, DashboardQueries::takeOver(), {Session::current().codUsuario, ticket});
}

QVariant TicketDashboard::selectedTicket() const
{
    const int row = DBGrid2->currentRowIndex();
    return row < 0 ? QVariant() : qryChamados_->value(row, "codchamado");
}

void TicketDashboard::showDetails()
{
    // The details come from the list's own columns: the type's Descricao, complemento and the
    // client's three phones.
    const QSqlRecord r = qryChamados_->row(DBGrid2->currentRowIndex());
    edtTipo->setText(r.value("Descricao").toString());
    memComplemento->setPlainText(r.value("complemento").toString());
    for (int i = 0; i < 3; ++i) edtTel[i]->setText(r.value(QString("tel%1").arg(i + 1)).toString());
}
