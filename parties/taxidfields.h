#pragma once
// The CNPJ and CPF fields of a register (clients, suppliers) and the checks both registers make of them: at
// each exit the question to correct an invalid tax id, the look for another row holding it (Salvar disabled
// while one does) and the question for a person saved without a CPF; at the save the same checks again, as
// refusals.
#include "parties/taxidowners.h"
#include "platform/connections.h"

#include <functional>

class QAbstractButton;
class QLineEdit;
class TableRecord;

class TaxIdFields {
public:
    TaxIdFields(Conn conn, const TaxIdRegister& owners, const TableRecord* record, QLineEdit* cnpj, QLineEdit* cpf,
                QAbstractButton* save, std::function<qint64()> ownCode);

    QLineEdit* field(TaxIdColumn column) const { return column == TaxIdColumn::Cnpj ? cnpj_ : cpf_; }
    // The tax id as it is stored: nothing for a blank field.
    QString stored(TaxIdColumn column) const;
    bool valid(TaxIdColumn column) const;
    // Whether the tax id is checked at all: always in a new row; in an edited one only when it differs from the
    // stored row (whatever its punctuation), so a row stored before, with an id no longer valid or shared with
    // another row, can still be edited.
    bool changed(TaxIdColumn column) const;

    // An invalid (or blank) tax id: "O CNPJ informado está incorreto. Deseja corrigi-lo agora?"; Yes puts the
    // focus back, No empties the field.
    void askToCorrect(TaxIdColumn column) const;
    // Another row holding the tax id: its warning, and Salvar disabled; otherwise Salvar enabled. True when
    // another row holds it.
    bool warnOfDuplicate(TaxIdColumn column) const;
    // A blank CPF: whether to save without one; No keeps Salvar disabled and the focus in the field.
    void askToSaveWithoutCpf() const;

    // At the save: a changed tax id that is invalid, or that another row holds, is refused with the focus on
    // it. The duplicate check runs inside the save's transaction, under the register's TaxIdGuard.
    void refuseInvalid() const;
    void refuseDuplicates() const;

private:
    bool heldByAnother(TaxIdColumn column) const;

    Conn conn_;
    const TaxIdRegister& owners_;
    const TableRecord* record_;
    QLineEdit* cnpj_;
    QLineEdit* cpf_;
    QAbstractButton* save_;
    std::function<qint64()> ownCode_;
};
