/*
 * Runs the supplier register over cadfornec. It has a search panel on the list page, the
 * SupplierFields form on Dados, and a Lançamentos page showing the picked supplier's payables. A
 * pick in the search opens that row and loads its payables. Leaving the CNPJ, CPF, name or
 * municipality field while inserting or editing checks it, and a valid new CNPJ is looked up
 * online to fill the record. A save checks the municipality, name and tax ids, and the tax-id
 * guard and duplicate check run just before the row is written. Deleting is refused while payables
 * refer to the supplier, and the shown supplier can be copied as a client.
 */
#include "registers/suppliers/supplierregister.h"

#include "forms/networkwait.h"
#include "forms/pendingvalue.h"
#include "forms/searchpanel.h"
#include "history/historywindow.h"
#include "lookups/municipalities.h"
#include "lookups/municipalitylookups.h"
#include "parties/companydata/empresaconsultar.h"
#include "parties/companyfill.h"
#include "parties/registercopy.h"
#include "parties/taxid.h"
#include "parties/taxidfields.h"
#include "parties/taxidguard.h"
#include "platform/command.h"
#include "platform/fieldexit.h"
#include "platform/inputmask.h"
#include "platform/likepattern.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "platform/refusal.h"
#include "platform/windows.h"
#include "registers/suppliers/payablequeries.h"
#include "registers/suppliers/payablespage.h"
#include "registers/suppliers/supplierfields.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using State = RegisterWindow::State;
using Action = RegisterWindow::Action;

namespace {
const Conn kConn = Conn::MySqlDatabase1;

// Excluir is offered only in the Edit state.
const std::vector<RegisterWindow::Button> kBar{
    {"btnNovo", "&Novo [F1]", Qt::Key_F1, Action::New, {State::Empty, State::Browse}},
    {"btnAlterar", "&Editar [F2]", Qt::Key_F2, Action::Edit, {State::Browse}},
    {"btnSalvar", "&Salvar [F5]", Qt::Key_F5, Action::Save, {State::Insert, State::Edit}},
    {"btnCancelar", "&Cancelar [F6]", Qt::Key_F6, Action::Cancel, {State::Insert, State::Edit}},
    {"btnExcluir", "E&xcluir [F8]", Qt::Key_F8, Action::Delete, {State::Edit}},
    {"btnSair", "Sai&r [ESC]", 0, Action::Exit, {State::Empty, State::Browse}},
};

// The order of kFilters is the order of the search radio group, and its index picks both the
// searched column and the label.
struct Filter {
    const char* item;
    const char* column;
    const char* label;
};
const Filter kFilters[] = {
    {"Fantasia", "fantasia", "Digite o Nome do Fantasia Fornecedor:"},
    {"Razão Social", "fornecedor", "Digite a Razão Social do Fornecedor:"},
    {"CNPJ", "cgc", "Digite o CNPJ Fornecedor:"},
    {"CPF", "cpf", "Digite o CPF Fornecedor:"},
};

// The supplier's columns a client takes when the supplier becomes one.
const std::pair<const char*, const char*> kClientColumns[] = {
    {"cliente", "fornecedor"}, {"endereco", "endereco"}, {"bairro", "bairro"},       {"cidade", "cidade"},
    {"uf", "uf"},              {"cep", "cep"},           {"cpf", "cpf"},             {"tel1", "tel1"},
    {"tel2", "tel2"},          {"tel3", "tel3"},         {"contato", "contato"},     {"fantasia", "fantasia"},
    {"codmunicipio", "codmunicipio"}, {"ie", "ie"},      {"numero", "numero"},       {"cnpj", "cgc"},
};

// True when there is no CNPJ, or when its bare form holds exactly fourteen '0' characters. A CNPJ
// of all zeros therefore counts as blank, which keeps the CPF field enabled.
bool blankCnpj(const QString& stored)
{
    return stored.isEmpty() || TaxId::bare(stored).count('0') == 14;
}
}  // namespace

TfrmCadastroFornecedores::~TfrmCadastroFornecedores() = default;

// The record opens on 1 = 0, an empty set, so the window starts with no supplier. The search then
// fills the list, and Dados is the page shown first.
TfrmCadastroFornecedores::TfrmCadastroFornecedores(QWidget* owner)
    : RegisterWindow(owner, new TableRecord(kConn, "cadfornec", "codfornec", SupplierFields::columns()),
                     "Tem certeza de que quer excluir esse fornecedor?", kBar)
{
    setObjectName("frmCadastroFornecedores");
    setWindowTitle("Cadastro de Fornecedores");
    offerHistory(TfrmHistorico::open);
    record()->setObjectName("tblForncedor");
    setRowName("o fornecedor");
    pages()->setTabText(pages()->indexOf(detailsPage()), "Dados");
    payables_ = new SupplierPayablesPage(pages());
    payables_->setObjectName("tabLancamentos");
    // The payables page is inserted at tab index 1.
    pages()->insertTab(1, payables_, "Lançamentos");
    buildDetails();
    buildList();
    record()->open("1 = 0");
    showState();
    panel_->search();
    pages()->setCurrentWidget(detailsPage());
}

// form().build must run first. Every field<> look-up below, and the cast to QGridLayout, depend on
// the widgets and the layout it creates on body.
void TfrmCadastroFornecedores::buildDetails()
{
    auto* body = new QWidget(detailsPage());
    form().build(SupplierFields::table(), body);
    edtCnpj = form().field<QLineEdit>("edtCnpj");
    edtCpf = form().field<QLineEdit>("edtCpf");
    edtFornecedor = form().field<QLineEdit>("edtFornecedor");
    edtCodMunicipio = form().field<QLineEdit>("edtCodMunicipio");
    // taxIds_ gets the save button and a callback that reads ownCode() each time it is called, so
    // the current state is taken into account.
    taxIds_ = std::make_unique<TaxIdFields>(kConn, TaxIdOwners::kSuppliers, record(), edtCnpj, edtCpf,
                                            button("btnSalvar"), [this] { return ownCode(); });
    // Up to seven digits. An empty text passes the validator and becomes 0 when the field is left.
    edtCodMunicipio->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,7}"), edtCodMunicipio));
    edtDias = form().field<QLineEdit>("edtDias");
    // The limits match the field lengths: delivery days 0 to 99999 (five digits) and SUFRAMA 0 to
    // 999999999 (nine digits).
    edtDias->setValidator(new QIntValidator(0, 99999, edtDias));
    auto* edtSuframa = form().field<QLineEdit>("edtSuframa");
    edtSuframa->setValidator(new QIntValidator(0, 999999999, edtSuframa));

    btnTransfCliente = new QPushButton("Tranformar em Cliente", body);
    btnTransfCliente->setObjectName("btnTransfCliente");
    btnTransfCliente->setAutoDefault(false);
    auto* grid = static_cast<QGridLayout*>(body->layout());
    // Placed on a new row below the form's last one, spanning two columns.
    grid->addWidget(btnTransfCliente, grid->rowCount(), 0, 1, 2, Qt::AlignLeft);
    connect(btnTransfCliente, &QPushButton::clicked, this, Command::guarded([this] { btnTransfClienteClick(); }));

    auto* layout = new QVBoxLayout(detailsPage());
    layout->addWidget(body);
    layout->addStretch();

    FieldExit::connect(edtCnpj, [this] { edtCnpjExit(); });
    FieldExit::connect(edtCpf, [this] { edtCpfExit(); });
    FieldExit::connect(edtFornecedor, [this] { edtFornecedorExit(); });
    FieldExit::connect(edtCodMunicipio, [this] { edtCodMunicipioExit(); });
}

void TfrmCadastroFornecedores::buildList()
{
    SearchPanelSetup s;
    s.label = kFilters[0].label;
    s.searchBoxName = "edtPesquisa";
    s.columns = {{"codfornec", "Código"}, {"fornecedor", "Fornecedor", {}, {}, 260}, {"endereco", "Endereço", {}, {}, 200},
                 {"bairro", "Bairro"},    {"uf", "UF", {}, {}, 30},                  {"cep", "Cep"},
                 {"cgc", "Cnpj"},         {"ie", "Inscrição"},                       {"cpf", "Cpf"},
                 {"tel1", "Telefone1"},   {"tel2", "Telefone2"},                     {"tel3", "Fax"},
                 {"contato", "Contato"},  {"telcontato", "Tel.Contato"}};
    // The list opens sorted by the trade name: it is shown beside the code.
    s.columns.insert(1, {"fantasia", "Fantasia"});
    s.conn = kConn;
    QStringList items;
    for (const Filter& f : kFilters) items << f.item;
    s.group = SearchFilterGroup{"RadioGroup1", "Filtro:", items, 4, 0, true};
    s.countName = "Label35";
    panel_ = new SearchPanel(
        s, [](const QString& text, const SearchFilters& f) { return listStatement(text, f.group); }, listPage());
    (new QVBoxLayout(listPage()))->addWidget(panel_);
    // The panel's caption for the search box is renamed Label19, so the searched handler can find
    // it and show the chosen filter's label.
    for (QLabel* label : panel_->findChildren<QLabel*>())
        if (label->buddy() == panel_->searchBox()) label->setObjectName("Label19");
    connect(panel_, &SearchPanel::picked, this,
            Command::guarded([this](const QSqlRecord& row) { DBGrid1DblClick(row); }));
    connect(panel_, &SearchPanel::searched, this, [this] {
        // A negative filter group falls back to the first filter's label.
        findChild<QLabel*>("Label19")->setText(kFilters[std::max(panel_->filters().group, 0)].label);
    });

    SpeedButton10 = new QPushButton("Exportar", panel_);
    SpeedButton10->setObjectName("SpeedButton10");
    SpeedButton10->setToolTip("Exportar Clientes para Excel");
    SpeedButton10->setAutoDefault(false);
    // Placed on row 1, in the column after the last one in use, so the button sits after the
    // existing controls.
    panel_->controlsLayout()->addWidget(SpeedButton10, 1, panel_->controlsLayout()->columnCount());
    connect(SpeedButton10, &QPushButton::clicked, this, Command::guarded([this] { SpeedButton10Click(); }));
}

SearchStatement TfrmCadastroFornecedores::listStatement(const QString& text, int filter)
{
    // filter is clamped to 0..3, the indexes of the four kFilters, so a value out of range
    // searches fantasia or cpf. The text is matched as a prefix, and the statement declares ! as
    // the LIKE escape character.
    const QString column = kFilters[std::clamp(filter, 0, 3)].column;
    // Read by pages in the column's order (its index), the code breaking ties.
    return {QString("from cadfornec where %1 like ? escape '!'").arg(column), {LikePattern::startsWith(text)},
            {{column}}, {"codfornec"}};
}

bool TfrmCadastroFornecedores::editing() const
{
    return state() == State::Insert || state() == State::Edit;
}

// 0 while inserting, since the new row has no key yet; otherwise the record's key.
qint64 TfrmCadastroFornecedores::ownCode() const
{
    return state() == State::Insert ? 0 : record()->key().toLongLong();
}

// Values a new supplier starts with, among them active and classified D (Diversos).
QVariantMap TfrmCadastroFornecedores::defaults()
{
    return {{"prazoentrega", 0}, {"ativo", "S"},          {"codpais", 1058},
            {"Classificacao", "D"}, {"TipoLogradouro", "35"}, {"TipoBairro", "1"}};
}

void TfrmCadastroFornecedores::stateShown()
{
    // Filled from the municipality or by the company look-up, never typed.
    for (const char* name : {"edtCidad", "edtUfs", "DBEdit8888"}) form().field<QWidget>(name)->setEnabled(false);
    // Turning the supplier into a client is offered only while inserting or editing.
    btnTransfCliente->setEnabled(editing());
}

void TfrmCadastroFornecedores::btnNovoClick()
{
    // The supplier shown before is let go: a new supplier that is cancelled leaves none to edit.
    record()->open("1 = 0");
    // The payables and the last CNPJ looked up belong to the supplier being let go, so both are
    // cleared before the new row starts.
    payables_->clear();
    lookedUp_.clear();
    RegisterWindow::btnNovoClick();
    edtCnpj->setFocus();
}

void TfrmCadastroFornecedores::edtCnpjExit()
{
    // Acts only while editing, and only on a CNPJ that changed. After the correction prompt, the
    // CPF field stays enabled only while the CNPJ is blank as blankCnpj reads it, and a duplicate
    // ends the checks there.
    if (!editing() || !taxIds_->changed(TaxIdColumn::Cnpj)) return;
    taxIds_->askToCorrect(TaxIdColumn::Cnpj);
    edtCpf->setEnabled(blankCnpj(taxIds_->stored(TaxIdColumn::Cnpj)));
    if (taxIds_->warnOfDuplicate(TaxIdColumn::Cnpj)) return;
    // Only a valid CNPJ new to this supplier is looked up, once: leaving the field again never overwrites
    // what was typed or kept for the supplier.
    const QString cnpj = taxIds_->stored(TaxIdColumn::Cnpj);
    // Example: leaving the field twice with the same valid CNPJ looks it up only the first time,
    // because lookedUp_ then holds it.
    if (!taxIds_->valid(TaxIdColumn::Cnpj) || cnpj == lookedUp_ || cnpj == record()->value("cgc").toString()) return;
    lookedUp_ = cnpj;
    lookUpCompany(cnpj);
}

// The consult runs under NetworkWait, with service.cancel() as its cancel step. On an OK status,
// CompanyFill's supplier mapping writes the company's data into the record.
void TfrmCadastroFornecedores::lookUpCompany(const QString& cnpj)
{
    TEmpresaConsultar service;
    CompanyAnswer answer;
    try {
        answer = NetworkWait::run<CompanyAnswer>(this, [&] { return service.consult(cnpj); },
                                                 [&] { service.cancel(); });
    } catch (const Http::Error& e) {
        // The supplier is typed by hand then: the look-up's trouble is told, the record stays as it was.
        Messages::warn(QString::fromUtf8(e.what()));
        return;
    }
    // A status other than OK is shown to the user, and the record is left untouched.
    if (answer.status != "OK") {
        Messages::inform(answer.status);
        return;
    }
    CompanyFill::write(record(), kConn, "cadfornec", CompanyFill::kSupplier, answer.company);
}

// Mirrors edtCnpjExit: the CNPJ field is usable only while the CPF is blank. A blank CPF asks
// whether to save without one; a filled CPF is checked for duplicates.
void TfrmCadastroFornecedores::edtCpfExit()
{
    if (!editing() || !taxIds_->changed(TaxIdColumn::Cpf)) return;
    taxIds_->askToCorrect(TaxIdColumn::Cpf);
    const bool blank = taxIds_->stored(TaxIdColumn::Cpf).isEmpty();
    edtCnpj->setEnabled(blank);
    if (blank)
        taxIds_->askToSaveWithoutCpf();
    else
        taxIds_->warnOfDuplicate(TaxIdColumn::Cpf);
}

void TfrmCadastroFornecedores::edtFornecedorExit()
{
    // Complains only about a blank name while editing, and puts the focus back on the field.
    if (!editing() || !edtFornecedor->text().trimmed().isEmpty()) return;
    Messages::error("Por favor, digite o nome do fornecedor.");
    edtFornecedor->setFocus();
}

void TfrmCadastroFornecedores::edtCodMunicipioExit()
{
    if (!editing()) return;
    // A blank code becomes 0 and is searched like any other. A found municipality fills the
    // record; otherwise, on yes, the municipality search opens aimed at the record.
    if (edtCodMunicipio->text().trimmed().isEmpty()) edtCodMunicipio->setText("0");
    bool numeric = false;
    const qlonglong code = edtCodMunicipio->text().trimmed().toLongLong(&numeric);
    if (const auto found = numeric ? Municipalities::byCode(kConn, code) : std::nullopt) {
        Municipalities::fill(record(), *found);
        return;
    }
    if (Messages::ask("Não foi encontrado esse município. Deseja procura-lo agora?"))
        Windows::open<TfrmProcMunicipiosFornec>(this, LookupTarget::record(record()));
}

void TfrmCadastroFornecedores::btnSalvarClick()
{
    if (!editing()) return;
    // The checks run in order. A municipality code shorter than five characters, such as "0" or
    // "123", stops the save and runs the municipality exit instead. After that, a blank name or an
    // invalid tax id refuses the save by exception, before anything is written.
    if (edtCodMunicipio->text().trimmed().size() < 5) {
        edtCodMunicipioExit();
        return;
    }
    if (edtFornecedor->text().trimmed().isEmpty())
        throw Refusal("Por favor, digite o nome do fornecedor.", edtFornecedor, MessageIcon::Error);
    taxIds_->refuseInvalid();
    // A blank delivery-days field is stored as 0. After the save, the search runs again so the
    // list reflects the saved row.
    if (edtDias->text().trimmed().isEmpty()) record()->setValue("diasentregamercadoria", 0);
    RegisterWindow::btnSalvarClick();
    panel_->search();
}

// Runs just before the row is written: the suppliers' tax-id guard is taken first, then duplicates
// are refused.
void TfrmCadastroFornecedores::beforeRowWritten()
{
    TaxIdGuard::take(kConn, TaxIdOwners::kSuppliers);
    taxIds_->refuseDuplicates();
}

void TfrmCadastroFornecedores::btnExcluirClick()
{
    if (!editing()) return;
    const bool confirmed = Messages::askWithIcon(MessageIcon::None, "Tem certeza de que quer excluir esse fornecedor?");
    // The edit is cancelled whatever the answer, so the record is back to its stored values before
    // the payables check or the removal. A no ends here with a message.
    btnCancelarClick();
    if (!confirmed) {
        Messages::inform("Operação abortada com sucesso!");
        return;
    }
    // Payables keep their supplier: one that has any stays, or they would drop out of every statement.
    if (PayableQueries::any(record()->key().toLongLong()))
        throw Refusal("Não posso excluir esse fornecedor pelo fato de existirem contas a pagar no código dele.",
                      MessageIcon::Error);
    // After removal the payables page is cleared and the search runs again, so the deleted
    // supplier leaves the list.
    record()->remove();
    payables_->clear();
    showState();
    panel_->search();
    Messages::inform("Forncedor excluído com sucesso!");
}

// Works from the values pendingValue reads from the record, on UniConnection1. When holds finds a
// client for this CNPJ and CPF, nothing is copied. Otherwise one cadcliente row is inserted from
// the pairs in kClientColumns; for example, fornecedor goes into cliente and cgc into cnpj.
void TfrmCadastroFornecedores::btnTransfClienteClick()
{
    const QString cnpj = pendingValue(record(), "cgc").toString();
    if (RegisterCopy::holds(Conn::UniConnection1, TaxIdOwners::kClients, cnpj,
                            pendingValue(record(), "cpf").toString())) {
        Messages::inform("Já existe um cliente com este CNPJ!");
        return;
    }
    RegisterCopy::Values values;
    for (const auto& [clientColumn, supplierColumn] : kClientColumns)
        values.append({clientColumn, pendingValue(record(), supplierColumn)});
    RegisterCopy::insert(Conn::UniConnection1, "cadcliente", values);
    Messages::inform("Este fornecedor agora também é um cliente!");
}

// Inside pickRow, the row is opened by its code, the last CNPJ looked up is forgotten, and
// Lançamentos switches to the open list. The payables load afterwards, named by the row's
// fornecedor, which the credit print uses in its heading.
void TfrmCadastroFornecedores::DBGrid1DblClick(const QSqlRecord& row)
{
    const QVariant code = row.value("codfornec");
    pickRow([&] {
        record()->open("codfornec = ?", {code});
        lookedUp_.clear();
        payables_->showOpen();
    });
    payables_->load(code.toLongLong(), row.value("fornecedor").toString());
}

void TfrmCadastroFornecedores::SpeedButton10Click()
{
    // Exports the panel's list with these columns, titles and widths, in this order.
    panel_->exportList("Fornecedores", {{"cgc", "CNPJ", 12},
                                        {"cpf", "CPF", 12},
                                        {"fornecedor", "CLIENTE", 42},
                                        {"fantasia", "FANTASIA", 42},
                                        {"endereco", "ENDERECO", 42},
                                        {"numero", "NUMERO", 12},
                                        {"bairro", "BAIRRO", 20},
                                        {"cidade", "CIDADE", 12},
                                        {"uf", "UF", 12},
                                        {"cep", "CEP", 12},
                                        {"tel1", "TEL1", 12},
                                        {"tel2", "TEL2", 12},
                                        {"tel3", "TEL3", 12}});
}
