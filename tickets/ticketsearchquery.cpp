/*
 * Turns typed search text into terms, terms into a MySQL full-text statement, and a ticket's text
 * into an excerpt with its matches marked. parse folds the text to unaccented upper case, splits
 * it at blanks and quotes, and addWord sorts each piece into CNPJ, number, word or phrase,
 * dropping words the server does not index. build makes words and phrases into a boolean-mode
 * expression against buscachamados, CNPJs into equalities and a lone number into a ticket lookup,
 * then adds the window's filters. excerpt reuses the same folding and tokens to place the marks.
 */
#include "tickets/ticketsearchquery.h"

#include "platform/likepattern.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace TicketSearch {
namespace {
// Letters, digits and underscore make words; any other character separates them, so "ABC-123" is
// two words.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The server indexes words of two characters or more.
constexpr int kShortest = 2;

// A token is left out when shorter than kShortest or, lower-cased, a stop word: "DE" becomes "de"
// and is dropped.
bool isLeftOut(const QString& token)
{
    return token.size() < kShortest || stopWords().contains(token.toLower());
}

QStringList words(const QString& folded)
{
    QStringList out;
    for (const Token& t : tokens(folded)) out << folded.mid(t.start, t.length);
    return out;
}

// A phrase starting with a left-out word would not find that word (the server skips it): it starts after.
QStringList phraseTokens(QStringList list)
{
    while (!list.isEmpty() && isLeftOut(list.first())) list.removeFirst();
    return list;
}

// Accepts 14 digits with or without the usual dots, slash and dash and returns the punctuated
// form: "11222333000144" gives "11.222.333/0001-44".
std::optional<QString> cnpjOf(const QString& word)
{
    static const QRegularExpression shape(R"(^(\d{2})\.?(\d{3})\.?(\d{3})/?(\d{4})-?(\d{2})$)");
    const QRegularExpressionMatch m = shape.match(word);
    if (!m.hasMatch()) return std::nullopt;
    return QString("%1.%2.%3/%4-%5").arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5));
}

bool isNumber(const QString& token)
{
    for (QChar c : token)
        if (!c.isDigit()) return false;
    return true;
}

// A piece that splits into several words becomes a phrase without its leading left-out words:
// "E-MAIL" leaves only "MAIL", kept as a word.
void addWord(QList<Term>& terms, const QString& word)
{
    if (const auto cnpj = cnpjOf(word)) {
        terms.append({Term::Cnpj, {}, *cnpj});
        return;
    }
    const QStringList list = words(word);
    if (list.size() > 1) {
        const QStringList phrase = phraseTokens(list);
        if (!phrase.isEmpty()) terms.append({phrase.size() == 1 ? Term::Word : Term::Phrase, phrase});
        return;
    }
    // A number is kept however short: typed alone, it is a ticket's number.
    if (list.isEmpty() || (!isNumber(list.first()) && isLeftOut(list.first()))) return;
    terms.append({isNumber(list.first()) ? Term::Number : Term::Word, list});
}

// Offsets [start, end) into the folded text; fold replaces character for character, so they fit
// the unfolded line too, which excerpt relies on.
struct Match {
    qsizetype start;
    qsizetype end;
};

// Every place of the folded text where a term matches, in the text's order.
QList<Match> matches(const QString& folded, const QList<Term>& terms)
{
    const QList<Token> found = tokens(folded);
    QList<Match> out;
    for (qsizetype i = 0; i < found.size(); ++i) {
        const auto word = [&](qsizetype k) { return QStringView(folded).mid(found[k].start, found[k].length); };
        for (const Term& term : terms) {
            if (term.kind == Term::Cnpj) continue;
            // Words and numbers match the start of a word, as the * in the boolean expression
            // does; only that prefix is marked, so "IMPRESS" marks 7 letters of "IMPRESSORA".
            if (term.kind != Term::Phrase) {
                if (word(i).startsWith(term.tokens.first()))
                    out.append({found[i].start, found[i].start + term.tokens.first().size()});
                continue;
            }
            const qsizetype n = term.tokens.size();
            // A phrase needs its n tokens, equal one for one, from token i on; its mark runs from
            // the first token's start to the last one's end, separators included.
            if (i + n > found.size()) continue;
            bool all = true;
            for (qsizetype k = 0; k < n && all; ++k) all = word(i + k) == term.tokens[k];
            if (all) out.append({found[i].start, found[i + n - 1].start + found[i + n - 1].length});
        }
    }
    return out;
}
}  // namespace

// Lower case and without accents: isLeftOut lower-cases folded tokens before looking them up.
const QSet<QString>& stopWords()
{
    static const QSet<QString> words{
        "a",    "ao",   "aos",    "aquela", "aquelas", "aquele", "aqueles", "aquilo", "as",   "ate",  "com",
        "como", "da",   "das",    "de",     "dela",    "dele",   "do",      "dos",    "e",    "ela",  "elas",
        "ele",  "eles", "em",     "entre",  "essa",    "esse",   "esta",    "este",   "eu",   "isso", "isto",
        "ja",   "lhe",  "mas",    "me",     "na",      "nas",    "no",      "nos",    "num",  "numa", "o",
        "os",   "ou",   "para",   "pela",   "pelas",   "pelo",   "pelos",   "por",    "pra",  "que",  "se",
        "sem",  "seu",  "sua",    "um",     "uma",     "umas",   "uns"};
    return words;
}

QString fold(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        // A character with a canonical decomposition becomes its base, so "é" turns into "E" once
        // upper-cased; the length never changes.
        if (c.decompositionTag() == QChar::Canonical) c = c.decomposition().at(0);
        c = c.toUpper();
    }
    return out;
}

// Start and length of each run of word characters: "AB, C1" gives {0, 2} and {4, 2}.
QList<Token> tokens(const QString& text)
{
    QList<Token> out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && isWordChar(text[i])) ++i;
        out.append({start, i - start});
    }
    return out;
}

// Example: `"nota fiscal" de impressora 7` yields a phrase NOTA FISCAL, a word IMPRESSORA and a
// number 7; DE is dropped.
QList<Term> parse(const QString& typed)
{
    const QString text = fold(typed);
    QList<Term> terms;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        if (text[i] == u'"') {
            // An unclosed quote runs to the end; i then lands past the end and the loop stops.
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? text.size() : close;
            const QStringList phrase = phraseTokens(words(text.mid(i + 1, end - i - 1)));
            if (!phrase.isEmpty()) terms.append({Term::Phrase, phrase});
            i = end + 1;
            continue;
        }
        // A word ends at a blank or a quote, so `abc"d e"` is a word and then a phrase.
        const qsizetype start = i;
        while (i < text.size() && !text[i].isSpace() && text[i] != u'"') ++i;
        addWord(terms, text.mid(start, i - start));
    }
    return terms;
}

// Each term is required (+), phrases are quoted for an exact match and words and numbers get * for
// prefix matching; one-character numbers and CNPJs are skipped, so the example above gives `+"NOTA
// FISCAL" +IMPRESSORA*`.
QString booleanExpression(const QList<Term>& terms)
{
    QStringList parts;
    for (const Term& t : terms) {
        if (t.kind == Term::Cnpj || t.tokens.first().size() < kShortest) continue;
        if (t.kind == Term::Phrase) parts << "+\"" + t.tokens.join(' ') + "\"";
        else parts << "+" + t.tokens.first() + "*";
    }
    return parts.join(' ');
}

Statement build(const QList<Term>& terms, const Filters& filters, int limit)
{
    Statement s;
    const QString expression = booleanExpression(terms);
    QStringList cnpjs;
    for (const Term& t : terms)
        if (t.kind == Term::Cnpj) cnpjs << t.cnpj;
    const bool numberAlone = terms.size() == 1 && terms.first().kind == Term::Number;
    if (expression.isEmpty() && cnpjs.isEmpty() && !numberAlone) return s;

    // The best rows are chosen first by their keys alone; the texts are read for those rows only.
    QString relevance;
    QString source;
    QStringList where;
    // A number of two or more digits is sought both in the texts and as a ticket number: the union
    // adds that ticket at relevance 1e9 so it lists first, group by keeps each ticket's highest
    // relevance, and the join drops it if no such ticket exists.
    if (numberAlone && !expression.isEmpty()) {
        relevance = "s.relevancia";
        source = "(select CodChamado, max(relevancia) relevancia from ("
                 "select CodChamado, match(texto) against(? in boolean mode) relevancia from buscachamados"
                 " where match(texto) against(? in boolean mode)"
                 " union all select ?, 1e9) x group by CodChamado) s join CadChamados c on c.CodChamado = s.CodChamado";
        s.values << expression << expression << terms.first().tokens.first().toLongLong();
    } else if (!expression.isEmpty()) {
        // The relevance ? stands in the select list, before the where's ?, hence the order of the
        // values.
        relevance = "match(s.texto) against(? in boolean mode)";
        s.values << expression;
        source = "buscachamados s join CadChamados c on c.CodChamado = s.CodChamado";
        where << "match(s.texto) against(? in boolean mode)";
        s.values << expression;
    } else {
        // No full-text part, only a one-digit number or CNPJs: every row ranks 0 and order falls
        // to the newest ticket number.
        relevance = "0";
        source = "CadChamados c";
        if (numberAlone) {
            where << "c.CodChamado = ?";
            s.values << terms.first().tokens.first().toLongLong();
        }
    }
    for (const QString& cnpj : cnpjs) {
        where << "c.CNPJ = ?";
        s.values << cnpj;
    }
    if (filters.situation == Situation::Open) where << "c.DtEncerrado is null";
    if (filters.situation == Situation::Closed) where << "c.DtEncerrado is not null";
    if (filters.openedFrom.isValid() && filters.openedTo.isValid()) {
        where << "c.DtChamado between ? and ?";
        s.values << filters.openedFrom << filters.openedTo;
    }
    if (!filters.client.isEmpty()) {
        source += " join cadcliente cl on cl.codcli = c.codcli";
        where << "(cl.cliente like ?" + LikePattern::kEscape + " or cl.fantasia like ?" + LikePattern::kEscape + ")";
        const QString pattern = LikePattern::startsWith(filters.client);
        s.values << pattern << pattern;
    }
    if (filters.responsible.isValid()) {
        where << "c.codresponsavel = ?";
        s.values << filters.responsible;
    }
    // The window count is taken before limit, so total counts every matching ticket while only the
    // best limit keys come back.
    const QString best = "select c.CodChamado, " + relevance + " relevancia, count(*) over () total from " + source +
                         (where.isEmpty() ? QString() : " where " + where.join(" and ")) +
                         " order by relevancia desc, c.CodChamado desc limit " + QString::number(limit);
    // Left joins keep tickets with no text, client or responsible; the order is repeated because a
    // derived table's order is not kept.
    s.text = "select h.CodChamado, c.DtChamado, c.DtEncerrado, c.Assunto, cl.cliente, u.login responsavel, b.texto,"
             " h.total from (" + best + ") h"
             " join CadChamados c on c.CodChamado = h.CodChamado"
             " left join buscachamados b on b.CodChamado = h.CodChamado"
             " left join cadcliente cl on cl.codcli = c.codcli"
             " left join cadusuario u on u.codusur = c.codresponsavel"
             " order by h.relevancia desc, h.CodChamado desc";
    return s;
}

QString excerpt(const QString& text, const QList<Term>& terms, int width)
{
    QString line = text;
    for (QChar& c : line)
        if (c.isSpace()) c = u' ';
    const QList<Match> found = matches(fold(line), terms);
    // The window starts a quarter width before the first match, then backs to a word start: width
    // 120 and a match at 200 give 170 or earlier.
    qsizetype from = found.isEmpty() ? 0 : std::max<qsizetype>(0, found.first().start - width / 4);
    // Cut at a word: back to the blank before the start.
    while (from > 0 && line[from - 1] != u' ') --from;
    // The end backs to a blank; a single word wider than the window is cut hard at width.
    qsizetype to = std::min<qsizetype>(line.size(), from + width);
    while (to < line.size() && to > from && line[to] != u' ') --to;
    if (to == from) to = std::min<qsizetype>(line.size(), from + width);

    QString out = from > 0 ? "…" : "";
    qsizetype at = from;
    for (const Match& m : found) {
        // Matches overlapping the previous mark, starting before the window or ending past it stay
        // unmarked.
        if (m.start < at || m.end > to) continue;
        out += line.mid(at, m.start - at) + "«" + line.mid(m.start, m.end - m.start) + "»";
        at = m.end;
    }
    out += line.mid(at, to - at);
    if (to < line.size()) out += "…";
    // simplified also collapses runs of blanks and trims the ends.
    return out.simplified();
}

}  // namespace TicketSearch
