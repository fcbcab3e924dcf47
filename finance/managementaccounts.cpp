/*
 * Register window for the management accounts table: a list page searched by description and a
 * details page whose fields, built from kFields, are bound to a TableRecord keyed by codconta. The
 * group code box, the group drop-down and the list's highlighted row each write the record's
 * codgrupoconta while inserting or editing, and labels beside the group and ledger codes show
 * their names. Save, cancel and delete wrap the base window's actions with messages and a list
 * refresh, and delete first counts the payables and receivables that use the account. The print
 * button reloads the list and prints every account as a chart.
 */
#include "finance/managementaccounts.h"

#include "finance/accountchart.h"
#include "forms/searchpanel.h"
#include "history/historywindow.h"
#include "lookups/lookups.h"
#include "platform/command.h"
#include "platform/fieldexit.h"
#include "platform/grid.h"
#include "platform/likepattern.h"
#include "platform/lookupcombo.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/windows.h"
#include "reports/textreport.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
using S = RegisterWindow::State;
using A = RegisterWindow::Action;

// Buttons whose action is None do nothing by themselves: Salvar, Cancelar and Excluir get their
// handlers in the constructor.
const std::vector<RegisterWindow::Button> kButtons{
    {"btnNovo", "Novo", 0, A::New, {S::Empty, S::Browse}},
    {"btnAlterar", "Alterar", 0, A::Edit, {S::Browse}},
    {"btnSalvar", "Salvar", 0, A::None, {S::Insert, S::Edit}},
    {"btnCancelar", "Cancelar", 0, A::None, {S::Insert, S::Edit}},
    {"btnExcluir", "Excluir", 0, A::None, {S::Edit}},
    {"btnSair", "Sair", 0, A::Exit, {S::Empty, S::Browse}},
};

const FieldTable kFields{
    {.name = "DBText1", .caption = "Código:", .column = "codconta", .kind = FieldKind::Label, .row = 0},
    {.name = "edtCodConta", .caption = "Cód. Grupo:", .column = "codgrupoconta", .maxLength = 9, .row = 1},
    {.name = "DBText3", .caption = "Grupo:", .kind = FieldKind::Label, .row = 1, .col = 1},
    {.name = "edtDescricao", .caption = "Descrição:", .column = "descricao", .textCase = FieldCase::Upper,
     .maxLength = 50, .row = 2, .span = 2},
    {.name = "DBRadioGroup1", .caption = "Fixa:", .column = "Fixa", .kind = FieldKind::FlagRadio, .row = 3},
    {.name = "rgpDespesa", .caption = "Despesa:", .column = "despesa", .kind = FieldKind::FlagRadio, .row = 3, .col = 1},
    {.name = "edtCodContaContabil", .caption = "Cód. Conta Contábil:", .column = "CodContaN4", .maxLength = 30,
     .row = 4},
    {.name = "DBText2", .kind = FieldKind::Label, .row = 4, .col = 1},
    // The bottom strip's drop-down of the groups by name, bound to the record's group like the code above it.
    {.name = "lkGrupoConta", .column = "codgrupoconta", .kind = FieldKind::Lookup,
     .lookup = {Conn::MySqlDatabase1, "select CodGrupoConta, Descricao from cadgrupoconta order by Descricao",
                "CodGrupoConta", "Descricao"},
     .row = 5, .col = 1},
};

// Shown after a cancelled edit and after a declined deletion alike.
const QString kCancelled = QStringLiteral("Operação cancelada com sucesso.");
}  // namespace

TfrmCadastroContaGerencial::TfrmCadastroContaGerencial(QWidget* owner)
    : RegisterWindow(owner,
                     new TableRecord(Conn::MySqlDatabase1, "cadcontagerencial", "codconta",
                                     {"descricao", "codgrupoconta", "despesa", "Fixa", "CodContaN4"}),
                     "Tem certeza que quer excluir esse registro?", kButtons)
{
    setObjectName("frmCadastroContaGerencial");
    setWindowTitle("Cadastro de Contas Gerenciais");
    offerHistory(TfrmHistorico::open);
    form().build(kFields, detailsPage());
    // The widgets are fetched by the names given in kFields, so a name changed there must change
    // here too.
    edtCodConta_ = form().field<QLineEdit>("edtCodConta");
    edtCodContaContabil_ = form().field<QLineEdit>("edtCodContaContabil");
    DBText2_ = form().field<QLabel>("DBText2");
    DBText3_ = form().field<QLabel>("DBText3");
    lkGrupoConta_ = form().field<LookupCombo>("lkGrupoConta");

    // The bottom strip: the list row's group, and the groups by name.
    auto* grid = qobject_cast<QGridLayout*>(detailsPage()->layout());
    // Read-only: it mirrors the group code of the row highlighted in the list, written by
    // DBEdit5Change.
    DBEdit5_ = new QLineEdit(detailsPage());
    DBEdit5_->setObjectName("DBEdit5");
    DBEdit5_->setReadOnly(true);
    grid->addWidget(new QLabel("Código:", detailsPage()), 5, 0);
    grid->addWidget(DBEdit5_, 5, 1);

    SearchPanelSetup list;
    list.label = "Digite o a Descrição da Conta:";
    list.searchBoxName = "Edit1";
    list.columns = {{"codconta", "Código", {}, {}, 70}, {"descricao", "Descrição", {}, {}, 360},
                    {"codgrupoconta", "Grupo", {}, {}, 70}};
    panel_ = new SearchPanel(
        list,
        [](const QString& text, const SearchFilters&) {
            // The typed text is looked for anywhere in the description through
            // LikePattern::contains, and results come sorted by description.
            return SearchStatement{"from cadcontagerencial where descricao like ?" + LikePattern::kEscape +
                                       " order by descricao",
                                   {LikePattern::contains(text)}};
        },
        listPage());
    (new QVBoxLayout(listPage()))->addWidget(panel_);
    auto* print = new QPushButton("Imprimir", listPage());
    print->setObjectName("SpeedButton2");
    // The print button goes in the first free column of the panel's controls, after whatever the
    // panel placed there.
    panel_->controlsLayout()->addWidget(print, 0, panel_->controlsLayout()->columnCount());

    // These handlers stand in for the base buttons' behaviour, which kButtons leaves as None;
    // cancel is guarded directly instead of through connectCommand.
    connectCommand(button("btnSalvar"), [this] { btnSalvarContaClick(); });
    connect(button("btnCancelar"), &QAbstractButton::clicked, this,
            Command::guarded([this] { btnCancelarContaClick(); }));
    connectCommand(button("btnExcluir"), [this] { btnExcluirContaClick(); });
    connect(panel_, &SearchPanel::picked, this, Command::guarded([this](const QSqlRecord& row) { DBGrid1DblClick(row); }));
    // Both a new search and a move of the current row refresh DBEdit5, so it never shows a row
    // that has left the list.
    connect(panel_, &SearchPanel::searched, this, Command::guarded([this] { DBEdit5Change(); }));
    connect(panel_->grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            Command::guarded([this] { DBEdit5Change(); }));
    connect(lkGrupoConta_, &QComboBox::activated, this, Command::guarded([this] { lkGrupoContaChoose(); }));
    // The names beside the codes follow the record: the group's as the drop-down shows it, the ledger
    // account's read again for each row shown.
    connect(lkGrupoConta_, &QComboBox::currentIndexChanged, this, [this] { showGroupName(); });
    // Reopening or moving the record refreshes both names; the ledger code is trimmed so a blank
    // one counts as no code and leaves its label empty.
    connect(record(), &TableRecord::rowChanged, this, Command::guarded([this] {
                showGroupName();
                showLedgerName(record()->value("CodContaN4").toString().trimmed());
            }));
    connectCommand(print, [this] { SpeedButton2Click(); });
    FieldExit::connect(edtCodConta_, Command::guarded([this] { edtCodContaExit(); }));
    FieldExit::connect(edtCodContaContabil_, Command::guarded([this] { edtCodContaContabilExit(); }));

    pages()->setCurrentWidget(detailsPage());
    showState();
    // The first search runs with the box empty, so the list is filled when the window opens.
    panel_->search();
}

void TfrmCadastroContaGerencial::DBGrid1DblClick(const QSqlRecord& row)
{
    // pickRow loads the double-clicked account by its key; the group name is then looked up from
    // the code, skipped for an empty or "0" code so those never raise the not-found error.
    pickRow([&] { record()->open("codconta = ?", {row.value("codconta")}); });
    const QString group = edtCodConta_->text().trimmed();
    if (!group.isEmpty() && group != "0") edtCodContaExit();
}

void TfrmCadastroContaGerencial::showGroupName()
{
    // currentIndex is -1 when the record's group is not among the drop-down's rows, and the label
    // is then cleared instead of keeping the previous name.
    DBText3_->setText(lkGrupoConta_->currentIndex() >= 0 ? lkGrupoConta_->currentText() : QString());
}

void TfrmCadastroContaGerencial::showLedgerName(const QString& code)
{
    // Cleared first so an empty code, or one with no row, leaves no name from the previous record.
    DBText2_->clear();
    if (code.isEmpty()) return;
    DBText2_->setText(
        Sql::scalar(Conn::MySqlDatabase1, "select Descricao from cadcontacontabilnv4 where CodContaN4 = ?", {code})
            .toString());
}

void TfrmCadastroContaGerencial::edtCodContaExit()
{
    bool number = false;
    // Text that is not a whole number, an empty box included, skips the query and counts as not
    // found, so it shows the error too.
    const qint64 code = edtCodConta_->text().trimmed().toLongLong(&number);
    const std::optional<QSqlRecord> group =
        number ? Sql::firstRow(Conn::MySqlDatabase1,
                               "select CodGrupoConta, Descricao from cadgrupoconta where CodGrupoConta = ?", {code})
               : std::nullopt;
    // A group found is the record's, and the drop-down and the name show it; a code not found stays as typed.
    if (group && (state() == State::Insert || state() == State::Edit))
        record()->setValue("codgrupoconta", group->value("CodGrupoConta"));
    // The name is shown in any state, while only Insert or Edit writes the found code into the
    // record; after a double-click in Browse this only shows the name.
    DBText3_->setText(group ? group->value("Descricao").toString() : QString());
    if (!group) Messages::error("Não foi encontrado esse grupo informado.");
}

void TfrmCadastroContaGerencial::lkGrupoContaChoose()
{
    record()->setValue("codgrupoconta", lkGrupoConta_->currentData());
}

void TfrmCadastroContaGerencial::DBEdit5Change()
{
    const int row = panel_->grid()->currentRowIndex();
    // currentRowIndex is -1 when the list has no current row, and the box is then emptied.
    DBEdit5_->setText(row >= 0 ? panel_->rows()->value(row, "codgrupoconta").toString() : QString());
    // Moving through the list while an account is typed takes the highlighted account's group.
    if (row >= 0 && (state() == State::Insert || state() == State::Edit))
        record()->setValue("codgrupoconta", panel_->rows()->value(row, "codgrupoconta"));
}

void TfrmCadastroContaGerencial::edtCodContaContabilExit()
{
    // An empty box becomes "0" before the lookup, so leaving it blank searches for code "0" and,
    // when no ledger account answers, opens the search window.
    if (edtCodContaContabil_->text().isEmpty()) edtCodContaContabil_->setText("0");
    const QString code = edtCodContaContabil_->text();
    const QVariant name =
        Sql::scalar(Conn::MySqlDatabase1, "select Descricao from cadcontacontabilnv4 where CodContaN4 = ?", {code});
    DBText2_->setText(name.toString());
    // Only an answer that is not valid goes on to the warning and the ledger account search window
    // aimed at this record.
    if (name.isValid()) return;
    Messages::warn(
        "Não foi encontrada esta conta contábil. Mostrarei uma lista para que encontre a desejada.");
    Windows::open<TfrmPesquisaContaContabil>(this, LookupTarget::record(record()));
}

void TfrmCadastroContaGerencial::btnSalvarContaClick()
{
    const QString ledger = edtCodContaContabil_->text().trimmed();
    // An empty or "0" ledger code only warns: the save below runs either way, and the list is
    // searched again so a new or renamed account shows in it.
    if (ledger.isEmpty() || ledger == "0")
        Messages::warn("Não foi informado a conta contabil para esta conta gerencial, por favor, selecione antes de "
                       "salvar.");
    btnSalvarClick();
    panel_->search();
}

void TfrmCadastroContaGerencial::btnCancelarContaClick()
{
    btnCancelarClick();
    Messages::inform(kCancelled);
}

void TfrmCadastroContaGerencial::btnExcluirContaClick()
{
    const QVariant account = record()->key();
    const auto refuseIfUsed = [&] {
        // Both tables are counted in one query: 3 payables and 2 receivables give 5, the number
        // the refusal reports.
        const qint64 used =
            Sql::scalar(Conn::MySqlDatabase1,
                        "select (select count(*) from contaspagar where codconta = ?) + "
                        "(select count(*) from contasreceber where codconta = ?)",
                        {account, account})
                .toLongLong();
        if (used > 0)
            throw Refusal(QString("Esta conta gerencial não pode ser excluída: %1 parcela(s) de contas a pagar ou "
                                  "a receber estão lançadas nela e sairiam do fluxo de caixa.")
                              .arg(used));
    };
    // Checked before the question so an account in use is refused without asking; the thrown
    // Refusal leaves the method before anything is removed.
    refuseIfUsed();
    // Declining goes back through the base cancel and shows the same message as a cancel.
    if (!Messages::ask("Tem certeza que quer excluir esse registro?")) {
        btnCancelarClick();
        Messages::inform(kCancelled);
        return;
    }
    // Again once answered: another workstation may have used the account while the question was open.
    refuseIfUsed();
    // Excluir is enabled only in Edit (kButtons), so the pending edit is dropped before the stored
    // row is removed.
    record()->cancel();
    record()->remove();
    showState();
    Messages::inform("Registro excluído com sucesso.");
    // The list is searched again so the removed account leaves it.
    panel_->search();
}

void TfrmCadastroContaGerencial::SpeedButton2Click()
{
    // The filter is emptied and the list reloaded, so the list is unfiltered while the report,
    // which reads every account ordered by description, is made.
    panel_->searchBox()->clear();
    panel_->search();
    QList<QSqlRecord> rows;
    QSqlQuery q = Sql::exec(Conn::MySqlDatabase1,
                            "select codconta, descricao, codgrupoconta, despesa, Fixa, CodContaN4 "
                            "from cadcontagerencial order by descricao");
    while (q.next()) rows << q.record();
    TextReport report(AccountChart::settings());
    AccountChart::print(report, rows, Session::current().loginUsuario, QDateTime::currentDateTime());
    report.close();
}
