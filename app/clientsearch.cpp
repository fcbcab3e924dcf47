/*
 * Shows a search box over a paged grid of clients and lets the user correct one client's phones
 * and e-mail in place. Pressing Enter in the box runs search; activating a row opens that client
 * in tblCliente and shows Panel9 while the grid is disabled. Salvar or Cancelar closes the record,
 * hides the panel and gives focus back to the grid. The count label follows every reset of
 * qryClientes_, and the grid's menu calls the Action2 callback when one has been set.
 */
#include "app/clientsearch.h"

#include "platform/command.h"
#include "platform/format.h"
#include "platform/grid.h"
#include "platform/inputmask.h"
#include "platform/likepattern.h"
#include "platform/listmodel.h"
#include "platform/record.h"
#include "platform/textcase.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The grid's columns; the list reads no more than it shows.
const QString kListColumns = "codcli, cnpj, cliente, fantasia, tel1, tel2, tel3, cidade, uf, bairro, endereco, numero, cep";
// Only active clients are matched, and the typed text is compared with three columns, each
// comparison declaring '!' as the LIKE escape character.
const QString kSearchFrom =
    " from cadcliente"
    " where (cliente like ? escape '!' or cnpj like ? escape '!' or fantasia like ? escape '!') and Ativo = 'S'";
const QString kPhoneMask = "!\\(99\\)00000-0000;1;_";

// Adds a captioned row to the given form. Only editable fields get the yellow base, so the user
// sees which fields the save can change.
QLineEdit* panelField(QFormLayout* form, const QString& caption, const QString& name, bool editable)
{
    auto* edit = new QLineEdit(form->parentWidget());
    edit->setObjectName(name);
    edit->setReadOnly(!editable);
    if (editable) paintBase(edit, Qt::yellow);
    form->addRow(caption, edit);
    return edit;
}
}  // namespace

ClientQuickSearch::ClientQuickSearch(QWidget* parent) : QWidget(parent)
{
    auto* page = new QVBoxLayout(this);
    auto* prompt = new QHBoxLayout;
    prompt->addWidget(new QLabel("Digite o CNPJ, Razão Social ou Nome Fantasia:", this));
    // The typed text is forced to upper case as it is entered, before it becomes the search
    // pattern.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    TextCase::forceUpper(Edit1);
    prompt->addWidget(Edit1, 1);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSize(12);
    Label1->setFont(bold);
    // Hidden until setCountVisible(true), although updateCount keeps its text current either way.
    Label1->setVisible(false);
    prompt->addWidget(Label1);
    page->addLayout(prompt);

    qryClientes_ = new SqlListModel({{"cnpj", "CNPJ", {}, {}, 140},
                                     {"codcli", "Codigo", {}, {}, 60},
                                     {"cliente", "Cliente", {}, QColor(0xFF, 0xFF, 0xD2), 280},
                                     {"fantasia", "Fantasia", {}, QColor(0xFF, 0xE8, 0xE8), 200},
                                     {"tel1", "Tel 1", {}, {}, 110},
                                     {"tel2", "Tel 2", {}, {}, 110},
                                     {"tel3", "Tel 3", {}, {}, 110},
                                     {"cidade", "Cidade", {}, {}, 140},
                                     {"uf", "UF", {}, {}, 30},
                                     {"bairro", "Bairro", {}, {}, 140},
                                     {"endereco", "Endereço", {}, {}, 220},
                                     {"numero", "Numero", {}, {}, 60},
                                     {"cep", "CEP", {}, {}, 90}},
                                    this);
    qryClientes_->setObjectName("qryClientes");
    DBGrid1 = new DataGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setListModel(qryClientes_);
    page->addWidget(DBGrid1, 1);

    // Must exist before buildCorrectionPanel runs, because each panel field is bound to one of its
    // columns there; codcli is passed apart from the column list and used as the key.
    tblCliente = new TableRecord(Conn::MySqlDatabase1, "cadcliente", "codcli",
                                 {"cliente", "fantasia", "endereco", "numero", "bairro", "cidade", "uf", "tel1",
                                  "tel2", "tel3", "email"},
                                 this);
    tblCliente->setObjectName("tblCliente");
    buildCorrectionPanel();
    page->addWidget(Panel9);

    auto* menu = new QMenu(DBGrid1);
    QAction* openTicket = menu->addAction("Abertura de Chamado");
    openTicket->setObjectName("Action2");
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            Command::guarded([this, menu, openTicket](const QPoint& p) {
                // Enabled only when a callback has been set and a row is current; otherwise the
                // menu still pops up, but the entry is greyed out.
                openTicket->setEnabled(bool(Action2) && selectedClient().isValid());
                menu->popup(DBGrid1->viewport()->mapToGlobal(p));
            }));
    connect(openTicket, &QAction::triggered, this, Command::guarded([this] {
                if (Action2) Action2();
            }));
    connect(Edit1, &QLineEdit::returnPressed, this, Command::guarded([this] { search(Edit1->text()); }));
    connect(DBGrid1, &DataGrid::rowActivated, this, Command::guarded([this] { DBGrid1DblClick(); }));
    // Each reset of the list, whether from search, showAll or the refresh after a save, rewrites
    // the count from the model's total rows.
    connect(qryClientes_, &QAbstractItemModel::modelReset, this, Command::guarded([this] { updateCount(); }));
}

// Builds the hidden correction panel in two form columns. Code, name, address, city and state are
// shown read-only; only the three phones and the e-mail can be edited.
void ClientQuickSearch::buildCorrectionPanel()
{
    Panel9 = new QFrame(this);
    Panel9->setObjectName("Panel9");
    Panel9->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel9->setVisible(false);
    auto* layout = new QVBoxLayout(Panel9);
    auto* title = new QLabel("ALTERAR DADOS DO CLIENTE", Panel9);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    layout->addWidget(title);

    auto* columns = new QHBoxLayout;
    auto* leftWidget = new QWidget(Panel9);
    auto* rightWidget = new QWidget(Panel9);
    auto* left = new QFormLayout(leftWidget);
    auto* right = new QFormLayout(rightWidget);
    columns->addWidget(leftWidget, 1);
    columns->addWidget(rightWidget, 1);
    layout->addLayout(columns);

    const struct {
        QFormLayout* form;
        const char* caption;
        const char* name;
        const char* column;
        bool editable;
    } fields[] = {{left, "CÓDIGO:", "edtCodigo", "codcli", false},
                  {left, "CLIENTE:", "edtCliente", "cliente", false},
                  {left, "FANTASIA:", "edtFantasia", "fantasia", false},
                  {left, "ENDEREÇO:", "edtEndereco", "endereco", false},
                  {left, "NÚMERO:", "edtNumero", "numero", false},
                  {left, "BAIRRO:", "edtBairro", "bairro", false},
                  {right, "CIDADE:", "edtCidade", "cidade", false},
                  {right, "UF:", "edtUF", "uf", false},
                  {right, "TEL 1:", "edtTel1", "tel1", true},
                  {right, "TEL 2:", "edtTel2", "tel2", true},
                  {right, "TEL 3:", "edtTel3", "tel3", true},
                  {right, "E-MAIL:", "edtEmail", "email", true}};
    // Each edit is bound to its column in tblCliente, so opening and posting the record fills and
    // saves these fields.
    for (const auto& field : fields) {
        QLineEdit* edit = panelField(field.form, field.caption, field.name, field.editable);
        const QString column = field.column;
        // Every tel column gets the phone input mask.
        if (column.startsWith("tel")) InputMask::apply(edit, kPhoneMask);
        // The e-mail is kept in lower case and limited to 160 characters.
        if (column == "email") {
            TextCase::forceLower(edit);
            edit->setMaxLength(160);
        }
        tblCliente->bind(edit, column);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* save = new QPushButton("&Salvar", Panel9);
    save->setObjectName("btnSalvar");
    auto* cancel = new QPushButton("&Cancelar", Panel9);
    cancel->setObjectName("btnCancelar");
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, Command::guarded([this] { btnSalvarClick(); }));
    connect(cancel, &QPushButton::clicked, this, Command::guarded([this] { btnCancelarClick(); }));
}

QString ClientQuickSearch::searchStatement()
{
    // The same filter and columns as search, as one complete statement, ordered by name and then
    // by code, the order the paged list uses.
    return "select " + kListColumns + kSearchFrom + " order by cliente, codcli";
}

void ClientQuickSearch::search(const QString& text)
{
    // The pattern is bound three times, once for each column in the where clause.
    const QString pattern = LikePattern::contains(text);
    // By pages, in the names' order (the active clients' name index).
    qryClientes_->open(Conn::UniConnection1,
                       ListQuery{{{"select " + kListColumns + kSearchFrom, {pattern, pattern, pattern}}},
                                 {{"cliente"}},
                                 {"codcli"}});
}

QString ClientQuickSearch::allStatement()
{
    // Unlike the search, this statement has no Ativo filter, so showAll lists inactive clients as
    // well.
    return "select " + kListColumns + " from cadcliente";
}

void ClientQuickSearch::showAll()
{
    // By pages in the key's order, the order the table is stored in.
    qryClientes_->open(Conn::UniConnection1, ListQuery{{{allStatement()}}, {}, {"codcli"}});
}

QVariant ClientQuickSearch::selectedClient() const
{
    const int row = DBGrid1->currentRowIndex();
    // Without a current row the result is an invalid QVariant; the context menu and the
    // double-click both test for that.
    return row < 0 ? QVariant() : qryClientes_->value(row, "codcli");
}

QString ClientQuickSearch::selectedCnpj() const
{
    const int row = DBGrid1->currentRowIndex();
    return row < 0 ? QString() : qryClientes_->value(row, "cnpj").toString();
}

// Re-reads the client by its code rather than using the grid's row. If the row no longer exists,
// the record is closed and nothing is shown.
void ClientQuickSearch::DBGrid1DblClick()
{
    const QVariant client = selectedClient();
    if (!client.isValid()) return;
    tblCliente->open("codcli = ?", {client});
    if (tblCliente->isEmpty()) {
        tblCliente->close();
        return;
    }
    // The grid stays disabled while the panel is open, so no other row can be chosen until Salvar
    // or Cancelar.
    tblCliente->edit();
    Panel9->setVisible(true);
    DBGrid1->setEnabled(false);
    // Focus goes to the first editable field, since the fields above it are read-only.
    findChild<QLineEdit*>("edtTel1")->setFocus();
}

void ClientQuickSearch::btnSalvarClick()
{
    // The key is taken before the record is closed so that the same client can be found again in
    // the refreshed list.
    const QVariant client = tblCliente->key();
    // If post throws, the lines below are skipped: the panel stays open and the grid stays
    // disabled, leaving the typed values there to be corrected.
    tblCliente->post();
    Panel9->setVisible(false);
    qryClientes_->refresh();
    // If the client is no longer in the list after the refresh, find gives a negative row and the
    // current index is left as it is.
    const int row = qryClientes_->find("codcli", client);
    if (row >= 0) DBGrid1->setCurrentIndex(qryClientes_->index(row, 0));
    tblCliente->close();
    DBGrid1->setEnabled(true);
    DBGrid1->setFocus();
}

void ClientQuickSearch::btnCancelarClick()
{
    tblCliente->cancel();
    Panel9->setVisible(false);
    tblCliente->close();
    DBGrid1->setEnabled(true);
    DBGrid1->setFocus();
}

void ClientQuickSearch::setCountVisible(bool visible)
{
    Label1->setVisible(visible);
}

void ClientQuickSearch::updateCount()
{
    Label1->setText("Qtde: " + QString::number(qryClientes_->totalRows()));
}
