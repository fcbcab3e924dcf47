/*
 * Builds the payable-installment window. A field table lays out the supplier, management account,
 * amount, interval, count, history, invoice, bill and date fields on a grid, and the constructor
 * passes it, with the supplier and account lookups, to InstallmentWindow. Three overrides add this
 * window's own parts: checkOwnFields for its checks, payables() for the target table and row() to
 * turn each Installment into values. The values row() returns must match, one for one and in
 * order, the columns of payables() that carry no expression of their own.
 */
#include "finance/payableinstallments.h"

#include "finance/financelinks.h"
#include "finance/installmententry.h"
#include "lookups/lookups.h"
#include "platform/coderadiogroup.h"
#include "platform/command.h"
#include "platform/fieldexit.h"
#include "platform/inputmask.h"
#include "platform/money.h"
#include "platform/session.h"
#include "platform/windows.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {
// Each entry places one widget by row and col, and span widens it. The rows run from 0 to 8, which
// leaves row 9 free for the Processar button the constructor adds.
FieldTable payableFields()
{
    const auto upper = FieldCase::Upper;
    return {
        {.name = "edtCodFornec", .caption = "Código Fornecedor:", .textCase = upper, .maxLength = 18, .row = 0},
        {.name = "DBText2", .kind = FieldKind::Label, .row = 0, .col = 1},
        {.name = "DBText3", .kind = FieldKind::Label, .row = 0, .col = 2},
        {.name = "edtConta", .caption = "Conta Gerencial:", .textCase = upper, .maxLength = 9, .row = 1},
        {.name = "DBText1", .kind = FieldKind::Label, .row = 1, .col = 1, .span = 2},
        {.name = "edtValor", .caption = "Valor:", .textCase = upper, .maxLength = 20, .row = 2},
        {.name = "edtDias", .caption = "Dias:", .textCase = upper, .maxLength = 3, .row = 3},
        {.name = "edtParcela", .caption = "Parcelas:", .textCase = upper, .maxLength = 3, .row = 3, .col = 1},
        {.name = "RadioGroup1", .caption = "Tipo:", .kind = FieldKind::CodeRadio,
         .items = {"D=Incluir Dias", "M=Incluir Mês"}, .row = 4},
        {.name = "rgTipo", .caption = "Tipo", .kind = FieldKind::CodeRadio, .items = {"A=A", "B=B"}, .row = 4, .col = 1},
        {.name = "edtHistorico", .caption = "Histórico:", .textCase = upper, .maxLength = 500, .row = 5, .span = 3},
        {.name = "edtNota", .caption = "Nota:", .textCase = upper, .maxLength = 10, .row = 6},
        {.name = "edtDuplicata", .caption = "Duplicata:", .textCase = upper, .maxLength = 20, .row = 6, .col = 1},
        {.name = "edtDtEmissao", .caption = "Emissão:", .kind = FieldKind::Masked,
         .mask = InputMask::kDate, .row = 7},
        {.name = "edtVencimento", .caption = "1º Vencimento:", .kind = FieldKind::Masked,
         .mask = InputMask::kDate,
         .row = 7, .col = 1},
        {.name = "lcbFilial", .kind = FieldKind::Lookup,
         .lookup = {Conn::UniConnection1, "select codempresa, fantasia from cadempresa order by codempresa",
                    "codempresa", "fantasia"},
         .row = 8},
        {.name = "DBText8", .kind = FieldKind::Label, .row = 8, .col = 1},
    };
}

// A blank field becomes the value when it is left.
void repairOnExit(QLineEdit* edit, const QStringList& blanks, const QString& value)
{
    // The text is trimmed before the lookup, so a field holding only spaces counts as the blank
    // "". Only a text listed in blanks is replaced; any other text is left for the later checks.
    FieldExit::connect(edit, Command::guarded([edit, blanks, value] {
                           if (blanks.contains(edit->text().trimmed())) edit->setText(value);
                       }));
}
}  // namespace

TfrmParcelamentoCPagar::TfrmParcelamentoCPagar(QWidget* owner)
    : InstallmentWindow(
          owner,
          {.caption = "Parcelamento de Contas a Pagar",
           .objectName = "frmParcelamentoCPagar",
           .fields = payableFields(),
           .partyField = "edtCodFornec",
           .partyCaption = "Código Fornecedor:",
           .partySearchHint = "Procura Fornecedor",
           .party = {.table = "cadfornec",
                     .key = "codfornec",
                     .shown = {"fantasia", "fornecedor"},
                     .notFoundQuestion =
                         "Não foi encontrada esse fornecedor em nossos registros, deseja procurar em uma lista?",
                     .openSearch = [this](LookupTarget t) { Windows::open<TfrmProcFornecedor>(this, std::move(t)); }},
           .account = {.table = "cadcontagerencial",
                       .key = "codconta",
                       .shown = {"descricao"},
                       .notFoundQuestion =
                           "Não foi encontrada essa conta em nossos registros, deseja procurar em uma lista?",
                       .openSearch = [this](LookupTarget t) { Windows::open<TfrmProcConta>(this, std::move(t)); }},
           .exitInEntry = true})
{
    QPushButton* novo = addBarButton("Novo", "btnNovo");
    QPushButton* cancelar = addBarButton("Cancelar", "btnCancelar");
    QPushButton* sair = addBarButton("Sair", "btnSair");
    addBarStretch();

    // Processar goes on the page grid itself, at row 9 column 1 under the branch lookup, and not
    // on the bar with the other three buttons.
    auto* inserir = new QPushButton("Processar", page());
    inserir->setObjectName("btnInserir");
    qobject_cast<QGridLayout*>(page()->layout())->addWidget(inserir, 9, 1);

    // The A/B type is set to A and then hidden, so the user cannot change it and row() writes A.
    field<CodeRadioGroup>("rgTipo")->setCode("A");
    field<CodeRadioGroup>("rgTipo")->hide();
    field<QLineEdit>("edtCodFornec")->setText("0");
    field<QLineEdit>("edtConta")->setText("0");
    field<QLineEdit>("edtNota")->setText("0");
    field<QLineEdit>("edtDuplicata")->setText("0");
    // A blank Nota or Duplicata falls back to "0", which checkOwnFields accepts as "no invoice".
    // Leaving Parcelas blank or at 0 sets it to 1.
    repairOnExit(field<QLineEdit>("edtNota"), {""}, "0");
    repairOnExit(field<QLineEdit>("edtDuplicata"), {""}, "0");
    repairOnExit(field<QLineEdit>("edtParcela"), {"", "0"}, "1");

    addContextEntries("004 - Fornecedores", "CadForncedor", FinanceLinks::suppliers);
    setButtons({novo, cancelar, sair, inserir});
}

// A column with a second value takes that SQL expression: dtlancamento gets the database's
// current_date. The other twelve columns are filled by row(), in this order, so adding or moving a
// column here means doing the same in row().
SeriesTable TfrmParcelamentoCPagar::payables()
{
    return {"contaspagar",
            {{"codfornec"}, {"codconta"}, {"historico"}, {"dtvencimento"}, {"valor"}, {"numnota"}, {"dtemissaonf"},
             {"Duplicata"}, {"tipo"}, {"dtlancamento", "current_date"}, {"Usuario"}, {"CodUsuario"}, {"CodFilial"}}};
}

void TfrmParcelamentoCPagar::checkOwnFields() const
{
    // The pattern allows up to ten digits, and the 2147483647 cap follows because row() reads the
    // note with toInt(). A 32-bit int cannot hold "9999999999", so it passes the pattern but is
    // refused here. "0012" matches and is written as 12.
    static const QRegularExpression invoice(QStringLiteral("^[0-9]{1,10}$"));
    const QString nota = field<QLineEdit>("edtNota")->text().trimmed();
    if (!invoice.match(nota).hasMatch() || nota.toLongLong() > 2147483647)
        throw FieldRefusal("edtNota", "Informe em \"Nota:\" o número da nota, só com algarismos (0 quando não há).");
    // row() dereferences typedDate for this field, so an impossible date has to be refused here,
    // before any row is built.
    if (!typedDate(field<QLineEdit>("edtDtEmissao")->text()))
        throw FieldRefusal("edtDtEmissao", "Informe em \"Emissão:\" uma data válida (dd/mm/aaaa).");
}

// This runs once per installment. Only due and centavos change from row to row; every other value
// is read from the fields as they stand, so all rows of a series share supplier, account, history,
// note and type.
QVariantList TfrmParcelamentoCPagar::row(const Installment& installment) const
{
    const Session& session = Session::current();
    return {*party().code(),
            *account().code(),
            field<QLineEdit>("edtHistorico")->text(),
            installment.due,
            Money::toStored(installment.centavos),
            field<QLineEdit>("edtNota")->text().trimmed().toInt(),
            *typedDate(field<QLineEdit>("edtDtEmissao")->text()),
            field<QLineEdit>("edtDuplicata")->text(),
            field<CodeRadioGroup>("rgTipo")->code(),
            session.loginUsuario,
            session.codUsuario.toInt(),
            companyCode()};
}
