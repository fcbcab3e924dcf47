/*
 * Builds the window that edits cadmoeda rows, with a list page and a details page. The list page
 * is one select over kListed, and a pick there opens the row's record on the details page, which
 * is built from kFields. Leaving the supplier or bank code field while inserting or editing looks
 * the code up, shows the name beside it, and falls back to the matching search window when nothing
 * is found; after a pick, showNames fetches all three names at once. chosen_ is set by a pick and
 * cleared by a save, and stateShown reads it to enable Editar. The fields of the kAlwaysEnabled
 * group are handed to alwaysEnabled_, whose enableAll runs each time a state is shown.
 */
#include "registers/payment/paymentmeans.h"

#include "lookups/banklookup.h"
#include "lookups/supplierlookups.h"
#include "platform/coderadiogroup.h"
#include "platform/command.h"
#include "platform/fieldexit.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "platform/sql.h"
#include "platform/windows.h"
#include "registers/payment/paymentkinds.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
using State = RegisterWindow::State;
using Action = RegisterWindow::Action;

// The register has no delete: "Excluir" and its F8 never do anything.
const std::vector<RegisterWindow::Button> kButtons{
    {"btnNovo", "Novo [F1]", Qt::Key_F1, Action::New, {State::Empty, State::Browse}},
    {"btnAlterar", "Editar [F2]", Qt::Key_F2, Action::Edit, {State::Browse}},
    {"btnSalvar", "Salvar [F5]", Qt::Key_F5, Action::Save, {State::Insert, State::Edit}},
    {"btnCancelar", "Cancelar [F6]", Qt::Key_F6, Action::Cancel, {State::Insert, State::Edit}},
    {"btnExcluir", "Excluir [F8]", Qt::Key_F8, Action::None, {}},
    {"btnSair", "Sair [ESC]", 0, Action::Exit, {State::Empty, State::Browse}},
};

// Titled as the fields are; the balances have no field.
// Titled as the fields are; the balances have no field.
const QList<ListColumn> kListed{
    {"codmoeda", {}},    {"moeda", {}},       {"tipo", {}},        {"prazo", {}},
    {"parcela", {}},     {"CartDebito", {}},  {"enviatablet", {}}, {"teclaatalho", {}},
    {"txadministrativa", {}}, {"txfixa", {}}, {"VlMin", {}},       {"codbanco", {}},
    {"codfornec", {}},   {"saldoinicial", "Saldo Inicial", "##,##0.00"}, {"saldoatual", "Saldo Atual", "##,##0.00"}};

// The group name that ties the fixed fee, minimum value, shortcut key and tablet choice together;
// the constructor hands every field of this group to alwaysEnabled_.
const QString kAlwaysEnabled = "sempre";

// Each field is placed by row, col (0 when not given) and span. The bound columns are the
// TableRecord's twelve columns plus the key codmoeda, which is shown as a read-only label. The
// three labels without a column hold the names looked up for the supplier and bank codes.
const FieldTable kFields{
    {.name = "DBEdit1", .caption = "Código", .column = "codmoeda", .kind = FieldKind::Label},
    {.name = "edtMoeda", .caption = "Descrição:", .column = "moeda", .textCase = FieldCase::Upper, .maxLength = 50,
     .row = 1, .span = 2},
    {.name = "edtTaxa", .caption = "% Taxa Administrativa:", .column = "txadministrativa", .kind = FieldKind::Number,
     .maxLength = 15, .format = "##,##0.00", .row = 2},
    {.name = "edstPrazo", .caption = "Dias de Prazo:", .column = "prazo", .kind = FieldKind::Number, .maxLength = 9,
     .format = "0", .row = 2, .col = 1},
    {.name = "rgParcela", .caption = "Aceita Parcelar:", .column = "parcela", .kind = FieldKind::FlagRadio, .row = 3},
    {.name = "rgDebito", .caption = "Cartão de Débito:", .column = "CartDebito", .kind = FieldKind::FlagRadio,
     .row = 3, .col = 1},
    {.name = "rgTipo", .caption = "Tipo:", .column = "tipo", .kind = FieldKind::CodeRadio,
     .items = kPaymentKinds, .row = 4, .span = 2},
    {.name = "edtCodFornec", .caption = "Cód. Fornecedor:", .column = "codfornec", .maxLength = 9, .row = 6},
    {.name = "lblFantasia", .kind = FieldKind::Label, .row = 6, .col = 1},
    {.name = "lblFornecedor", .kind = FieldKind::Label, .row = 7, .col = 1},
    {.name = "edtCodBanco", .caption = "Caixa/Banco de Baixa:", .column = "codbanco", .maxLength = 9, .row = 8},
    {.name = "lblBanco", .kind = FieldKind::Label, .row = 8, .col = 1},
    {.name = "DBEdit2", .caption = "Taxa Fixa(R$):", .column = "txfixa", .kind = FieldKind::Number, .maxLength = 15,
     .format = "##,##0.00", .row = 9, .group = kAlwaysEnabled},
    {.name = "DBEdit3", .caption = "Valor Mínimo", .column = "VlMin", .kind = FieldKind::Number, .maxLength = 15,
     .format = "##,##0.00", .row = 9, .col = 1, .group = kAlwaysEnabled},
    {.name = "edtTecla", .caption = "Tecla de Atalho [PDV]", .column = "teclaatalho", .textCase = FieldCase::Upper,
     .maxLength = 3, .row = 10, .group = kAlwaysEnabled},
    {.name = "DBRadioGroup1", .caption = "Enviar para o Tablet", .column = "enviatablet", .kind = FieldKind::FlagRadio,
     .row = 10, .col = 1, .group = kAlwaysEnabled},
};
}  // namespace

// The record's key is codmoeda, and it writes only the twelve listed columns. The empty third
// argument is where the supplier register passes its delete question; here Excluir has no action.
TfrmCadastroMoeda::TfrmCadastroMoeda(QWidget* owner)
    : RegisterWindow(owner,
                     new TableRecord(Conn::MySqlDatabase1, "cadmoeda", "codmoeda",
                                     {"moeda", "txadministrativa", "prazo", "parcela", "tipo", "codfornec", "txfixa",
                                      "codbanco", "CartDebito", "enviatablet", "VlMin", "teclaatalho"}),
                     {}, kButtons),
      alwaysEnabled_(button("btnAlterar"), record())
{
    setObjectName("frmCadastroMoeda");
    setWindowTitle("Cadastro de Moedas");
    button("btnSair")->setToolTip("SAIR [ESC]");
    // Creates the widgets on the details page from kFields. Every field<> look-up below finds a
    // widget by its name, so those look-ups must come after this call.
    form().build(kFields, detailsPage());
    edtCodFornec_ = form().field<QLineEdit>("edtCodFornec");
    edtCodBanco_ = form().field<QLineEdit>("edtCodBanco");
    lblFantasia_ = form().field<QLabel>("lblFantasia");
    lblFornecedor_ = form().field<QLabel>("lblFornecedor");
    lblBanco_ = form().field<QLabel>("lblBanco");
    // Spreads the twelve payment kinds over four columns.
    form().field<CodeRadioGroup>("rgTipo")->setColumns(4);
    // Each field of the always-enabled group goes to alwaysEnabled_, and stateShown's enableAll
    // acts on them.
    for (const QPointer<QWidget>& field : form().groups().fields(kAlwaysEnabled)) alwaysEnabled_.watch(field);
    // Leaving either code field runs its look-up, and both look-ups return at once unless a row is
    // being inserted or edited.
    FieldExit::connect(edtCodFornec_, [this] { edtCodFornecExit(); });
    FieldExit::connect(edtCodBanco_, [this] { edtCodBancoExit(); });

    // The details page's context menu has this one action, which asks an ancestor window to open
    // the supplier register.
    auto* suppliers = new QAction("004 - Fornecedores", detailsPage());
    suppliers->setObjectName("Fornecedores1");
    detailsPage()->addAction(suppliers);
    detailsPage()->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(suppliers, &QAction::triggered, this, Command::guarded([this] { openSupplierRegister(); }));

    // The model's columns come from kListed. Columns without a title of their own take the caption
    // of the field bound to the same column.
    tblMoeda_ = new SqlListModel(FormBuilder::listColumns(kFields, kListed), this);
    DBGrid1_ = new DataGrid(listPage());
    DBGrid1_->setObjectName("DBGrid1");
    DBGrid1_->setListModel(tblMoeda_);
    (new QVBoxLayout(listPage()))->addWidget(DBGrid1_);
    // Activating a grid row opens that row's record on the details page.
    connect(DBGrid1_, &DataGrid::rowActivated, this, Command::guarded([this](int row) { DBGrid1Pick(row); }));

    // The select names kListed's fields in the same order, so the query's columns line up with the
    // model's titles; the rows are ordered by description.
    QStringList fields;
    for (const ListColumn& c : kListed) fields << c.field;
    tblMoeda_->open(Conn::MySqlDatabase1, "select " + fields.join(", ") + " from cadmoeda order by moeda");
    // The window starts on the list, and no record is open until a row is picked.
    pages()->setCurrentWidget(listPage());
    showState();
}

bool TfrmCadastroMoeda::editing() const
{
    return state() == State::Insert || state() == State::Edit;
}

// A negative row means nothing was activated and is ignored. Otherwise the record is reopened by
// the row's codmoeda inside pickRow and marked as chosen, then the supplier and bank names are
// fetched for it.
void TfrmCadastroMoeda::DBGrid1Pick(int row)
{
    if (row < 0) return;
    pickRow([&] {
        record()->open("codmoeda = ?", {tblMoeda_->value(row, "codmoeda")});
        chosen_ = true;
    });
    showNames();
}

void TfrmCadastroMoeda::showNames()
{
    const QVariant supplier = record()->value("codfornec");
    const QVariant bank = record()->value("codbanco");
    // Each name comes from its own scalar subquery, so the supplier code is bound twice, once per
    // subquery. A code without a matching row gives a null, which shows as an empty label.
    // Example: codfornec 7 with no supplier row and codbanco 2 with a bank row leave both supplier
    // labels empty and show bank 2's name.
    const auto names = Sql::firstRow(Conn::MySqlDatabase1,
                                     "select (select fantasia from cadfornec where codfornec = ?),"
                                     " (select fornecedor from cadfornec where codfornec = ?),"
                                     " (select banco from cadbanco where codbanco = ?)",
                                     {supplier, supplier, bank});
    showSupplier(names->value(0), names->value(1));
    lblBanco_->setText(names->value(2).toString());
}

void TfrmCadastroMoeda::showSupplier(const QVariant& fantasia, const QVariant& fornecedor)
{
    lblFantasia_->setText(fantasia.toString());
    lblFornecedor_->setText(fornecedor.toString());
}

void TfrmCadastroMoeda::edtCodFornecExit()
{
    if (!editing()) return;
    // An empty field becomes 0 before the look-up, so 0 is searched like any other code.
    if (edtCodFornec_->text().trimmed().isEmpty()) edtCodFornec_->setText("0");
    bool whole = false;
    // Text that is not a whole number, such as "12a", leaves whole false. The query is then
    // skipped and the code counts as not found.
    const int code = edtCodFornec_->text().trimmed().toInt(&whole);
    const auto supplier =
        whole ? Sql::firstRow(Conn::MySqlDatabase1, "select fantasia, fornecedor from cadfornec where codfornec = ?", {code})
              : std::nullopt;
    showSupplier(supplier ? supplier->value(0) : QVariant(), supplier ? supplier->value(1) : QVariant());
    // When nothing is found the labels are cleared. If the user answers yes, the supplier search
    // opens aimed at this field, with this method as its callback.
    if (!supplier && Messages::ask("Não foi encontrado o fornecedor desejado. Deseja procurar em uma lista agora?"))
        Windows::open<TfrmProcFornecedor2>(this, LookupTarget::codeField(edtCodFornec_, [this] { edtCodFornecExit(); }));
}

// Takes the same steps as edtCodFornecExit, but for the bank. The difference is that a code that
// is not found opens the bank search without asking, aimed at the record rather than at the field,
// with this method as its callback.
void TfrmCadastroMoeda::edtCodBancoExit()
{
    if (!editing()) return;
    if (edtCodBanco_->text().trimmed().isEmpty()) edtCodBanco_->setText("0");
    bool whole = false;
    const int code = edtCodBanco_->text().trimmed().toInt(&whole);
    const auto bank =
        whole ? Sql::firstRow(Conn::MySqlDatabase1, "select banco from cadbanco where codbanco = ?", {code}) : std::nullopt;
    lblBanco_->setText(bank ? bank->value(0).toString() : QString());
    if (!bank) Windows::open<TfrmProcBanco4>(this, LookupTarget::record(record(), [this] { edtCodBancoExit(); }));
}

// Only txadministrativa is given a starting value for a new row here.
QVariantMap TfrmCadastroMoeda::defaults()
{
    return {{"txadministrativa", 0}};
}

// After a save no row counts as picked, so Editar stays off until the next pick. The list is
// re-read so it shows the saved values.
void TfrmCadastroMoeda::afterSave()
{
    chosen_ = false;
    tblMoeda_->refresh();
    showState();
}

// Runs each time a state is shown. Editar needs Browse and a picked row, while the always-enabled
// group is enabled whatever the state.
void TfrmCadastroMoeda::stateShown()
{
    button("btnAlterar")->setEnabled(state() == State::Browse && chosen_);
    alwaysEnabled_.enableAll();
}

// Walks up the parent chain to the first ancestor that owns an action named CadForncedor and
// triggers it. When no ancestor has one, nothing happens.
void TfrmCadastroMoeda::openSupplierRegister()
{
    // The supplier register is the main window's command; this window only asks for it.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* open = w->findChild<QAction*>("CadForncedor")) {
            open->trigger();
            return;
        }
}
