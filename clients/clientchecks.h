#pragma once
// The client register's checks that need no window: the fields a save requires, in the order they are
// asked for, and the look for another client with the same tax id.
#include <QString>
#include <QVariantList>
#include <optional>

namespace ClientChecks {
// Each field's text as the field shows it, blanks at both ends removed, with every unfilled place of a mask
// read as a blank: an empty CEP reads ".   -" (five characters), an empty date "/  /".
struct RequiredFields {
    QString endereco;
    QString numero;
    QString cep;
    QString codMunicipio;
    QString nome;
    QString bairro;
    QString rg;
    QString emissaoRg;
    QString orgExp;
};

struct Missing {
    QString field;  // the control that takes the focus
    QString message;
};

// The first rule the fields break, or nothing.
std::optional<Missing> firstMissing(const RequiredFields& fields);

enum class TaxIdColumn { Cnpj, Cpf };

struct Lookup {
    QString statement;
    QVariantList values;
};

// The statement that finds another client holding the tax id (ownCode: the client being edited, 0 for a new
// one); nothing for an empty tax id, which no client can duplicate.
std::optional<Lookup> duplicateLookup(TaxIdColumn column, const QString& stored, qint64 ownCode);
// "Este CNPJ já está cadastrado em outro cliente, não posso permitir a gravação."
QString duplicateMessage(TaxIdColumn column);
}  // namespace ClientChecks
