#pragma once
// The prospects' sales stages and the search of the prospect list: a part of the company's name anywhere in
// it, the stage chosen among the filters ("TODOS": any), and, for every user but the master user, only the
// prospects he is responsible for.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace ProspectSearch {
// The stages a prospect can be in, in the order the record offers them; a new prospect is "INTERESSADO".
const QStringList& statuses();
inline const QString kNewStatus = QStringLiteral("INTERESSADO");
// The list's filters, in their order, the last one "TODOS".
const QStringList& filters();

// The list is read by pages in the names' order, the code breaking ties.
inline const QString kOrderField = QStringLiteral("nome");
inline const QString kKeyField = QStringLiteral("CodContato");

struct Statement {
    QString from;  // what follows "select <fields> ", without an order (kOrderField, kKeyField)
    QVariantList values;
};

// codUsuario: the searching user's code ("1": the master user, who sees everyone's prospects).
Statement build(const QString& text, const QString& filter, const QString& codUsuario);
}  // namespace ProspectSearch
