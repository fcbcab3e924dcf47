/*
 * Builds the cash-flow window and drives its searches. The constructor lays out the period bar,
 * the statement grid with its three total labels, and the chart and calendar pages, then wires the
 * buttons to guarded commands. A search opens the paged statement at once and hands the period to
 * a CashFlowSums, whose answer later fills the chart and totals. asked_ holds the period in flight
 * and searched_ the one whose totals are in view, which printing uses.
 */
#include "finance/cashflowwindow.h"

#include "finance/cashflowcalendarpage.h"
#include "finance/cashflowchartpage.h"
#include "finance/cashflowreport.h"
#include "finance/cashflowsums.h"
#include "platform/command.h"
#include "platform/refusal.h"
#include "platform/grid.h"
#include "platform/format.h"
#include "platform/listmodel.h"
#include "platform/widgets.h"
#include "reports/documentpreview.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QColor kMaroon(128, 0, 0);

QFont bold(QFont f)
{
    f.setBold(true);
    return f;
}
}  // namespace

TfrmFluxoCaixaReal::TfrmFluxoCaixaReal(QWidget* owner) : TfrmModelo(owner)
{
    setObjectName("frmFluxoCaixaReal");
    setWindowTitle("Fluxo de Caixa");

    const QDate today = QDate::currentDate();
    auto* ooo = new QLabel("Digite o período a ser pesquisado", Panel1());
    ooo->setObjectName("ooo");
    // The period defaults to the current month, from its first day to its last as daysInMonth
    // gives it.
    d1_ = datePicker("d1", QDate(today.year(), today.month(), 1), Panel1());
    d2_ = datePicker("d2", QDate(today.year(), today.month(), today.daysInMonth()), Panel1());
    auto* to = new QLabel("a", Panel1());
    openOnly_ = new QCheckBox("SOMENTE TITULOS EM ABERTO", Panel1());
    openOnly_->setObjectName("CheckBox1");
    auto* bar = new QHBoxLayout(Panel1());
    for (QWidget* w : std::initializer_list<QWidget*>{ooo, d1_, to, d2_, openOnly_}) {
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // the texts keep their room
        bar->addWidget(w);
    }
    bar->addStretch();
    btnPesquisar_ = new QPushButton("Pesquisar [F5]", Panel1());
    btnPesquisar_->setObjectName("btnPesquisar");
    btnImprimir_ = new QPushButton("Imprimir [F3]", Panel1());
    btnImprimir_->setObjectName("btnImprimir");
    btnSair_ = new QPushButton("Sair [ESC]", Panel1());
    btnSair_->setObjectName("btnSair");
    for (QPushButton* b : {btnPesquisar_, btnImprimir_, btnSair_}) {
        // With auto-default off, no button becomes the default when focused, so Enter does not
        // press the one last focused.
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    setEscapeButton(btnSair_);

    pages_ = new QTabWidget(Panel2());
    pages_->setObjectName("PageControl1");
    // Room for the statement's five columns and the calendar's 42 panels.
    pages_->setMinimumSize(1060, 540);
    (new QVBoxLayout(Panel2()))->addWidget(pages_);

    // Page 1: the statement and its totals.
    auto* statementPage = new QWidget(pages_);
    statementPage->setObjectName("TabSheet1");
    // Column widths are counted in the font's digit advance, so they follow the font size: the
    // date gets 14 digits.
    const int digit = fontMetrics().horizontalAdvance('0');
    qryFluxo_ = new SqlListModel(
        {{.field = "dtmovimento", .title = "Data", .width = digit * 14, .align = Qt::AlignHCenter},
         {.field = "lancamento", .title = "Lançamento", .width = digit * 14},
         {.field = "historico", .title = "Histórico", .width = digit * 50},
         {.field = "valor", .title = "Valor", .mask = "##,##0.00", .width = digit * 16, .align = Qt::AlignRight},
         {.field = "tipo", .title = "Tipo", .width = digit * 8, .align = Qt::AlignHCenter}},
        this);
    qryFluxo_->setObjectName("qryFluxo");
    // Negative values, which are the payables, show in red; the others keep the grid's colour.
    qryFluxo_->setTextColour([](const QSqlRecord& r) -> std::optional<QColor> {
        if (r.value("valor").toDouble() < 0) return QColor(Qt::red);
        return std::nullopt;
    });
    grid_ = new DataGrid(statementPage);
    grid_->setObjectName("DBGrid1");
    grid_->setListModel(qryFluxo_);
    // The history takes what the other columns leave.
    grid_->horizontalHeader()->setStretchLastSection(false);
    // Section 2 is the history column.
    grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    auto* totals = new QHBoxLayout;
    // The stretch pushes the three totals to the right edge, in the order result, expenses,
    // receipts.
    totals->addStretch();
    resultado_ = total("Resultado:", "lblResultado", totals);
    despesas_ = total("Despesas:", "lblDespesas", totals);
    receitas_ = total("Receitas:", "lblReceitas", totals);
    auto* statementLayout = new QVBoxLayout(statementPage);
    statementLayout->addWidget(grid_, 1);
    statementLayout->addLayout(totals);
    pages_->addTab(statementPage, "Descrição das Movimentações Financeiras");

    chart_ = new CashFlowChartPage(pages_);
    chart_->setObjectName("TabSheet2");
    pages_->addTab(chart_, "Gráfico");
    calendar_ = new CashFlowCalendarPage(pages_);
    calendar_->setObjectName("TabSheet3");
    pages_->addTab(calendar_, "Calendário");

    connect(btnPesquisar_, &QPushButton::clicked, this, Command::guarded([this] { btnPesquisarClick(); }));
    // Ticking or unticking the box searches again at once.
    connect(openOnly_, &QCheckBox::clicked, this, Command::guarded([this] { btnPesquisarClick(); }));
    connect(btnImprimir_, &QPushButton::clicked, this, Command::guarded([this] { btnImprimirClick(); }));
    connect(btnSair_, &QPushButton::clicked, this, Command::guarded([this] { reject(); }));
    connect(chart_, &CashFlowChartPage::seriesWanted, this,
            Command::guarded([this](CashFlowQueries::Series which) { showSeries(which); }));

    sums_ = new CashFlowSums(Conn::UniConnection1, this);
    sums_->onSums = [this](const CashFlowSummary& sums) { showSums(sums); };
    // Failed sums close the statement, so none of the new search stays in view beside totals that
    // never came.
    sums_->onFailure = [this] { qryFluxo_->close(); };
    // A print waits for the totals it shows.
    connect(sums_, &CashFlowSums::busyChanged, btnImprimir_, [this](bool busy) { btnImprimir_->setEnabled(!busy); });

    pages_->setCurrentIndex(0);
    // Opening searches the current month.
    Command::run([this] { btnPesquisarClick(); });
}

// Adds a bold caption and a bold maroon value label to the strip and returns the value label; its
// minimum width fits "-999.999.999,99" plus 8 pixels, so longer values do not shift the strip.
QLabel* TfrmFluxoCaixaReal::total(const char* caption, const char* name, QLayout* strip)
{
    auto* title = new QLabel(caption, this);
    title->setFont(bold(title->font()));
    auto* value = new QLabel("0,00", this);
    value->setObjectName(name);
    value->setFont(bold(value->font()));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance("-999.999.999,99") + 8);
    QPalette p = value->palette();
    p.setColor(QPalette::WindowText, kMaroon);
    value->setPalette(p);
    strip->addWidget(title);
    strip->addWidget(value);
    return value;
}

CashFlowPeriod TfrmFluxoCaixaReal::period() const
{
    return {d1_->date(), d2_->date(), openOnly_->isChecked()};
}

void TfrmFluxoCaixaReal::btnPesquisarClick()
{
    const CashFlowPeriod p = period();
    // The refusal is given d1_; equal dates pass as a one-day period.
    if (p.first > p.last) throw Refusal("A data inicial do período é posterior à data final.", d1_);
    // The first page comes at once; the totals and the series follow from statements of their own. A failed
    // page leaves the last search in view; failed sums leave none of the new one half shown.
    qryFluxo_->open(Conn::UniConnection1, CashFlowQueries::list(p));
    // The totals and the chart are blanked before the sums are asked, so an earlier search's
    // values never sit beside the new list.
    for (QLabel* total : {resultado_, despesas_, receitas_}) total->clear();
    chart_->clear(p.first, p.last);
    // A new search shows both series again, whatever button was pressed last.
    shownSeries_ = CashFlowQueries::Series::Both;
    asked_ = p;
    sums_->ask(p);
}

void TfrmFluxoCaixaReal::showSums(const CashFlowSummary& sums)
{
    // Drawn over asked_ in the current series choice, so a chart button pressed while the sums
    // were on their way keeps only its side.
    chart_->display(sums.series, asked_.first, asked_.last, shownSeries_);
    resultado_->setText(sums.totals.resultText());
    despesas_->setText(sums.totals.expensesText());
    receitas_->setText(sums.totals.receiptsText());
    searched_ = asked_;
}

void TfrmFluxoCaixaReal::showSeries(CashFlowQueries::Series which)
{
    // The period is read from the fields as they stand now, which may differ from the last search
    // if they were edited since; the series are read synchronously on UniConnection1.
    const CashFlowPeriod p = period();
    shownSeries_ = which;
    chart_->display(CashFlowQueries::series(Conn::UniConnection1, p, which), p.first, p.last, which);
}

void TfrmFluxoCaixaReal::btnImprimirClick()
{
    // The totals print as their labels show them, and the dates are those of searched_, the search
    // the totals belong to.
    DocumentPreview::present(CashFlowReport::compose(
        qryFluxo_->everyRow(),
        {.despesas = despesas_->text(),
         .receitas = receitas_->text(),
         .resultado = resultado_->text(),
         .dt1 = Format::date(searched_.first),
         .dt2 = Format::date(searched_.last)},
        QDateTime::currentDateTime()));
}

bool TfrmFluxoCaixaReal::FormKeyDown(QKeyEvent* event)
{
    // F3 prints here (instead of the calculator); F5 searches.
    const auto press = [](QPushButton* b) {
        // A disabled button does nothing, so F3 does not print while the sums are busy; the key
        // still counts as handled.
        if (b->isEnabled()) b->click();
        return true;
    };
    switch (event->key()) {
        case Qt::Key_F5: return press(btnPesquisar_);
        case Qt::Key_F3: return press(btnImprimir_);
        default: return TfrmModelo::FormKeyDown(event);
    }
}
