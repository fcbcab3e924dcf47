#pragma once
// "Relação de Funcionários": one block per employee (name, address, district, city, CPF, identity, birth date
// and phones under bold labels, then a rule) on landscape pages headed by the title and "Página N de M".
#include "reports/pagedocument.h"

#include <QList>
#include <QSqlRecord>

namespace EmployeeListReport {
// The rows need nome, endereco, bairro, cidade, cpf, identidade, dtnascimento, tel1, tel2 and tel3.
PageDocument compose(const QList<QSqlRecord>& employees);
}
