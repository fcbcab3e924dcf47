#pragma once
// A company found by a registry written into a register's record (in insert or edit): each value into the
// column the register names for it, cut to the column's width; the CEP with the point after its second
// digit; the municipality found by its official code when the answer has one, else by name and state.
#include "parties/companydata/companydata.h"
#include "platform/connections.h"

class TableRecord;

struct CompanyColumns {
    QString razaoSocial, fantasia, logradouro, numero, complemento, bairro, cep, municipio, uf, abertura;  // empty: not written
};

namespace CompanyFill {
inline const CompanyColumns kClient{"cliente", "fantasia", "endereco", "numero", "complemento", "bairro",
                                    "cep", "cidade", "uf", "DtFundacao"};
inline const CompanyColumns kSupplier{"fornecedor", "fantasia", "endereco", "numero", {}, "bairro",
                                      "cep", "cidade", "uf", {}};

void write(TableRecord* record, Conn conn, const QString& table, const CompanyColumns& columns, const Company& company);
}  // namespace CompanyFill
