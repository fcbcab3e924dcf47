/*
 * Builds the employee register window on the cadfunc table, keyed by codfunc. A field table lays
 * out the details page, and a search panel on the list page finds employees by the start of the
 * name under an active, inactive or all filter. A print button hands the listed rows to the
 * employee list report. A pick in the list opens that row and sets chosen_, which stateShown
 * requires before "Alterar" is enabled; saving or deleting closes the record, clears chosen_ and
 * searches the list again. Fields in the "sempre" group are watched by an EditOnChange built on
 * the edit button and the record, and its enableAll runs each time the state is shown.
 */
#include "registers/employees/employeeregister.h"

#include "forms/searchpanel.h"
#include "platform/coderadiogroup.h"
#include "platform/command.h"
#include "platform/inputmask.h"
#include "platform/likepattern.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "registers/employees/employeelistreport.h"
#include "reports/documentpreview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
using State = RegisterWindow::State;
using Action = RegisterWindow::Action;

// Each entry gives an object name, a caption, a 0, the action of a click, and the states in which
// the button is enabled. "Salvar" has Action::None because the constructor wires it to
// btnSalvarFuncionarioClick, which checks the name before the base save. "Excluir" is enabled only
// in State::Edit, so a delete starts from editing.
const std::vector<RegisterWindow::Button> kButtons{
    {"btnNovoFuncionario", "Novo", 0, Action::New, {State::Empty, State::Browse}},
    {"btnAlteraFuncionario", "Alterar", 0, Action::Edit, {State::Browse}},
    {"btnSalvarFuncionario", "Salvar", 0, Action::None, {State::Insert, State::Edit}},
    {"btnCancelarFuncionario", "Cancelar", 0, Action::Cancel, {State::Insert, State::Edit}},
    {"btnExcluirFuncionario", "Excluir", 0, Action::Delete, {State::Edit}},
    {"btnSairFuncionario", "Sair", 0, Action::Exit, {State::Empty, State::Browse}},
};

// Group name that always() gives a field; the constructor collects the fields of this group and
// hands them to alwaysEnabled_.
const QString kAlwaysEnabled = "sempre";
// One mask shared by the three phone fields.
const QString kPhone = "!\\(99\\)0000-0000;1;_";
// Display format for amounts; number() compares against it to choose the longer length limit.
const QString kMoney = "##,##0.00";

// An upper-case text field limited to maxLength characters, placed at row and col of the details
// grid and spanning span columns.
FieldSpec text(const char* name, const QString& caption, const QString& column, int maxLength, int row, int col,
               int span = 1)
{
    return {.name = name, .caption = caption, .column = column, .textCase = FieldCase::Upper, .maxLength = maxLength,
            .row = row, .col = col, .span = span};
}

// A field edited through the given input mask, at row and col.
FieldSpec masked(const char* name, const QString& caption, const QString& column, const QString& mask, int row, int col)
{
    return {.name = name, .caption = caption, .column = column, .kind = FieldKind::Masked, .mask = mask, .row = row,
            .col = col};
}

// Whole numbers stay below the column's limit; amounts within what exact centavos hold.
FieldSpec number(const char* name, const QString& caption, const QString& column, const QString& format, int row,
                 int col)
{
    // The limit follows the format: edtPremio, with kMoney, gets 15 characters, while edtCBO, with
    // "0", gets 9.
    return {.name = name, .caption = caption, .column = column, .kind = FieldKind::Number,
            .maxLength = format == kMoney ? 15 : 9, .format = format, .row = row, .col = col};
}

// Without items the field is a FlagRadio; with "code=caption" items it is a CodeRadio. So rgSexo
// becomes a CodeRadio over M and F, and DBRadioGroup1 becomes a FlagRadio.
FieldSpec flags(const char* name, const QString& caption, const QString& column, int row, int col,
                const QStringList& items = {})
{
    return {.name = name, .caption = caption, .column = column,
            .kind = items.isEmpty() ? FieldKind::FlagRadio : FieldKind::CodeRadio, .items = items, .row = row,
            .col = col};
}

// Takes the spec by value and returns it with its group set, so it can wrap any of the helpers
// above, as the last four fields do.
FieldSpec always(FieldSpec spec)
{
    spec.group = kAlwaysEnabled;
    return spec;
}

// Row and col place each field on the details page's grid. The two Label entries show codfunc and
// dtcadastro. Column names keep the table's mixed case, which kColumns repeats.
const FieldTable kFields{
    {.name = "DBText1", .caption = "Código:", .column = "codfunc", .kind = FieldKind::Label},
    {.name = "DBText2", .caption = "Data Cadastro:", .column = "dtcadastro", .kind = FieldKind::Label, .col = 1},
    text("edtNomeFuncionario", "Nome:", "nome", 50, 1, 0, 2),
    text("edtApelido", "Apelido (Conhecido por...):", "Apelido", 50, 1, 2),
    text("edtEndereco", "Endereço:", "endereco", 50, 2, 0, 2),
    text("edtNumero", "Número:", "Numero", 7, 2, 2),
    text("edtBairro", "Bairro:", "bairro", 30, 3, 0),
    text("edtCidade", "Cidade:", "cidade", 30, 3, 1),
    text("edtUf", "UF:", "Uf", 2, 3, 2),
    // Every digit of a CEP and a CPF is required: half of one is refused rather than stored with blanks.
    masked("edtCepFuncionario", "Cep:", "cep", "00.000-000;1;_", 4, 0),
    masked("edtCpfFuncionario", "CPF:", "cpf", "000.000.000-00;1;_", 4, 1),
    text("edtIdentidade", "Identidade:", "identidade", 20, 4, 2),
    text("edtCtps", "CTPS:", "ctps", 15, 5, 0),
    text("edtPis", "PIS:", "pis", 20, 5, 1),
    text("edtTitulo", "Título Eleitor:", "titulo", 20, 5, 2),
    text("edtReservista", "Reservista:", "reservista", 20, 6, 0),
    text("edtSro", "SRO:", "sro", 10, 6, 1),
    text("edtFuncao", "Função:", "funcao", 50, 6, 2),
    masked("edtDtNascimento", "Data Nascimento:", "dtnascimento", InputMask::kDate, 7, 0),
    masked("edtDtAdmissao", "Data Admissão:", "dtadmissao", InputMask::kDate, 7, 1),
    masked("edtDtDemissao", "Data Demissão:", "dtdemissao", InputMask::kDate, 7, 2),
    number("edtCBO", "CBO:", "CBO", "0", 8, 0),
    number("edtNumDependente", "Nº Dependente:", "NumDependente", "00", 8, 1),
    number("edtQtSalario", "Qt. Salário:", "QtSalario", "00", 8, 2),
    number("edtPremio", "Prêmio:", "Premio", kMoney, 9, 0),
    number("edtCodMatricula", "Cód. Matrícula:", "codmatricula", "0", 9, 1),
    masked("edtTel1", "Fone 1", "tel1", kPhone, 10, 0),
    masked("edtTel2", "Fone 2", "tel2", kPhone, 10, 1),
    masked("edtTel3", "Fone3", "tel3", kPhone, 10, 2),
    flags("rgSexo", "Sexo:", "sexo", 11, 0, {"M=Masculino", "F=Feminino"}),
    {.name = "chEspecial", .caption = "Especial", .column = "especial", .kind = FieldKind::FlagCheck, .row = 11,
     .col = 1},
    number("edtComissao", "Comissão", "comissaoespecial", kMoney, 11, 2),
    flags("DBRadioGroup1", "Comissionado:", "recebecomissao", 12, 0),
    number("edtpercentComissao", "% de Comissão", "perccomiss", kMoney, 12, 1),
    flags("rgTipoVend", "Tipo de Vendedor:", "tipovendedor", 12, 2, {"I=Interno ", "E=Externo"}),
    flags("DBRadioGroup2", "Motorista:", "Motorista", 13, 0),
    flags("DBRadioGroup3", "Ativo:", "ativo", 13, 1),
    flags("DBRadioGroup4", "Supervisor:", "supervisor", 13, 2),
    flags("RgRevenda", "Revenda:", "Revenda", 14, 0),
    always({.name = "edtIMEI", .caption = "IMEI", .column = "IMEI", .maxLength = 20, .row = 14, .col = 1}),
    always({.name = "edtEmail", .caption = "E-mail:", .column = "Email", .textCase = FieldCase::Lower, .maxLength = 80,
            .row = 14, .col = 2}),
    always(number("edtNumPedAtual", "NumPedAtual", "NumPedAtual", "0", 15, 0)),
    always(number("edtNumPedInicial", "NumPedInicial", "NumPedInicial", "0", 15, 1)),
};

// These are the columns the TableRecord reads and writes: every column of the field table except
// codfunc, which is passed separately as the key.
const QStringList kColumns{"nome",       "Apelido",  "endereco",     "Numero",     "bairro",       "cidade",
                           "Uf",         "cep",      "cpf",          "identidade", "ctps",         "pis",
                           "titulo",     "reservista", "sro",        "funcao",     "dtnascimento", "dtadmissao",
                           "dtdemissao", "dtcadastro", "CBO",        "NumDependente", "QtSalario", "Premio",
                           "codmatricula", "tel1",   "tel2",         "tel3",       "sexo",         "especial",
                           "comissaoespecial", "recebecomissao", "perccomiss", "tipovendedor", "Motorista", "ativo",
                           "supervisor", "Revenda",  "IMEI",         "Email",      "NumPedAtual",  "NumPedInicial"};

// Indexed by the filter item (0 active, 1 inactive, 2 all). rgTipoClick reads it through value(),
// so an id outside 0..2 gives an empty caption.
const QStringList kPrintCaptions{"Imprimir Ativos", "Imprimir Inativos", "Imprimir Todos"};
}  // namespace

// The base is built first, so button() and record() already exist when alwaysEnabled_ is
// initialised.
TfrmCadastroDeFuncionarios::TfrmCadastroDeFuncionarios(QWidget* owner)
    : RegisterWindow(owner, new TableRecord(Conn::MySqlDatabase1, "cadfunc", "codfunc", kColumns),
                     "Tem certeza que deseja excluir este funcionário?", kButtons),
      alwaysEnabled_(button("btnAlteraFuncionario"), record())
{
    setObjectName("frmCadastroDeFuncionarios");
    setWindowTitle("Cadastro de Funcionários/Revenda");
    // The fields exist only after build. Watching the "sempre" group and looking up chEspecial
    // must come after this line.
    form().build(kFields, detailsPage());
    for (const QPointer<QWidget>& field : form().groups().fields(kAlwaysEnabled)) alwaysEnabled_.watch(field);
    connect(form().field<QCheckBox>("chEspecial"), &QCheckBox::toggled, this,
            Command::guarded([this](bool ticked) { chEspecialClick(ticked); }));
    // Salvar is wired here because its button entry has no action of its own.
    connectCommand(button("btnSalvarFuncionario"), [this] { btnSalvarFuncionarioClick(); });
    // Sets list_, which the search below needs.
    buildList();

    pages()->setCurrentWidget(detailsPage());
    // Opens the lowest codfunc so the details page shows a row. chosen_ stays false, so "Alterar"
    // stays disabled until a pick in the list.
    record()->open("codfunc = (select min(codfunc) from cadfunc)");
    list_->search();
    showState();
    // toggled fires only on a change. This call applies the loaded checkbox state to the
    // commission field and its label once.
    chEspecialClick(form().field<QCheckBox>("chEspecial")->isChecked());
}

// Sets up the search panel on the list page, adds the hint label and the print button to its
// controls grid, and connects the filter, print and pick signals.
void TfrmCadastroDeFuncionarios::buildList()
{
    SearchPanelSetup s;
    s.label = "Digite um nome de funcionário: ";
    s.searchBoxName = "edtBuscaFuncionario";
    // A search runs only on Enter in the box, not on each keystroke.
    s.searchesOnTyping = false;
    s.searchesOnEnter = true;
    s.group = SearchFilterGroup{"rgTipo", "Tipo:", {"Ativo", "Inativo", "Todos"}, 3};
    // Widths are in the fifth place. Columns given only a field and caption take the panel's
    // defaults.
    s.columns = {{"codfunc", "Código", {}, {}, 50},        {"nome", "Nome", {}, {}, 220},
                 {"endereco", "Endereço", {}, {}, 200},    {"bairro", "Bairro", {}, {}, 120},
                 {"cidade", "Cidade", {}, {}, 120},        {"cep", "Cep"},
                 {"cpf", "Cpf", {}, {}, 100},              {"identidade", "Identidade"},
                 {"ctps", "CTPS"},                         {"pis", "PIS"},
                 {"titulo", "Tíitulo de Eleitor"},         {"reservista", "Reservista"},
                 {"sro", "SRO"},                           {"dtnascimento", "Dt. Nascimento"},
                 {"dtadmissao", "Dt. Admissão"},           {"dtdemissao", "Dt. Demissão"},
                 {"sexo", "Sexo"},                         {"funcao", "Função"},
                 {"dtcadastro", "Dt. Cadastro"}};
    // The phones are read but not shown, so the printed rows carry tel1 to tel3 for the report.
    s.alsoRead = {"tel1", "tel2", "tel3"};
    // The filter item picks the ativo condition: 0 adds ativo = 'S', 1 adds ativo = 'N', 2 adds
    // nothing. qBound turns -1 into 0 and 5 into 2. The typed name is bound as a starts-with LIKE
    // pattern, escaped by LikePattern::kEscape.
    list_ = new SearchPanel(s, [](const QString& name, const SearchFilters& filters) {
        static const QString kActive[] = {" and ativo = 'S'", " and ativo = 'N'", ""};
        return SearchStatement{"from cadfunc where nome like ?" + LikePattern::kEscape +
                                   kActive[qBound(0, filters.group, 2)] + " order by nome",
                               {LikePattern::startsWith(name)}};
    }, listPage());
    list_->searchBox()->setToolTip("ENTER para pesquisa");
    auto* note = new QLabel("Use ENTER para buscar!", list_);
    note->setObjectName("lblEnter");
    list_->controlsLayout()->addWidget(note, 2, 0);
    // Starts with the first caption. Later the caption follows the filter through rgTipoClick.
    btnImprimir_ = new QPushButton(kPrintCaptions.first(), list_);
    btnImprimir_->setObjectName("btnImprimir");
    list_->controlsLayout()->addWidget(btnImprimir_, 0, 2, 2, 1);
    (new QGridLayout(listPage()))->addWidget(list_);
    // Takes the first QButtonGroup found inside the panel as the filter group.
    connect(list_->findChild<QButtonGroup*>(), &QButtonGroup::idClicked, this,
            Command::guarded([this](int item) { rgTipoClick(item); }));
    connectCommand(btnImprimir_, [this] { btnImprimirClick(); });
    // A picked row opens that employee by its codfunc.
    connect(list_, &SearchPanel::picked, this,
            Command::guarded([this](const QSqlRecord& row) { DBGrid1Pick(row.value("codfunc")); }));
}

QVariantMap TfrmCadastroDeFuncionarios::defaults()
{
    // A new row starts with no special commission, "N" for receiving commission and for driver,
    // active "S", and today as the registration date.
    return {{"comissaoespecial", 0}, {"recebecomissao", "N"}, {"dtcadastro", QDate::currentDate()},
            {"Motorista", "N"}, {"ativo", "S"}};
}

void TfrmCadastroDeFuncionarios::stateShown()
{
    // Editing needs a row picked from the list, not just the one opened at start-up.
    button("btnAlteraFuncionario")->setEnabled(state() == State::Browse && chosen_);
    // Runs after the button states are set.
    alwaysEnabled_.enableAll();
}

void TfrmCadastroDeFuncionarios::chEspecialClick(bool ticked)
{
    // The commission amount field and its label are shown or hidden together, following the
    // "Especial" box.
    auto* edtComissao = form().field<QLineEdit>("edtComissao");
    edtComissao->setVisible(ticked);
    form().label("edtComissao")->setVisible(ticked);
}

void TfrmCadastroDeFuncionarios::DBGrid1Pick(const QVariant& codfunc)
{
    // A row without a codfunc opens nothing.
    if (codfunc.isNull()) return;
    // chosen_ is set only after the open inside pickRow has run.
    pickRow([&] {
        record()->open("codfunc = ?", {codfunc});
        chosen_ = true;
    });
}

void TfrmCadastroDeFuncionarios::rgTipoClick(int item)
{
    btnImprimir_->setText(kPrintCaptions.value(item));
}

void TfrmCadastroDeFuncionarios::btnSalvarFuncionarioClick()
{
    // A row without a name is not kept: it is discarded without a word.
    if (form().field<QLineEdit>("edtNomeFuncionario")->text().trimmed().isEmpty()) {
        btnCancelarClick();
        return;
    }
    // An unanswered "Comissionado" group is saved as "N" rather than left empty.
    if (form().field<CodeRadioGroup>("DBRadioGroup1")->code().isEmpty()) record()->setValue("recebecomissao", "N");
    btnSalvarClick();
}

void TfrmCadastroDeFuncionarios::afterSave()
{
    // Saving and deleting both end the same way.
    showListAgain();
}

void TfrmCadastroDeFuncionarios::afterDelete()
{
    showListAgain();
}

void TfrmCadastroDeFuncionarios::showListAgain()
{
    // Closing the record and clearing chosen_ before showState keeps "Alterar" disabled until the
    // next pick.
    record()->close();
    chosen_ = false;
    showState();
    list_->search();
}

void TfrmCadastroDeFuncionarios::btnImprimirClick()
{
    // Clears the box without searching again, so the rows printed are those of the last search.
    list_->searchBox()->clear();
    SqlListModel* rows = list_->rows();
    while (rows->canFetchMore({})) rows->fetchMore({});
    QList<QSqlRecord> employees;
    for (int r = 0; r < rows->rowCount(); ++r) employees << rows->row(r);
    DocumentPreview::present(EmployeeListReport::compose(employees));
}
