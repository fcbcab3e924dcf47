/*
 * Inserts a row built from column and value pairs into a register table with one parameterised
 * statement. It also checks whether a register already holds a party, by CNPJ or by CPF.
 */
#include "parties/registercopy.h"

#include "platform/refusal.h"
#include "platform/sql.h"

#include <QStringList>

void RegisterCopy::insert(Conn conn, const QString& table, const Values& values)
{
    QStringList names, marks;
    QVariantList bound;
    for (const auto& [column, value] : values) {
        const int width = Sql::textWidth(conn, table, column);
        // Only string values are checked against the column's width. A string longer than a
        // positive width stops the whole insert before any SQL runs, with a Refusal that names
        // "fornecedores" for cadfornec and "clientes" for any other table.
        if (value.typeId() == QMetaType::QString && width > 0 && value.toString().size() > width)
            throw Refusal(QString("O campo %1 tem mais de %2 caracteres e não cabe no cadastro de %3.")
                              .arg(column)
                              .arg(width)
                              .arg(table == "cadfornec" ? "fornecedores" : "clientes"));
        names << column;
        marks << "?";
        bound << value;
    }
    // Values are bound through "?" placeholders, while the table and column names are joined into
    // the statement text as given.
    Sql::exec(conn, "insert into " + table + " (" + names.join(", ") + ") values (" + marks.join(", ") + ")", bound);
}

bool RegisterCopy::holds(Conn conn, const TaxIdRegister& target, const QString& cnpj, const QString& cpf)
{
    // With neither id, the answer is false and no query runs.
    if (cnpj.isEmpty() && cpf.isEmpty()) return false;
    // A non-empty CNPJ is always the one searched; the CPF is used only when the CNPJ is empty.
    const TaxIdColumn by = cnpj.isEmpty() ? TaxIdColumn::Cpf : TaxIdColumn::Cnpj;
    return Sql::firstRow(conn,
                         QString("select 1 from %1 where %2 = ? limit 1").arg(target.table, TaxIdOwners::column(target, by)),
                         {cnpj.isEmpty() ? cpf : cnpj})
        .has_value();
}
