/*
 * Builds the prospect register on RegisterWindow: a TableRecord on cadcontatos keyed by
 * CodContato, the Detalhes page built from ProspectFields plus a responsible-user combo, and a
 * search panel on the list page. A pick in the list opens that single row in the record. Saving
 * reruns the search and cancelling closes the record again, so the record holds at most the picked
 * or the new prospect. EditOnChange watches every record field but the notes, so typing into one
 * starts editing. stateShown then re-enables the fields and leaves the notes read-only outside
 * Insert and Edit.
 */
#include "clients/prospectregister.h"

#include "clients/businesslines.h"
#include "clients/prospectfields.h"
#include "clients/prospectsearch.h"
#include "clients/quickprospect.h"
#include "forms/searchpanel.h"
#include "parties/taxid.h"
#include "platform/coderadiogroup.h"
#include "platform/command.h"
#include "platform/inputmask.h"
#include "platform/lookupcombo.h"
#include "platform/record.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/windows.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {
using State = RegisterWindow::State;
using Action = RegisterWindow::Action;
const Conn kConn = Conn::MySqlDatabase1;

// Each button lists the states it is enabled in: Editar only in Browse, so a prospect must be
// picked first. Contato Rápido has Action::None because the constructor connects its click itself.
const std::vector<RegisterWindow::Button> kButtons{
    {"btnNovo", "&Novo [F1]", Qt::Key_F1, Action::New, {State::Empty, State::Browse}},
    {"btnAlterar", "&Editar [F2]", Qt::Key_F2, Action::Edit, {State::Browse}},
    {"btnSalvar", "&Salvar [F5]", Qt::Key_F5, Action::Save, {State::Insert, State::Edit}},
    {"btnCancelar", "&Cancelar [F6]", Qt::Key_F6, Action::Cancel, {State::Insert, State::Edit}},
    {"btnSair", "Sair [ESC]", 0, Action::Exit, {State::Empty, State::Browse}},
    {"AdvGlowButton2", "Contato Rápido", 0, Action::None, {State::Empty, State::Browse}},
};

// Both the stage of a new prospect and the stage whose rows the list paints red.
const QString kInterested = ProspectSearch::kNewStatus;

// The users' list: read together with the business lines when the fields are built.
const FieldTable kResponsible{
    {.name = "cbResponsavel", .caption = "RESPONSÁVEL", .column = "codresponsavel", .kind = FieldKind::Lookup,
     .lookup = {.conn = kConn, .query = {"cadusuario", "codusur", "login"}}, .row = 8},
};
}  // namespace

// The record's columns come from ProspectFields::columns(), which already holds codresponsavel for
// the combo added in buildDetails. alwaysEnabled_ is tied to the Editar button and the record so
// that a change in a watched field can start editing.
TfrmCadContatos::TfrmCadContatos(QWidget* owner)
    : RegisterWindow(owner, new TableRecord(kConn, "cadcontatos", "CodContato", ProspectFields::columns()), {},
                     kButtons),
      alwaysEnabled_(button("btnAlterar"), record())
{
    setObjectName("frmCadContatos");
    setRowName("o contato");
    setWindowTitle("CADASTRO DE CONTATOS");
    button("btnSair")->setToolTip("SAIR [ESC]");
    buildDetails();
    buildList();
    connect(button("AdvGlowButton2"), &QAbstractButton::clicked, this,
            Command::guarded([this] { AdvGlowButton2Click(); }));
    // No prospect is shown before one is picked: the first row of the table may be another user's.
    record()->open("1 = 0");
    showState();
    pages()->setCurrentWidget(detailsPage());
}

void TfrmCadContatos::buildDetails()
{
    // The upper widget receives the fields without a page. Below it the stage, products and notes
    // sit side by side, the notes taking the spare width and the lower row the spare height.
    auto* layout = new QVBoxLayout(detailsPage());
    auto* upper = new QWidget(detailsPage());
    auto* lower = new QHBoxLayout;
    auto* status = new QWidget(detailsPage());
    auto* products = new QGroupBox(ProspectFields::kProducts, detailsPage());
    auto* notes = new QGroupBox(ProspectFields::kNotes, detailsPage());
    lower->addWidget(status);
    lower->addWidget(products);
    lower->addWidget(notes, 1);
    layout->addWidget(upper);
    layout->addLayout(lower, 1);

    // A copy of the shared table, so appending the responsible combo leaves
    // ProspectFields::table() unchanged for its other users.
    FieldTable fields = ProspectFields::table();
    fields.insert(fields.end(), kResponsible.begin(), kResponsible.end());
    form().build(fields, upper,
                 {{ProspectFields::kStatus, status}, {ProspectFields::kProducts, products}, {ProspectFields::kNotes, notes}});
    form().field<CodeRadioGroup>("rgStatus")->setColumns(2);
    form().field<QPlainTextEdit>("memObs")->setStyleSheet("QPlainTextEdit { background: #FFFF80; }");
    auto* cnpj = form().field<QLineEdit>("edtCNPJ");
    // Wide enough for a full CNPJ with its punctuation plus two spare characters, measured in the
    // field's own font.
    cnpj->setMinimumWidth(cnpj->fontMetrics().horizontalAdvance("00.000.000/0000-00__"));
    // Every record field except the notes is watched, so only the notes can take typing without
    // starting an edit; fields already destroyed (null QPointer) are skipped.
    for (const QPointer<QWidget>& field : form().groups().fields(FormBuilder::kRecordFields))
        if (field && !qobject_cast<QPlainTextEdit*>(field)) alwaysEnabled_.watch(field);

    cbResponsavel_ = form().field<LookupCombo>("cbResponsavel");
    connect(cbResponsavel_, &QComboBox::activated, this, Command::guarded([this] { cbResponsavelCloseUp(); }));
    // The master user, who sees every user's prospects, gets no responsible combo or label; the
    // responsible values then come only from defaults() or the saved row.
    if (Session::current().isMaster()) {
        cbResponsavel_->hide();
        form().label("cbResponsavel")->hide();
    }

    // Shows a neutral text until the first change of the CNPJ box replaces it with the check's
    // result.
    lblDocumento_ = form().field<QLabel>("lblDocumento");
    lblDocumento_->setText("DOCUMENTO SITUAÇÃO");
    connect(form().field<QLineEdit>("edtCNPJ"), &QLineEdit::textChanged, this,
            Command::guarded([this] { edtCNPJChange(); }));

    auto* lines = new QPushButton("CADASTRO DE RAMOS DE ATIVIDADE", upper);
    lines->setObjectName("AdvGlowButton1");
    lines->setAutoDefault(false);
    // Placed on row 8, the row of the responsible combo, from grid column 4 across four columns.
    static_cast<QGridLayout*>(upper->layout())->addWidget(lines, 8, 4, 1, 4);
    connect(lines, &QPushButton::clicked, this, Command::guarded([this] { AdvGlowButton1Click(); }));
}

void TfrmCadContatos::buildList()
{
    SearchPanelSetup s;
    s.label = "Digite o nome da Empresa [ENTER]";
    s.searchBoxName = "Edit1";
    s.columns = {{"status", "Status", {}, {}, 150},      {"nome", "Nome", {}, {}, 260},
                 {"contato", "Contato", {}, {}, 160},    {"telcontato", "Tel. Contato"},
                 {"tel1", "Tel 1"},                      {"tel2", "Tel 2"},
                 {"tel3", "Tel 3"},                      {"uf", "UF", {}, {}, 30},
                 {"cidade", "Cidade", {}, {}, 160}};
    s.alsoRead = {"CodContato"};
    s.conn = kConn;
    // The search runs only when Enter is pressed, as the label asks, and not on each key typed.
    s.searchesOnTyping = false;
    s.searchesOnEnter = true;
    const QStringList& filters = ProspectSearch::filters();
    s.group = SearchFilterGroup{"RadioGroup1", "Filtros", filters, 3, int(filters.size() - 1), false};
    panel_ = new SearchPanel(
        s,
        [](const QString& text, const SearchFilters& f) {
            const QStringList& items = ProspectSearch::filters();
            const QString filter = f.group >= 0 && f.group < items.size() ? items.at(f.group) : items.last();
            const auto statement = ProspectSearch::build(text, filter, Session::current().codUsuario);
            // Ordered by name, with CodContato breaking ties between equal names.
            return SearchStatement{statement.from, statement.values, {{ProspectSearch::kOrderField}},
                                   {ProspectSearch::kKeyField}};
        },
        listPage());
    // Interested prospects get red rows with white text; other rows keep the panel's own colours,
    // since both callbacks return nullopt for them.
    const auto interested = [](const QSqlRecord& row) -> std::optional<QColor> {
        if (row.value("status").toString() == kInterested) return QColor(Qt::red);
        return std::nullopt;
    };
    panel_->rows()->setRowColour(interested);
    panel_->rows()->setTextColour([interested](const QSqlRecord& row) -> std::optional<QColor> {
        if (interested(row)) return QColor(Qt::white);
        return std::nullopt;
    });
    (new QVBoxLayout(listPage()))->addWidget(panel_);
    connect(panel_, &SearchPanel::picked, this,
            Command::guarded([this](const QSqlRecord& row) { DBGrid1DblClick(row); }));
}

QVariantMap TfrmCadContatos::defaults()
{
    const Session& session = Session::current();
    // A new prospect starts with the current date and time, zero amounts, the current user as
    // responsible and the INTERESSADO stage; a session code that is not a number converts to 0.
    return {{"dtcadastro", QDate::currentDate()},
            {"hrcadastro", QTime::currentTime()},
            {"valoraprazo", 0},
            {"valoravista", 0},
            {"codresponsavel", session.codUsuario.toInt()},
            {"responsavel", session.loginUsuario},
            {"status", kInterested}};
}

void TfrmCadContatos::afterSave()
{
    // Reruns the search so the saved prospect's new values and row colour show in the list at
    // once.
    panel_->search();
}

void TfrmCadContatos::btnCancelarClick()
{
    // The prospect is let go: nothing is shown until the next pick.
    record()->cancel();
    record()->open("1 = 0");
    showState();
}

void TfrmCadContatos::stateShown()
{
    // Undoes any disabling the state change made, so the watched fields stay enabled in every
    // state.
    alwaysEnabled_.enableAll();
    // The notes are read in the normal colour, and typed only while the prospect is edited.
    auto* notes = form().field<QPlainTextEdit>("memObs");
    notes->setEnabled(true);
    notes->setReadOnly(state() != State::Insert && state() != State::Edit);
    // Contato Rápido stays clickable even during Insert and Edit, whatever kButtons lists for it.
    button("AdvGlowButton2")->setEnabled(true);
}

void TfrmCadContatos::DBGrid1DblClick(const QSqlRecord& row)
{
    // The opener reads only the picked row, by its CodContato.
    pickRow([&] { record()->open("CodContato = ?", {row.value("CodContato")}); });
}

void TfrmCadContatos::cbResponsavelCloseUp()
{
    // A choice made outside Insert and Edit changes nothing, so browsing never alters the record;
    // an empty current row is ignored as well.
    if (state() != State::Insert && state() != State::Edit) return;
    const QSqlRecord user = cbResponsavel_->currentRow();
    if (user.isEmpty()) return;
    // Code and login are written together, so the shown responsible name always matches the code.
    record()->setValue("codresponsavel", user.value("codusur"));
    record()->setValue("responsavel", user.value("login"));
}

void TfrmCadContatos::edtCNPJChange()
{
    // The field's stored value is checked, and the label is rewritten on every change of the text.
    const bool valid = TaxId::cnpjValid(InputMask::stored(form().field<QLineEdit>("edtCNPJ")));
    lblDocumento_->setText(valid ? "DOCUMENTO VÁLIDO" : "DOCUMENTO INVÁLIDO");
}

void TfrmCadContatos::AdvGlowButton1Click()
{
    // The business-lines register opens with this window as its owner.
    Windows::open<TfrmCadRamosAtiv>(this);
    // A line added there is offered at once.
    form().field<LookupCombo>("DBLookupComboBox1")->reload();
}

void TfrmCadContatos::AdvGlowButton2Click()
{
    // The quick entry opens with this window as its owner; its saves do not refresh this list
    // until the next search.
    Windows::open<TfrmContatosRapido>(this);
}
