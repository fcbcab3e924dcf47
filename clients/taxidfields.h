#pragma once
// The CNPJ and CPF fields of a register (clients, suppliers) and the checks both registers make of them: at
// each exit the question to correct an invalid tax id, the look for another row holding it (Salvar disabled
// while one does) and the question for a person saved without a CPF; at the save the same checks again, as
// refusals.
#include "clients/taxidowners.h"
#include "platform/connections.h"

#include <functional>

class QAbstractButton;
class QLineEdit;

class TaxIdFields {
public:
    TaxIdFields(Conn conn, const TaxIdRegister& owners, QLineEdit* cnpj, QLineEdit* cpf, QAbstractButton* save,
                std::function<qint64()> ownCode);

    QLineEdit* field(TaxIdColumn column) const { return column == TaxIdColumn::Cnpj ? cnpj_ : cpf_; }
    // The tax id as it is stored: nothing for a blank field.
    QString stored(TaxIdColumn column) const;
    bool valid(TaxIdColumn column) const;

    // An invalid (or blank) tax id: "O CNPJ informado está incorreto. Deseja corrigi-lo agora?"; Yes puts the
    // focus back, No empties the field.
    void askToCorrect(TaxIdColumn column) const;
    // Another row holding the tax id: its warning, and Salvar disabled; otherwise Salvar enabled. True when
    // another row holds it.
    bool warnOfDuplicate(TaxIdColumn column) const;
    // A blank CPF: whether to save without one; No keeps Salvar disabled and the focus in the field.
    void askToSaveWithoutCpf() const;

    // At the save: a typed tax id that is invalid, or that another row holds, is refused with the focus on it.
    // Run the duplicate check under the register's TaxIdLock.
    void refuseInvalid() const;
    void refuseDuplicates() const;

private:
    bool heldByAnother(TaxIdColumn column) const;

    Conn conn_;
    const TaxIdRegister& owners_;
    QLineEdit* cnpj_;
    QLineEdit* cpf_;
    QAbstractButton* save_;
    std::function<qint64()> ownCode_;
};
