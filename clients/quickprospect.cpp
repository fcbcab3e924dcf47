/*
 * Lets a user type a prospect's name, address, phone and business line and save it in one step
 * through QuickEntry, outside the full register. saved_ holds the key of the prospect saved last:
 * Novo clears it so the next save inserts, while Editar keeps it so the next save updates that
 * row. After each successful save the label shows how many prospects have the typed city.
 * setButtons drives the buttons from two flags, and Editar is switched off until something is
 * saved.
 */
#include "clients/quickprospect.h"

#include "clients/businesslines.h"
#include "clients/quickentry.h"
#include "forms/textutils.h"
#include "platform/command.h"
#include "platform/format.h"
#include "platform/inputmask.h"
#include "platform/lookupcombo.h"
#include "platform/messages.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/windows.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {
const Conn kConn = Conn::MySqlDatabase1;
constexpr auto Up = FieldCase::Upper;

// The fields have no columns: btnSalvarClick reads the boxes itself. The phone mask matches the
// register's phone fields, so stored phones compare equal with tel1.
const FieldTable kFields{
    {.name = "edtNome", .caption = "Nome da Empresa", .textCase = Up, .maxLength = 40, .span = 2},
    {.name = "edtEndereco", .caption = "Endereço", .textCase = Up, .maxLength = 80, .row = 1, .span = 2},
    {.name = "edtBairro", .caption = "Bairro", .textCase = Up, .maxLength = 30, .row = 2, .span = 2},
    {.name = "edtCidade", .caption = "Cidade", .textCase = Up, .maxLength = 40, .row = 3},
    {.name = "edtUF", .caption = "UF", .textCase = Up, .maxLength = 2, .row = 3, .col = 1},
    {.name = "edtFone", .caption = "Telefone Fixo:", .kind = FieldKind::Masked,
     .mask = QStringLiteral("!\\(99\\)0000-0000;1;_"), .row = 4},
    {.name = "cbRamo", .caption = "Ramo de Atividade", .kind = FieldKind::Lookup,
     .lookup = {kConn, "select CodRamo, Ramo from cadramosativ order by ramo", "CodRamo", "Ramo"}, .row = 5,
     .span = 2},
};
}  // namespace

TfrmContatosRapido::TfrmContatosRapido(QWidget* owner) : TfrmModelo(owner)
{
    setObjectName("frmContatosRapido");
    setWindowTitle("CONTATOS RÁPIDO");
    btnNovo_ = addBarButton("&Novo [F1]", "btnNovo");
    btnAlterar_ = addBarButton("&Editar [F2]", "btnAlterar");
    btnSalvar_ = addBarButton("&Salvar [F5]", "btnSalvar");
    btnCancelar_ = addBarButton("&Cancelar [F6]", "btnCancelar");
    btnSair_ = addBarButton("Sair [ESC]", "btnSair");
    btnSair_->setToolTip("SAIR [ESC]");
    addBarStretch();
    setEscapeButton(btnSair_);

    // The fields fill Panel2's grid; the count label and the business-line button are then added
    // on rows 6 and 7, and row 8 takes the spare height.
    form_.build(kFields, Panel2());
    cbRamo_ = form_.field<LookupCombo>("cbRamo");
    auto* grid = static_cast<QGridLayout*>(Panel2()->layout());
    lblQuantidade_ = new QLabel("Quantidade:", Panel2());
    lblQuantidade_->setObjectName("lblQuantidade");
    grid->addWidget(lblQuantidade_, 6, 1);
    auto* lines = new QPushButton("CADASTRO DE RAMOS DE ATIVIDADE", Panel2());
    lines->setObjectName("AdvGlowButton1");
    lines->setAutoDefault(false);
    grid->addWidget(lines, 7, 1, 1, 3);
    grid->setRowStretch(8, 1);

    connect(btnNovo_, &QPushButton::clicked, this, Command::guarded([this] { btnNovoClick(); }));
    connect(btnAlterar_, &QPushButton::clicked, this, Command::guarded([this] { btnAlterarClick(); }));
    connect(btnSalvar_, &QPushButton::clicked, this, Command::guarded([this] { btnSalvarClick(); }));
    connect(btnCancelar_, &QPushButton::clicked, this, Command::guarded([this] { btnCancelarClick(); }));
    connect(btnSair_, &QPushButton::clicked, this, Command::guarded([this] { accept(); }));
    connect(lines, &QPushButton::clicked, this, Command::guarded([this] { AdvGlowButton1Click(); }));
    // Starts outside an entry with Salvar off, and Editar off too, since nothing has been saved
    // yet.
    setButtons(false, false);
    btnAlterar_->setEnabled(false);
}

// entering means an entry is open, so Novo, Editar and Sair are off and Cancelar on; saveOn drives
// Salvar alone.
void TfrmContatosRapido::setButtons(bool entering, bool saveOn)
{
    btnNovo_->setEnabled(!entering);
    btnAlterar_->setEnabled(!entering);
    btnSair_->setEnabled(!entering);
    btnSalvar_->setEnabled(saveOn);
    btnCancelar_->setEnabled(entering);
}

QString TfrmContatosRapido::typed(const char* name) const
{
    // The text of a box after TextUtils::RemoverAcentos and trimming.
    return TextUtils::RemoverAcentos(form_.field<QLineEdit>(name)->text()).trimmed();
}

void TfrmContatosRapido::btnNovoClick()
{
    setButtons(true, true);
    // Clearing the key makes the next save an insert. Only the name, phone and address are
    // cleared, so district, city and UF carry over to the next prospect.
    saved_.clear();
    for (const char* name : {"edtNome", "edtFone", "edtEndereco"}) form_.field<QLineEdit>(name)->clear();
    form_.field<QLineEdit>("edtNome")->setFocus();
}

void TfrmContatosRapido::btnAlterarClick()
{
    // Keeps saved_, so the next save rewrites the prospect saved last.
    setButtons(true, true);
    form_.field<QLineEdit>("edtNome")->setFocus();
}

void TfrmContatosRapido::btnCancelarClick()
{
    // The boxes keep their text; nothing is written until Novo or Editar starts an entry again.
    setButtons(false, false);
    // Editar goes off after a cancel, unlike after a save.
    btnAlterar_->setEnabled(false);
}

void TfrmContatosRapido::btnSalvarClick()
{
    auto* fone = form_.field<QLineEdit>("edtFone");
    // Checked before anything changes, so a refused phone leaves the entry and its buttons as they
    // were.
    InputMask::requireComplete(fone, "Telefone Fixo");
    // The entry is closed before the write, so after a save, a duplicate or an error Editar is
    // enabled and Cancelar is off.
    setButtons(false, false);
    const Session& session = Session::current();
    QuickEntry::Prospect p{typed("edtNome"),
                           typed("edtEndereco"),
                           typed("edtBairro"),
                           typed("edtCidade"),
                           typed("edtUF"),
                           InputMask::stored(fone),
                           cbRamo_->currentIndex() >= 0 ? cbRamo_->currentData()
                                                        : cbRamo_->count() > 0 ? cbRamo_->itemData(0) : QVariant(),
                           session.codUsuario.toInt(),
                           session.loginUsuario};
    // A false result means another prospect has the phone; the count label then keeps its previous
    // text.
    if (!write(p)) {
        Messages::warn("Cliente já cadastrado");
        return;
    }
    // Counts every user's prospects in the typed city, not only this user's.
    const qint64 count =
        Sql::scalar(kConn, "select count(*) from cadcontatos where cidade = ?", {p.cidade}).toLongLong();
    lblQuantidade_->setText("Quantidade: " + Format::number(double(count), "00"));
}

bool TfrmContatosRapido::write(const QuickEntry::Prospect& p)
{
    // A new prospect, or the one saved last when Editar took it up again.
    if (!saved_.isValid()) {
        const QuickEntry::Statement insert = QuickEntry::insert(p);
        QSqlQuery written = Sql::exec(kConn, insert.text, insert.values);
        // Zero rows written means the phone was taken; saved_ stays invalid, so a later save tries
        // an insert again.
        if (written.numRowsAffected() == 0) return false;
        // The new CodContato, kept for a later Editar.
        saved_ = written.lastInsertId();
        return true;
    }
    const QuickEntry::Statement update = QuickEntry::update(p, saved_);
    if (Sql::exec(kConn, update.text, update.values).numRowsAffected() > 0) return true;
    // Nothing changed: the same values again, the phone another prospect's, or the prospect deleted meanwhile.
    const QuickEntry::Statement check = QuickEntry::unchanged(p.tel1, saved_);
    QSqlQuery why = Sql::exec(kConn, check.text, check.values);
    // Moves onto the single row the two sub-selects return.
    why.next();
    if (why.value(0).toInt() == 0) throw std::runtime_error("Esse contato foi excluído por outro usuário.");
    // The row still exists and no other prospect has the phone: the same values were saved again,
    // which counts as success; otherwise the phone is taken.
    return why.value(1).toInt() == 0;
}

void TfrmContatosRapido::AdvGlowButton1Click()
{
    Windows::open<TfrmCadRamosAtiv>(this);
    // Reloads after the business-lines window, so a line added there can be chosen.
    cbRamo_->reload();
}

bool TfrmContatosRapido::FormKeyDown(QKeyEvent* event)
{
    // The keys the captions name, each while its button is enabled.
    const std::pair<int, QPushButton*> keys[] = {
        {Qt::Key_F1, btnNovo_}, {Qt::Key_F2, btnAlterar_}, {Qt::Key_F5, btnSalvar_}, {Qt::Key_F6, btnCancelar_}};
    for (const auto& [key, button] : keys)
        if (event->key() == key) {
            // Every named key is consumed, even while its button is off, so it never reaches
            // TfrmModelo; other keys go on to it.
            if (button->isEnabled()) button->click();
            return true;
        }
    return TfrmModelo::FormKeyDown(event);
}
