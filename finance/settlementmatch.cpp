/*
 * Scores open installments against bank statement lines and picks at most one per line. The
 * constructor indexes installments by signed amount, so match() scores only those with a line's
 * exact amount. scoreAt adds a date fit to the evidence found in the line's text (tax id, document
 * number, name words), and words() prepares and caches each installment's side once. match() ranks
 * each line's candidates, then hands installments out from the surest line down so no two lines
 * keep the same one first. It pre-ticks only lines whose best is clear.
 */
#include "finance/settlementmatch.h"

#include "finance/businessdays.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace {
// Any of these weights is larger than the widest spread of the date score (100 down to 1), so a
// tax id or a document number outranks any difference in dates.
constexpr int kTaxId = 300;
constexpr int kDocument = 250;
constexpr int kWholeName = 200;
constexpr int kEvidence = 100;  // a score part this high names the installment

const QSet<QString>& noise()
{
    // Company suffixes and Portuguese particles are dropped from party names, so "COMERCIO SILVA
    // LTDA" keeps COMERCIO and SILVA.
    static const QSet<QString> words{"LTDA", "ME", "EPP", "SA", "S", "A", "EIRELI", "DE", "DA", "DO", "DOS", "DAS",
                                     "E", "CIA", "MEI", "SS", "EM"};
    return words;
}

// How well the booking day fits the due date: paid on the due date, or on the next banking day after a due
// date without banking, is the best fit; each banking day away costs, and a farther due date never scores more
// than a nearer one (a late payment would go to the next installment of its series).
int dateScore(const QDate& booked, const QDate& due)
{
    const QDate expected = BusinessDays::onOrAfter(due);
    if (booked == due || booked == expected) return 100;
    // Paid one banking day off scores 90 − 12 = 78, four days off 42, and eight or more 1. The
    // result is never 0, so a date inside the window still makes a candidate.
    return std::max(1, 90 - 12 * std::abs(BusinessDays::between(expected, booked)));
}

// CPF digits 4 to 9 as PIX statements show them ("***.456.789-**").
const QRegularExpression& maskedCpf()
{
    // Groups 1 and 2 capture the six visible digits between the stars; dots and the hyphen are
    // optional.
    static const QRegularExpression re(R"(\*{3}\.?(\d{3})\.?(\d{3})-?\*{2})");
    return re;
}
}  // namespace

QString MatchText::digits(const QString& text)
{
    QString d;
    for (QChar c : text)
        if (c.isDigit()) d += c;
    return d;
}

QStringList MatchText::words(const QString& text)
{
    // NFD splits "Ã" into A and a combining tilde, and the tilde is skipped as a non-spacing mark,
    // so "São João" gives SAO and JOAO.
    const QString plain = text.normalized(QString::NormalizationForm_D).toUpper();
    QStringList out;
    QString word;
    for (QChar c : plain) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            out << word;
            word.clear();
        }
    }
    if (!word.isEmpty()) out << word;
    return out;
}

QStringList MatchText::numbers(const QString& text)
{
    // Digits joined by the punctuation of tax ids and document numbers stay one number.
    static const QRegularExpression run(R"(\d(?:[\d./-]*\d)?)");
    QStringList out;
    for (auto it = run.globalMatch(text); it.hasNext();) {
        // "12.345.678/0001-90" is one run and becomes "12345678000190". Punctuation only joins
        // digits, so a trailing dot is not taken. A lone "0" is kept.
        QString n = digits(it.next().captured());
        while (n.size() > 1 && n.startsWith('0')) n.remove(0, 1);
        out << n;
    }
    return out;
}

SettlementMatcher::SettlementMatcher(QList<OpenInstallment> installments) : installments_(std::move(installments))
{
    byAmount_.reserve(installments_.size());
    for (int i = 0; i < installments_.size(); ++i) {
        const OpenInstallment& o = installments_.at(i);
        // Keys are signed like line cents: a receivable of 150,00 is keyed 15000 and a payable of
        // the same amount -15000, so a credit line never reaches a payable.
        byAmount_.insert(o.kind == OpenInstallment::Receivable ? o.cents : -o.cents, i);
    }
}

const SettlementMatcher::Words& SettlementMatcher::words(int index) const
{
    // Each installment's words are built on first use and kept in the mutable words_, because
    // match() can score one installment against many lines.
    auto it = words_.find(index);
    if (it != words_.end()) return *it;
    const OpenInstallment& o = installments_.at(index);
    Words w;
    for (const QString& word : MatchText::words(o.party))
        if (!noise().contains(word) && !w.name.contains(word)) w.name << word;
    w.taxDigits = MatchText::digits(o.taxId);
    if (w.taxDigits.count('0') == w.taxDigits.size()) w.taxDigits.clear();
    for (const QString& d : o.documents) {
        QString n = MatchText::digits(d);
        while (n.startsWith('0')) n.remove(0, 1);
        if (n.size() >= 3) w.documents << n;
    }
    return *words_.insert(index, w);
}

int SettlementMatcher::scoreAt(const BankTransaction& line, int index) const
{
    const OpenInstallment& o = installments_.at(index);
    const qint64 signedCents = o.kind == OpenInstallment::Receivable ? o.cents : -o.cents;
    // Only an exact signed amount with both dates valid, within kWindowDays calendar days, gets a
    // score. A result of 0 leaves the installment out of match().
    if (signedCents != line.cents || !line.date.isValid() || !o.due.isValid()) return 0;
    if (std::abs(o.due.daysTo(line.date)) > kWindowDays) return 0;
    const Words& w = words(index);
    int total = dateScore(line.date, o.due);

    const QString said = line.name + ' ' + line.memo;
    const QStringList numbers = MatchText::numbers(said) + MatchText::numbers(line.checkNumber) +
                                MatchText::numbers(line.reference);
    if (!w.taxDigits.isEmpty()) {
        QString number = w.taxDigits;
        while (number.size() > 1 && number.startsWith('0')) number.remove(0, 1);
        bool named = numbers.contains(number);
        if (!named && w.taxDigits.size() == 11)
            for (auto it = maskedCpf().globalMatch(said); it.hasNext() && !named;) {
                const auto m = it.next();
                named = w.taxDigits.mid(3, 6) == m.captured(1) + m.captured(2);
            }
        if (named) total += kTaxId;
    }
    for (const QString& d : w.documents)
        if (numbers.contains(d)) {
            total += kDocument;
            break;
        }
    if (!w.name.isEmpty()) {
        const QStringList memo = MatchText::words(said);
        int found = 0;
        for (const QString& word : w.name) {
            const bool seen = std::any_of(memo.begin(), memo.end(), [&](const QString& m) {
                // A memo word of four letters or more also counts when it starts a name word, as
                // banks cut names: "SOUZ" finds SOUZA.
                return m == word || (m.size() >= 4 && word.startsWith(m));
            });
            if (seen) ++found;
        }
        const double share = double(found) / double(w.name.size());
        // Two or more found words, or the one word of a one-word name, give 200 times the share
        // found (two of three: 133). A single hit in a longer name gives only 60 times the share
        // (one of three: 20).
        if (found >= 2 || (found == 1 && w.name.size() == 1)) total += int(kWholeName * share);
        else if (found == 1) total += int(60 * share);
    }
    return total;
}

QList<StatementMatch> SettlementMatcher::match(const QList<BankTransaction>& lines) const
{
    QList<StatementMatch> out(lines.size());
    QList<int> firstScores(lines.size(), 0);
    QHash<int, int> claims;  // installment -> lines whose best it is
    for (int l = 0; l < lines.size(); ++l) {
        const BankTransaction& line = lines.at(l);
        QList<MatchCandidate>& candidates = out[l].candidates;
        for (auto it = byAmount_.constFind(line.cents); it != byAmount_.cend() && it.key() == line.cents; ++it)
            if (const int s = scoreAt(line, it.value())) candidates.append({it.value(), s});
        // Equal scores: the due date nearer the booking, then the older.
        const auto distance = [&](const MatchCandidate& c) {
            return std::abs(installments_.at(c.installment).due.daysTo(line.date));
        };
        std::sort(candidates.begin(), candidates.end(), [&](const MatchCandidate& a, const MatchCandidate& b) {
            if (a.score != b.score) return a.score > b.score;
            if (distance(a) != distance(b)) return distance(a) < distance(b);
            return installments_.at(a.installment).due < installments_.at(b.installment).due;
        });
        if (!candidates.isEmpty()) {
            firstScores[l] = candidates.first().score;
            // claims counts how many lines rank each installment first. A line is pre-ticked only
            // when that count is 1.
            ++claims[candidates.first().installment];
        }
    }

    // Sure lines first: each line takes its best installment that no surer line took.
    QList<int> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps statement order among lines with equal best scores, so the earlier line
    // takes a contested installment first.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return firstScores[a] > firstScores[b]; });
    QSet<int> taken;
    for (int l : order) {
        QList<MatchCandidate>& candidates = out[l].candidates;
        if (candidates.isEmpty()) continue;
        const MatchCandidate best = candidates.first();
        const int at = int(std::find_if(candidates.begin(), candidates.end(),
                                        [&](const MatchCandidate& c) { return !taken.contains(c.installment); }) -
                           candidates.begin());
        // When every candidate is already taken, the line keeps its list as it is and is not
        // ticked.
        if (at == candidates.size()) continue;
        // Evidence is the score without its date part, that is, what the text alone shows.
        const int evidence = best.score - dateScore(lines.at(l).date, installments_.at(best.installment).due);
        // A lone candidate with no text evidence reaches 42 only with a date fit at most four
        // banking days off (90 − 12·4).
        const bool alone = candidates.size() == 1 && best.score >= 42;
        // Otherwise the text must name the best candidate (evidence of at least 100). It must also
        // be the only candidate, or the runner-up must lack such evidence and trail by at least
        // 100.
        const bool named = evidence >= kEvidence &&
                           (candidates.size() == 1 ||
                            (candidates.at(1).score - dateScore(lines.at(l).date,
                                                                installments_.at(candidates.at(1).installment).due) <
                                 kEvidence &&
                             best.score - candidates.at(1).score >= kEvidence));
        // A line is ticked only when it kept its own best (at is 0), no other line ranks that
        // installment first, and one of the two tests holds. When the best was already taken, the
        // first free candidate moves to the front unticked and is marked taken.
        out[l].preTicked = at == 0 && claims.value(best.installment) == 1 && (alone || named);
        if (at > 0) candidates.move(at, 0);
        taken.insert(candidates.first().installment);
    }
    return out;
}
