/*
 * Builds the credit-analysis page and fills it from CreditQueries. load takes a client code, reads
 * the figures and both installment lists in the picked view, shows them, and works out the limit
 * balance from the limit source. clear returns the page to its empty state and disables the two
 * buttons that load enables. Double-clicks on the lists become signals carrying the installment's
 * order number, and the history button opens the chosen receivable's change history. The client
 * code, subject, figures and balance are kept between calls for the print, which may read the
 * figures again in other views.
 */
#include "clients/creditpage.h"

#include "clients/creditreport.h"
#include "clients/installmentlistmodel.h"
#include "history/historywindow.h"
#include "platform/command.h"
#include "platform/format.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/money.h"
#include "platform/refusal.h"
#include "platform/valuelabel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Shown as the tooltip of both installment grids.
const QString kGridHint = "Dê um duplo clique sobre a parcela e verifique o pedido de venda";
using F = InstallmentListModel::Field;

DataGrid* installmentGrid(const char* name, InstallmentListModel* model, QWidget* parent)
{
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setToolTip(kGridHint);
    return grid;
}
}  // namespace

ClientCreditPage::ClientCreditPage(QWidget* parent) : QWidget(parent)
{
    // The client line is set in bold above the figures.
    lblCliente_ = new ValueLabel(this, 70);
    lblCliente_->setObjectName("lblClienteAnalise");
    QFont bold = lblCliente_->font();
    bold.setBold(true);
    lblCliente_->setFont(bold);
    auto* figures = new QGridLayout;
    // Figures sit in three rows of caption and value pairs, starting at columns 0, 2 and 4. Each
    // value goes one column to the right of its caption.
    lblTotalCompras_ = figure(figures, 0, 0, "Total em Compras:", "lblTotalCompras");
    lblTotalAberto_ = figure(figures, 1, 0, "Total em Aberto...:", "lblTotalAberto");
    lblTotalQuitado_ = figure(figures, 2, 0, "Total Quitado.....:", "lblTotalQuitado");
    lblTotalAtraso_ = figure(figures, 0, 2, "Total em Atraso:", "lblTotalAtraso");
    lblQtAtrasados_ = figure(figures, 1, 2, "Qt. Títulos Atrasados:", "lblQtAtrasados");
    lblMaximoAtraso_ = figure(figures, 2, 2, "Máximo Atraso..........:", "lblMaximoAtraso");
    lblLimiteUtilizado_ = figure(figures, 0, 4, "Limite de Crédito Utilizado:", "lblLimiteUtilizado");
    lblSaldo_ = figure(figures, 1, 4, "Saldo Limite de Crédito:", "lblSaldo");

    openModel_ = new InstallmentListModel({{F::Numped, "Pedido"}, {F::Moeda, "Moeda"},
                                           {F::Dtfaturamento, "Faturamento"}, {F::Dtvencimento, "Vencimento"},
                                           {F::Dias, "Atraso"}, {F::Vlliq, "Valor"}},
                                          this);
    // The settled list shows the Dtfaturamento field under "Quitação". For settled rows, the
    // installment statement puts the settlement date into that column.
    settledModel_ = new InstallmentListModel({{F::Numped, "Pedido"}, {F::Moeda, "Moeda"},
                                              {F::Dtvencimento, "Vencimento"}, {F::Dtfaturamento, "Quitação"},
                                              {F::Dias, "Atraso"}, {F::Vlliq, "Valor"}},
                                             this);
    tabs_ = new QTabWidget(this);
    DBGrid3_ = installmentGrid("DBGrid3", openModel_, tabs_);
    DBGrid2_ = installmentGrid("DBGrid2", settledModel_, tabs_);
    // Both grids are set to activate without rows. An index outside the list is then met by
    // orderOf's range check, which warns instead of emitting.
    DBGrid2_->setActivatesWithoutRows(true);
    DBGrid3_->setActivatesWithoutRows(true);
    tabs_->addTab(DBGrid3_, "Contas Receber em Aberto");
    tabs_->addTab(DBGrid2_, "Contas Receber Quitadas");

    CheckBox1_ = new QCheckBox("Não Colocar o Cheque Pré-datado", this);
    CheckBox1_->setObjectName("CheckBox1");
    btnImprimir_ = new QPushButton("Imprimir Análise de Crédito", this);
    btnImprimir_->setObjectName("btnImprimir");
    // Print and history stay disabled until load has picked a client.
    btnImprimir_->setEnabled(false);

    btnHistorico_ = new QPushButton("Histórico da Parcela", this);
    btnHistorico_->setObjectName("btnHistoricoParcela");
    btnHistorico_->setEnabled(false);
    auto* printRow = new QHBoxLayout;
    printRow->addWidget(CheckBox1_);
    printRow->addStretch();
    printRow->addWidget(btnHistorico_);
    printRow->addWidget(btnImprimir_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblCliente_);
    layout->addLayout(figures);
    layout->addWidget(tabs_, 1);
    layout->addLayout(printRow);

    // The handlers are wrapped by Command::guarded, since they can throw Refusal.
    connect(DBGrid2_, &DataGrid::rowActivated, this, Command::guarded([this](int row) { DBGrid2DblClick(row); }));
    connect(DBGrid3_, &DataGrid::rowActivated, this, Command::guarded([this](int row) { DBGrid3DblClick(row); }));
    connect(btnImprimir_, &QPushButton::clicked, this, Command::guarded([this] { btnImprimirClick(); }));
    connect(btnHistorico_, &QPushButton::clicked, this, Command::guarded([this] { btnHistoricoClick(); }));
}

QLabel* ClientCreditPage::figure(QGridLayout* grid, int row, int column, const QString& caption, const char* name)
{
    grid->addWidget(new QLabel(caption, this), row, column);
    auto* value = new QLabel(this);
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The value column is kept wide enough for an amount such as "999.999.999,99", so it does not
    // shrink as figures change.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance("999.999.999,99"));
    grid->addWidget(value, row, column + 1);
    return value;
}

void ClientCreditPage::setLimitSource(std::function<qint64()> limit)
{
    limit_ = std::move(limit);
}

void ClientCreditPage::load(qint64 codcli, const QString& subject)
{
    // With no subject given, the code names the client. For example, codcli 42 gives "Cliente:
    // 42".
    subject_ = subject.isEmpty() ? QString("Cliente: %1").arg(codcli) : subject;
    lblCliente_->setText(subject_);
    figures_ = CreditQueries::load(codcli, CreditView::Picked);
    // The code is stored only after the figures have loaded, so a failing query leaves the
    // previous code in place.
    codcli_ = codcli;
    showFigures(figures_);
    const qint64 limit = limit_ ? limit_() : 0;
    // A positive limit gives limit minus the open total. For example, 500000 minus 120000 open
    // gives 380000; the result goes negative when the open total passes the limit. A limit of 0,
    // or no source, shows a balance of 0.
    balance_ = limit > 0 ? limit - figures_.openTotal : 0;
    lblSaldo_->setText(Money::shown(balance_));
    btnImprimir_->setEnabled(true);
    btnHistorico_->setEnabled(true);
}

void ClientCreditPage::clear()
{
    codcli_ = 0;
    balance_ = 0;
    subject_.clear();
    lblCliente_->clear();
    figures_ = {};
    // Empty figures empty both lists. The labels are blanked afterwards, since showFigures would
    // have written zeros into them.
    showFigures(figures_);
    for (QLabel* l : {lblTotalCompras_, lblTotalAberto_, lblLimiteUtilizado_, lblTotalAtraso_, lblQtAtrasados_,
                      lblTotalQuitado_, lblMaximoAtraso_, lblSaldo_})
        l->clear();
    btnImprimir_->setEnabled(false);
    btnHistorico_->setEnabled(false);
}

void ClientCreditPage::showFigures(const CreditFigures& f)
{
    lblTotalCompras_->setText(Money::shown(f.purchases));
    lblTotalAberto_->setText(Money::shown(f.openTotal));
    // The credit limit used is the open total itself. The balance label is written only by load.
    lblLimiteUtilizado_->setText(Money::shown(f.openTotal));
    lblTotalAtraso_->setText(Money::shown(f.overdueTotal));
    lblQtAtrasados_->setText(QString::number(f.overdueCount));
    lblTotalQuitado_->setText(Money::shown(f.settledTotal));
    lblMaximoAtraso_->setText(Format::number(f.maxDelay, "##,## dias"));
    openModel_->setInstallments(f.open);
    settledModel_->setInstallments(f.settled);
}

std::optional<qint64> ClientCreditPage::orderOf(const InstallmentListModel* model, int row)
{
    const auto& installments = model->installments();
    // Covers a negative index as well as a row past the end of the list.
    if (row < 0 || row >= installments.size()) {
        Messages::warn("Não há item selecionado");
        return std::nullopt;
    }
    // A stand-alone entry has no order to open, so the user is told and nothing is emitted.
    if (installments.at(row).avulso) {
        Messages::warn("Este lançamento é avulso, não está vinculado a um pedido.");
        return std::nullopt;
    }
    return installments.at(row).numped;
}

void ClientCreditPage::DBGrid2DblClick(int row)
{
    if (const auto numped = orderOf(settledModel_, row)) emit orderRequested(*numped);
}

void ClientCreditPage::DBGrid3DblClick(int row)
{
    if (const auto numped = orderOf(openModel_, row)) emit openOrderRequested(*numped);
}

void ClientCreditPage::btnHistoricoClick()
{
    // Uses the grid on the current tab, and the model behind it, for the chosen row.
    const bool open = tabs_->currentWidget() == DBGrid3_;
    const int row = (open ? DBGrid3_ : DBGrid2_)->currentRowIndex();
    const auto& installments = (open ? openModel_ : settledModel_)->installments();
    // Thrown as a Refusal rather than a warning, so the history window opens only for a real
    // receivable code.
    if (row < 0 || row >= installments.size()) throw Refusal("Escolha uma parcela na lista.");
    TfrmHistorico::open(this, "contasreceber", installments.at(row).codrec);
}

void ClientCreditPage::btnImprimirClick()
{
    // Without a picked client there is nothing to print.
    if (codcli_ == 0) return;
    // Post-dated cheques left out: the print reads the receivables again without them, and the page keeps the
    // settled list by means of payment of origin and the delay over settled installments until the next pick.
    const bool chequesOut = CheckBox1_->isChecked();
    if (chequesOut) {
        figures_ = CreditQueries::load(codcli_, CreditView::PostDatedLeftOut);
        showFigures(figures_);
    }
    // Asked each time, so the user chooses whether the print lists only open installments.
    const bool openOnly = Messages::ask(CreditSummaryPrint::kOpenOnlyQuestion);
    ReportSettings settings = CreditReport::settings();
    settings.subject = subject_;
    TextReport report(settings);
    // The limit is read again from the source. The balance is the one worked out at load, from the
    // picked view's open total.
    CreditReport::compose(report, figures_, {limit_ ? limit_() : 0, balance_}, openOnly);
    // The report is closed before any reload, so it is composed from the figures read for it.
    report.close();
    if (chequesOut) {
        figures_ = CreditQueries::load(codcli_, CreditView::AfterPostDatedPrint);
        showFigures(figures_);
    }
}
