#pragma once
// The product query's search: the text typed in the chosen mode and the boxes ticked, turned into one
// statement with every value bound. A "%" or "_" typed is looked for as that character.
//
//     const auto s = ProductQuery::build({.mode = ProductQuery::Mode::CodInterno, .text = "12"});
//     // s.statement(): "select ... where (cadprod.codprod between ? and ? or ...) and ..."
//     // s.values: {12, 12, 120, 129, ...}
// The list is ordered by its description and then its code (kOrderField, kKeyField), read by pages.
#include "platform/boundstatement.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace ProductQuery {
// In the order of the filter group's items.
enum class Mode { Descricao, CodInterno, CodFabricante, CodBarras, Referencia, Aplicacao, Chassi, Renavan };

// The brand chosen in the brand list while "Filtrar Por Marca" is ticked.
struct Brand {
    QVariant code;
    QString name;
};

inline const QString kNoBrand = QStringLiteral("SEM MARCA");

struct Search {
    Mode mode = Mode::Descricao;
    QString text = {};
    bool stockOnly = false;               // "Somente Produtos com Estoque"
    bool availableVehiclesOnly = true;    // "Mostrar somente veículo disponível"
    std::optional<QVariant> section = {};  // "Usar filtros a cima?": the chosen section's code
    std::optional<QVariant> department = {};  // the same, with no section chosen: the department's code
    std::optional<Brand> brand = {};       // "Filtrar Por Marca"
    bool indexed = true;  // false: the field compared alone, product by product (the plain scan)
};

// The list's order, as the grid's rows name their fields: the description, then the unique code.
inline const QString kOrderField = QStringLiteral("descricao");
inline const QString kKeyField = QStringLiteral("codprod");

struct Statement {
    QString from;  // everything after the selected columns, from "from" to the last condition
    QVariantList values;
    // Where the list's code and description (its order) are read: the index of triples when it leads.
    QString codeColumn = QStringLiteral("cadprod.codprod");
    QString descriptionColumn = QStringLiteral("cadprod.descricao");
    QString statement() const;  // the grid's columns selected from it
    QString ordered() const;    // the same in the list's order
};

Statement build(const Search& search);

// A statement counting a search's rows (one number), where the index of triples leads its list: through the
// index while few products hold the triple, by the catalogue itself when so many do that reading every product
// in order costs less than looking each one up. None where the list's own rows count as fast.
std::optional<BoundStatement> count(const Search& search);
// The filter group's items and the prompt over the search field in each mode.
QStringList modeTitles();
QString prompt(Mode mode);
// Registered within the last 30 days, or without a registration date: the days since registration.
bool isNew(const QVariant& daysSinceRegistration);
}  // namespace ProductQuery
