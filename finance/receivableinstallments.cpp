/*
 * Builds the receivable-installment window on InstallmentWindow. A field table covers client,
 * account, per-installment amount, interval, count, history, dates, means of payment, card fields,
 * comanda and branch. The constructor sets defaults, adds the F-key shortcuts and picks a first
 * means of payment. The overrides add a check that the chosen means exists (ownRequiredCodes), the
 * values a new series starts from (resetForNew) and one row per installment (row()). row() must
 * give exactly the thirteen values for the columns of receivables() that carry no expression, in
 * their order.
 */
#include "finance/receivableinstallments.h"

#include "finance/financelinks.h"
#include "lookups/lookups.h"
#include "platform/command.h"
#include "platform/inputmask.h"
#include "platform/lookupcombo.h"
#include "platform/money.h"
#include "platform/session.h"
#include "platform/windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// dbMoeda also reads the tipo column of cadmoeda, which the constructor uses to find a promissory
// note. The branch list is ordered by codempresa.
FieldTable receivableFields()
{
    const auto upper = FieldCase::Upper;
    return {
        {.name = "edtCodCli", .caption = "Código Cliente:", .textCase = upper, .maxLength = 9, .row = 0},
        {.name = "DBText2", .kind = FieldKind::Label, .row = 0, .col = 1},
        {.name = "DBText3", .kind = FieldKind::Label, .row = 0, .col = 2},
        {.name = "edtConta", .caption = "Conta Gerencial:", .textCase = upper, .maxLength = 9, .row = 1},
        {.name = "DBText1", .kind = FieldKind::Label, .row = 1, .col = 1, .span = 2},
        {.name = "edtValor", .caption = "Valor:", .textCase = upper, .maxLength = 20, .row = 2},
        {.name = "edtDias", .caption = "Dias:", .textCase = upper, .maxLength = 3, .row = 3},
        {.name = "edtParcela", .caption = "Parcelas:", .textCase = upper, .maxLength = 3, .row = 3, .col = 1},
        {.name = "RadioGroup1", .caption = "Tipo:", .kind = FieldKind::CodeRadio,
         .items = {"D=Incluir Dias", "M=Incluir Mês"}, .row = 4},
        {.name = "edtHistorico", .caption = "Histórico:", .textCase = upper, .maxLength = 100, .row = 5, .span = 3},
        {.name = "edtDtEmissao", .caption = "Emissão:", .kind = FieldKind::Masked,
         .mask = InputMask::kDate, .row = 6},
        {.name = "edtVencimento", .caption = "1º Vencimento:", .kind = FieldKind::Masked,
         .mask = InputMask::kDate,
         .row = 6, .col = 1},
        {.name = "dbMoeda", .kind = FieldKind::Lookup,
         .lookup = {.query = {"cadmoeda", "codmoeda", "moeda", {"tipo"}}},
         .row = 7},
        {.name = "DBText4", .kind = FieldKind::Label, .row = 7, .col = 1},
        {.name = "edtCv", .caption = "DOC/CV (Cartão de Crédito)", .maxLength = 30, .row = 8},
        {.name = "edtAutorizacao", .caption = "Autorização (Cartão de Crédito)", .maxLength = 20, .row = 8, .col = 1},
        {.name = "edtComanda", .caption = "COMANDA", .maxLength = 20, .row = 9},
        {.name = "lcbFilial", .kind = FieldKind::Lookup,
         .lookup = {.query = {"cadempresa", "codempresa", "fantasia", {}, {}, "codempresa"}},
         .row = 10},
        {.name = "DBText8", .kind = FieldKind::Label, .row = 10, .col = 1},
    };
}

// The format matches the date mask of Emissão and 1º Vencimento.
QString today()
{
    return QDate::currentDate().toString("dd/MM/yyyy");
}
}  // namespace

TfrmLancParcelas::TfrmLancParcelas(QWidget* owner)
    : InstallmentWindow(
          owner,
          {.caption = "Gerador de Parcelas Contas a Receber",
           .objectName = "frmLancParcelas",
           .fields = receivableFields(),
           .partyField = "edtCodCli",
           .partyCaption = "Código Cliente:",
           .partySearchHint = "Procura Cliente",
           .party = {.table = "cadcliente",
                     .key = "codcli",
                     .shown = {"fantasia", "cliente"},
                     .openSearch = [this](LookupTarget t) { Windows::open<TfrmProcCli9>(this, std::move(t)); }},
           .account = {.table = "cadcontagerencial",
                       .key = "codconta",
                       .shown = {"descricao"},
                       .openSearch = [this](LookupTarget t) { Windows::open<TfrmProcContaG>(this, std::move(t)); }},
           .exitInEntry = false})
{
    QPushButton* novo = addBarButton("&Novo [F1]", "btnNovo");
    QPushButton* salvar = addBarButton("&Salvar [F5]", "btnSalvar");
    QPushButton* cancelar = addBarButton("&Cancelar [F6]", "btnCancelar");
    QPushButton* sair = addBarButton("Sair [ESC]", "btnSair");
    addBarStretch();

    // The label beside Valor tells the user that the amount is per installment, not the total.
    auto* each = new QLabel("(DA PARCELA)", page());
    each->setObjectName("lblDaParcela");
    placeBeside("edtValor", {each});

    field<QLineEdit>("edtCodCli")->setText("0");
    field<QLineEdit>("edtConta")->setText("1");
    field<QLineEdit>("edtVencimento")->setText(today());
    for (const char* name : {"edtCv", "edtAutorizacao", "edtComanda"}) field<QLineEdit>(name)->setText("0");

    auto* means = field<LookupCombo>("dbMoeda");
    auto* meansName = field<QLabel>("DBText4");
    // This is connected before the loop below, so the label follows every index the loop sets. It
    // ends on the chosen means, or on empty text when none is chosen.
    connect(means, &QComboBox::currentIndexChanged, this,
            Command::guarded([means, meansName] { meansName->setText(means->currentText()); }));
    // The first promissory note of the list.
    for (int i = 0; i < means->count(); ++i) {
        // Each index is selected in turn because currentRow reads the selected row, and the first
        // row whose tipo is "PR" stays selected. With no PR, the last step clears the selection to
        // -1 and the user must pick a means. With an empty list the loop does nothing.
        means->setCurrentIndex(i);
        if (means->currentRow().value("tipo").toString() == "PR") break;
        if (i == means->count() - 1) means->setCurrentIndex(-1);
    }

    addContextEntries("Clientes", "btnCadCli", FinanceLinks::clients);
    setButtons({novo, cancelar, sair, salvar});
    // Only at opening the first due date can be changed before Novo.
    field<QLineEdit>("edtVencimento")->setEnabled(true);
}

// Four columns carry fixed SQL: numped 0, Avulso 'S', and dtfaturamento and cxencerrado set to the
// current date. The thirteen others are filled by row() in this order.
SeriesTable TfrmLancParcelas::receivables()
{
    return {"contasreceber",
            {{"numped", "0"}, {"codcli"}, {"codconta"}, {"historico"}, {"dtvencimento"}, {"vlliq"},
             {"dtfaturamento", "current_date"}, {"Usuario"}, {"CodUsuario"}, {"CodFilial"}, {"Avulso", "'S'"},
             {"moeda"}, {"moedaorig"}, {"parcela"}, {"numerodocumento"}, {"autorizacao"},
             {"cxencerrado", "current_date"}}};
}

QString TfrmLancParcelas::cardDigits(const QString& typed)
{
    QString digits;
    // Only ASCII 0–9 are kept. "12.345-6" becomes "123456", and a text with no such digit, such as
    // "" or "N/A", becomes eleven zeros.
    for (const QChar c : typed)
        if (c >= '0' && c <= '9') digits += c;
    return digits.isEmpty() ? QString(11, '0') : digits;
}

bool TfrmLancParcelas::FormKeyDown(QKeyEvent* event)
{
    const char* button = event->key() == Qt::Key_F1   ? "btnNovo"
                         : event->key() == Qt::Key_F5 ? "btnSalvar"
                         : event->key() == Qt::Key_F6 ? "btnCancelar"
                                                      : nullptr;
    if (!button) return InstallmentWindow::FormKeyDown(event);
    // A shortcut clicks its button only while that button is enabled, so the keys follow the same
    // state as the bar. The key is consumed either way, so a shortcut for a disabled button does
    // nothing.
    if (auto* b = findChild<QPushButton*>(button); b && b->isEnabled()) b->click();
    return true;
}

QList<InstallmentWindow::RequiredCode> TfrmLancParcelas::ownRequiredCodes() const
{
    // The subquery counts the cadmoeda rows with the code now selected in dbMoeda. It is paired
    // with that code, the field name and the caption that names the field.
    return {{"(select count(*) from cadmoeda where codmoeda = ?)", field<LookupCombo>("dbMoeda")->currentData(),
             "dbMoeda", "Forma de pagamento", false}};
}

void TfrmLancParcelas::resetForNew()
{
    // Card fields, comanda, history and client go back to "0", with 0,00 as the amount, thirty
    // days, one installment and today as the first due date. The names looked up for client and
    // account are cleared so that none from the last series remain.
    for (const char* name : {"edtAutorizacao", "edtComanda", "edtCv", "edtHistorico", "edtCodCli"})
        field<QLineEdit>(name)->setText("0");
    field<QLineEdit>("edtValor")->setText("0,00");
    field<QLineEdit>("edtDias")->setText("30");
    field<QLineEdit>("edtParcela")->setText("1");
    field<QLineEdit>("edtVencimento")->setText(today());
    party().clearNames();
    account().clearNames();
}

QVariantList TfrmLancParcelas::row(const Installment& installment) const
{
    const Session& session = Session::current();
    const QVariant means = field<LookupCombo>("dbMoeda")->currentData();
    // The means is written twice, as moeda and moedaorig. parcela is the installment's number as
    // text, and the CV and authorization go through cardDigits. edtComanda is not among these
    // values.
    return {*party().code(),
            *account().code(),
            field<QLineEdit>("edtHistorico")->text(),
            installment.due,
            Money::toStored(installment.centavos),
            session.loginUsuario,
            session.codUsuario.toInt(),
            companyCode(),
            means,
            means,
            QString::number(installment.number),
            cardDigits(field<QLineEdit>("edtCv")->text()),
            cardDigits(field<QLineEdit>("edtAutorizacao")->text())};
}
