/*
 * A read-only dialog that lists the recorded changes of one table row. The constructor builds the
 * button bar, a bold heading naming the row and a grid over a list model, then loads the model
 * with the history statement. open checks the right to read before any window exists. print
 * composes the report from the rows the model holds. exportList hands the same statement and
 * values to the export, or the model itself once the grid has been sorted.
 */
#include "history/historywindow.h"

#include "history/historyquery.h"
#include "history/historyreport.h"
#include "platform/command.h"
#include "platform/grid.h"
#include "platform/listexport.h"
#include "platform/listmodel.h"
#include "platform/refusal.h"
#include "platform/windows.h"
#include "reports/documentpreview.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The grid and the export both read on this connection, so they see the same history.
constexpr Conn kConn = Conn::MySqlDatabase1;

// exportList builds its sheet columns from this same list, so a column added here appears in both
// the grid and the sheet.
const QList<ListColumn> kColumns{
    {"DataHora", "Data/Hora"}, {"Operacao", "Operação"}, {"Usuario", "Usuário"}, {"Estacao", "Estação"},
    {"Conta", "Conta"},        {"Coluna", "Campo"},      {"Anterior", "Valor anterior"}, {"Novo", "Valor novo"},
};
}  // namespace

TfrmHistorico::TfrmHistorico(QWidget* owner, const QString& table, const QVariant& key)
    : TfrmModelo(owner), table_(table), key_(key), subject_(HistoryQuery::subject(table, key))
{
    setObjectName("frmHistorico");
    setWindowTitle("Histórico de Alterações");
    QPushButton* print = addBarButton("Imprimir", "btnImprimir");
    QPushButton* exportButton = addBarButton("Exportar", "btnExportar");
    exportButton->setToolTip("Exportar o histórico para Excel");
    QPushButton* exit = addBarButton("Sair [ESC]", "btnSair");
    addBarStretch();
    setEscapeButton(exit);
    connect(print, &QPushButton::clicked, this, Command::guarded([this] { this->print(); }));
    connect(exportButton, &QPushButton::clicked, this, Command::guarded([this] { exportList(); }));
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    heading_ = new QLabel(subject_, Panel2());
    heading_->setObjectName("lblRegistro");
    // Plain text, so a key holding markup characters is shown as it is and not rendered.
    heading_->setTextFormat(Qt::PlainText);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    grid_ = new DataGrid(Panel2());
    grid_->setObjectName("grdHistorico");
    rows_ = new SqlListModel(kColumns, this);
    grid_->setListModel(rows_);
    auto* layout = new QVBoxLayout(Panel2());
    layout->addWidget(heading_);
    layout->addWidget(grid_);
    grid_->setMinimumSize(1180, 520);

    Command::run([this] { rows_->open(kConn, HistoryQuery::statement(), HistoryQuery::values(table_, key_)); });
}

void TfrmHistorico::open(QWidget* owner, const QString& table, const QVariant& key)
{
    // Refusing before Windows::open means a user who is not the master never gets a window for the
    // users' history.
    if (!HistoryQuery::mayRead(table)) throw Refusal("Somente o usuário master pode ver o histórico dos usuários.");
    Windows::open<TfrmHistorico>(owner, table, key);
}

void TfrmHistorico::print()
{
    DocumentPreview::present(HistoryReport::compose(subject_, rows_->everyRow()));
}

QString TfrmHistorico::exportList()
{
    QList<ExportColumn> columns;
    for (const ListColumn& c : kColumns)
        columns << ExportColumn{c.field, c.title, c.field == "Anterior" || c.field == "Novo" ? 40.0 : 18.0};
    // Without a sort, the export runs the statement again with the same three values.
    ExportList list{"Histórico", columns, kConn, HistoryQuery::statement(), HistoryQuery::values(table_, key_)};
    list.titleLine = "Histórico de Alterações - " + subject_;
    // Sorted by a title click: the sheet holds the grid's order.
    if (rows_->sortColumn() >= 0) list.rows = rows_;
    return ListExport::open(list);
}
