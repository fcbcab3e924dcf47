/*
 * Writes a Company into a TableRecord, each value into the column named for it by a
 * CompanyColumns; an empty column name skips that value. Texts are cut to the column's width, the
 * CEP goes through registerCep, and city and state are upper-cased. The municipality is looked up
 * by IBGE code, or else by name and state, and its data are filled in only when found.
 */
#include "parties/companyfill.h"

#include "lookups/municipalities.h"
#include "platform/record.h"
#include "platform/sql.h"

void CompanyFill::write(TableRecord* record, Conn conn, const QString& table, const CompanyColumns& c,
                        const Company& company)
{
    const auto put = [&](const QString& column, const QString& text) {
        if (column.isEmpty()) return;
        const int width = Sql::textWidth(conn, table, column);
        // A width of zero or less means no limit, and the text is written whole; e.g. width 5
        // turns "ABCDEFG" into "ABCDE".
        record->setValue(column, width > 0 ? text.left(width) : text);
    };
    put(c.razaoSocial, company.razaoSocial);
    put(c.fantasia, company.fantasia);
    put(c.logradouro, company.logradouro);
    put(c.numero, company.numero);
    put(c.complemento, company.complemento);
    put(c.bairro, company.bairro);
    put(c.cep, CompanyData::registerCep(company.cep));
    put(c.municipio, company.municipio.toUpper());
    put(c.uf, company.uf.toUpper());
    // The date is written only when the register names a column for it and the answer has a valid
    // date.
    if (!c.abertura.isEmpty() && company.abertura.isValid()) record->setValue(c.abertura, company.abertura);
    const auto municipality = company.ibge ? Municipalities::byCode(conn, *company.ibge)
                                           : Municipalities::byName(conn, company.municipio, company.uf);
    if (municipality) Municipalities::fill(record, *municipality);
}
