#pragma once
// The client register's checks that need no window: the fields a save requires, in the order they are
// asked for (the look for another client with the same tax id is parties/taxidowners.h).
#include <QString>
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

}  // namespace ClientChecks
