/*
 * Shows a client's requesters in a lookup combo, with the chosen one's phones, e-mail and active
 * flag beside it, and registers or corrects a requester in place. The name row is a stack: the
 * combo while browsing, a free-text field while editing, and setEditing switches it and unlocks
 * the details. showChosen copies the combo's current row into the details only while browsing.
 * btnSalvarClick inserts or updates according to editingCode_, reloads the list, reselects the
 * written requester and emits saved.
 */
#include "tickets/requesterpanel.h"

#include "platform/inputmask.h"
#include "platform/lookupcombo.h"
#include "platform/command.h"
#include "platform/sql.h"
#include "platform/textcase.h"
#include "platform/widgets.h"
#include "tickets/ticketqueries.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>

namespace {
const QString kMobileMask = "!\\(99\\)00000-0000;1;_";

}  // namespace

RequesterPanel::RequesterPanel(QWidget* parent) : QWidget(parent)
{
    lcbSolicitante = new LookupCombo(this);
    lcbSolicitante->setObjectName("lcbSolicitante");
    edtSolicitante = new QLineEdit(this);
    edtSolicitante->setObjectName("edtSolicitante");
    edtSolicitante->setMaxLength(60);
    TextCase::forceUpper(edtSolicitante);
    nameStack = new QStackedWidget(this);
    nameStack->addWidget(lcbSolicitante);
    nameStack->addWidget(edtSolicitante);
    // Fixed to the combo's hinted height so the name row keeps one height whichever page of the
    // stack is shown.
    nameStack->setFixedHeight(lcbSolicitante->sizeHint().height());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel("Solicitante", this), 0, 0);
    grid->addWidget(nameStack, 0, 1, 1, 3);
    auto* add = iconButton("Cadastrar Solicitante", "btnCadSolicitante", QStyle::SP_FileIcon, this);
    auto* edit = iconButton("Editar Solicitante", "btnEditSolicitante", QStyle::SP_FileDialogDetailedView, this);
    auto* save = iconButton("Salvar Solicitante", "btnSalvarSolicitante", QStyle::SP_DialogSaveButton, this);
    grid->addWidget(add, 0, 4);
    grid->addWidget(edit, 0, 5);
    grid->addWidget(save, 0, 6);
    // Labels take the even columns of row 1 and fields the odd ones: i = 2 puts "Tel 3" in column
    // 4 and edtTel3 in column 5.
    for (int i = 0; i < 3; ++i) {
        edtTel[i] = new QLineEdit(this);
        edtTel[i]->setObjectName(QString("edtTel%1").arg(i + 1));
        InputMask::apply(edtTel[i], kMobileMask);
        grid->addWidget(new QLabel(QString("Tel %1").arg(i + 1), this), 1, i * 2);
        grid->addWidget(edtTel[i], 1, i * 2 + 1);
    }
    edtEmail = new QLineEdit(this);
    edtEmail->setObjectName("edtEmail");
    edtEmail->setMaxLength(100);
    TextCase::forceLower(edtEmail);
    grid->addWidget(new QLabel("E-mail:", this), 2, 0);
    grid->addWidget(edtEmail, 2, 1, 1, 4);
    chkAtivo = new QCheckBox("SOLICITANTE ATIVO", this);
    chkAtivo->setObjectName("chkAtivo");
    grid->addWidget(chkAtivo, 2, 5, 1, 2);

    // The 0 fills kRequesters' client placeholder until load binds the real client code.
    lcbSolicitante->setSource(Conn::UniConnection1, TicketQueries::kRequesters, "codsolicitante", "nome", {0});
    connect(lcbSolicitante, &QComboBox::currentIndexChanged, this, Command::guarded([this] { showChosen(); }));
    connect(add, &QToolButton::clicked, this, Command::guarded([this] { btnCadastrarClick(); }));
    connect(edit, &QToolButton::clicked, this, Command::guarded([this] { btnEditarClick(); }));
    connect(save, &QToolButton::clicked, this, Command::guarded([this] { btnSalvarClick(); }));
    setEditing(false);
}

void RequesterPanel::load(const QVariant& codcli)
{
    // Kept for btnSalvarClick, which writes it as the requester's codcli.
    client_ = codcli;
    lcbSolicitante->setValues({codcli});
    lcbSolicitante->reload();
    showChosen();
}

void RequesterPanel::showChosen()
{
    // While editing, a reload or index change would otherwise overwrite what the user typed.
    if (editing_) return;
    const QSqlRecord r = lcbSolicitante->currentRow();
    for (int i = 0; i < 3; ++i) edtTel[i]->setText(r.value(QString("tel%1").arg(i + 1)).toString());
    edtEmail->setText(r.value("email").toString());
    chkAtivo->setChecked(r.value("ativo").toString() == "S");
}

void RequesterPanel::setEditing(bool editing)
{
    editing_ = editing;
    // Page 1 is edtSolicitante and page 0 the combo, in the order they were added.
    nameStack->setCurrentIndex(editing ? 1 : 0);
    for (QLineEdit* e : {edtTel[0], edtTel[1], edtTel[2], edtEmail}) e->setReadOnly(!editing);
    chkAtivo->setEnabled(editing);
}

void RequesterPanel::btnCadastrarClick()
{
    editingCode_ = QVariant();
    setEditing(true);
    edtSolicitante->clear();
    for (QLineEdit* e : {edtTel[0], edtTel[1], edtTel[2], edtEmail}) e->clear();
    chkAtivo->setChecked(true);
    edtSolicitante->setFocus();
}

void RequesterPanel::btnEditarClick()
{
    const QSqlRecord r = lcbSolicitante->currentRow();
    if (r.isEmpty()) return;
    editingCode_ = r.value("codsolicitante");
    setEditing(true);
    // The phones, e-mail and flag already show this row from browsing, so only the name needs
    // copying into the edit field.
    edtSolicitante->setText(r.value("nome").toString());
    edtSolicitante->setFocus();
}

void RequesterPanel::btnSalvarClick()
{
    if (!editing_) return;
    for (int i = 0; i < 3; ++i) InputMask::requireComplete(edtTel[i], QString("Tel %1").arg(i + 1));
    // Birth date is not edited here: an update writes back the stored value of the combo's current
    // row, the one being edited, and an insert writes null.
    const QVariant birth = lcbSolicitante->currentRow().value("dtnascimento");
    // The order follows the placeholders shared by kInsertRequester and kUpdateRequester; with no
    // client loaded, codcli is 0.
    QVariantList values{edtSolicitante->text(), client_.isValid() ? client_ : QVariant(0), InputMask::stored(edtTel[0]),
                        InputMask::stored(edtTel[1]), InputMask::stored(edtTel[2]), editingCode_.isValid() ? birth : QVariant(),
                        chkAtivo->isChecked() ? "S" : "N", edtEmail->text()};
    QVariant code = editingCode_;
    if (code.isValid()) {
        // The update's extra placeholder, the where key, comes last.
        values << code;
        Sql::exec(Conn::UniConnection1, TicketQueries::kUpdateRequester, values);
    } else {
        code = Sql::exec(Conn::UniConnection1, TicketQueries::kInsertRequester, values).lastInsertId();
    }
    // Editing ends before the reload so showChosen can fill the details from the written row.
    setEditing(false);
    lcbSolicitante->reload();
    // If the reloaded list lacks the code, findData gives -1 and nothing is selected.
    lcbSolicitante->setCurrentIndex(lcbSolicitante->findData(code));
    showChosen();
    emit saved(code);
}
