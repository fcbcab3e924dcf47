/*
 * Wraps a register's CNPJ and CPF line edits with the checks its field exits and its save share.
 * Each check reads the field through stored() and finds the register's column through TaxIdOwners.
 * The exit checks ask or warn through Messages and enable or disable the save button. The save
 * checks throw a Refusal that carries the field, so the failure handler can bring that field into
 * view. changed() compares against the row as it was read, so ids left untouched skip the save
 * checks.
 */
#include "parties/taxidfields.h"

#include "parties/taxid.h"
#include "parties/taxidguard.h"
#include "platform/inputmask.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "platform/refusal.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
QString name(TaxIdColumn column)
{
    return column == TaxIdColumn::Cnpj ? "CNPJ" : "CPF";
}
}  // namespace

TaxIdFields::TaxIdFields(Conn conn, const TaxIdRegister& owners, const TableRecord* record, QLineEdit* cnpj,
                         QLineEdit* cpf, QAbstractButton* save, std::function<qint64()> ownCode)
    : conn_(conn), owners_(owners), record_(record), cnpj_(cnpj), cpf_(cpf), save_(save), ownCode_(std::move(ownCode))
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

bool TaxIdFields::changed(TaxIdColumn column) const
{
    // Any state other than Edit, such as a new row, counts as changed, so every check runs.
    if (record_->state() != TableRecord::State::Edit) return true;
    // \W matches anything but a letter, digit or underscore, so "12.345.678/0001-90" and
    // "12345678000190" compare equal; toUpper removes case differences too.
    static const QRegularExpression nonDigits("\\W");
    const QString typed = stored(column).remove(nonDigits).toUpper();
    // Against the row as it was read: what was typed is taken into the row before a save that may be refused.
    const QString asRead = record_->storedValue(TaxIdOwners::column(owners_, column)).toString();
    return typed != QString(asRead).remove(nonDigits).toUpper();
}

void TaxIdFields::askToCorrect(TaxIdColumn column) const
{
    if (valid(column)) return;
    if (Messages::ask(QString("O %1 informado está incorreto. Deseja corrigi-lo agora?").arg(name(column))))
        field(column)->setFocus();
    else
        field(column)->clear();
}

bool TaxIdFields::heldByAnother(TaxIdColumn column) const
{
    return TaxIdGuard::heldByAnother(conn_, owners_, column, stored(column), ownCode_());
}

bool TaxIdFields::warnOfDuplicate(TaxIdColumn column) const
{
    const bool held = heldByAnother(column);
    if (held) Messages::warn(TaxIdOwners::duplicateMessage(owners_, column));
    // It is enabled again whenever the id is free, so correcting the field lifts an earlier
    // disable.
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
    // CNPJ is checked before CPF, and a blank field is skipped; only the first changed, invalid id
    // throws.
    for (const TaxIdColumn column : {TaxIdColumn::Cnpj, TaxIdColumn::Cpf})
        if (!stored(column).isEmpty() && changed(column) && !valid(column))
            throw Refusal(QString("O %1 informado está incorreto.").arg(name(column)), field(column));
}

void TaxIdFields::refuseDuplicates() const
{
    for (const TaxIdColumn column : {TaxIdColumn::Cnpj, TaxIdColumn::Cpf})
        if (changed(column) && heldByAnother(column))
            throw Refusal(TaxIdOwners::duplicateMessage(owners_, column), field(column));
}
