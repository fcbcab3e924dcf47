/*
 * Shows each line of a bank statement beside the open installments it may settle, lets the user
 * pick or create one per line, and settles the ticked lines together. load empties the page, reads
 * the file and calls rematch. rematch rebuilds the grid from read_: it marks lines imported before
 * or repeated in the file, matches the others against open installments fetched around the
 * statement's dates and amounts, and fills matches_ with one entry per grid row. The Installment
 * cell keeps in Qt::UserRole an index into open_, or kNew, or kNone. btnConfirmarClick reads those
 * codes, settles, rematches and emits settled.
 */
#include "finance/statementpage.h"

#include "finance/statementfile.h"
#include "platform/command.h"
#include "platform/grid.h"
#include "platform/lookupcombo.h"
#include "platform/messages.h"
#include "platform/money.h"
#include "platform/refusal.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr Conn kConn = Conn::UniConnection1;
// Real indexes into open_ are never negative, so these two values can share the Installment cell's
// Qt::UserRole with them. kNone means no installment; kNew means the one set up through Novo
// Título.
constexpr int kNone = -1;
constexpr int kNew = -2;
}  // namespace

StatementPage::StatementPage(QWidget* parent) : QWidget(parent)
{
    btnImportar_ = new QPushButton("Importar Extrato (OFX)", this);
    btnImportar_->setObjectName("btnImportarExtrato");
    btnConfirmar_ = new QPushButton("Confirmar Baixas", this);
    btnConfirmar_->setObjectName("btnConfirmarBaixas");
    // Stays off until rematch finds at least one line that is new to the database.
    btnConfirmar_->setEnabled(false);
    file_ = new QLabel(this);
    file_->setObjectName("lblArquivo");
    // The label shows a file path, which is shown as it stands and not read as rich text.
    file_->setTextFormat(Qt::PlainText);
    auto* top = new QHBoxLayout;
    top->addWidget(btnImportar_);
    top->addWidget(file_, 1);
    top->addWidget(btnConfirmar_);

    model_ = new QStandardItemModel(0, Columns, this);
    model_->setObjectName("qryExtrato");
    model_->setHorizontalHeaderLabels(
        {"", "Conta", "Data", "Valor", "Histórico", "Documento", "Título a baixar", "Situação"});
    grid_ = new DataGrid(this);
    grid_->setObjectName("DBGridExtrato");
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    editOnRequest(grid_);
    grid_->verticalHeader()->hide();
    // The choices are built for a row when its editor opens, so they follow matches_ and created_
    // as rematch and Novo Título change them.
    grid_->setItemDelegateForColumn(Installment, new ChoiceDelegate([this](int row) { return choicesOf(row); }, grid_));
    const int digit = fontMetrics().horizontalAdvance('0');
    grid_->horizontalHeader()->setSectionResizeMode(Memo, QHeaderView::Stretch);

    partyKind_ = new QComboBox(this);
    partyKind_->setObjectName("cbNovoParte");
    partyKind_->addItem("Cliente", "C");
    partyKind_->addItem("Fornecedor", "F");
    partyKind_->addItem("Funcionário", "E");
    party_ = new QLineEdit("0", this);
    party_->setObjectName("edtNovoCodParte");
    account_ = new QLineEdit("0", this);
    account_->setObjectName("edtNovoConta");
    // The two code fields are kept to about ten digits' width.
    for (QLineEdit* e : {party_, account_}) e->setMaximumWidth(digit * 10);
    btnNovoTitulo_ = new QPushButton("Novo Título", this);
    btnNovoTitulo_->setObjectName("btnNovoTitulo");
    means_ = new LookupCombo(this);
    means_->setObjectName("cbMoedaExtrato");
    means_->setSource(kConn, "select codmoeda, moeda from cadmoeda order by moeda", "codmoeda", "moeda");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Lançamento sem título:", this));
    bottom->addWidget(partyKind_);
    bottom->addWidget(party_);
    bottom->addWidget(new QLabel("Conta Gerencial:", this));
    bottom->addWidget(account_);
    bottom->addWidget(btnNovoTitulo_);
    bottom->addStretch();
    bottom->addWidget(new QLabel("Meio de pagamento:", this));
    bottom->addWidget(means_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);

    connect(btnImportar_, &QPushButton::clicked, this, Command::guarded([this] { btnImportarClick(); }));
    connect(btnConfirmar_, &QPushButton::clicked, this, Command::guarded([this] { btnConfirmarClick(); }));
    connect(btnNovoTitulo_, &QPushButton::clicked, this, Command::guarded([this] { btnNovoTituloClick(); }));
    // A current means of payment is picked when none is, so a confirmation starts with a value to
    // send.
    Command::run([this] {
        means_->reload();
        if (means_->currentIndex() < 0 && means_->count() > 0) means_->setCurrentIndex(0);
    });
}

void StatementPage::btnImportarClick()
{
    const QString path = QFileDialog::getOpenFileName(this, "Importar Extrato (OFX)", {},
                                                      "Extratos OFX (*.ofx *.OFX *.qfx);;Todos os arquivos (*)");
    // Cancelling the file dialog leaves the page as it was.
    if (!path.isEmpty()) load(path);
}

void StatementPage::load(const QString& path)
{
    // The page is emptied before the read. If the file is refused, no line of the previous
    // statement is left to confirm, and path_ keeps its old value.
    read_.clear();
    model_->removeRows(0, model_->rowCount());
    btnConfirmar_->setEnabled(false);
    file_->clear();
    read_ = StatementFile::read(path);
    path_ = path;
    rematch();
}

void StatementPage::rematch()
{
    created_.clear();
    const QSet<QString> imported = Settlements::imported(kConn, read_);
    // read_ is never empty here, because StatementFile::read refuses a statement without lines and
    // read_ is set only from it.
    QDate from = read_.first().date;
    QDate to = from;
    QSet<qint64> amounts;
    for (const BankTransaction& l : read_) {
        from = std::min(from, l.date);
        to = std::max(to, l.date);
        // Amounts are collected without their sign: an outflow of -15000 cents and an inflow of
        // 15000 cents both ask for installments of 15000.
        amounts.insert(std::abs(l.cents));
    }
    // Due dates are widened on both sides by the matcher's window, so an installment due a little
    // before the first line or after the last one is still offered.
    open_ = Settlements::open(kConn, from.addDays(-SettlementMatcher::kWindowDays),
                              to.addDays(SettlementMatcher::kWindowDays), amounts.values());
    // Only lines new to the database, each once, are matched.
    QList<BankTransaction> fresh;
    // Holds each line's position in fresh, or -1 for a line that was imported before or repeats an
    // earlier one.
    QList<int> freshAt(read_.size(), -1);
    QSet<QString> seen;
    QList<QString> situation(read_.size());
    for (int i = 0; i < read_.size(); ++i) {
        const QString key = Settlements::key(read_.at(i));
        if (imported.contains(key)) situation[i] = "Já importado";
        else if (seen.contains(key)) situation[i] = "Repetido no arquivo";
        else {
            freshAt[i] = int(fresh.size());
            fresh << read_.at(i);
        }
        // The key is recorded for every line. With lines A, B, A where A is new, the first A is
        // matched and the third is shown as Repetido no arquivo.
        seen.insert(key);
    }
    // found has one entry per fresh line, in fresh's order. matches_ starts with an empty entry
    // per line, so a grey line offers no candidates.
    const QList<StatementMatch> found = SettlementMatcher(open_).match(fresh);
    matches_ = QList<StatementMatch>(read_.size());

    model_->removeRows(0, model_->rowCount());
    int ticked = 0;
    for (int i = 0; i < read_.size(); ++i) {
        const BankTransaction& l = read_.at(i);
        auto* tick = gridCell({});
        auto* chosen = gridCell({});
        if (freshAt[i] >= 0) {
            // The match is copied to the line's row, where choicesOf and btnNovoTituloClick look
            // for it.
            const StatementMatch& m = matches_[i] = found.at(freshAt[i]);
            tick->setCheckable(true);
            tick->setCheckState(m.preTicked ? Qt::Checked : Qt::Unchecked);
            ticked += m.preTicked;
            chosen->setEditable(true);
            // The first candidate is the one shown and kept; its index into open_ is what
            // confirmation settles.
            chosen->setData(m.candidates.isEmpty() ? kNone : m.candidates.first().installment, Qt::UserRole);
            chosen->setText(m.candidates.isEmpty() ? "Nenhum" : describe(open_.at(m.candidates.first().installment)));
            // A line with two candidates and no pre-tick reads 2 títulos possíveis. A pre-ticked
            // line reads Conferido, whatever the number of candidates.
            situation[i] = m.candidates.isEmpty()       ? "Sem título"
                           : m.preTicked                ? "Conferido"
                           : m.candidates.size() == 1   ? "Sugerido"
                                                        : QString("%1 títulos possíveis").arg(m.candidates.size());
        }
        auto* amount = gridCell(Money::shown(l.cents), Qt::AlignRight);
        if (l.cents < 0) amount->setForeground(QColor(Qt::red));
        model_->appendRow({tick, gridCell(l.account), gridCell(l.date.toString("dd/MM/yyyy"), Qt::AlignHCenter), amount,
                           gridCell(l.memo.isEmpty() ? l.name : l.memo),
                           gridCell(l.checkNumber.isEmpty() ? l.reference : l.checkNumber), chosen, gridCell(situation[i])});
        // A line that is not fresh has no check box, so it stays unticked and btnConfirmarClick
        // skips it.
        if (freshAt[i] < 0)
            for (int c = 0; c < Columns; ++c) model_->item(i, c)->setForeground(QColor(Qt::gray));
    }
    file_->setText(QString("%1: %2 lançamentos, %3 conferidos").arg(path_).arg(read_.size()).arg(ticked));
    // The button is enabled when there is any new line, even if none is ticked; btnConfirmarClick
    // then refuses.
    btnConfirmar_->setEnabled(!fresh.isEmpty());
}

QString StatementPage::describe(const OpenInstallment& o) const
{
    // The two-argument arg fills %3 with the party and %4 with the due date.
    return QString("%1 %2 - %3 - venc. %4")
        .arg(o.kind == OpenInstallment::Payable ? "Pagar" : "Receber")
        .arg(o.code)
        .arg(o.party, o.due.toString("dd/MM/yyyy"));
}

QList<Choice> StatementPage::choicesOf(int row) const
{
    QList<Choice> list;
    // A row outside matches_ gets an empty list, without Nenhum.
    if (row < 0 || row >= matches_.size()) return list;
    for (const MatchCandidate& c : matches_.at(row).candidates) list.append({c.installment, describe(open_.at(c.installment))});
    // The installment created for this line stays on offer, so the user can return to it after
    // picking another.
    if (created_.contains(row)) list.append({kNew, model_->item(row, Installment)->text()});
    list.append({kNone, "Nenhum"});
    return list;
}

void StatementPage::btnNovoTituloClick()
{
    const int row = grid_->currentIndex().row();
    // Only a new line can get an installment, because lines imported before or repeated have no
    // check box.
    if (row < 0 || row >= read_.size() || !model_->item(row, Tick)->isCheckable())
        throw Refusal("Escolha na lista um lançamento novo do extrato.");
    const QString kind = partyKind_->currentData().toString();
    // The sign of the line limits the party kind: an outflow cannot go to a client and an inflow
    // cannot come from a supplier. An employee fits either way, and a line of zero cents passes
    // both checks.
    if (read_.at(row).cents < 0 && kind == "C")
        throw Refusal("Uma saída é paga a um fornecedor ou funcionário.", partyKind_);
    if (read_.at(row).cents > 0 && kind == "F")
        throw Refusal("Uma entrada é recebida de um cliente ou funcionário.", partyKind_);
    bool ok = false;
    const qint64 party = party_->text().trimmed().toLongLong(&ok);
    if (!ok || party <= 0) throw Refusal("Informe o código da parte do novo título.", party_);
    const int account = account_->text().trimmed().toInt(&ok);
    if (!ok || account <= 0) throw Refusal("Informe a conta gerencial do novo título.", account_);
    const NewInstallment created{kind, party, account};
    Settlements::checkRegistered(kConn, created, party_, account_);
    // A second Novo Título on the same line replaces the first. created_ is cleared at every
    // rematch.
    created_[row] = created;
    QStandardItem* chosen = model_->item(row, Installment);
    chosen->setData(kNew, Qt::UserRole);
    chosen->setText(
        QString("Novo título: %1 %2, conta %3").arg(Settlements::partyKindName(kind)).arg(party).arg(account));
    model_->item(row, Situation)->setText("Novo título");
    model_->item(row, Tick)->setCheckState(Qt::Checked);
}

void StatementPage::btnConfirmarClick()
{
    // The open cell editor is committed first, so a choice still being edited is read.
    commitCellEdit(grid_);
    QList<StatementPayment> payments;
    const int means = means_->currentData().toInt();
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->item(row, Tick)->checkState() != Qt::Checked) continue;
        const int chosen = model_->item(row, Installment)->data(Qt::UserRole).toInt();
        // The payment starts with code 0 and no new installment, and is filled below by the kind
        // of choice.
        StatementPayment p{read_.at(row), 0, {}, means};
        // A ticked line left at Nenhum refuses the whole confirmation, naming the line's fitid, so
        // nothing is settled.
        if (chosen == kNew) p.create = created_.value(row);
        else if (chosen >= 0) p.code = open_.at(chosen).code;
        else throw Refusal(QString("O lançamento %1 não tem título a baixar.").arg(read_.at(row).fitid));
        payments << p;
    }
    if (payments.isEmpty()) throw Refusal("Marque os lançamentos do extrato a baixar.");
    if (!Messages::ask(QString("Confirma a baixa de %1 lançamento(s) do extrato?").arg(payments.size()))) return;
    try {
        // All ticked lines go to the database in one call.
        Settlements::settleFromStatement(kConn, payments);
    } catch (const Refusal&) {
        // What another workstation settled meanwhile is shown as it stands now.
        rematch();
        throw;
    }
    Messages::inform("Baixas feitas com sucesso.", "Informação");
    // The lines are classified again against the database, and the grid is rebuilt from the same
    // file.
    rematch();
    // Lets the owning window react to the settlement.
    emit settled();
}
