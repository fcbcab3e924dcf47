// The matcher of a statement's lines with the open installments: the table of cases, banking days, and a
// generated statement with known answers, shaped as banks write their memos.
#include "finance/businessdays.h"
#include "finance/settlementmatch.h"

#include <QRandomGenerator>
#include <QTest>

using Installments = QList<OpenInstallment>;
// Registers BankTransaction with Qt's meta-type system so that it can be a column type for
// QTest::addColumn and QFETCH in the data-driven cases below.
Q_DECLARE_METATYPE(BankTransaction)

namespace {
// The braced list fills OpenInstallment in this order: kind, code, due date, amount in cents,
// party name, tax id and document numbers. Party, tax id and documents default to empty, so a case
// can leave out whatever the memo should not be able to match on.
OpenInstallment receivable(qint64 code, QDate due, qint64 cents, QString party = {}, QString taxId = {},
                           QStringList documents = {})
{
    return {OpenInstallment::Receivable, code, due, cents, party, taxId, documents};
}

// Same as receivable but of kind Payable. The cases rely on this kind to check that a credit line
// is never offered a payable.
OpenInstallment payable(qint64 code, QDate due, qint64 cents, QString party = {}, QString taxId = {},
                        QStringList documents = {})
{
    return {OpenInstallment::Payable, code, due, cents, party, taxId, documents};
}

// All lines are on one account. The fitid joins the Julian day of the date with the cents, so two
// lines with the same date and amount get the same fitid. That is why
// twoLinesNeverTakeOneInstallment and generatedStatement overwrite it. Cents are signed: positive
// for a credit, negative for a debit.
BankTransaction line(QDate date, qint64 cents, QString memo, QString checkNumber = {})
{
    BankTransaction t;
    t.account = "0341 1234 56789-0";
    t.fitid = "F" + QString::number(date.toJulianDay()) + QString::number(cents);
    t.date = date;
    t.cents = cents;
    t.memo = memo;
    t.checkNumber = checkNumber;
    return t;
}

// The day comes first, then the month, and the year defaults to 2026, so d(9, 12) is 9 December
// 2026.
QDate d(int day, int month, int year = 2026)
{
    return QDate(year, month, day);
}
}  // namespace

class TestSettlementMatch : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a date with the banking day BusinessDays::onOrAfter must return: the date
    // itself when banks open, otherwise the next day they do. For example, Saturday 12 December
    // moves past Sunday to Monday 14, and Carnival Monday 8 February 2027 skips both Carnival days
    // to Wednesday 10.
    void bankingDays_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("paid");
        QTest::newRow("a Wednesday") << d(9, 12) << d(9, 12);
        QTest::newRow("a Saturday") << d(12, 12) << d(14, 12);
        QTest::newRow("Christmas on a Friday") << d(25, 12) << d(28, 12);
        QTest::newRow("New Year") << d(1, 1, 2027) << d(4, 1, 2027);
        QTest::newRow("Carnival Monday and Tuesday") << d(8, 2, 2027) << d(10, 2, 2027);
        QTest::newRow("Good Friday") << d(26, 3, 2027) << d(29, 3, 2027);
        QTest::newRow("Corpus Christi") << d(27, 5, 2027) << d(28, 5, 2027);
        QTest::newRow("Black Consciousness Day") << d(20, 11) << d(23, 11);
        QTest::newRow("Tiradentes on a Wednesday") << d(21, 4, 2027) << d(22, 4, 2027);
    }

    void bankingDays()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, paid);
        QCOMPARE(BusinessDays::onOrAfter(date), paid);
    }

    // Each row gives the open installments, one booked line, the code expected as the first
    // candidate and whether it should be pre-ticked. Together the rows pin down the rules: an
    // exact amount, a sign that selects receivables or payables, and due dates moved to banking
    // days. Ties are broken by tax id, name prefix, masked CPF, document or cheque number. A far
    // due date is still offered but not ticked, and a due date two months away is dropped.
    void cases_data()
    {
        QTest::addColumn<Installments>("open");
        QTest::addColumn<BankTransaction>("booked");
        QTest::addColumn<qint64>("first");  // 0: no candidate
        QTest::addColumn<bool>("ticked");

        // Installment 2 is one cent off, so only installment 1 has the amount. It is booked on its
        // due date and nothing competes, so it is ticked.
        QTest::newRow("one installment of the amount, paid on the day")
            << Installments{receivable(1, d(10, 12), 15000, "ACME LTDA"), receivable(2, d(10, 12), 15100)}
            << line(d(10, 12), 15000, "LIQUIDACAO BOLETO") << qint64(1) << true;
        // The due date, Saturday 12 December, moves to Monday 14 by onOrAfter, so a Monday booking
        // counts as paid on the day.
        QTest::newRow("due on Saturday, booked on Monday")
            << Installments{receivable(1, d(12, 12), 9990)} << line(d(14, 12), 9990, "DEP DINHEIRO") << qint64(1)
            << true;
        // A payable is matched by a debit, so the cents are negative. Ash Wednesday 10 February
        // 2027 is the first banking day after Carnival Tuesday.
        QTest::newRow("due on Carnival Tuesday, booked on Ash Wednesday")
            << Installments{payable(7, d(9, 2, 2027), 45990, "COPEL DISTRIBUICAO")}
            << line(d(10, 2, 2027), -45990, "PAG CONTA DE LUZ") << qint64(7) << true;
        // Both installments have the amount and the due date. Only the CNPJ in the memo tells them
        // apart: it equals installment 2's tax id character for character.
        QTest::newRow("two of the amount, the memo's CNPJ names one")
            << Installments{receivable(1, d(10, 12), 30000, "AÇOUGUE BOI GORDO LTDA", "11.222.333/0001-81"),
                            receivable(2, d(10, 12), 30000, "PADARIA PAO QUENTE", "12.345.678/0001-95")}
            << line(d(10, 12), 30000, "TED RECEBIDA 12.345.678/0001-95 PADARIA PAO") << qint64(2) << true;
        // The memo truncates the name the way bank memos do. "MARIA APARECI" is a prefix of
        // installment 2's party only.
        QTest::newRow("two of the amount, the memo's name cut short names one")
            << Installments{receivable(1, d(10, 12), 20000, "JOSE CARLOS PEREIRA"),
                            receivable(2, d(10, 12), 20000, "MARIA APARECIDA DOS SANTOS")}
            << line(d(10, 12), 20000, "PIX RECEBIDO MARIA APARECI") << qint64(2) << true;
        // Nothing in the memo names either party. Installment 2 is due on the booking day, so it
        // comes first, but it is not ticked because installment 1 could just as well be the one
        // paid.
        QTest::newRow("two of the amount, nothing named: the nearer due date, not ticked")
            << Installments{receivable(1, d(1, 12), 20000, "JOSE CARLOS PEREIRA"),
                            receivable(2, d(10, 12), 20000, "MARIA APARECIDA DOS SANTOS")}
            << line(d(10, 12), 20000, "DEP DINHEIRO") << qint64(2) << false;
        // The masked memo keeps only the middle six digits, 456.789. They appear in installment
        // 3's CPF and not in installment 4's.
        QTest::newRow("a PIX's masked CPF names the employee")
            << Installments{payable(3, d(5, 12), 180000, "JOAO DA SILVA", "123.456.789-09"),
                            payable(4, d(5, 12), 180000, "ANTONIO SOUZA", "987.654.321-00")}
            << line(d(7, 12), -180000, "PIX ENVIADO ***.456.789-** JOAO") << qint64(3) << true;
        // The memo pads the number with zeros. "004456" must still match document "4456" of
        // installment 6 rather than "4455".
        QTest::newRow("a bill's document number names the invoice")
            << Installments{payable(5, d(15, 12), 12000, "PAPELARIA CENTRAL", "", {"4455"}),
                            payable(6, d(15, 12), 12000, "PAPELARIA CENTRAL", "", {"4456"})}
            << line(d(15, 12), -12000, "PAG BOLETO NF 004456") << qint64(6) << true;
        // The cheque number "000123" matches document "123" of installment 5. Installment 6 is due
        // on the booking day, yet the cheque outweighs the due date.
        QTest::newRow("the cheque number names the bill")
            << Installments{payable(5, d(15, 12), 12000, "GRAFICA", "", {"123"}),
                            payable(6, d(16, 12), 12000, "GRAFICA", "", {"124"})}
            << line(d(16, 12), -12000, "CHEQUE COMPENSADO", "000123") << qint64(5) << true;
        // Positive cents make this line a credit, and the only open installment is a payable, so
        // there is no candidate at all.
        QTest::newRow("a credit never pays a payable")
            << Installments{payable(1, d(10, 12), 15000)} << line(d(10, 12), 15000, "TED RECEBIDA") << qint64(0)
            << false;
        // One cent more than the installment yields no candidate, so amounts must match exactly.
        QTest::newRow("another amount")
            << Installments{receivable(1, d(10, 12), 15000)} << line(d(10, 12), 15001, "PIX") << qint64(0) << false;
        // 10 October to 10 December is 61 days, beyond the window in which a due date is offered.
        // The 30-day row below is still offered.
        QTest::newRow("due two months before")
            << Installments{receivable(1, d(10, 10), 15000)} << line(d(10, 12), 15000, "PIX") << qint64(0) << false;
        // Both installments of the series name the same party, so the name cannot decide. The line
        // comes 14 days after installment 1 and 16 days before installment 2, and installment 1
        // must come first, though not ticked.
        QTest::newRow("a series paid two weeks late: the late installment, not the next one")
            << Installments{receivable(1, d(10, 11), 50000, "ACME COMERCIO"),
                            receivable(2, d(10, 12), 50000, "ACME COMERCIO")}
            << line(d(24, 11), 50000, "PIX RECEBIDO ACME COMERCIO") << qint64(1) << false;
        // 23 November to 10 December is 17 days. That is close enough to offer the installment but
        // too far to tick it, even with no competitor.
        QTest::newRow("one of the amount seventeen days away: offered, not ticked")
            << Installments{receivable(1, d(23, 11), 15000)} << line(d(10, 12), 15000, "PIX") << qint64(1) << false;
        QTest::newRow("one of the amount but weeks away: offered, not ticked")
            << Installments{receivable(1, d(10, 11), 15000)} << line(d(10, 12), 15000, "PIX") << qint64(1) << false;
    }

    // Matches a single line. The test takes the first StatementMatch, which the test expects to
    // belong to that line, and compares its first candidate and pre-tick flag with the row.
    void cases()
    {
        QFETCH(Installments, open);
        QFETCH(BankTransaction, booked);
        QFETCH(qint64, first);
        QFETCH(bool, ticked);
        const SettlementMatcher matcher(open);
        const StatementMatch m = matcher.match({booked}).first();
        // A candidate's installment is an index into the list given to the matcher, not a code.
        // open.at maps it back to the code the row names.
        QCOMPARE(m.candidates.isEmpty() ? qint64(0) : open.at(m.candidates.first().installment).code, first);
        QCOMPARE(m.preTicked, ticked);
    }

    void twoLinesNeverTakeOneInstallment()
    {
        // A client pays two equal installments of a series on one day: each line gets one of them, and
        // neither is ticked, since either could be the other.
        const Installments open{receivable(1, d(10, 12), 10000, "ACME"), receivable(2, d(10, 1, 2027), 10000, "ACME")};
        // b copies a and changes only the fitid, so the two lines are identical apart from it.
        BankTransaction a = line(d(10, 12), 10000, "PIX RECEBIDO ACME");
        BankTransaction b = a;
        b.fitid = "other";
        // Both lines go to one match call, so each installment can be handed to only one of them.
        // The first line gets index 0, due in December, and the second gets index 1, due in
        // January.
        const QList<StatementMatch> m = SettlementMatcher(open).match({a, b});
        QCOMPARE(m.at(0).candidates.first().installment, 0);
        QCOMPARE(m.at(1).candidates.first().installment, 1);
        QVERIFY(!m.at(0).preTicked);
        QVERIFY(!m.at(1).preTicked);
    }

    // A generated statement with known answers: parties with names and tax ids, series of equal installments,
    // amounts shared by many installments, due dates on weekends and holidays, memos as banks write them,
    // and lines that pay nothing open.
    void generatedStatement()
    {
        // A fixed seed makes the generated parties, installments, lines and answers the same on
        // every run.
        QRandomGenerator random(20261214);
        const QStringList first{"MARIA", "JOSE", "ANA", "ANTONIO", "FRANCISCA", "CARLOS", "PAULO", "LUCIA",
                                "PEDRO", "MARCOS", "JULIANA", "RAFAEL", "FERNANDA", "LUIZ", "PATRICIA"};
        const QStringList last{"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES",
                               "PEREIRA", "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS", "CARVALHO"};
        const QStringList trade{"MERCADO", "PADARIA", "FARMACIA", "AUTO PECAS", "PAPELARIA", "CONSTRUTORA",
                                "TRANSPORTES", "DISTRIBUIDORA", "CLINICA", "ESCRITORIO"};
        // These amounts are drawn for 4 in 10 installments, so many installments share an amount
        // and the tie-breakers are exercised.
        const QList<qint64> common{15000, 29990, 45000, 9990, 120000, 35000, 19990, 60000, 25000, 89900};
        struct Party {
            QString name;
            QString taxId;
        };
        QList<Party> parties;
        // Even indexes make companies with 14 random digits in CNPJ layout, XX.XXX.XXX/XXXX-XX.
        // Odd indexes make people with 11 digits in CPF layout, XXX.XXX.XXX-XX. No check digits
        // are computed.
        for (int i = 0; i < 160; ++i) {
            // The lambda captures random by reference, so each call advances the same seeded
            // generator.
            const auto digits = [&](int n) {
                QString s;
                for (int k = 0; k < n; ++k) s += QChar('0' + random.bounded(10));
                return s;
            };
            if (i % 2 == 0) {
                // This local d shadows the date helper d() inside the block.
                const QString d = digits(14);
                parties.append({trade.at(random.bounded(trade.size())) + ' ' + last.at(random.bounded(last.size())) +
                                    ' ' + first.at(random.bounded(first.size())) + " LTDA",
                                d.left(2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' + d.right(2)});
            } else {
                const QString d = digits(11);
                parties.append({first.at(random.bounded(first.size())) + ' ' + last.at(random.bounded(last.size())) +
                                    ' ' + last.at(random.bounded(last.size())),
                                d.left(3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.right(2)});
            }
        }

        // open and partyOf are parallel: partyOf[i] is the index in parties of open[i]'s party.
        Installments open;
        QList<int> partyOf;
        qint64 code = 1;
        int document = 1000;
        const QDate start(2026, 11, 20);
        // A series appends three installments at once, so the list can end up to two past 900.
        // Every installment gets a new code and a new document number, starting at 1000.
        while (open.size() < 900) {
            const int p = random.bounded(parties.size());
            const bool series = random.bounded(4) == 0;
            // Four times in ten an amount comes from common; otherwise it is 1000 to 500999 cents.
            const qint64 cents = random.bounded(10) < 4 ? common.at(random.bounded(common.size()))
                                                        : 1000 + random.bounded(500000);
            // Due dates fall within 80 days of 20 November 2026. They land on weekends and
            // holidays as chance has it, and a series adds months from there.
            const QDate due = start.addDays(random.bounded(80));
            const auto kind = random.bounded(2) ? OpenInstallment::Receivable : OpenInstallment::Payable;
            for (int k = 0; k < (series ? 3 : 1); ++k) {
                open.append({kind, code++, due.addMonths(k), cents, parties.at(p).name, parties.at(p).taxId,
                             {QString::number(document++)}});
                partyOf << p;
            }
        }

        // lines and answer stay parallel: answer[l] is the index in open of the installment that
        // lines[l] pays.
        QList<BankTransaction> lines;
        QList<int> answer;  // index into open, -1 for a line that pays nothing open
        QSet<int> paid;
        // paid makes each line pay a different installment, so a correct answer is never shared by
        // two lines.
        while (lines.size() < 400) {
            const int i = random.bounded(open.size());
            if (paid.contains(i)) continue;
            paid.insert(i);
            const OpenInstallment& o = open.at(i);
            // The line is booked on the first banking day from the due date. In 3 of 10 cases it
            // is pushed 1 to 3 more banking days late: the loop steps a day at a time and counts a
            // day only when it is a banking day.
            QDate booked = BusinessDays::onOrAfter(o.due);
            if (random.bounded(10) < 3)
                for (int late = 1 + random.bounded(3); late > 0;)
                    if (BusinessDays::isBusinessDay(booked = booked.addDays(1))) --late;
            const Party& party = parties.at(partyOf.at(i));
            // The party name is cut to 18 to 25 characters and trimmed, as banks cut names in
            // memos.
            const QString cut = party.name.left(18 + random.bounded(8)).trimmed();
            // With punctuation stripped, the tax id has 11 digits for a person and 14 for a
            // company. case 3 uses this to choose the memo shape.
            const QString digits = QString(party.taxId).remove('.').remove('/').remove('-');
            QString memo;
            QString check;
            // Receivables draw from five memo shapes and payables from four. bounded(4) never
            // reaches the default, so only receivables get the cash deposit memo, which names
            // nothing.
            switch (random.bounded(o.kind == OpenInstallment::Receivable ? 5 : 4)) {
            case 0: memo = "PIX RECEBIDO " + cut; break;
            case 1: memo = "TED RECEBIDA " + party.taxId + ' ' + cut.left(12); break;
            // The document is zero-padded to ten characters, so "1000" becomes "0000001000".
            case 2: memo = "LIQUIDACAO BOLETO " + o.documents.first().rightJustified(10, '0'); break;
            // A person's CPF is masked down to digits 4 to 9, giving a form like "PIX
            // ***.456.789-** MARIA…". A company's CNPJ goes in as bare digits after "CNPJ".
            case 3: memo = digits.size() == 11 ? "PIX ***." + digits.mid(3, 3) + '.' + digits.mid(6, 3) + "-** " + cut
                                               : "CNPJ " + digits + ' ' + cut;
                break;
            default: memo = "DEP DINHEIRO AG 1234"; break;
            }
            // Payable memos take the outgoing forms. "PIX RECEBIDO" becomes "PIX ENVIADO", "TED
            // RECEBIDA" becomes "TED ENVIADA" and "LIQUIDACAO BOLETO" becomes "PAG BOLETO".
            if (o.kind == OpenInstallment::Payable) memo.replace("RECEBID", "ENVIAD").replace("LIQUIDACAO", "PAG");
            BankTransaction t = line(booked, o.kind == OpenInstallment::Receivable ? o.cents : -o.cents, memo, check);
            // The fitid becomes the line's index, so it stays unique even when two installments
            // share a booking date and an amount.
            t.fitid = QString::number(lines.size());
            lines << t;
            answer << i;
        }
        // Sixty fee lines pay nothing open. Their amount is −(k·100 + 37) for k from 1 to 99, so k
        // = 5 gives −537 cents, and their answer is −1.
        for (int n = 0; n < 60; ++n) {
            BankTransaction t = line(start.addDays(random.bounded(80)), -(1 + random.bounded(99)) * 100 - 37,
                                     n % 2 ? "TARIFA BANCARIA" : "IOF");
            t.fitid = "noise" + QString::number(n);
            lines << t;
            answer << -1;
        }

        // All 460 lines go to one call, so lines with the same amount compete for the same
        // installments.
        const QList<StatementMatch> m = SettlementMatcher(open).match(lines);
        int right = 0;
        int known = 0;
        int ticked = 0;
        for (int l = 0; l < lines.size(); ++l) {
            const bool isRight = !m.at(l).candidates.isEmpty() && m.at(l).candidates.first().installment == answer.at(l);
            // Every ticked line must be right, noise included. A ticked noise line always fails,
            // since −1 never equals a candidate's index.
            if (m.at(l).preTicked) {
                ++ticked;
                QVERIFY2(isRight, qPrintable(QString("line %1 (%2) was ticked with a wrong installment")
                                                 .arg(l)
                                                 .arg(lines.at(l).memo)));
            }
            // Noise lines count for the ticking check above but not in known or right.
            if (answer.at(l) < 0) continue;
            ++known;
            if (isRight) ++right;
        }
        qInfo("first suggestion right for %d of %d lines; %d pre-ticked", right, known, ticked);
        // At least 95% of the first suggestions must be right. Multiplying instead of dividing
        // keeps integer arithmetic exact: with 400 known lines, 380 must be right.
        QVERIFY2(right * 100 >= known * 95, qPrintable(QString("%1 of %2").arg(right).arg(known)));
        // With 400 known lines, at least 201 must be pre-ticked.
        QVERIFY(ticked * 2 > known);  // ticking is cautious, not idle
    }
};

QTEST_GUILESS_MAIN(TestSettlementMatch)
#include "tst_settlementmatch.moc"
