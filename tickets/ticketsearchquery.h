#pragma once
// The search across all tickets without a window: what the user typed read as terms (words as beginnings,
// quoted phrases, a ticket number, a CNPJ), the server's full-text expression and the whole statement with its
// filters, and the line of text around the first match. QtCore only.
//
// Words are matched as typed in Brazil: accents and case do not count (the server's collation folds them),
// the program's Portuguese stop words and one-letter words are left out (the index holds neither), every word
// is the beginning of a word of the text, a quoted phrase must stand in the text word after word.
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace TicketSearch {

struct Term {
    enum Kind { Word, Phrase, Number, Cnpj };
    Kind kind = Word;
    QStringList tokens;  // folded, in upper case; one for a word or a number
    QString cnpj = {};   // a CNPJ with its punctuation, as the tickets store it
};

// The words the index leaves out, folded and in lower case (the table palavrasvazias holds the same).
const QSet<QString>& stopWords();

// A text in upper case without accents, one character for one (positions stay).
QString fold(const QString& text);

// The words of a folded text as the server cuts them: letters, digits and "_"; each as start and length.
struct Token {
    qsizetype start;
    qsizetype length;
};
QList<Token> tokens(const QString& text);

QList<Term> parse(const QString& typed);

// The full-text expression holding every word and phrase term ("+IMPRESS* +\"CABO DE REDE\""); empty when the
// terms have none.
QString booleanExpression(const QList<Term>& terms);

enum class Situation { Open, Closed, All };

struct Filters {
    Situation situation = Situation::All;
    QDate openedFrom = {};  // both or neither
    QDate openedTo = {};
    QString client = {};        // the beginning of the client's name or trade name
    QVariant responsible = {};  // a user code, or invalid for any
};

struct Statement {
    QString text;  // empty: nothing to search
    QVariantList values;
};

// The best rows first (a ticket number typed alone lists its ticket before all), at most limit of them, each
// with CodChamado, DtChamado, DtEncerrado, Assunto, cliente, responsavel, texto (all of its searched text)
// and total (how many tickets match in all).
Statement build(const QList<Term>& terms, const Filters& filters, int limit);

// One line of the text around the first match, cut at words, each match between "«" and "»"; the text's
// start when nothing matches (a ticket found by its number or its CNPJ).
QString excerpt(const QString& text, const QList<Term>& terms, int width = 110);

}  // namespace TicketSearch
