#pragma once
// The change in Brazilian notes and coins: a list of denominations kept largest first, and the greedy
// breakdown of a change in whole centavos over it.
//
//   const Denominations real = Denominations::brazilianReal();
//   const ChangeBreakdown b = real.breakDown(1260);
//   for (const BreakdownLine& line : b.lines) line.text();  // "1 Cédula de Dez Reais", ...
//   b.complete is false when a count does not fit a line; the lines before it are kept.
#include <QList>
#include <QString>
#include <stdexcept>

struct Denomination {
    qint64 centavos;
    QString name;
};

struct BreakdownLine {
    Denomination denomination;
    int count;
    // "Cédula" above one real, "Moeda" otherwise; plural when the count is above one.
    QString kind() const;
    QString text() const;  // "2 Cédulas de Cinquenta Reais"
};

struct ChangeBreakdown {
    QList<BreakdownLine> lines;
    bool complete = true;
};

class DenominationError : public std::invalid_argument {
public:
    explicit DenominationError(const QString& message) : std::invalid_argument(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

class Denominations {
public:
    // The real's notes from 100 down to 2 and its coins from 1 real down to 1 centavo.
    static Denominations brazilianReal();

    // Keeps the list largest first. Throws DenominationError for an empty name, a value not above zero or
    // a value already present.
    void add(qint64 centavos, const QString& name);
    const QList<Denomination>& list() const { return list_; }

    // Largest first, each denomination once, as many as fit; nothing for a change not above zero.
    ChangeBreakdown breakDown(qint64 change) const;

private:
    QList<Denomination> list_;
};
