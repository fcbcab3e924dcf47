/*
 * A dialog with two tabs: a filtered grid of installments to settle or reopen, and a statement
 * page. Searching builds a SettlementFilter from the fields and fills the model from
 * Settlements::find. rows_ holds the same rows in the same order, so a model row number indexes
 * rows_. Ticking a row fills in its paid and means cells, settling turns ticked rows into
 * Payments, and reopening acts on the current row. filling_ keeps the itemChanged handler quiet
 * during the window's own edits. settledShown_ records which situation was last listed and decides
 * which buttons are enabled.
 */
#include "finance/settlementwindow.h"

#include "finance/statementpage.h"
#include "platform/command.h"
#include "platform/grid.h"
#include "platform/format.h"
#include "platform/lookupcombo.h"
#include "platform/messages.h"
#include "platform/money.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The single connection used for every query of this window.
constexpr Conn kConn = Conn::UniConnection1;

// A fixed horizontal size keeps captions from growing when the row widens.
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

// Dots are removed before parsing, so "1.234,56" reaches Money::fromTyped as "1234,56".
std::optional<qint64> typedAmount(QString text)
{
    return Money::fromTyped(text.remove('.').trimmed());
}
}  // namespace

TfrmBaixaTitulos::TfrmBaixaTitulos(QWidget* owner) : TfrmModelo(owner)
{
    setObjectName("frmBaixaTitulos");
    setWindowTitle("Baixa de Títulos");

    btnPesquisar_ = addBarButton("Pesquisar [F5]", "btnPesquisar");
    btnBaixar_ = addBarButton("Baixar [F2]", "btnBaixar");
    btnReabrir_ = addBarButton("Reabrir", "btnReabrir");
    addBarStretch();
    btnSair_ = addBarButton("Sair [ESC]", "btnSair");
    setEscapeButton(btnSair_);

    pages_ = new QTabWidget(Panel2());
    pages_->setObjectName("PageControl1");
    pages_->setMinimumSize(1180, 540);
    (new QVBoxLayout(Panel2()))->addWidget(pages_);

    // Page 1: the installments.
    auto* page = new QWidget(pages_);
    page->setObjectName("TabTitulos");
    const QDate today = QDate::currentDate();
    // The default range is the current month, from its first day to its last.
    from_ = datePicker("edtVencimentoDe", QDate(today.year(), today.month(), 1), page);
    to_ = datePicker("edtVencimentoAte", QDate(today.year(), today.month(), today.daysInMonth()), page);
    kind_ = new QComboBox(page);
    kind_->setObjectName("cbTipo");
    // Index 0 lists both kinds, 1 payables only and 2 receivables only, as filter() reads them.
    kind_->addItems({"Pagar e Receber", "A Pagar", "A Receber"});
    partyKind_ = new QComboBox(page);
    partyKind_->setObjectName("cbParte");
    // The item data is the party kind code passed to the filter; an empty string means anyone.
    partyKind_->addItem("Todos", "");
    partyKind_->addItem("Cliente", "C");
    partyKind_->addItem("Fornecedor", "F");
    partyKind_->addItem("Funcionário", "E");
    party_ = new QLineEdit("0", page);
    party_->setObjectName("edtCodParte");
    amount_ = new QLineEdit(page);
    amount_->setObjectName("edtValor");
    account_ = new QLineEdit("0", page);
    account_->setObjectName("edtConta");
    situation_ = new QComboBox(page);
    situation_->setObjectName("cbSituacao");
    // Index 1 means settled, read by both filter() and fill().
    situation_->addItems({"Em aberto", "Baixados"});
    const int digit = fontMetrics().horizontalAdvance('0');
    for (QLineEdit* e : {party_, account_}) e->setMaximumWidth(digit * 10);
    amount_->setMaximumWidth(digit * 14);

    auto* filters = new QHBoxLayout;
    filters->addWidget(caption("Vencimento:", page));
    filters->addWidget(from_);
    filters->addWidget(caption("a", page));
    filters->addWidget(to_);
    filters->addWidget(kind_);
    filters->addWidget(caption("Parte:", page));
    filters->addWidget(partyKind_);
    filters->addWidget(party_);
    filters->addWidget(caption("Valor:", page));
    filters->addWidget(amount_);
    filters->addWidget(caption("Conta Gerencial:", page));
    filters->addWidget(account_);
    filters->addWidget(situation_);
    filters->addStretch();

    model_ = new QStandardItemModel(0, Columns, this);
    model_->setObjectName("qryTitulos");
    model_->setHorizontalHeaderLabels({"", "Tipo", "Título", "Vencimento", "Parte", "Conta Gerencial", "Valor",
                                       "Valor Pago", "Meio de Pagamento", "Baixado em"});
    grid_ = new DataGrid(page);
    grid_->setObjectName("DBGrid1");
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    editOnRequest(grid_);
    grid_->verticalHeader()->hide();
    // The means cell's editor offers the same entries as means_, read each time the editor asks
    // for them.
    grid_->setItemDelegateForColumn(Means, new ChoiceDelegate([this](int) { return means(); }, grid_));
    grid_->horizontalHeader()->setSectionResizeMode(Party, QHeaderView::Stretch);

    date_ = datePicker("edtDataBaixa", today, page);
    means_ = new LookupCombo(page);
    means_->setObjectName("cbMoeda");
    means_->setSource(kConn, "select codmoeda, moeda from cadmoeda order by moeda", "codmoeda", "moeda");
    reason_ = new QLineEdit(page);
    reason_->setObjectName("edtMotivo");
    reason_->setMaxLength(200);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(caption("Data da baixa:", page));
    bottom->addWidget(date_);
    bottom->addWidget(caption("Meio de pagamento:", page));
    bottom->addWidget(means_);
    bottom->addSpacing(digit * 4);
    bottom->addWidget(caption("Motivo da reabertura:", page));
    bottom->addWidget(reason_, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(filters);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);
    pages_->addTab(page, "Títulos");

    statement_ = new StatementPage(pages_);
    statement_->setObjectName("TabExtrato");
    pages_->addTab(statement_, "Extrato (OFX)");

    connect(btnPesquisar_, &QPushButton::clicked, this, Command::guarded([this] { btnPesquisarClick(); }));
    connect(btnBaixar_, &QPushButton::clicked, this, Command::guarded([this] { btnBaixarClick(); }));
    connect(btnReabrir_, &QPushButton::clicked, this, Command::guarded([this] { btnReabrirClick(); }));
    connect(btnSair_, &QPushButton::clicked, this, Command::guarded([this] { reject(); }));
    // Changing the situation searches again at once, so the list and the enabled buttons follow
    // it.
    connect(situation_, &QComboBox::currentIndexChanged, this, Command::guarded([this] { btnPesquisarClick(); }));
    // Reacts only to changes of the tick column made by the user; fill and ticked set filling_
    // while they edit cells.
    connect(model_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!filling_ && item->column() == Tick) ticked(item->row());
    });
    connect(statement_, &StatementPage::settled, this, Command::guarded([this] { btnPesquisarClick(); }));
    connect(pages_, &QTabWidget::currentChanged, this, [this] { updateCommands(); });

    // On opening, the means of payment are loaded, the first one is chosen if none is, and a
    // search runs.
    Command::run([this] {
        means_->reload();
        if (means_->currentIndex() < 0 && means_->count() > 0) means_->setCurrentIndex(0);
        btnPesquisarClick();
    });
}

// F5 always searches. F2 only settles while settling is enabled; otherwise the key goes on to the
// base form.
bool TfrmBaixaTitulos::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        btnPesquisar_->click();
        return true;
    }
    if (event->key() == Qt::Key_F2 && btnBaixar_->isEnabled()) {
        btnBaixar_->click();
        return true;
    }
    return TfrmModelo::FormKeyDown(event);
}

// Each choice pairs the combo's item data with its text, in the combo's order.
QList<Choice> TfrmBaixaTitulos::means() const
{
    QList<Choice> list;
    for (int i = 0; i < means_->count(); ++i) list.append({means_->itemData(i), means_->itemText(i)});
    return list;
}

SettlementFilter TfrmBaixaTitulos::filter() const
{
    SettlementFilter f;
    f.from = from_->date();
    f.to = to_->date();
    // Index 2 drops payables and index 1 drops receivables; index 0 keeps both.
    f.payables = kind_->currentIndex() != 2;
    f.receivables = kind_->currentIndex() != 1;
    f.partyKind = partyKind_->currentData().toString();
    bool ok = true;
    // An empty field gives 0, and text that is not a number is refused with focus on the field.
    f.party = party_->text().trimmed().isEmpty() ? 0 : party_->text().trimmed().toLongLong(&ok);
    if (!ok) throw Refusal("O código da parte não é um número.", party_);
    // Choosing a party kind requires a positive party code.
    if (!f.partyKind.isEmpty() && f.party <= 0) throw Refusal("Informe o código da parte.", party_);
    // The amount is optional, but typed text that does not parse is refused.
    if (!amount_->text().trimmed().isEmpty()) {
        f.cents = typedAmount(amount_->text());
        if (!f.cents) throw Refusal("O valor não é um número.", amount_);
    }
    f.account = account_->text().trimmed().isEmpty() ? 0 : account_->text().trimmed().toInt(&ok);
    if (!ok) throw Refusal("O código da conta gerencial não é um número.", account_);
    f.settled = situation_->currentIndex() == 1;
    // The date order is checked last, after every other field has passed.
    if (f.from > f.to) throw Refusal("O vencimento inicial vem depois do final.", from_);
    return f;
}

void TfrmBaixaTitulos::btnPesquisarClick()
{
    const SettlementFilter f = filter();
    fill(Settlements::find(kConn, f));
    // Set only after find succeeds, so a refused search leaves the buttons as they were.
    settledShown_ = f.settled;
    updateCommands();
}

// Settling and reopening act on the list of installments; on the statement's page they wait (F2 there would
// settle what is ticked on a page out of sight).
void TfrmBaixaTitulos::updateCommands()
{
    // Settling and reopening are mutually exclusive on the list: a listing of open rows allows
    // only settling, and a listing of settled rows allows only reopening.
    const bool onList = pages_->currentWidget() != statement_;
    btnBaixar_->setEnabled(onList && !settledShown_);
    btnReabrir_->setEnabled(onList && settledShown_);
}

void TfrmBaixaTitulos::fill(const QList<InstallmentRow>& rows)
{
    // rows_ is replaced together with the model so that row numbers stay aligned.
    filling_ = true;
    rows_ = rows;
    model_->removeRows(0, model_->rowCount());
    const bool settled = situation_->currentIndex() == 1;
    for (const InstallmentRow& r : rows) {
        const OpenInstallment& o = r.installment;
        auto* tick = gridCell({});
        // Settled rows have no checkbox and read-only paid and means cells; their paid cell shows
        // what was paid.
        tick->setCheckable(!settled);
        if (!settled) tick->setCheckState(Qt::Unchecked);
        auto* paid = gridCell(r.paidCents ? Money::shown(*r.paidCents) : QString(), Qt::AlignRight);
        paid->setEditable(!settled);
        auto* means = gridCell({});
        means->setEditable(!settled);
        model_->appendRow({tick, gridCell(o.kind == OpenInstallment::Payable ? "Pagar" : "Receber"),
                           gridCell(QString::number(o.code), Qt::AlignRight), gridCell(o.due.toString("dd/MM/yyyy"), Qt::AlignHCenter),
                           gridCell(o.party), gridCell(r.accountName), gridCell(Money::shown(o.cents), Qt::AlignRight), paid, means,
                           gridCell(r.settledOn.isValid() ? r.settledOn.toString("dd/MM/yyyy") : QString(), Qt::AlignHCenter)});
    }
    filling_ = false;
}

// A ticked installment is paid in full by the means chosen below, until the user types otherwise.
void TfrmBaixaTitulos::ticked(int row)
{
    // Only empty cells are filled, so an amount or means typed before ticking stays. Unticking
    // leaves the cells as they are.
    filling_ = true;
    QStandardItem* paid = model_->item(row, Paid);
    QStandardItem* means = model_->item(row, Means);
    if (model_->item(row, Tick)->checkState() == Qt::Checked) {
        if (paid->text().isEmpty()) paid->setText(Money::shown(rows_.at(row).installment.cents));
        if (means->text().isEmpty() && means_->currentIndex() >= 0) {
            means->setText(means_->currentText());
            means->setData(means_->currentData(), Qt::UserRole);
        }
    }
    filling_ = false;
}

void TfrmBaixaTitulos::btnBaixarClick()
{
    // Commits an edit in progress so that the value being typed is read below.
    commitCellEdit(grid_);
    QList<Payment> payments;
    for (int row = 0; row < model_->rowCount(); ++row) {
        // Settled rows, which have no check state, are skipped like unticked ones.
        if (model_->item(row, Tick)->checkState() != Qt::Checked) continue;
        const OpenInstallment& o = rows_.at(row).installment;
        const auto paid = typedAmount(model_->item(row, Paid)->text());
        // The current cell moves to the bad amount before the refusal.
        if (!paid || *paid <= 0) {
            grid_->setCurrentIndex(model_->index(row, Paid));
            throw Refusal(QString("O valor pago do título %1 não é um valor válido.").arg(o.code));
        }
        // The means comes from the cell's UserRole data, and invalid data gives 0 (none). o.cents
        // becomes dueCents, so a row whose amount changed since listing is refused.
        payments.append({o.kind, o.code, *paid, model_->item(row, Means)->data(Qt::UserRole).toInt(), o.cents});
    }
    if (payments.isEmpty()) throw Refusal("Marque os títulos a baixar.");
    if (!Messages::ask(QString("Confirma a baixa de %1 título(s) em %2?")
                           .arg(payments.size())
                           .arg(date_->date().toString("dd/MM/yyyy"))))
        return;
    // After a successful settlement the list is searched again, so settled rows leave the open
    // listing.
    Settlements::settle(kConn, date_->date(), payments);
    Messages::inform("Baixa feita com sucesso.", "Informação");
    btnPesquisarClick();
}

void TfrmBaixaTitulos::btnReabrirClick()
{
    // A current row outside rows_ is refused, as with an empty list.
    const int row = grid_->currentIndex().row();
    if (row < 0 || row >= rows_.size()) throw Refusal("Escolha na lista o título a reabrir.");
    const OpenInstallment& o = rows_.at(row).installment;
    // Checked here so that a refusal comes before the question; Settlements::reopen checks again.
    if (!Session::current().isMaster()) throw Refusal(Settlements::kNoAccess);
    if (reason_->text().trimmed().isEmpty()) throw Refusal("Informe o motivo da reabertura.", reason_);
    if (!Messages::ask(QString("Reabrir o título %1?").arg(o.code))) return;
    // The reason is passed as typed; reopen trims it and cuts it to length.
    Settlements::reopen(kConn, o.kind, o.code, reason_->text());
    reason_->clear();
    Messages::inform("Título reaberto.", "Informação");
    btnPesquisarClick();
}
