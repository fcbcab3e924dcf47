/*
 * Shows one supplier's payable figures in six labels above two tabs, open and paid, each tab a
 * grid over its own PayableListModel. load queries the figures, keeps them with the code and name,
 * and fills the labels and models through show; clear resets all of these to empty. load enables
 * the print and history buttons and clear disables them. Printing reuses the figures kept from the
 * last load rather than querying again.
 */
#include "registers/suppliers/payablespage.h"

#include "history/historywindow.h"
#include "parties/creditsummary.h"
#include "platform/command.h"
#include "platform/format.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/money.h"
#include "platform/refusal.h"
#include "registers/suppliers/payablelistmodel.h"
#include "registers/suppliers/supplierreport.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
DataGrid* payableGrid(const char* name, PayableListModel* model, QWidget* parent)
{
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    return grid;
}
}  // namespace

SupplierPayablesPage::SupplierPayablesPage(QWidget* parent) : QWidget(parent)
{
    // Two groups of captions and figures, each caption in a column of its own and each figure right-aligned
    // in one beside it; the groups spread over the page.
    auto* figures = new QGridLayout;
    // Captions sit in columns 0 and 3 with their figures in 1 and 4, and column 2 is the gap
    // between the two groups. The order of this table becomes the order of figureLabels_, which
    // show depends on.
    const struct {
        const char* caption;
        const char* name;
        int row, column;
    } places[] = {
        {"Total em Compras:", "lblTotalCompras", 0, 0},  {"Total em Aberto:", "lblTotalAberto", 1, 0},
        {"Total Quitado:", "lblTotalQuitado", 2, 0},     {"Total em Atraso:", "lblTotalAtraso", 0, 3},
        {"Máximo Atraso:", "lblMaximoAtraso", 1, 3},     {"Qt. Títulos Atrasados:", "lblQtAtrasados", 2, 3},
    };
    for (const auto& p : places) {
        figures->addWidget(new QLabel(p.caption, this), p.row, p.column);
        auto* value = new QLabel(this);
        value->setObjectName(p.name);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Wide enough for a value up to the hundreds of millions, so the figures keep their width
        // as they change.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance("999.999.999,99"));
        figures->addWidget(value, p.row, p.column + 1);
        figureLabels_ << value;
    }
    figures->setHorizontalSpacing(12);
    // Extra width is shared one part to the gap column and two parts to column 5, past the second
    // group, which pushes the groups apart.
    figures->setColumnMinimumWidth(2, 48);
    figures->setColumnStretch(2, 1);
    figures->setColumnStretch(5, 2);

    openModel_ = new PayableListModel(PayableListModel::Kind::Open, this);
    paidModel_ = new PayableListModel(PayableListModel::Kind::Paid, this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PageControl2");
    // Tab 0 is the open list and tab 1 the paid list. btnHistoricoClick relies on this order to
    // pick the model.
    tabs_->addTab(payableGrid("DBGrid2", openModel_, tabs_), "Em Aberto");
    tabs_->addTab(payableGrid("DBGrid3", paidModel_, tabs_), "Quitado");

    btnImprimir_ = new QPushButton("Imprimir Análise de Crédito", this);
    btnImprimir_->setObjectName("btnImprimir");
    btnImprimir_->setAutoDefault(false);
    btnImprimir_->setEnabled(false);
    btnHistorico_ = new QPushButton("Histórico da Parcela", this);
    btnHistorico_->setObjectName("btnHistoricoParcela");
    btnHistorico_->setAutoDefault(false);
    btnHistorico_->setEnabled(false);
    auto* printRow = new QHBoxLayout;
    printRow->addStretch();
    printRow->addWidget(btnHistorico_);
    printRow->addWidget(btnImprimir_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addWidget(tabs_, 1);
    layout->addLayout(printRow);
    connect(btnImprimir_, &QPushButton::clicked, this, Command::guarded([this] { btnImprimirClick(); }));
    connect(btnHistorico_, &QPushButton::clicked, this, Command::guarded([this] { btnHistoricoClick(); }));
}

// Uses the grid on the current tab. When that grid has no current row, the click is refused with a
// message.
void SupplierPayablesPage::btnHistoricoClick()
{
    auto* grid = static_cast<DataGrid*>(tabs_->currentWidget());
    const int row = grid->currentRowIndex();
    if (row < 0) throw Refusal("Escolha uma parcela na lista.");
    PayableListModel* model = tabs_->currentIndex() == 0 ? openModel_ : paidModel_;
    TfrmHistorico::open(this, "contaspagar", model->payable(row).coddebito);
}

void SupplierPayablesPage::showOpen()
{
    tabs_->setCurrentIndex(0);
}

void SupplierPayablesPage::load(qint64 codfornec, const QString& name)
{
    figures_ = PayableQueries::load(codfornec);
    codfornec_ = codfornec;
    name_ = name;
    show(figures_);
    btnImprimir_->setEnabled(true);
    btnHistorico_->setEnabled(true);
}

void SupplierPayablesPage::clear()
{
    codfornec_ = 0;
    name_.clear();
    figures_ = {};
    show(figures_);
    btnImprimir_->setEnabled(false);
    btnHistorico_->setEnabled(false);
}

void SupplierPayablesPage::show(const PayableFigures& f)
{
    // A supplier without payables has no totals to show.
    const bool any = f.count > 0;
    // The six texts follow the order of places, so texts[i] goes to the label created from
    // places[i]. A supplier without payables gets empty labels.
    const QStringList texts{Money::shown(f.purchases),         Money::shown(f.openTotal),
                            Money::shown(f.paidTotal),         Money::shown(f.overdueTotal),
                            Format::number(f.maxDelay, "00"),  Format::number(f.overdueCount, "00")};
    for (int i = 0; i < figureLabels_.size(); ++i) figureLabels_[i]->setText(any ? texts[i] : QString());
    // The models are always refilled, and they come out empty after clear.
    openModel_->setPayables(f.open);
    paidModel_->setPayables(f.paid);
}

// The answer to the question chooses between open payables only and all of them. The report is
// composed from the figures of the last load and headed by "code - name" and the current time; for
// example, code 15 and name ABC give "15 - ABC".
void SupplierPayablesPage::btnImprimirClick()
{
    // Nothing to analyse before a supplier is chosen.
    if (codfornec_ == 0) return;
    const bool openOnly = Messages::ask(CreditSummaryPrint::kOpenOnlyQuestion);
    TextReport report(SupplierReport::settings());
    SupplierReport::compose(report, figures_, openOnly,
                            {QString("%1 - %2").arg(codfornec_).arg(name_), QDateTime::currentDateTime()});
    report.close();
}
