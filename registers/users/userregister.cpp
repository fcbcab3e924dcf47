/*
 * The user register window over cadusuario, open only to a master session. The window is built
 * from kFields; the list shows every user by login, and Enter or a pick loads one user. Only a
 * pick sets chosen_, and only chosen_ and the Browse state enable Alterar. Saving first checks the
 * required fields and then runs the base save. The password is never read, and it is written after
 * the row only when something was typed. stateShown enables the password box only while editing
 * and clears it otherwise.
 */
#include "registers/users/userregister.h"

#include "forms/searchpanel.h"
#include "history/historywindow.h"
#include "platform/coderadiogroup.h"
#include "platform/command.h"
#include "platform/fieldexit.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "registers/users/userpassword.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {
using State = RegisterWindow::State;
using Action = RegisterWindow::Action;

// Alterar and Salvar carry no built-in action: the constructor connects them to this window's
// handlers, which add the admin check and the required-field check.
const std::vector<RegisterWindow::Button> kButtons{
    {"btnNovo", "Novo", 0, Action::New, {State::Empty, State::Browse}},
    {"btnAlterar", "Alterar", 0, Action::None, {State::Browse}},
    {"btnCancelar", "Cancelar", 0, Action::Cancel, {State::Insert, State::Edit}},
    {"btnSalvar", "Salvar", 0, Action::None, {State::Insert, State::Edit}},
    {"btnSair", "Sair", 0, Action::Exit, {State::Empty, State::Browse}},
};

// There is no password column here, so the record never reads or writes senha; only
// UserPassword::store does.
const QStringList kColumns{"login", "perfil", "depto", "CodFunc", "codcaixa", "status", "LiberaPreco",
                           "LiberaAtraso", "AlteraCompra", "FechaCaixa", "CancelaSangria",
                           "CancelaAbastecimento", "RecebeTitPeloCaixa", "AlteraJuros"};

// Group name that collects the permission check boxes, so buildDetails can hand each one to
// alwaysEnabled_.
const QString kChecks = "permissões";

FieldSpec check(const char* name, const QString& caption, const QString& column, int row, int col)
{
    return {.name = name, .caption = caption, .column = column, .kind = FieldKind::FlagCheck, .row = row, .col = col,
            .group = kChecks};
}

// edtPerfil and dbPerfil both show perfil, as a typed code and as a combo pick; rgCompra and
// DBCheckBox5 both show AlteraCompra.
const FieldTable kFields{
    {.name = "DBText1", .caption = "Código:", .column = "codusur", .kind = FieldKind::Label},
    // The login dialog takes at most 15 characters: a longer login could never log in.
    {.name = "edtLogin", .caption = "Login:", .column = "login", .textCase = FieldCase::Upper, .maxLength = 15,
     .row = 1},
    // Not bound: the stored password is never read into the window.
    {.name = "edtSenha", .caption = "Senha:", .textCase = FieldCase::Lower, .maxLength = 7, .row = 1, .col = 1},
    {.name = "edtPerfil", .caption = "Perfil:", .column = "perfil", .maxLength = 9, .row = 2},
    {.name = "dbPerfil", .column = "perfil", .kind = FieldKind::Lookup,
     .lookup = {Conn::MySqlDatabase1, "select cast(codperfil as char) as codperfil, perfil from cadperfil order by perfil",
                "codperfil", "perfil"},
     .row = 2, .col = 1},
    {.name = "edtDepto", .caption = "Departamento:", .column = "depto", .textCase = FieldCase::Upper, .maxLength = 50,
     .row = 3, .span = 2},
    {.name = "lbFunc", .caption = "Funcionário:", .column = "CodFunc", .kind = FieldKind::Lookup,
     .lookup = {Conn::MySqlDatabase1, "select codfunc, nome from cadfunc order by nome", "codfunc", "nome"}, .row = 4,
     .span = 2},
    {.name = "edtCodCaixa", .caption = "Caixa Movimentação", .column = "codcaixa", .maxLength = 9, .row = 5},
    {.name = "lblCaixa", .kind = FieldKind::Label, .row = 5, .col = 1},
    {.name = "rgCompra", .caption = "Altera Ped. Compra:", .column = "AlteraCompra", .kind = FieldKind::FlagRadio,
     .row = 6},
    check("DBCheckBox5", "Altera Pedido de Compra", "AlteraCompra", 6, 1),
    check("DBCheckBox1", "Ativo", "status", 7, 0),
    check("DBCheckBox2", "Libera Preço", "LiberaPreco", 7, 1),
    check("DBCheckBox3", "Libera Atraso", "LiberaAtraso", 8, 0),
    check("DBCheckBox4", "Fecha Caixa", "FechaCaixa", 8, 1),
    check("DBCheckBox6", "Exclui Sangria", "CancelaSangria", 9, 0),
    check("DBCheckBox7", "Exclui Abastecimento", "CancelaAbastecimento", 9, 1),
    check("DBCheckBox8", "Receber Títulos Pelo Caixa", "RecebeTitPeloCaixa", 10, 0),
    check("DBCheckBox9", "Alterar Juros", "AlteraJuros", 10, 1),
};

// The widgets paintRequired colours. lbFunc is a combo, so requiredMissing checks it apart from
// the line edits.
const char* const kRequired[] = {"edtLogin", "edtSenha", "edtPerfil", "edtDepto", "lbFunc", "edtCodCaixa"};
}  // namespace

TfrmCadastroUsuario::TfrmCadastroUsuario(QWidget* owner)
    : RegisterWindow(owner, new TableRecord(Conn::MySqlDatabase1, "cadusuario", "codusur", kColumns), {}, kButtons),
      alwaysEnabled_(button("btnAlterar"), record())
{
    setObjectName("frmCadastroUsuario");
    setWindowTitle("Cadastro de Usuários");
    offerHistory(TfrmHistorico::open);
    button("btnNovo")->setToolTip("Esta opção é para incluir um novo usuário do sistema.");
    button("btnAlterar")->setToolTip("Essa opção serve para alterar um cadastro existente");
    button("btnCancelar")->setToolTip(
        "Essa opção serve para o caso queira cancelar a operação de inclusão ou alteração.");
    button("btnSalvar")->setToolTip("Essa opção serve para salvar as alterações feitas no cadastro.");
    connect(button("btnAlterar"), &QAbstractButton::clicked, this, Command::guarded([this] { btnAlterarClick(); }));
    connectCommand(button("btnSalvar"), [this] { btnSalvarClick(); });
    buildDetails();
    buildList();

    pages()->setCurrentWidget(detailsPage());
    // Opens the lowest codusur so the window starts on a user. Alterar still waits for chosen_,
    // which only DBGrid1Pick sets.
    record()->open("codusur = (select min(codusur) from cadusuario)");
    list_->search();
    showState();
}

void TfrmCadastroUsuario::buildDetails()
{
    form().build(kFields, detailsPage());
    edtSenha_ = form().field<QLineEdit>("edtSenha");
    edtSenha_->setEchoMode(QLineEdit::Password);
    edtCodCaixa_ = form().field<QLineEdit>("edtCodCaixa");
    lblCaixa_ = form().field<QLabel>("lblCaixa");
    form().field<QLineEdit>("edtLogin")->setToolTip(
        "Aqui deve-se colocar o login do usuário, é interessante colocar somente um nome.");
    form().field<QLineEdit>("edtPerfil")->setToolTip(
        "Aqui seleciona-se um perfil de usuário para o caso do sistema ter limite de acesso por usuário.");
    form().field<QLineEdit>("edtDepto")->setToolTip("Informa-se o departamento do usuário.");
    edtCodCaixa_->setToolTip("Este registro serve para indicar ao sistema em qual caixa irá ser gravadas as "
                             "movimentações financeiras executadas pro esse usuário.");
    // stateShown calls enableAll after each state is shown, so these boxes stay enabled whatever
    // the state.
    for (const QPointer<QWidget>& box : form().groups().fields(kChecks)) alwaysEnabled_.watch(box);

    // The radio group and the check box show one column: a change in either is the record's, so both follow.
    auto* rgCompra = form().field<CodeRadioGroup>("rgCompra");
    auto* DBCheckBox5 = form().field<QCheckBox>("DBCheckBox5");
    alwaysEnabled_.watch(rgCompra);
    const auto compraFromRadio = Command::guarded([this, rgCompra] {
        record()->setValue("AlteraCompra", rgCompra->code());
    });
    for (QAbstractButton* item : rgCompra->findChildren<QAbstractButton*>())
        connect(item, &QAbstractButton::clicked, this, compraFromRadio);
    // The check box writes "S" or "N", and the radio group writes its selected code.
    connect(DBCheckBox5, &QCheckBox::clicked, this,
            Command::guarded([this](bool on) { record()->setValue("AlteraCompra", on ? "S" : "N"); }));

    auto* dbPerfil = form().field<QComboBox>("dbPerfil");
    // activated fires only on a user's choice, so filling the combo from the record writes nothing
    // back.
    connect(dbPerfil, &QComboBox::activated, this,
            Command::guarded([this, dbPerfil] { record()->setValue("perfil", dbPerfil->currentData()); }));
    FieldExit::connect(form().field<QLineEdit>("edtPerfil"), [this] { edtPerfilExit(); });
    FieldExit::connect(edtCodCaixa_, [this] { edtCodCaixaExit(); });
    // Refreshes the cash name for each row shown, not only when the code field is left.
    connect(record(), &TableRecord::rowChanged, this, Command::guarded([this] { showCashName(); }));
}

void TfrmCadastroUsuario::buildList()
{
    SearchPanelSetup s;
    s.label = "Digite o nome do Usuário desejado:";
    s.searchBoxName = "Edit1";
    s.searchesOnTyping = false;
    s.columns = {{"codusur", "Código:", {}, {}, 60},
                 {"login", "Login:", {}, {}, 160},
                 {"perfil", "Perfil:", {}, {}, 60},
                 {"status", "Ativo:", {}, {}, 50},
                 {"depto", "Departamento:", {}, {}, 200}};
    // The statement ignores the text and filters: the list always holds every user by login, and
    // typed text only moves the selection in Edit1Enter.
    list_ = new SearchPanel(s, [](const QString&, const SearchFilters&) {
        return SearchStatement{"from cadusuario order by login"};
    }, listPage());
    auto* note = new QLabel("Use ENTER para buscar!", list_);
    note->setObjectName("lblEnter");
    list_->controlsLayout()->addWidget(note, 1, 1);
    (new QGridLayout(listPage()))->addWidget(list_);
    connect(list_->searchBox(), &QLineEdit::returnPressed, this, Command::guarded([this] { Edit1Enter(); }));
    connect(list_, &SearchPanel::picked, this,
            Command::guarded([this](const QSqlRecord& row) { DBGrid1Pick(row.value("codusur")); }));
}

// Sessions that are not master get the no-access message, and no window opens.
void TfrmCadastroUsuario::openFor(QWidget* owner)
{
    if (!Session::current().isMaster()) {
        Messages::noAccess();
        return;
    }
    Windows::open<TfrmCadastroUsuario>(owner);
}

bool TfrmCadastroUsuario::editing() const
{
    return state() == State::Insert || state() == State::Edit;
}

void TfrmCadastroUsuario::showUser(const QVariant& codusur)
{
    record()->open("codusur = ?", {codusur});
    showState();
}

// A null code is ignored. Otherwise the user is loaded and chosen_ is set, which is the only step
// that enables Alterar.
void TfrmCadastroUsuario::DBGrid1Pick(const QVariant& codusur)
{
    if (codusur.isNull()) return;
    pickRow([&] {
        showUser(codusur);
        chosen_ = true;
    });
}

// Ignored while editing so that a half-edited record is not replaced. All rows are fetched first,
// because the search is case-insensitive over all of them. It selects the first login not below
// the typed text, or the last row if none qualifies. For example, with ANA, BRUNO and CARLOS, "b"
// selects BRUNO, "z" selects CARLOS, and empty text selects ANA.
void TfrmCadastroUsuario::Edit1Enter()
{
    if (editing()) return;
    SqlListModel* rows = list_->rows();
    while (rows->canFetchMore({})) rows->fetchMore({});
    if (rows->rowCount() == 0) return;
    const QString typed = list_->text();
    int at = rows->rowCount() - 1;
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->value(r, "login").toString().compare(typed, Qt::CaseInsensitive) >= 0) {
            at = r;
            break;
        }
    list_->grid()->setCurrentIndex(rows->index(at, 0));
    showUser(rows->value(at, "codusur"));
}

void TfrmCadastroUsuario::btnAlterarClick()
{
    // User 1 can never be edited. chosen_ is reset so Alterar stays disabled until another pick.
    if (record()->value("codusur").toInt() == 1) {
        Messages::inform("Não é possível alterar o usuário ADMIN.", "Atenção!");
        chosen_ = false;
        showState();
        return;
    }
    RegisterWindow::btnAlterarClick();
}

bool TfrmCadastroUsuario::requiredMissing()
{
    // blank trims, so a field holding only spaces counts as empty, while the password is checked
    // untrimmed.
    auto blank = [this](const char* name) { return form().field<QLineEdit>(name)->text().trimmed().isEmpty(); };
    // Only a chosen 0 fails the employee: a combo left empty passes.
    auto* lbFunc = form().field<QComboBox>("lbFunc");
    const QVariant employee = lbFunc->currentIndex() >= 0 ? lbFunc->currentData() : record()->value("CodFunc");
    // A new user needs a password; an edited one keeps the stored password when the box is left blank.
    return blank("edtLogin") || (state() == State::Insert && edtSenha_->text().isEmpty()) || blank("edtPerfil") ||
           blank("edtDepto") || blank("edtCodCaixa") || (!employee.isNull() && employee.toInt() == 0);
}

// Paints every required field, not only the empty ones.
void TfrmCadastroUsuario::paintRequired()
{
    for (const char* name : kRequired) paintBase(form().field<QWidget>(name), QColor(Qt::cyan));
}

void TfrmCadastroUsuario::btnSalvarClick()
{
    if (requiredMissing()) {
        Messages::inform("Existem campos que faltam ser preenchidos, por favor, verique");
        form().field<QLineEdit>("edtLogin")->setFocus();
        paintRequired();
        return;
    }
    RegisterWindow::btnSalvarClick();
}

// An empty box writes nothing. On insert, requiredMissing has already refused an empty password.
void TfrmCadastroUsuario::afterRowWritten()
{
    // The password is written with the row, in its transaction: both are kept or neither.
    if (!edtSenha_->text().isEmpty()) UserPassword::store(record()->key(), edtSenha_->text());
}

// Clears chosen_, so Alterar needs a fresh pick, and re-runs the list so a new or renamed login
// appears.
void TfrmCadastroUsuario::afterSave()
{
    chosen_ = false;
    list_->search();
    showState();
}

// A new user starts active and without price release; the other flags start as the record leaves
// them.
QVariantMap TfrmCadastroUsuario::defaults()
{
    return {{"status", "S"}, {"LiberaPreco", "N"}};
}

// Clearing the box outside editing means a typed password never survives a cancel or a save.
void TfrmCadastroUsuario::stateShown()
{
    button("btnAlterar")->setEnabled(state() == State::Browse && chosen_);
    edtSenha_->setEnabled(editing());
    if (!editing()) edtSenha_->clear();
    alwaysEnabled_.enableAll();
}

// An empty profile code is stored as "0", and only while editing.
void TfrmCadastroUsuario::edtPerfilExit()
{
    if (!editing()) return;
    auto* edtPerfil = form().field<QLineEdit>("edtPerfil");
    const QString code = edtPerfil->text().trimmed();
    record()->setValue("perfil", code.isEmpty() ? "0" : code);
}

// A blank code becomes "0" before the look-up. A code with no cash name only draws a warning; the
// code is kept and saving is not blocked.
void TfrmCadastroUsuario::edtCodCaixaExit()
{
    if (!editing()) return;
    if (edtCodCaixa_->text().trimmed().isEmpty()) edtCodCaixa_->setText("0");
    showCashName();
    if (lblCaixa_->text().isEmpty())
        Messages::inform("O código do caixa digitado ná está correto, por favor, verifique no cadastro de "
                         "bancos/caixas qual o correto");
}

// The text is trimmed before it is read as a whole number, so " 12 " queries code 12. Text like
// "12a" is not a whole number, so the label is cleared without a query.
void TfrmCadastroUsuario::showCashName()
{
    bool whole = false;
    const int code = edtCodCaixa_->text().trimmed().toInt(&whole);
    lblCaixa_->setText(whole ? Sql::scalar(Conn::MySqlDatabase1, "select banco from cadbanco where codbanco = ?", {code})
                                   .toString()
                             : QString());
}
