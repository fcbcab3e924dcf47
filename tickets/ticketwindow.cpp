/*
 * Opens, edits and closes one row of CadChamados through tblChamado_, a TableRecord created first
 * because the top bar, the form fields and the requester list all bind to it. The constructor
 * builds the bar from kBar and the body from kTicketFields, then setState applies the
 * TicketButtons row for the window's state and makes the fields editable only while editing.
 * Client lookups by CNPJ or by code go through showClient, which fills client_, the read-only
 * client fields and the requester panel. Novo posts the new row at once so the follow-ups have a
 * key, and closing goes through TfrmEncerramento before the ticket is reloaded. The session fields
 * abrirChamadoSelecionado and cnpjChamado steer how the window opens and are reset on exit.
 */
#include "tickets/ticketwindow.h"

#include "forms/formbuilder.h"
#include "forms/textutils.h"
#include "history/historywindow.h"
#include "platform/command.h"
#include "platform/dberror.h"
#include "platform/fieldexit.h"
#include "platform/format.h"
#include "platform/inputmask.h"
#include "platform/lookupcombo.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "platform/recordbindings.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "tickets/clientupdate.h"
#include "tickets/closing.h"
#include "tickets/followups.h"
#include "tickets/requesterpanel.h"
#include "tickets/responsibles.h"
#include "tickets/ticketlinks.h"
#include "tickets/ticketqueries.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kClientNotFound = "Cliente não encotrado";
// Page keys that the memos in kTicketFields name; buildBody maps them to the detail box and the
// solution tab, so each memo lands in its container.
const QString kDetailBox = "DETALHAMENTO/SOLICITAÇÃO";
const QString kSolutionPage = "Solução";
// Grid rows for the pieces placed by hand: kTicketFields uses rows 0 to 4, 6 and 8, so the
// requester panel takes 5, the two commands 7, and the detail and solution boxes 9 and 10.
constexpr int kRequesterRow = 5;
constexpr int kCommandRow = 7;
constexpr int kDetailRow = 9;

// The forecast is typed by the master user only: the two fields share a place and one of them is hidden.
const FieldTable kTicketFields{
    {.name = "edtDtChamado", .caption = "Dt. Abertura:", .column = "DtChamado", .readOnly = true},
    {.name = "edtHrChamado", .caption = "Hr. Abertura:", .column = "HrChamado", .readOnly = true, .col = 1},
    {.name = "DBLookupComboBox1", .caption = "Tipo:", .column = "Tipo", .kind = FieldKind::Lookup,
     .lookup = {.query = TicketQueries::kTypes}, .col = 2},
    {.name = "edtDtPrevisao", .caption = "Dt. Previsão:", .column = "DtPrevisao", .readOnly = true, .col = 3},
    {.name = "edtPrevisao", .column = "DtPrevisao", .kind = FieldKind::Date, .col = 3},
    {.name = "edtCNPJ", .caption = "CNPJ", .column = "CNPJ", .kind = FieldKind::Masked,
     .mask = "99.999.999/9999-99;1;_", .row = 1},
    {.name = "edtCodCli", .caption = "Codigo:", .column = "codcli", .row = 1, .col = 1},
    {.name = "edtCliente", .caption = "CLIENTE..:", .readOnly = true, .row = 2, .span = 4},
    {.name = "edtFantasia", .caption = "FANTASIA.:", .readOnly = true, .row = 3, .span = 4},
    {.name = "edtTelefones", .caption = "TELEFONES:", .readOnly = true, .row = 4, .span = 4},
    {.name = "DBLookupComboBox2", .caption = "Técnico:", .column = "codtecnico", .kind = FieldKind::Lookup,
     .lookup = {.query = TicketQueries::kActiveUsers}, .row = 6},
    {.name = "edtResponsavel", .caption = "Responsável:", .readOnly = true, .row = 6, .col = 1},
    {.name = "DBLookupComboBox4", .caption = "Sistema:", .column = "codsis", .kind = FieldKind::Lookup,
     .lookup = {.query = TicketQueries::kProducts}, .row = 6, .col = 2},
    {.name = "DBEdit1", .caption = "Assunto/Rotina:", .column = "Assunto", .textCase = FieldCase::Upper,
     .maxLength = 80, .row = 8, .span = 4},
    {.name = "DBMemo1", .column = "Complemento", .kind = FieldKind::Memo, .page = kDetailBox},
    {.name = "memSolucao", .column = "solucao", .kind = FieldKind::Memo, .page = kSolutionPage},
};

}  // namespace

// The order matters: the record exists before buildBody binds fields to it, and rowChanged
// refreshes the responsible's name for every row shown.
TfrmAberturaChamado::TfrmAberturaChamado(QWidget* owner, const QVariant& dashboardTicket) : TfrmModelo(owner)
{
    setObjectName("frmAberturaChamado");
    setWindowTitle("Chamados de Clientes");
    tblChamado_ = new TableRecord(Conn::DbRemoto, "CadChamados", "CodChamado", TicketQueries::kTicketColumns, this);
    tblChamado_->setObjectName("tblChamado");
    buildTopBar();
    buildBody();
    connect(tblChamado_, &TableRecord::rowChanged, this, Command::guarded([this] { showResponsible(); }));

    tblChamado_->showRow();  // the lists were read as the fields were built
    // Both widgets show DtPrevisao; the master user gets the date editor, everyone else the
    // read-only text.
    edtPrevisao->setVisible(Session::current().isMaster());
    edtPrevisaoTexto->setVisible(!Session::current().isMaster());
    setState(TicketState::Empty);

    if (Session::current().abrirChamadoSelecionado == "S" && dashboardTicket.isValid()) {
        loadTicket(dashboardTicket);
        try {
            btnAlterarClick();
        } catch (const DbError&) {
            // The ticket stays shown for reading.
        }
    }
    // Runs on both paths, so the notes match whatever row is open, or the empty key when none is.
    followUps_->load(tblChamado_->key());
}

namespace {
// The top bar: each button with its command and the column of the state table that enables it (none: always).
struct BarButton {
    const char* name;
    const char* caption;
    void (TfrmAberturaChamado::*handler)();
    bool TicketButtons::*enabled;
};

// The bar shows the buttons in this order; buildTopBar puts a stretch before ENCERRAR CHAMADO so
// it sits apart from the rest.
const BarButton kBar[] = {
    {"btnNovo", "Novo", &TfrmAberturaChamado::btnNovoClick, &TicketButtons::novo},
    {"btnAlterar", "Editar", &TfrmAberturaChamado::btnAlterarClick, &TicketButtons::editar},
    {"btnSalvar", "Salvar", &TfrmAberturaChamado::btnSalvarClick, &TicketButtons::salvar},
    {"btnCancelar", "Cancelar", &TfrmAberturaChamado::btnCancelarClick, &TicketButtons::cancelar},
    {"btnExcluir", "Excluir", &TfrmAberturaChamado::btnExcluirClick, &TicketButtons::excluir},
    {"btnHistorico", "Histórico", &TfrmAberturaChamado::btnHistoricoClick, nullptr},
    {"btnSair", "Sair [ESC]", &TfrmAberturaChamado::btnSairClick, &TicketButtons::sair},
    {"btnEncerrar", "ENCERRAR CHAMADO", &TfrmAberturaChamado::btnEncerrarClick, nullptr},
};
}  // namespace

// Only a row being browsed or edited has a history; a new, unposted row or a closed table is
// refused with the message.
void TfrmAberturaChamado::btnHistoricoClick()
{
    if (tblChamado_->state() != TableRecord::State::Browse && tblChamado_->state() != TableRecord::State::Edit)
        throw Refusal("Grave o chamado antes de ver o seu histórico.");
    TfrmHistorico::open(this, tblChamado_->table(), tblChamado_->key());
}

void TfrmAberturaChamado::buildTopBar()
{
    for (const BarButton& b : kBar) {
        if (b.handler == &TfrmAberturaChamado::btnEncerrarClick) addBarStretch();
        QPushButton* button = addBarButton(b.caption, b.name);
        // The handler is captured by value, so each button calls its own member through the
        // pointer.
        connect(button, &QPushButton::clicked, this, Command::guarded([this, handler = b.handler] { (this->*handler)(); }));
        // Only buttons with a state column are kept, so Histórico and ENCERRAR CHAMADO stay
        // enabled in every state.
        if (b.enabled) stateButtons_.emplace_back(button, b.enabled);
        if (b.handler == &TfrmAberturaChamado::btnSairClick) setEscapeButton(button);
    }
    setEnterMovesFocus(false);  // the memos take line breaks
}

void TfrmAberturaChamado::buildBody()
{
    QWidget* body = Panel2();
    auto* grid = new QGridLayout(body);
    auto* detail = new QGroupBox("DETALHAMENTO/SOLICITAÇÃO", body);
    auto* solution = new QGroupBox("SOLUÇÃO", body);
    pages_ = new QTabWidget(solution);
    pages_->setObjectName("PageControl1");
    followUps_ = new FollowUps(pages_);
    auto* solutionPage = new QWidget(pages_);
    pages_->addTab(solutionPage, "Solução");
    pages_->setFixedHeight(220);
    (new QVBoxLayout(solution))->addWidget(pages_);

    FormBuilder form(tblChamado_);
    // The map sends fields with a .page to the detail box or the solution tab; the others go into
    // the body's grid at their row and column.
    form.build(kTicketFields, body, {{kDetailBox, detail}, {kSolutionPage, solutionPage}});
    // These names must match kTicketFields; the read-only forecast text is the field named
    // edtDtPrevisao.
    DBLookupComboBox1 = form.field<LookupCombo>("DBLookupComboBox1");
    DBLookupComboBox2 = form.field<LookupCombo>("DBLookupComboBox2");
    DBLookupComboBox4 = form.field<LookupCombo>("DBLookupComboBox4");
    edtPrevisaoTexto = form.field<QLineEdit>("edtDtPrevisao");
    edtPrevisao = form.field<QDateEdit>("edtPrevisao");
    edtCNPJ = form.field<QLineEdit>("edtCNPJ");
    edtCodCli = form.field<QLineEdit>("edtCodCli");
    edtCliente = form.field<QLineEdit>("edtCliente");
    edtFantasia = form.field<QLineEdit>("edtFantasia");
    edtTelefones = form.field<QLineEdit>("edtTelefones");
    edtResponsavel = form.field<QLineEdit>("edtResponsavel");
    DBEdit1 = form.field<QLineEdit>("DBEdit1");
    DBMemo1 = form.field<QPlainTextEdit>("DBMemo1");
    memSolucao = form.field<QPlainTextEdit>("memSolucao");
    paintBase(DBMemo1, QColor(0xFF, 0xE6, 0xE6));
    DBMemo1->setFixedHeight(110);
    // setState never touches this memo, so the solution stays read-only in every state.
    memSolucao->setReadOnly(true);

    // The pieces that are more than a field: the requester, two commands, the memo and the notes.
    requesters_ = new RequesterPanel(body);
    grid->addWidget(requesters_, kRequesterRow, 0, 1, 8);
    // The requester list is bound to CodSolicitante like any lookup field.
    tblChamado_->bindings().lookup(requesters_->list(), "CodSolicitante");
    auto* assumir = new QPushButton("ASSUMIR CHAMADO", body);
    assumir->setObjectName("btnAssumir");
    auto* atualizar = new QPushButton("ATUALIZAR CADASTRO DO CLIENTE", body);
    atualizar->setObjectName("btnAtualizaCliente");
    grid->addWidget(assumir, kCommandRow, 1, 1, 2);
    grid->addWidget(atualizar, kCommandRow, 3, 1, 3);
    grid->addWidget(detail, kDetailRow, 0, 1, 8);
    grid->addWidget(solution, kDetailRow + 1, 0, 1, 8);
    body->setMinimumWidth(980);

    FieldExit::connect(edtCNPJ, [this] { edtCNPJExit(); });
    FieldExit::connect(edtCodCli, [this] { edtCodCliExit(); });
    connect(DBLookupComboBox1, &QComboBox::activated, this, Command::guarded([this] { typeChosen(); }));
    connect(assumir, &QPushButton::clicked, this, Command::guarded([this] { btnAssumirClick(); }));
    connect(atualizar, &QPushButton::clicked, this, Command::guarded([this] { btnAtualizaClienteClick(); }));
    // A requester saved in the panel is set on the ticket only while editing; otherwise only the
    // warning is shown and nothing is stored.
    connect(requesters_, &RequesterPanel::saved, this, Command::guarded([this](const QVariant& code) {
        if (!editing()) {
            Messages::warn("Solicitante não informado");
            return;
        }
        tblChamado_->setValue("CodSolicitante", code);
    }));
}

// The lists are reloaded first, then the row is shown again so the combos show its values against
// the fresh lists.
void TfrmAberturaChamado::openLists()
{
    LookupCombo::reloadTogether({DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox4});
    tblChamado_->showRow();
}

// Goes by the record's own state, not state_: true for a row being inserted or edited.
bool TfrmAberturaChamado::editing() const
{
    const auto s = tblChamado_->state();
    return s == TableRecord::State::Insert || s == TableRecord::State::Edit;
}

// Pointer-to-member lookup into the state's row: Browsing, for instance, enables Novo, Editar and
// Sair and disables Salvar, Cancelar and Excluir. Fields and lists are open only in Editing.
void TfrmAberturaChamado::setState(TicketState state)
{
    state_ = state;
    const TicketButtons on = buttonsFor(state);
    for (const auto& [button, enabled] : stateButtons_) button->setEnabled(on.*enabled);
    const bool edit = state == TicketState::Editing;
    for (QLineEdit* e : {edtCNPJ, edtCodCli, DBEdit1}) e->setReadOnly(!edit);
    DBMemo1->setReadOnly(!edit);
    edtPrevisao->setEnabled(edit);
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox4, requesters_})
        w->setEnabled(edit);
}

// With codcli 0 or less, the client is looked up by the ticket's CNPJ instead; the row is shown
// after the client so the requester panel is loaded before CodSolicitante is displayed.
void TfrmAberturaChamado::loadTicket(const QVariant& ticket)
{
    tblChamado_->open("CodChamado = ?", {ticket});
    // By its code when the ticket has one: many private clients share an empty CNPJ.
    const QVariant code = tblChamado_->value("codcli");
    showClient(code.toLongLong() > 0
                   ? Sql::firstRow(Conn::UniConnection1, TicketQueries::kClientByCode, {code})
                   : Sql::firstRow(Conn::UniConnection1, TicketQueries::kClientByCnpj, {tblChamado_->value("CNPJ")}));
    tblChamado_->showRow();
}

// No client gives an empty record: blank name fields and requesters loaded for code 0. Only the
// non-empty phones are joined, so tel1 "A", an empty tel2 and tel3 "C" show as "A   C".
void TfrmAberturaChamado::showClient(const std::optional<QSqlRecord>& client)
{
    client_ = client.value_or(QSqlRecord());
    edtCliente->setText(client_.value("cliente").toString());
    edtFantasia->setText(client_.value("fantasia").toString());
    QStringList phones;
    for (const char* f : {"tel1", "tel2", "tel3"})
        if (!client_.value(f).toString().isEmpty()) phones << client_.value(f).toString();
    edtTelefones->setText(phones.join("   "));
    requesters_->load(client ? client_.value("codcli") : QVariant(0));
}

void TfrmAberturaChamado::showResponsible()
{
    const QVariant code = tblChamado_->value("codresponsavel");
    if (code.isNull()) {
        edtResponsavel->clear();
        return;
    }
    // The technicians' list holds every active user; only an inactive one is read apart.
    const std::optional<QString> listed = DBLookupComboBox2->textOf(code);
    edtResponsavel->setText(
        listed ? *listed
               : Sql::scalar(Conn::UniConnection1, "select login from cadusuario where codusur = ?", {code}).toString());
}

// Opening with "1 = 0" gives an empty set for the new row to be appended to; the technician and
// the responsible both start as the session's user.
void TfrmAberturaChamado::btnNovoClick()
{
    pages_->setCurrentIndex(0);
    openLists();
    const Session& session = Session::current();
    tblChamado_->open("1 = 0");
    tblChamado_->append({{"DtChamado", QDate::currentDate()},
                         {"HrChamado", QTime::currentTime()},
                         {"Tipo", 1},
                         {"codtecnico", session.codUsuario.toInt()},
                         {"codresponsavel", session.codUsuario.toInt()},
                         {"codsis", 3},
                         {"codcli", 0}});
    showClient(std::nullopt);
    const bool preset = !session.cnpjChamado.isEmpty();
    // A CNPJ preset by the session is looked up as if typed; editing() holds because the appended
    // row is in Insert.
    if (preset) {
        tblChamado_->setValue("CNPJ", session.cnpjChamado);
        edtCNPJExit();
    }
    // The ticket exists, with its number, from this moment on.
    tblChamado_->post();
    tblChamado_->edit();
    setState(TicketState::Editing);
    // With a preset client the CNPJ and code fields are disabled so the client cannot be changed.
    edtCNPJ->setEnabled(!preset);
    edtCodCli->setEnabled(!preset);
    followUps_->load(tblChamado_->key());
    DBEdit1->setFocus();
}

// Outside editing a focus change does nothing. The typed, unmasked text is used only if the user
// changed the field; otherwise the stored CNPJ, as when Novo sets it from the session.
void TfrmAberturaChamado::edtCNPJExit()
{
    if (!editing()) return;
    const QString cnpj = edtCNPJ->isModified() ? InputMask::stored(edtCNPJ) : tblChamado_->value("CNPJ").toString();
    const auto client = Sql::firstRow(Conn::UniConnection1, TicketQueries::kClientByCnpj, {cnpj});
    tblChamado_->setValue("CNPJ", cnpj);
    tblChamado_->setValue("codcli", client ? client->value("codcli") : QVariant(0));
    showClient(client);
    if (!client) Messages::warn(kClientNotFound);
}

// Empty text looks up code 0; a number is looked up; other text is not looked up. So "12a" stores
// codcli 0 and CNPJ "0", while "42" with no client found stores codcli 42 and CNPJ "0"; both warn.
void TfrmAberturaChamado::edtCodCliExit()
{
    if (!editing()) return;
    bool numeric = false;
    const QString typed = edtCodCli->text().trimmed();
    const qlonglong code = typed.isEmpty() ? 0 : typed.toLongLong(&numeric);
    const auto client = (typed.isEmpty() || numeric)
                            ? Sql::firstRow(Conn::UniConnection1, TicketQueries::kClientByCode, {code})
                            : std::nullopt;
    tblChamado_->setValue("codcli", client ? client->value("codcli") : QVariant(typed.isEmpty() || !numeric ? 0 : code));
    tblChamado_->setValue("CNPJ", client ? client->value("cnpj").toString() : QString("0"));
    showClient(client);
    if (!client) Messages::warn(kClientNotFound);
}

// The forecast is today plus the chosen type's Dias: 3 days chosen on a Monday give Thursday.
void TfrmAberturaChamado::typeChosen()
{
    if (!editing()) return;
    const QSqlRecord type = DBLookupComboBox1->currentRow();
    tblChamado_->setValue("Tipo", type.value("CodTipo"));
    tblChamado_->setValue("DtPrevisao", QDate::currentDate().addDays(type.value("Dias").toInt()));
}

void TfrmAberturaChamado::foldAccentsAndPost()
{
    // Only a text that changes is set: an untouched description stays as stored (NULL too).
    const auto fold = [this](const char* column, const QString& text) {
        const QString folded = TextUtils::RemoverAcentos(text);
        if (folded != Format::display(tblChamado_->value(column))) tblChamado_->setValue(column, folded);
    };
    fold("Assunto", DBEdit1->text());
    fold("Complemento", DBMemo1->toPlainText());
    // Posts even when neither text changed, so the other edited columns are stored.
    tblChamado_->post();
}

// After saving, a responsible that is NULL, blank or "0" opens the assignment window for this
// ticket before the notes are reloaded.
void TfrmAberturaChamado::btnSalvarClick()
{
    if (!editing()) return;
    foldAccentsAndPost();
    setState(TicketState::Browsing);
    const QVariant responsible = tblChamado_->value("codresponsavel");
    if (responsible.isNull() || responsible.toString().trimmed().isEmpty() || responsible.toString() == "0")
        Windows::open<TfrmResponsaveis>(this, tblChamado_->key());
    followUps_->load(tblChamado_->key());
}

// Does nothing unless a row is being browsed; the constructor relies on this when the dashboard's
// ticket is opened.
void TfrmAberturaChamado::btnAlterarClick()
{
    if (tblChamado_->state() != TableRecord::State::Browse || tblChamado_->isEmpty()) return;
    tblChamado_->edit();
    pages_->setCurrentIndex(0);
    setState(TicketState::Editing);
}

// Only the current edit is discarded: a ticket made by Novo was already posted and stays.
void TfrmAberturaChamado::btnCancelarClick()
{
    tblChamado_->cancel();
    setState(TicketState::Browsing);
}

// A pending edit is cancelled before the delete. Afterwards no row is open, so Editar, though
// enabled by Browsing, does nothing.
void TfrmAberturaChamado::btnExcluirClick()
{
    if (!tblChamado_->isActive() || tblChamado_->isEmpty()) return;
    tblChamado_->cancel();
    tblChamado_->remove();  // the notes stay, as everywhere else
    tblChamado_->close();
    tblChamado_->showRow();
    showClient(std::nullopt);
    followUps_->load({});
    setState(TicketState::Browsing);
}

// Resetting the two session fields keeps the next window from opening the dashboard ticket or
// presetting a CNPJ.
void TfrmAberturaChamado::btnSairClick()
{
    Session& session = Session::current();
    session.abrirChamadoSelecionado = "N";
    session.cnpjChamado.clear();
    TicketLinks::refreshDashboardQuietly();
    tblChamado_->close();
    accept();
}

// The detail must hold at least 10 characters before closing is even asked.
void TfrmAberturaChamado::btnEncerrarClick()
{
    if (DBMemo1->toPlainText().size() < 10) {
        Messages::warn("Não foi possível encerrar esse chamado, por falta da DESCRIÇÃO DO DETALHAMENTO");
        return;
    }
    if (!Messages::ask("Deseja encerrar o chamado?")) return;
    // What was typed on the ticket is stored before the ticket is closed.
    if (editing()) foldAccentsAndPost();
    const QVariant ticket = tblChamado_->key();
    // foldAccentsAndPost left the row browsing while state_ is still Editing, so a cancelled
    // closing puts the row back into edit.
    if (Windows::open<TfrmEncerramento>(this, ticket) != QDialog::Accepted) {
        if (state_ == TicketState::Editing) tblChamado_->edit();
        return;
    }
    // The ticket is read again as closed; AfterClosing leaves only Novo and Sair.
    loadTicket(ticket);
    setState(TicketState::AfterClosing);
}

// With no saved ticket nothing happens; otherwise kTakeOver runs with the session's user and the
// ticket's key.
void TfrmAberturaChamado::btnAssumirClick()
{
    const QVariant ticket = tblChamado_->key();
    if (!ticket.isValid() || ticket.isNull()) return;
    qryEu(TicketQueries::kTakeOver, {Session::current().codUsuario, ticket});
    // While editing, the value is also set on the row, so the later post writes the same
    // responsible rather than the old one.
    if (editing()) {
        // What is being typed on the ticket stays; only the responsible user changes.
        tblChamado_->setValue("codresponsavel", Session::current().codUsuario.toInt());
        showResponsible();
        return;
    }
    loadTicket(ticket);
    tblChamado_->edit();
    setState(TicketState::Editing);
}

// Looked up by code first so a missing client warns instead of opening the update window.
void TfrmAberturaChamado::btnAtualizaClienteClick()
{
    // The ticket's own client: a private client (CPF) has no CNPJ to be found by.
    const QVariant client = tblChamado_->value("codcli");
    if (!Sql::firstRow(Conn::UniConnection1, TicketQueries::kClientByCode, {client})) {
        Messages::warn(kClientNotFound);
        return;
    }
    Windows::open<TfrmAtualizaCadCli>(this, client);
    // The corrected client is shown; what is being typed on the ticket stays as it is.
    showClient(Sql::firstRow(Conn::UniConnection1, TicketQueries::kClientByCode, {client}));
}

