#include "clients/clientregister.h"

#include "clients/businesslines.h"
#include "clients/clientfields.h"
#include "clients/clientlistquery.h"
#include "clients/creditpage.h"
#include "clients/filesheet.h"
#include "clients/orderview.h"
#include "clients/outsidesites.h"
#include "clients/taxid.h"
#include "forms/searchpanel.h"
#include "forms/textutils.h"
#include "platform/command.h"
#include "platform/fieldexit.h"
#include "platform/format.h"
#include "platform/inputmask.h"
#include "platform/lookupcombo.h"
#include "platform/messages.h"
#include "platform/money.h"
#include "platform/record.h"
#include "platform/recordbindings.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/windows.h"
#include "registers/lookups/municipalitylookups.h"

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

using State = RegisterWindow::State;
using Action = RegisterWindow::Action;
using ClientChecks::TaxIdColumn;

namespace {
const Conn kConn = Conn::MySqlDatabase1;

const std::vector<RegisterWindow::Button> kBar{
    {"btnNovo", "&Novo", 0, Action::New, {State::Empty, State::Browse}},
    {"btnAlterar", "&Editar", 0, Action::Edit, {State::Browse}},
    {"btnSalvar", "&Salvar", 0, Action::Save, {State::Insert, State::Edit}},
    {"btnCancelar", "&Cancelar", 0, Action::Cancel, {State::Insert, State::Edit}},
    {"btnExcluir", "E&xcluir", 0, Action::Delete, {State::Edit}},
    {"btnSair", "Sai&r", 0, Action::Exit, {State::Empty, State::Browse}},
};

// The one lock every save of a client's tax id takes, so that the look for a duplicate and the write that
// follows it are never run by two workstations at once.
const QString kTaxIdLock = QStringLiteral("varnel.cadcliente.taxid");

const QString kHouseCnpj = QStringLiteral("31.415.926/0001-71");
const QStringList kOperators{"Claro", "Embratel", "Nextel", "Oi", "TIM", "Vivo"};

const QStringList kFilters{"Cliente", "CPF", "RG", "CNPJ", "IE", "Fantasia", "Telefone", "Endereço"};

// The text as the field shows it, each unfilled place of its mask a blank, blanks at both ends removed: an
// empty CEP reads ".   -".
QString shownText(const QLineEdit* edit)
{
    QString text = edit->displayText();
    if (!edit->inputMask().isEmpty()) text.replace('_', ' ');
    return text.trimmed();
}

// Holds the tax-id lock of the connection while it lives.
class TaxIdLock {
public:
    TaxIdLock()
    {
        if (Sql::scalar(kConn, "select get_lock(?, 10)", {kTaxIdLock}).toInt() != 1)
            throw Refusal("Outro usuário está gravando um cliente. Tente novamente.");
    }
    ~TaxIdLock()
    {
        try {
            Sql::exec(kConn, "select release_lock(?)", {kTaxIdLock});
        } catch (const std::exception&) {
            // A lost link releases the lock on the server's side.
        }
    }
    TaxIdLock(const TaxIdLock&) = delete;
    TaxIdLock& operator=(const TaxIdLock&) = delete;
};
}  // namespace

TfrmCadClientes::TfrmCadClientes(QWidget* owner)
    : RegisterWindow(owner, new TableRecord(kConn, "cadcliente", "codcli", ClientFields::columns()),
                     "Tem certeza que deseja excluir esse cliente?", kBar)
{
    setObjectName("frmCadClientes");
    setWindowTitle("Cadastro de Clientes");
    record()->setObjectName("tblCliente");
    buildDetails();
    buildList();
    restrictToMaster();
    record()->open("1 = 0");
    showState();
    pages()->tabBar()->moveTab(pages()->indexOf(listPage()), 0);
    pages()->setCurrentWidget(listPage());
    panel_->searchBox()->setFocus();
}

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
    tabs.insert(buildCreditPage());
    form().build(ClientFields::table(), upper, tabs);

    edtCNPJ = form().field<QLineEdit>("edtCNPJ");
    edtCpf = form().field<QLineEdit>("edtCpf");
    edtIe = form().field<QLineEdit>("edtIe");
    edtRG = form().field<QLineEdit>("edtRG");
    edtCodMunicipio = form().field<QLineEdit>("edtCodMunicipio");
    edtCodMunicipio->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,7}"), edtCodMunicipio));
    auto* edtCodPais = form().field<QLineEdit>("edtCodPais");
    edtCodPais->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,4}"), edtCodPais));

    // Each phone's operator button takes the empty label place before the operator's name.
    auto* grid = static_cast<QGridLayout*>(upper->layout());
    using Phone = std::pair<const char*, const char*>;
    for (const auto& [buttonName, operatorColumn] :
         {Phone{"SpeedButton7", "OpTel1"}, Phone{"SpeedButton8", "OpTel2"}, Phone{"SpeedButton9", "OpTel3"}}) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(form().field<QLabel>(operatorColumn)), &row, &column, &rows, &columns);
        auto* button = new QToolButton(upper);
        button->setObjectName(buttonName);
        button->setText("...");
        button->setToolTip("Selecione uma operadora de telefonia");
        grid->addWidget(button, row, column - 1, Qt::AlignRight);
        buildOperatorMenu(button, operatorColumn);
        operatorButtons_ << button;
    }

    auto* commands = new QHBoxLayout;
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
    buildSiteButtons(commands);
    grid->addLayout(commands, grid->rowCount(), 0, 1, grid->columnCount());
    // Its window, the route view, is not part of the program yet.
    bntVer->setEnabled(false);
    connect(btnFornecedor, &QPushButton::clicked, this, Command::guarded([this] { btnFornecedorClick(); }));
    connectClientWindows(tabs.value(ClientFields::kComplementary1));

    layout->addWidget(upper);
    layout->addWidget(lower, 1);

    FieldExit::connect(edtCNPJ, [this] { edtCNPJExit(); });
    FieldExit::connect(edtCpf, [this] { edtCpfExit(); });
    FieldExit::connect(edtCodMunicipio, [this] { edtCodMunicipioExit(); });
}

void TfrmCadClientes::connectClientWindows(QWidget* complementaryTab)
{
    connect(sbFiaCliente1, &QPushButton::clicked, this, Command::guarded([this] {
                Windows::open<TfrmFichaDeCliente>(this, record()->key().toLongLong());
            }));
    connect(creditPanel_, &ClientCreditPage::orderRequested, this,
            Command::guarded([this](qint64 numped) { Windows::open<TfrmPedidoConsulta>(this, numped); }));
    connect(creditPanel_, &ClientCreditPage::openOrderRequested, this,
            Command::guarded([this](qint64 numped) { Windows::open<TfrmPedidoConsulta2>(this, numped); }));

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
        button->setToolTip(b.hint);
        button->setAutoDefault(false);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                Command::guarded([this, site = b.site] { OutsideSites::open(site, this); }));
    }
}

void TfrmCadClientes::buildOperatorMenu(QToolButton* button, const QString& column)
{
    auto* menu = new QMenu(button);
    menu->setObjectName(button->objectName() + "Menu");
    for (const QString& name : kOperators) {
        QAction* item = menu->addAction(name);
        connect(item, &QAction::triggered, this, Command::guarded([this, column, name] {
                    if (editing()) record()->setValue(column, name);
                }));
    }
    connect(button, &QToolButton::clicked, this, Command::guarded([menu] { menu->popup(QCursor::pos()); }));
}

QHash<QString, QWidget*> TfrmCadClientes::buildCreditPage()
{
    creditPage_ = new QWidget(pages());
    creditPage_->setObjectName("tabCredito");
    auto* layout = new QVBoxLayout(creditPage_);
    auto* limit = new QWidget(creditPage_);
    creditPanel_ = new ClientCreditPage(creditPage_);
    creditPanel_->setObjectName("pnlAnaliseCredito");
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
    s.searchesOnTyping = false;
    s.searchesOnEnter = true;
    s.group = SearchFilterGroup{"RadioGroup1", "Filtros", kFilters, 3, 0, false};
    s.options = {{"CheckBox2", "Filtrar por Cidade", "DBLookupComboBox2",
                  "select distinct(cidade) cidade from cadcliente order by cidade", "cidade", "cidade"},
                 {"chk1", "Filtrar por Vendedor", "dblkcbb1",
                  "select cadfunc.codfunc, ifnull(cadfunc.Apelido, cadfunc.nome) Nome2 from cadcliente, cadfunc "
                  "where cadcliente.CodFunc = cadfunc.codfunc group by cadfunc.codfunc order by Nome2",
                  "codfunc", "Nome2"}};
    s.countName = "Label40";
    panel_ = new SearchPanel(
        s,
        [](const QString& text, const SearchFilters& f) {
            ClientListQuery::Search search{ClientListQuery::Filter(std::max(f.group, 0)), text};
            if (f.chosen.contains("CheckBox2")) search.city = f.chosen.value("CheckBox2");
            if (f.chosen.contains("chk1")) search.seller = f.chosen.value("chk1");
            const ClientListQuery::Statement statement = ClientListQuery::build(search);
            return SearchStatement{statement.from, statement.values};
        },
        listPage());
    (new QVBoxLayout(listPage()))->addWidget(panel_);
    connect(panel_, &SearchPanel::picked, this,
            Command::guarded([this](const QSqlRecord& row) { DBGrid1DblClick(row); }));

    SpeedButton10 = new QPushButton("Exportar", panel_);
    SpeedButton10->setObjectName("SpeedButton10");
    SpeedButton10->setToolTip("Exportar Clientes para Excel");
    SpeedButton10->setAutoDefault(false);
    panel_->controlsLayout()->addWidget(SpeedButton10, 1, panel_->controlsLayout()->columnCount());
    connect(SpeedButton10, &QPushButton::clicked, this, Command::guarded([this] { SpeedButton10Click(); }));
}

void TfrmCadClientes::restrictToMaster()
{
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
    return state() == State::Insert ? 0 : record()->key().toLongLong();
}

void TfrmCadClientes::stateShown()
{
    const bool edit = editing();
    // Filled only by the municipality lookups, never typed.
    for (const char* name : {"edtCidade", "edtUf", "edtCidadePai", "edtCidadeMae"})
        form().field<QWidget>(name)->setEnabled(false);
    for (QToolButton* b : operatorButtons_) b->setEnabled(edit);
    btnFornecedor->setEnabled(edit);
    // The file sheet is of a client already written: not while a new one is typed.
    sbFiaCliente1->setEnabled(state() == State::Browse || state() == State::Edit);
}

QVariantMap TfrmCadClientes::defaults()
{
    const Session& session = Session::current();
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
    creditPanel_->clear();
    RegisterWindow::btnNovoClick();
    askPersonOrCompany();
}

void TfrmCadClientes::askPersonOrCompany()
{
    const bool person = Messages::ask("Esse cliente é PESSOA FÍSICA?");
    edtCpf->setEnabled(person);
    edtRG->setEnabled(person);
    edtCNPJ->setEnabled(!person);
    edtIe->setEnabled(!person);
    (person ? edtCpf : edtCNPJ)->setFocus();
}

void TfrmCadClientes::checkRequiredFields()
{
    if (Sql::scalar(kConn, "select CriticaCadCli from cadparametos limit 1").toString() != "S") return;
    const auto text = [this](const char* name) { return shownText(form().field<QLineEdit>(name)); };
    const auto missing = ClientChecks::firstMissing({text("edtEndereco"), text("edtNum"), text("edtCep"),
                                                     text("edtCodMunicipio"), text("edtNome"), text("edtBairro"),
                                                     text("edtRG"), text("edtEmissRG"), text("edtOrgExp")});
    if (!missing) return;
    form().field<QWidget>(missing->field)->setFocus();
    throw Refusal(missing->message, MessageIcon::Information);
}

void TfrmCadClientes::refuseInvalidTaxIds()
{
    const QString cnpj = InputMask::stored(edtCNPJ);
    if (!cnpj.isEmpty() && !TaxId::cnpjValid(cnpj)) {
        edtCNPJ->setFocus();
        throw Refusal("O CNPJ informado está incorreto.");
    }
    const QString cpf = InputMask::stored(edtCpf);
    if (!cpf.isEmpty() && !TaxId::cpfValid(cpf)) {
        edtCpf->setFocus();
        throw Refusal("O CPF informado está incorreto.");
    }
}

bool TfrmCadClientes::duplicateFound(QLineEdit* field, TaxIdColumn column)
{
    const auto lookup = ClientChecks::duplicateLookup(column, InputMask::stored(field), ownCode());
    return lookup && Sql::firstRow(kConn, lookup->statement, lookup->values).has_value();
}

void TfrmCadClientes::refuseDuplicateTaxIds()
{
    for (const auto& [field, column] : {std::pair{edtCNPJ, TaxIdColumn::Cnpj}, std::pair{edtCpf, TaxIdColumn::Cpf}})
        if (duplicateFound(field, column)) {
            field->setFocus();
            throw Refusal(ClientChecks::duplicateMessage(column));
        }
}

void TfrmCadClientes::btnSalvarClick()
{
    if (!editing()) return;
    checkRequiredFields();
    if (edtCodMunicipio->text().trimmed().size() < 5) {
        edtCodMunicipioExit();
        return;
    }
    refuseInvalidTaxIds();
    record()->setValue("dtultalteracao", QDate::currentDate());
    record()->setValue("usualteracao", Session::current().loginUsuario);
    const TaxIdLock lock;
    refuseDuplicateTaxIds();
    RegisterWindow::btnSalvarClick();
}

void TfrmCadClientes::btnExcluirClick()
{
    if (!editing()) return;
    if (!Messages::ask("Tem certeza que deseja excluir esse cliente?")) {
        btnCancelarClick();
        Messages::inform("Operação abortada com sucesso.");
        return;
    }
    const QVariant code = record()->key();
    const auto uses = Sql::firstRow(kConn,
                                    "select exists(select 1 from pedido where codcli = ?), "
                                    "exists(select 1 from contasreceber where codcli = ?), "
                                    "exists(select 1 from nfsaidas where codcli = ?)",
                                    {code, code, code});
    const char* what[] = {"pedidos de vendas", "contas a receber", "notas fiscais"};
    for (int i = 0; i < 3; ++i)
        if (uses && uses->value(i).toInt() != 0)
            throw Refusal(
                QString("Não posso excluir esse cliente pelo fato de existirem %1 no código dele.").arg(what[i]),
                MessageIcon::Error);
    record()->cancel();
    record()->remove();
    showState();
    Messages::inform("Operação concluída com sucesso.");
}

QVariant TfrmCadClientes::pendingValue(const QString& column) const
{
    for (const auto& [edited, value] : record()->bindings().edits())
        if (edited.compare(column, Qt::CaseInsensitive) == 0) return value;
    return record()->value(column);
}

void TfrmCadClientes::btnFornecedorClick()
{
    const QString cnpj = pendingValue("cnpj").toString();
    const QString cpf = pendingValue("cpf").toString();
    // A private client has no CNPJ: it is found among the suppliers by its CPF.
    auto supplier = !cnpj.isEmpty() ? qryEu("select codfornec from cadfornec where cgc = ?", {cnpj})
                          : !cpf.isEmpty() ? qryEu("select codfornec from cadfornec where cpf = ?", {cpf})
                                           : QSqlQuery();
    if (supplier.isActive() && supplier.first()) {
        Messages::inform("Este CNPJ já está cadastrado como fornecedor");
        return;
    }
    const struct {
        const char* supplierColumn;
        const char* clientColumn;
    } columns[] = {{"fornecedor", "cliente"}, {"fantasia", "fantasia"}, {"endereco", "endereco"}, {"bairro", "bairro"},
                   {"uf", "uf"},              {"cidade", "cidade"},     {"cep", "cep"},           {"cgc", "cnpj"},
                   {"ie", "ie"},              {"cpf", "cpf"},           {"tel1", "tel1"},         {"tel2", "tel2"},
                   {"tel3", "tel3"},          {"contato", "contato"},   {"codmunicipio", "codmunicipio"},
                   {"insc_municipal", "insc_municipal"}, {"email", "email"}};
    const QSqlRecord supplierColumns = Sql::columns(Conn::UniConnection1, "cadfornec");
    QStringList names, marks;
    QVariantList values;
    for (const auto& c : columns) {
        const QVariant value = pendingValue(c.clientColumn);
        const int room = supplierColumns.field(c.supplierColumn).length();
        if (value.typeId() == QMetaType::QString && room > 0 && value.toString().size() > room)
            throw Refusal(QString("O campo %1 tem mais de %2 caracteres e não cabe no cadastro de fornecedores.")
                              .arg(c.clientColumn)
                              .arg(room));
        names << c.supplierColumn;
        marks << "?";
        values << value;
    }
    qryEu("insert into cadfornec (" + names.join(", ") + ") values (" + marks.join(", ") + ")", values);
    Messages::inform("Este cliente agora também é um fornecedor!");
}

void TfrmCadClientes::edtCNPJExit()
{
    if (!editing()) return;
    if (!TaxId::cnpjValid(InputMask::stored(edtCNPJ))) {
        if (Messages::ask("O CNPJ informado está incorreto. Deseja corrigi-lo agora?"))
            edtCNPJ->setFocus();
        else
            edtCNPJ->clear();
    }
    edtCpf->setEnabled(shownText(edtCNPJ).size() <= 7);
    if (duplicateFound(edtCNPJ, TaxIdColumn::Cnpj)) {
        Messages::warn(ClientChecks::duplicateMessage(TaxIdColumn::Cnpj));
        button("btnSalvar")->setEnabled(false);
        return;
    }
    button("btnSalvar")->setEnabled(true);
}

void TfrmCadClientes::edtCpfExit()
{
    if (!editing()) return;
    if (!TaxId::cpfValid(InputMask::stored(edtCpf))) {
        if (Messages::ask("O CPF informado está incorreto. Deseja corrigi-lo agora?"))
            edtCpf->setFocus();
        else
            edtCpf->clear();
    }
    edtCNPJ->setEnabled(shownText(edtCpf).size() <= 7);
    if (InputMask::stored(edtCpf).isEmpty()) {
        // No: the client is not to be saved without a CPF, until one is typed.
        const bool saveWithout =
            Messages::ask("Não foi digitado valores no campo de CPF deseja cadastrar o cliente mesmo assim?");
        button("btnSalvar")->setEnabled(saveWithout);
        if (!saveWithout) edtCpf->setFocus();
        return;
    }
    if (duplicateFound(edtCpf, TaxIdColumn::Cpf)) {
        Messages::warn(ClientChecks::duplicateMessage(TaxIdColumn::Cpf));
        button("btnSalvar")->setEnabled(false);
        return;
    }
    button("btnSalvar")->setEnabled(true);
}

void TfrmCadClientes::edtCodMunicipioExit()
{
    if (!editing()) return;
    if (edtCodMunicipio->text().trimmed().isEmpty()) {
        edtCodMunicipio->setText("0");
    }
    bool numeric = false;
    const qlonglong code = edtCodMunicipio->text().trimmed().toLongLong(&numeric);
    const auto found = numeric ? Sql::firstRow(kConn,
                                               "select id, iduf, nome, codpais, uf, pais, CEPMU from u_nfe_municipios "
                                               "where id = ?",
                                               {code})
                               : std::nullopt;
    if (!found) {
        Windows::open<TfrmProcMunicipios>(this, LookupTarget::record(record()));
        return;
    }
    record()->setValue("codmunicipio", code);
    record()->setValue("cidade", TextUtils::RemoverAcentos(found->value("nome").toString()).toUpper());
    for (const char* column : {"codpais", "uf", "pais"}) record()->setValue(column, found->value(column));
    // The list carries a CEP for few municipalities: one it lacks leaves the typed CEP as it is.
    const QString cep = found->value("CEPMU").toString().remove(QRegularExpression("\\D"));
    if (cep.size() == 8) record()->setValue("cep", cep.left(2) + '.' + cep.mid(2, 3) + '-' + cep.mid(5));
}

void TfrmCadClientes::DBGrid1DblClick(const QSqlRecord& row)
{
    if (editing()) throw Refusal("Salve ou cancele o cliente que está sendo editado antes de escolher outro.");
    const QVariant code = row.value("codcli");
    record()->open("codcli = ?", {code});
    pages()->setCurrentWidget(detailsPage());
    showState();
    creditPanel_->load(code.toLongLong());
}

void TfrmCadClientes::SpeedButton10Click()
{
    if (Sql::scalar(kConn, "select cnpj from cadempresa limit 1").toString() == kHouseCnpj &&
        Session::current().usuario.value("codperfil").toString() != "1") {
        Messages::warn("Seu usuário não tem acesso à esta operação");
        return;
    }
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
