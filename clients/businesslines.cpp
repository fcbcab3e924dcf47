/*
 * Register window for the business lines in cadramosativ. It builds the record, a two-field form
 * and a search panel that searches the start of Ramo only when Enter is pressed. Picking a row in
 * the list opens that line in the record and sets chosen_. A save needs a description, and a
 * delete is refused while any client still has the code. chosen_ and the Browse state together
 * decide whether Edit is enabled, and alwaysEnabled_ keeps the description editable.
 */
#include "clients/businesslines.h"

#include "clients/clientlistquery.h"
#include "forms/searchpanel.h"
#include "platform/command.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "platform/refusal.h"
#include "platform/sql.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
using State = RegisterWindow::State;
using Action = RegisterWindow::Action;
const Conn kConn = Conn::MySqlDatabase1;

// Each button lists the states it is available in: Delete only while editing, Exit only when
// nothing is being inserted or edited.
const std::vector<RegisterWindow::Button> kButtons{
    // The keys of the other registers.
    {"btnNovo", "&Novo [F1]", Qt::Key_F1, Action::New, {State::Empty, State::Browse}},
    {"btnAlterar", "&Editar [F2]", Qt::Key_F2, Action::Edit, {State::Browse}},
    {"btnSalvar", "&Salvar [F5]", Qt::Key_F5, Action::Save, {State::Insert, State::Edit}},
    {"btnCancelar", "&Cancelar [F6]", Qt::Key_F6, Action::Cancel, {State::Insert, State::Edit}},
    {"btnExcluir", "E&xcluir [F8]", Qt::Key_F8, Action::Delete, {State::Edit}},
    {"btnSair", "Sair [ESC]", 0, Action::Exit, {State::Empty, State::Browse}},
};

// The code is shown as a label and is never typed; the description is upper-cased and capped at 30
// characters, the width of the Ramo column.
const FieldTable kFields{
    {.name = "DBEdit1", .caption = "Código:", .column = "CodRamo", .kind = FieldKind::Label},
    {.name = "edtDescricao", .caption = "Descrição:", .column = "Ramo", .textCase = FieldCase::Upper,
     .maxLength = 30, .row = 1},
};
}  // namespace

TfrmCadRamosAtiv::TfrmCadRamosAtiv(QWidget* owner)
    : RegisterWindow(owner, new TableRecord(kConn, "cadramosativ", "CodRamo", {"Ramo"}),
                     "Deseja excluir este registro?", kButtons),
      alwaysEnabled_(button("btnAlterar"), record())
{
    setObjectName("frmCadRamosAtiv");
    setRowName("o ramo de atividade");
    setWindowTitle("Cadastro de Ramos de Atividade");
    // Runs before the record is first opened and the list first searched, so both find the table.
    createTableWhenMissing();
    form().build(kFields, detailsPage());
    alwaysEnabled_.watch(form().field<QLineEdit>("edtDescricao"));
    // Stretches the row below the two fields, which keeps them at the top of the page.
    static_cast<QGridLayout*>(detailsPage()->layout())->setRowStretch(2, 1);

    SearchPanelSetup s;
    s.label = "Digite o a Descrição do Ramo:";
    s.searchBoxName = "Edit1";
    s.columns = {{"CodRamo", "Código", {}, {}, 70}, {"Ramo", "Descrição", {}, {}, 260}};
    s.conn = kConn;
    s.searchesOnTyping = false;
    s.searchesOnEnter = true;
    panel_ = new SearchPanel(
        s,
        [](const QString& text, const SearchFilters&) {
            // The text becomes a prefix pattern from ClientListQuery::prefixPattern, matched with
            // '!' as LIKE's escape character.
            return SearchStatement{"from cadramosativ where Ramo like ? escape '!' order by Ramo",
                                   {ClientListQuery::prefixPattern(text)}};
        },
        listPage());
    panel_->controlsLayout()->addWidget(new QLabel("Use ENTER para buscar!", panel_), 2, 0);
    (new QVBoxLayout(listPage()))->addWidget(panel_);
    connect(panel_, &SearchPanel::picked, this,
            Command::guarded([this](const QSqlRecord& row) { DBGrid1DblClick(row); }));

    // Opens on no row at all, so the window starts with nothing chosen until a row is picked from
    // the list.
    record()->open("1 = 0");
    showState();
    panel_->search();
    pages()->setCurrentWidget(listPage());
    panel_->searchBox()->setFocus();
}

void TfrmCadRamosAtiv::createTableWhenMissing()
{
    // A database made before the lines were kept lacks the table; where it exists this changes nothing, and a
    // refusal (an account not allowed to create tables) leaves the search to tell.
    try {
        Sql::exec(kConn,
                  "create table if not exists cadramosativ (CodRamo int(11) not null auto_increment, "
                  "Ramo varchar(30) default null, primary key (CodRamo)) engine=InnoDB default charset=latin1");
    } catch (const std::exception&) {
    }
}

void TfrmCadRamosAtiv::DBGrid1DblClick(const QSqlRecord& row)
{
    // chosen_ is set inside pickRow only after the open, so the pick counts only once the row is
    // loaded.
    pickRow([&] {
        record()->open("CodRamo = ?", {row.value("CodRamo")});
        chosen_ = true;
    });
}

void TfrmCadRamosAtiv::checkBeforeSave()
{
    auto* description = form().field<QLineEdit>("edtDescricao");
    // A description of blanks only counts as empty; the refusal names the field.
    if (description->text().trimmed().isEmpty())
        throw Refusal("É necessário preencher o campo de DESCRIÇÃO.", description);
}

void TfrmCadRamosAtiv::afterSave()
{
    chosen_ = false;
    showState();
}

void TfrmCadRamosAtiv::btnExcluirClick()
{
    if (!Messages::ask("Deseja excluir este registro?")) return;
    const QVariant code = record()->key();
    // One referencing client is enough, hence limit 1; the refusal comes before the record is
    // changed.
    if (Sql::firstRow(kConn, "select codcli from cadcliente where CodRamo = ? limit 1", {code}))
        throw Refusal("Existem clientes cadastrados com esse código de ramos de atividade. Não posso excluir.");
    // Delete is offered only in the Edit state, so the pending edit is cancelled before the row is
    // removed.
    record()->cancel();
    record()->remove();
    afterDelete();
}

void TfrmCadRamosAtiv::afterDelete()
{
    chosen_ = false;
    showState();
    // Searches the list again so the deleted line leaves it.
    panel_->search();
}

void TfrmCadRamosAtiv::stateShown()
{
    // Edit is enabled only while browsing a picked line; enableAll runs afterwards so the
    // description stays enabled whatever showState turned off.
    button("btnAlterar")->setEnabled(state() == State::Browse && chosen_);
    alwaysEnabled_.enableAll();
}
