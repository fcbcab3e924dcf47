/*
 * A client register window built on RegisterWindow. Its details page is laid out from
 * ClientFields::table() on an upper grid and a lower tab set, with a separate credit tab, and the
 * search list page is moved to the front and shown first. Picking a list row opens that one client
 * in the record and loads its credit panel. The New, Save and Delete steps pass through
 * RegisterWindow's states, and this class adds the person-or-company question, the required-field
 * and tax-id checks, the municipality look-up and the refusals to delete. Further buttons copy the
 * client to the suppliers and open outside sites, the file sheet, the route and the phone operator
 * menus.
 */
#include "clients/clientregister.h"

#include "clients/businesslines.h"
#include "clients/clientchecks.h"
#include "clients/clientfields.h"
#include "clients/clientlistquery.h"
#include "clients/cnpjlookup.h"
#include "clients/creditpage.h"
#include "clients/filesheet.h"
#include "clients/orderview.h"
#include "clients/outsidesites.h"
#include "forms/pendingvalue.h"
#include "forms/searchpanel.h"
#include "forms/textutils.h"
#include "history/historywindow.h"
#include "lookups/municipalities.h"
#include "lookups/municipalitylookups.h"
#include "maps/routeview.h"
#include "parties/companydata/companydata.h"
#include "parties/registercopy.h"
#include "parties/taxid.h"
#include "parties/taxidfields.h"
#include "parties/taxidguard.h"
#include "platform/command.h"
#include "platform/dberror.h"
#include "platform/fieldexit.h"
#include "platform/format.h"
#include "platform/inputmask.h"
#include "platform/lookupcombo.h"
#include "platform/messages.h"
#include "platform/money.h"
#include "platform/record.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/windows.h"

#include <QAction>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

using State = RegisterWindow::State;
using Action = RegisterWindow::Action;

namespace {
// The register's own database; only the supplier check and copy go through UniConnection1.
const Conn kConn = Conn::MySqlDatabase1;

// Each bar button with the states it is listed for: Save and Cancel appear only while inserting or
// editing, and Delete only while editing.
const std::vector<RegisterWindow::Button> kBar{
    {"btnNovo", "&Novo", 0, Action::New, {State::Empty, State::Browse}},
    {"btnAlterar", "&Editar", 0, Action::Edit, {State::Browse}},
    {"btnSalvar", "&Salvar", 0, Action::Save, {State::Insert, State::Edit}},
    {"btnCancelar", "&Cancelar", 0, Action::Cancel, {State::Insert, State::Edit}},
    {"btnExcluir", "E&xcluir", 0, Action::Delete, {State::Edit}},
    {"btnSair", "Sai&r", 0, Action::Exit, {State::Empty, State::Browse}},
};

// Compared with the installation's company CNPJ in SpeedButton10Click: where the two match, only
// users of profile "1" may export.
const QString kHouseCnpj = QStringLiteral("31.415.926/0001-71");
// Offered by each phone's operator menu; the chosen name is written as it stands into that phone's
// OpTel column.
const QStringList kOperators{"Claro", "Embratel", "Nextel", "Oi", "TIM", "Vivo"};

// Captions of the list's filter group; their order must match ClientListQuery::Filter, because the
// chosen index is cast to that enum.
const QStringList kFilters{"Cliente", "CPF", "RG", "CNPJ", "IE", "Fantasia", "Telefone", "Endereço"};

// The text as the field shows it, each unfilled place of its mask a blank, blanks at both ends removed: an
// empty CEP reads ".   -".
QString shownText(const QLineEdit* edit)
{
    QString text = edit->displayText();
    // Only a masked field's "_" are placeholders; in a field without a mask an underscore was
    // typed and is kept. Callers such as the CNPJ and CPF exits compare the resulting length.
    if (!edit->inputMask().isEmpty()) text.replace('_', ' ');
    return text.trimmed();
}

}  // namespace

// The record covers cadcliente, keyed by codcli, with ClientFields::columns(). buildDetails runs
// before buildList, and both run before restrictToMaster, which hides the export button, two
// detail fields and the credit tab that they create. At the end the list tab is moved to the front
// and shown, with focus in its search box.
TfrmCadClientes::TfrmCadClientes(QWidget* owner)
    : RegisterWindow(owner, new TableRecord(kConn, "cadcliente", "codcli", ClientFields::columns()),
                     "Tem certeza que deseja excluir esse cliente?", kBar)
{
    setObjectName("frmCadClientes");
    setWindowTitle("Cadastro de Clientes");
    offerHistory(TfrmHistorico::open);
    record()->setObjectName("tblCliente");
    setRowName("o cliente");
    buildDetails();
    buildList();
    restrictToMaster();
    // Opens with a condition no row meets, so the register starts with no client loaded.
    record()->open("1 = 0");
    showState();
    pages()->tabBar()->moveTab(pages()->indexOf(listPage()), 0);
    pages()->setCurrentWidget(listPage());
    panel_->searchBox()->setFocus();
}

TfrmCadClientes::~TfrmCadClientes() = default;

// The upper widget takes the fields without a page. The lower tabs are created in this order and
// keyed by caption, because form().build places each field by its page name.
void TfrmCadClientes::buildDetails()
{
    auto* layout = new QVBoxLayout(detailsPage());
    auto* upper = new QWidget(detailsPage());
    auto* lower = new QTabWidget(detailsPage());
    lower->setObjectName("PageControl2");
    QHash<QString, QWidget*> tabs;
    for (const QString& caption :
         {ClientFields::kComplementary1, ClientFields::kComplementary2, ClientFields::kFather, ClientFields::kMother}) {
        auto* tab = new QWidget(lower);
        lower->addTab(tab, caption);
        tabs.insert(caption, tab);
    }
    // Adds the credit and notes widgets under their page names; this must come before
    // form().build, which needs every page the table names.
    tabs.insert(buildCreditPage());
    // Creates every field widget; each form().field lookup below depends on it.
    form().build(ClientFields::table(), upper, tabs);

    edtCNPJ = form().field<QLineEdit>("edtCNPJ");
    edtCpf = form().field<QLineEdit>("edtCpf");
    edtIe = form().field<QLineEdit>("edtIe");
    edtRG = form().field<QLineEdit>("edtRG");
    edtCodMunicipio = form().field<QLineEdit>("edtCodMunicipio");
    // Built only once the fields exist. It gets the CNPJ and CPF edits, the save button and
    // ownCode, which gives 0 while inserting and the record's key otherwise.
    taxIds_ = std::make_unique<TaxIdFields>(kConn, TaxIdOwners::kClients, record(), edtCNPJ, edtCpf,
                                            button("btnSalvar"), [this] { return ownCode(); });
    // Allows up to seven digits and nothing else; an empty text also passes, and the exit handler
    // turns it into "0".
    edtCodMunicipio->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,7}"), edtCodMunicipio));
    auto* edtCodPais = form().field<QLineEdit>("edtCodPais");
    // Allows up to four digits, the field's maxLength.
    edtCodPais->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,4}"), edtCodPais));

    // Each phone's operator button takes the empty label place before the operator's name.
    auto* grid = static_cast<QGridLayout*>(upper->layout());
    using Phone = std::pair<const char*, const char*>;
    for (const auto& [buttonName, operatorColumn] :
         {Phone{"SpeedButton7", "OpTel1"}, Phone{"SpeedButton8", "OpTel2"}, Phone{"SpeedButton9", "OpTel3"}}) {
        int row = 0, column = 0, rows = 0, columns = 0;
        // Finds the operator label's cell in the upper grid. The label must stay on the upper
        // part, since indexOf returns -1 for a widget outside this grid.
        grid->getItemPosition(grid->indexOf(form().field<QLabel>(operatorColumn)), &row, &column, &rows, &columns);
        auto* button = new QToolButton(upper);
        button->setObjectName(buttonName);
        button->setText("...");
        button->setToolTip("Selecione uma operadora de telefonia");
        // One column left of the label is the phone's own cell (e.g. edtTel2 at column 2, OpTel2
        // at 3), so the button sits right-aligned beside the phone edit.
        grid->addWidget(button, row, column - 1, Qt::AlignRight);
        buildOperatorMenu(button, operatorColumn);
        operatorButtons_ << button;
    }

    auto* commands = new QHBoxLayout;
    // Each command button is parented to the upper widget, appended to the commands row in call
    // order, and has autoDefault off.
    const auto command = [&](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, upper);
        button->setObjectName(name);
        button->setAutoDefault(false);
        commands->addWidget(button);
        return button;
    };
    btnFornecedor = command("btnFornecedor", "Transformar em Fornecedor");
    sbFiaCliente1 = command("sbFiaCliente1", "Ficha de Cliente");
    bntVer = command("bntVer", "Como Chegar");
    commands->addStretch();
    // Added after the stretch, so the site buttons sit at the right end of the same row.
    buildSiteButtons(commands);
    // Placed on a new row below every field row, spanning all grid columns.
    grid->addLayout(commands, grid->rowCount(), 0, 1, grid->columnCount());
    connect(btnFornecedor, &QPushButton::clicked, this, Command::guarded([this] { btnFornecedorClick(); }));
    // Needs creditPanel_, created by buildCreditPage above, and the first complementary tab, which
    // receives the business-lines menu.
    connectClientWindows(tabs.value(ClientFields::kComplementary1));

    layout->addWidget(upper);
    layout->addWidget(lower, 1);

    // Leaving these fields runs their checks; each handler returns at once unless the record is
    // being inserted or edited.
    FieldExit::connect(edtCNPJ, [this] { edtCNPJExit(); });
    FieldExit::connect(edtCpf, [this] { edtCpfExit(); });
    FieldExit::connect(edtCodMunicipio, [this] { edtCodMunicipioExit(); });
}

void TfrmCadClientes::connectClientWindows(QWidget* complementaryTab)
{
    connect(sbFiaCliente1, &QPushButton::clicked, this, Command::guarded([this] {
                // Opens the file sheet for the loaded client's key; stateShown enables the button
                // only in Browse and Edit.
                Windows::open<TfrmFichaDeCliente>(this, record()->key().toLongLong());
            }));
    connect(bntVer, &QPushButton::clicked, this, Command::guarded([this] {
                // The route view is given its client through the session, so both values are set
                // before it opens.
                Session::current().routeSingleClient = true;
                Session::current().routeClientCode = record()->value("codcli").toString();
                RouteView::open(this);
            }));
    // The credit panel's two order signals open two different order windows, each given the order
    // number.
    connect(creditPanel_, &ClientCreditPage::orderRequested, this,
            Command::guarded([this](qint64 numped) { Windows::open<TfrmPedidoConsulta>(this, numped); }));
    connect(creditPanel_, &ClientCreditPage::openOrderRequested, this,
            Command::guarded([this](qint64 numped) { Windows::open<TfrmPedidoConsulta2>(this, numped); }));

    // Offered from the tab's right-click menu, which lists the tab's own actions under
    // Qt::ActionsContextMenu.
    auto* lines = new QAction("145 - Cadastro de Ramos de Atividade", complementaryTab);
    lines->setObjectName("CadRamosAtividade1");
    complementaryTab->addAction(lines);
    complementaryTab->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(lines, &QAction::triggered, this, Command::guarded([this] {
                Windows::open<TfrmCadRamosAtiv>(this);
                // A line added there is offered at once.
                form().field<LookupCombo>("DBLookupComboBox1")->reload();
            }));
}

// One push button per outside site, added to the given row in array order.
void TfrmCadClientes::buildSiteButtons(QBoxLayout* row)
{
    struct SiteButton {
        const char* name;
        QString caption;
        QString hint;
        OutsideSite site;
    };
    const SiteButton buttons[] = {
        {"btnSiteSintegra", "Sintegra", "Abrir site do Sintegra ou Receita Federal", OutsideSite::Sintegra},
        {"SpeedButton2", "CPF", "Abrir site da Receita Federal para consulta de CPF.", OutsideSite::CpfQuery},
        {"SpeedButton1", "Correios", "Abrir site dos Correios", OutsideSite::PostOffice},
        {"SpeedButton3", "Check Check", {}, OutsideSite::CheckCheck},
        {"SpeedButton5", "Boa Vista", {}, OutsideSite::BoaVista},
        {"SpeedButton4", "SERASA", {}, OutsideSite::Serasa},
        {"btnSPC", "SPC", {}, OutsideSite::Spc},
        {"SpeedButton11", "Check Sinco", {}, OutsideSite::CheckSinco},
    };
    for (const SiteButton& b : buttons) {
        auto* button = new QPushButton(b.caption, detailsPage());
        button->setObjectName(b.name);
        // Sites without a hint get an empty tooltip.
        button->setToolTip(b.hint);
        button->setAutoDefault(false);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                Command::guarded([this, site = b.site] { OutsideSites::open(site, this); }));
    }
}

// The menu is a child of its button, and each item captures the column and operator name it
// writes.
void TfrmCadClientes::buildOperatorMenu(QToolButton* button, const QString& column)
{
    auto* menu = new QMenu(button);
    menu->setObjectName(button->objectName() + "Menu");
    for (const QString& name : kOperators) {
        QAction* item = menu->addAction(name);
        connect(item, &QAction::triggered, this, Command::guarded([this, column, name] {
                    // Outside Insert and Edit a choice does nothing; stateShown also disables the
                    // buttons then.
                    if (editing()) record()->setValue(column, name);
                }));
    }
    // Shown at the mouse position rather than below the button.
    connect(button, &QToolButton::clicked, this, Command::guarded([menu] { menu->popup(QCursor::pos()); }));
}

QHash<QString, QWidget*> TfrmCadClientes::buildCreditPage()
{
    // The credit page becomes a tab of the main page set, not of the lower tabs. Through the
    // returned hash, its top widget receives the kCredit fields (the credit limit) and the bottom
    // group box receives the kNotes memo.
    creditPage_ = new QWidget(pages());
    creditPage_->setObjectName("tabCredito");
    auto* layout = new QVBoxLayout(creditPage_);
    auto* limit = new QWidget(creditPage_);
    creditPanel_ = new ClientCreditPage(creditPage_);
    creditPanel_->setObjectName("pnlAnaliseCredito");
    // The limit is read from the record's limcred each time the panel asks, so it follows the
    // loaded or edited client.
    creditPanel_->setLimitSource([this] { return Money::fromStored(record()->value("limcred").toDouble()); });
    auto* notes = new QGroupBox(ClientFields::kNotes, creditPage_);
    layout->addWidget(limit);
    layout->addWidget(creditPanel_, 1);
    layout->addWidget(notes);
    pages()->addTab(creditPage_, ClientFields::kCredit);
    return {{ClientFields::kCredit, limit}, {ClientFields::kNotes, notes}};
}

void TfrmCadClientes::buildList()
{
    SearchPanelSetup s;
    s.label = "PESQUISAR [ENTER]";
    s.searchBoxName = "edtLocaliza";
    s.columns = {{"codcli", "Código"}, {"cliente", "Cliente", {}, {}, 260}, {"fantasia", "Fantasia", {}, {}, 180},
                 {"cpf", "CPF"},       {"cnpj", "CNPJ"},                   {"endereco", "Endereço", {}, {}, 200},
                 {"bairro", "Bairro"}, {"cidade", "Cidade"},               {"uf", "UF", {}, {}, 30},
                 {"tel1", "Tel 1"},    {"tel2", "Tel 2"},                  {"tel3", "Tel 3"}};
    s.conn = kConn;
    // A search runs on Enter only, not while typing.
    s.searchesOnTyping = false;
    s.searchesOnEnter = true;
    s.group = SearchFilterGroup{"RadioGroup1", "Filtros", kFilters, 3, 0, false};
    // Each option names its check box, caption, combo and the combo's query, key and shown column.
    // The check box names CheckBox2 and chk1 are the keys the statement builder below looks up in
    // the chosen filters.
    s.options = {{"CheckBox2", "Filtrar por Cidade", "DBLookupComboBox2",
                  "select distinct(cidade) cidade from cadcliente order by cidade", "cidade", "cidade"},
                 {"chk1", "Filtrar por Vendedor", "dblkcbb1",
                  "select cadfunc.codfunc, ifnull(cadfunc.Apelido, cadfunc.nome) Nome2 from cadcliente, cadfunc "
                  "where cadcliente.CodFunc = cadfunc.codfunc group by cadfunc.codfunc order by Nome2",
                  "codfunc", "Nome2"}};
    s.countName = "Label40";
    // An export before any search lists every client.
    s.beforeSearch = SearchStatement{"from cadcliente order by cliente"};
    panel_ = new SearchPanel(
        s,
        [](const QString& text, const SearchFilters& f) {
            // A negative group index (none chosen) becomes 0, the client name filter. E.g. group 6
            // with the city ticked builds "where (tel1 like ? escape '!' or tel2 like ? escape
            // '!') and cidade = ?" with three values.
            ClientListQuery::Search search{ClientListQuery::Filter(std::max(f.group, 0)), text};
            if (f.chosen.contains("CheckBox2")) search.city = f.chosen.value("CheckBox2");
            if (f.chosen.contains("chk1")) search.seller = f.chosen.value("chk1");
            const ClientListQuery::Statement statement = ClientListQuery::build(search);
            // Ordered by the filter's order column, then by codcli.
            return SearchStatement{statement.from, statement.values, {{statement.order}}, {"codcli"}};
        },
        listPage());
    (new QVBoxLayout(listPage()))->addWidget(panel_);
    // A picked row loads that client into the details.
    connect(panel_, &SearchPanel::picked, this,
            Command::guarded([this](const QSqlRecord& row) { DBGrid1DblClick(row); }));

    SpeedButton10 = new QPushButton("Exportar", panel_);
    SpeedButton10->setObjectName("SpeedButton10");
    SpeedButton10->setToolTip("Exportar Clientes para Excel");
    SpeedButton10->setAutoDefault(false);
    // Placed in row 1 of the controls grid, in a new column to the right of the existing ones.
    panel_->controlsLayout()->addWidget(SpeedButton10, 1, panel_->controlsLayout()->columnCount());
    connect(SpeedButton10, &QPushButton::clicked, this, Command::guarded([this] { SpeedButton10Click(); }));
}

void TfrmCadClientes::restrictToMaster()
{
    // A non-master user gets no export button, loses the % Mensalidade and Dia Vencimento fields
    // with their captions, and the credit tab is not shown.
    if (Session::current().isMaster()) return;
    SpeedButton10->hide();
    for (const char* name : {"DBEdit2", "DBEdit3"}) {
        form().field<QWidget>(name)->hide();
        form().label(name)->hide();
    }
    pages()->setTabVisible(pages()->indexOf(creditPage_), false);
}

bool TfrmCadClientes::editing() const
{
    return state() == State::Insert || state() == State::Edit;
}

qint64 TfrmCadClientes::ownCode() const
{
    // 0 stands for no client while a new one is being inserted.
    return state() == State::Insert ? 0 : record()->key().toLongLong();
}

void TfrmCadClientes::stateShown()
{
    const bool edit = editing();
    // Filled only by the municipality lookups, never typed.
    for (const char* name : {"edtCidade", "edtUf", "edtCidadePai", "edtCidadeMae"})
        form().field<QWidget>(name)->setEnabled(false);
    // The operator menus and the supplier copy are offered only while inserting or editing.
    for (QToolButton* b : operatorButtons_) b->setEnabled(edit);
    btnFornecedor->setEnabled(edit);
    // The file sheet and the route are of a client already written: not while a new one is typed.
    sbFiaCliente1->setEnabled(state() == State::Browse || state() == State::Edit);
    // The route button follows the file sheet's button.
    bntVer->setEnabled(sbFiaCliente1->isEnabled());
}

QVariantMap TfrmCadClientes::defaults()
{
    const Session& session = Session::current();
    // Starting values: today's date, the logged-in user's name and code (as an integer), and fixed
    // values for periodicidade, tipovenda, pais and codpais. tipovenda is among the record's
    // columns only through the extra list in ClientFields::columns().
    return {{"dtcadastro", QDate::currentDate()},
            {"usuario", session.loginUsuario},
            {"codusuario", session.codUsuario.toInt()},
            {"periodicidade", 30},
            {"tipovenda", "V"},
            {"pais", "BRASIL"},
            {"codpais", 1058}};
}

void TfrmCadClientes::btnNovoClick()
{
    // The client shown before is let go: a new client that is cancelled leaves no client to edit.
    record()->open("1 = 0");
    // The previous client's credit data is cleared so it does not show beside the new one.
    creditPanel_->clear();
    RegisterWindow::btnNovoClick();
    // Asked after the base New, so the person-or-company choice applies to the row just started.
    askPersonOrCompany();
}

void TfrmCadClientes::askPersonOrCompany()
{
    // Yes enables CPF and RG and disables CNPJ and IE, No does the reverse, and focus goes to the
    // enabled tax id. The CNPJ and CPF exits later re-enable the other field by length.
    const bool person = Messages::ask("Esse cliente é PESSOA FÍSICA?");
    edtCpf->setEnabled(person);
    edtRG->setEnabled(person);
    edtCNPJ->setEnabled(!person);
    edtIe->setEnabled(!person);
    (person ? edtCpf : edtCNPJ)->setFocus();
}

void TfrmCadClientes::checkRequiredFields()
{
    // Checked only when the parameters' CriticaCadCli is "S"; any other value, or no parameters
    // row at all, skips every check.
    if (Sql::scalar(kConn, "select CriticaCadCli from cadparametos limit 1").toString() != "S") return;
    const auto text = [this](const char* name) { return shownText(form().field<QLineEdit>(name)); };
    // The texts are read as shown, so an empty masked field such as the CEP arrives as its
    // literals and not as the mask's blanks.
    const auto missing = ClientChecks::firstMissing({text("edtEndereco"), text("edtNum"), text("edtCep"),
                                                     text("edtCodMunicipio"), text("edtNome"), text("edtBairro"),
                                                     text("edtRG"), text("edtEmissRG"), text("edtOrgExp")});
    if (!missing) return;
    // The refusal carries the first missing field's message and widget, and throwing it stops the
    // save before anything is stamped or written.
    throw Refusal(missing->message, form().field<QWidget>(missing->field), MessageIcon::Information);
}

void TfrmCadClientes::btnSalvarClick()
{
    // The steps run in order: required fields, then the municipality code, then invalid tax ids,
    // and only then the change date, the user and the base save. A code under five characters runs
    // the municipality exit and stops. E.g. "123" either fills the municipality or opens its
    // search window, and the user must press Save again.
    if (!editing()) return;
    checkRequiredFields();
    if (edtCodMunicipio->text().trimmed().size() < 5) {
        edtCodMunicipioExit();
        return;
    }
    taxIds_->refuseInvalid();
    record()->setValue("dtultalteracao", QDate::currentDate());
    record()->setValue("usualteracao", Session::current().loginUsuario);
    RegisterWindow::btnSalvarClick();
}

void TfrmCadClientes::beforeRowWritten()
{
    // Runs as the row is about to be written: the guard for client tax ids is taken first, then
    // duplicates are refused.
    TaxIdGuard::take(kConn, TaxIdOwners::kClients);
    taxIds_->refuseDuplicates();
}

void TfrmCadClientes::btnExcluirClick()
{
    if (!editing()) return;
    // No cancels the edit and reports it aborted; nothing is deleted.
    if (!Messages::ask("Tem certeza que deseja excluir esse cliente?")) {
        btnCancelarClick();
        Messages::inform("Operação abortada com sucesso.");
        return;
    }
    const QVariant code = record()->key();
    // Returns one row of three exists() flags, with the client's key bound once for each subquery.
    const auto uses = Sql::firstRow(kConn,
                                    "select exists(select 1 from pedido where codcli = ?), "
                                    "exists(select 1 from contasreceber where codcli = ?), "
                                    "exists(select 1 from nfsaidas where codcli = ?)",
                                    {code, code, code});
    const char* what[] = {"pedidos de vendas", "contas a receber", "notas fiscais"};
    // The flags are checked in order: sales orders, receivables, invoices. The first one set
    // throws a refusal naming that use, so the client stays. If no row comes back, nothing
    // refuses.
    for (int i = 0; i < 3; ++i)
        if (uses && uses->value(i).toInt() != 0)
            throw Refusal(
                QString("Não posso excluir esse cliente pelo fato de existirem %1 no código dele.").arg(what[i]),
                MessageIcon::Error);
    // The pending edit is cancelled before the row is removed, then the state is shown again.
    record()->cancel();
    record()->remove();
    showState();
    Messages::inform("Operação concluída com sucesso.");
}

void TfrmCadClientes::btnFornecedorClick()
{
    // A private client has no CNPJ: it is found among the suppliers by its CPF.
    const QString cnpj = pendingValue(record(), "cnpj").toString();
    // The suppliers' register is checked with the record's pending CNPJ and CPF.
    if (RegisterCopy::holds(Conn::UniConnection1, TaxIdOwners::kSuppliers, cnpj,
                            pendingValue(record(), "cpf").toString())) {
        Messages::inform("Este CNPJ já está cadastrado como fornecedor");
        return;
    }
    // Each supplier column is paired with the client column it takes; the client's cnpj goes to
    // the supplier's cgc, and cliente goes to fornecedor.
    const struct {
        const char* supplierColumn;
        const char* clientColumn;
    } columns[] = {{"fornecedor", "cliente"}, {"fantasia", "fantasia"}, {"endereco", "endereco"}, {"bairro", "bairro"},
                   {"uf", "uf"},              {"cidade", "cidade"},     {"cep", "cep"},           {"cgc", "cnpj"},
                   {"ie", "ie"},              {"cpf", "cpf"},           {"tel1", "tel1"},         {"tel2", "tel2"},
                   {"tel3", "tel3"},          {"contato", "contato"},   {"codmunicipio", "codmunicipio"},
                   {"insc_municipal", "insc_municipal"}, {"email", "email"}};
    RegisterCopy::Values values;
    for (const auto& c : columns) values.append({c.supplierColumn, pendingValue(record(), c.clientColumn)});
    // Written into cadfornec through UniConnection1, not through the register's own connection.
    RegisterCopy::insert(Conn::UniConnection1, "cadfornec", values);
    Messages::inform("Este cliente agora também é um fornecedor!");
}

void TfrmCadClientes::edtCNPJExit()
{
    // Acts only while editing and only when taxIds_ reports the CNPJ changed.
    if (!editing() || !taxIds_->changed(TaxIdColumn::Cnpj)) return;
    taxIds_->askToCorrect(TaxIdColumn::Cnpj);
    // CPF stays enabled only while the CNPJ's shown text has at most seven characters.
    edtCpf->setEnabled(shownText(edtCNPJ).size() <= 7);
    // A duplicate warning ends the handler here, without the federal look-up offer.
    if (taxIds_->warnOfDuplicate(TaxIdColumn::Cnpj)) return;
    // Only a valid CNPJ new to this client is offered to the look-up: leaving the client's own CNPJ again
    // does not ask every time.
    const QString cnpj = taxIds_->stored(TaxIdColumn::Cnpj);
    if (!taxIds_->valid(TaxIdColumn::Cnpj) || cnpj == record()->value("cnpj").toString()) return;
    if (Messages::askWithIcon(MessageIcon::Warning, "Deseja buscar dados do cliente na RECEITA FEDERAL?", "Pergunta"))
        Windows::open<TfrmConsultaCNPJ>(this, cnpj, record());
}

void TfrmCadClientes::edtCpfExit()
{
    if (!editing() || !taxIds_->changed(TaxIdColumn::Cpf)) return;
    taxIds_->askToCorrect(TaxIdColumn::Cpf);
    // Mirror of the CNPJ exit: CNPJ stays enabled only while the CPF's shown text has at most
    // seven characters.
    edtCNPJ->setEnabled(shownText(edtCpf).size() <= 7);
    // An empty CPF asks whether to save without one; a filled one is only checked for duplicates.
    if (taxIds_->stored(TaxIdColumn::Cpf).isEmpty())
        taxIds_->askToSaveWithoutCpf();
    else
        taxIds_->warnOfDuplicate(TaxIdColumn::Cpf);
}

void TfrmCadClientes::edtCodMunicipioExit()
{
    if (!editing()) return;
    // An empty code becomes "0" so the look-up below still runs.
    if (edtCodMunicipio->text().trimmed().isEmpty()) {
        edtCodMunicipio->setText("0");
    }
    bool numeric = false;
    const qlonglong code = edtCodMunicipio->text().trimmed().toLongLong(&numeric);
    // A non-numeric text skips the database. Either that or a code with no match opens the
    // municipality search aimed at this record.
    const auto found = numeric ? Municipalities::byCode(kConn, code) : std::nullopt;
    if (!found) {
        Windows::open<TfrmProcMunicipios>(this, LookupTarget::record(record()));
        return;
    }
    // A found municipality is written into the record before its CEP is considered.
    Municipalities::fill(record(), *found);
    // The list carries a CEP for few municipalities: one it lacks leaves the typed CEP as it is.
    const QString cep = CompanyData::registerCep(found->value("CEPMU").toString());
    if (!cep.isEmpty()) record()->setValue("cep", cep);
}

void TfrmCadClientes::DBGrid1DblClick(const QSqlRecord& row)
{
    const QVariant code = row.value("codcli");
    // The client is opened by its code through pickRow. The credit panel then loads with the same
    // code and a subject read from the record just opened.
    pickRow([&] { record()->open("codcli = ?", {code}); });
    creditPanel_->load(code.toLongLong(), creditSubject());
}

QString TfrmCadClientes::creditSubject() const
{
    // A blank CNPJ picks the CPF: e.g. code 42, name CLIENTE X, no CNPJ and CPF 123 give "Cliente:
    // 42 - CLIENTE X - CPF: 123".
    const QString document = record()->value("cnpj").toString().trimmed().isEmpty()
                                 ? "CPF: " + record()->value("cpf").toString()
                                 : "CNPJ: " + record()->value("cnpj").toString();
    return QString("Cliente: %1 - %2 - %3").arg(record()->value("codcli").toString(),
                                               record()->value("cliente").toString(), document);
}

void TfrmCadClientes::SpeedButton10Click()
{
    // Refused only when the company's CNPJ equals kHouseCnpj and the user's profile is not "1";
    // elsewhere any user who sees the button may export.
    if (Sql::scalar(kConn, "select cnpj from cadempresa limit 1").toString() == kHouseCnpj &&
        Session::current().usuario.value("codperfil").toString() != "1") {
        Messages::warn("Seu usuário não tem acesso à esta operação");
        return;
    }
    // The search box is emptied before the export; each export column gives the field, its heading
    // and a size.
    panel_->searchBox()->clear();
    panel_->exportList("Clientes", {{"cnpj", "CNPJ", 12},
                                    {"cpf", "CPF", 12},
                                    {"cliente", "CLIENTE", 42},
                                    {"endereco", "ENDERECO", 42},
                                    {"numero", "NUMERO", 12},
                                    {"bairro", "BAIRRO", 20},
                                    {"cidade", "CIDADE", 12},
                                    {"uf", "UF", 12},
                                    {"cep", "CEP", 12},
                                    {"tel1", "TEL1", 12},
                                    {"tel2", "TEL2", 12},
                                    {"tel3", "TEL3", 12},
                                    {"dtnascimento", "NASCIMENTO", 12}});
}
