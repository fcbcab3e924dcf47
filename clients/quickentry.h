#pragma once
// The quick entry of a prospect: one statement that writes the prospect unless another one already has its
// phone, so that two workstations typing the same phone at once do not both write it. A prospect without a
// phone is no duplicate of another one without a phone.
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace QuickEntry {
struct Prospect {
    QString nome;
    QString endereco;
    QString bairro;
    QString cidade;
    QString uf;
    QString tel1;         // as stored, with its punctuation; empty: no phone
    QVariant codramoatv;  // the business line, or null
    int codresponsavel = 0;
    QString responsavel;
};

struct Statement {
    QString text;
    QVariantList values;
};

// Writes one row, or none when the phone is taken.
Statement insert(const Prospect& p);
// Rewrites the typed values of the prospect saved as codContato (its responsible user stays), or changes
// nothing when another prospect has the phone.
Statement update(const Prospect& p, const QVariant& codContato);
// Why an update changed no row: whether codContato is still there, and how many other prospects have the phone.
Statement unchanged(const QString& tel1, const QVariant& codContato);
}  // namespace QuickEntry
