/*
 * Wraps a register's CNPJ and CPF line edits. When a field is left, it asks questions and turns
 * Salvar on or off; at the save, it throws Refusal instead. Every check reads the field through
 * InputMask::stored, so the mask's punctuation never reaches validation or the lookup. ownCode_ is
 * called again at each duplicate lookup, so the row being edited is never counted as its own
 * duplicate.
 */
#include "clients/taxidfields.h"

#include "clients/taxid.h"
#include "clients/taxidlock.h"
#include "platform/inputmask.h"
#include "platform/messages.h"
#include "platform/refusal.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {
QString name(TaxIdColumn column)
{
    return column == TaxIdColumn::Cnpj ? "CNPJ" : "CPF";
}
}  // namespace

TaxIdFields::TaxIdFields(Conn conn, const TaxIdRegister& owners, QLineEdit* cnpj, QLineEdit* cpf,
                         QAbstractButton* save, std::function<qint64()> ownCode)
    : conn_(conn), owners_(owners), cnpj_(cnpj), cpf_(cpf), save_(save), ownCode_(std::move(ownCode))
{
}

QString TaxIdFields::stored(TaxIdColumn column) const
{
    return InputMask::stored(field(column));
}

bool TaxIdFields::valid(TaxIdColumn column) const
{
    return column == TaxIdColumn::Cnpj ? TaxId::cnpjValid(stored(column)) : TaxId::cpfValid(stored(column));
}

void TaxIdFields::askToCorrect(TaxIdColumn column) const
{
    // A valid id asks nothing. Otherwise Yes keeps the text and gives the field the focus again,
    // and No empties the field.
    if (valid(column)) return;
    if (Messages::ask(QString("O %1 informado está incorreto. Deseja corrigi-lo agora?").arg(name(column))))
        field(column)->setFocus();
    else
        field(column)->clear();
}

bool TaxIdFields::heldByAnother(TaxIdColumn column) const
{
    return TaxIdLock::heldByAnother(conn_, owners_, column, stored(column), ownCode_());
}

bool TaxIdFields::warnOfDuplicate(TaxIdColumn column) const
{
    const bool held = heldByAnother(column);
    if (held) Messages::warn(TaxIdOwners::duplicateMessage(owners_, column));
    // Salvar is enabled again when nobody holds the id, so a corrected id undoes an earlier
    // warning.
    save_->setEnabled(!held);
    return held;
}

void TaxIdFields::askToSaveWithoutCpf() const
{
    const bool saveWithout = Messages::ask(
        QString("Não foi digitado valores no campo de CPF deseja cadastrar o %1 mesmo assim?").arg(owners_.owner));
    save_->setEnabled(saveWithout);
    if (!saveWithout) cpf_->setFocus();
}

void TaxIdFields::refuseInvalid() const
{
    // Blank fields are skipped, and CNPJ is checked before CPF. With both wrong, the focus and the
    // message are the CNPJ's.
    for (const TaxIdColumn column : {TaxIdColumn::Cnpj, TaxIdColumn::Cpf})
        if (!stored(column).isEmpty() && !valid(column)) {
            field(column)->setFocus();
            throw Refusal(QString("O %1 informado está incorreto.").arg(name(column)));
        }
}

void TaxIdFields::refuseDuplicates() const
{
    // There is no blank test here because TaxIdLock::heldByAnother treats a blank id as nobody's.
    for (const TaxIdColumn column : {TaxIdColumn::Cnpj, TaxIdColumn::Cpf})
        if (heldByAnother(column)) {
            field(column)->setFocus();
            throw Refusal(TaxIdOwners::duplicateMessage(owners_, column));
        }
}
