// What the ticket search makes of a typed text: the full-text expression sent to the server, the CNPJ and
// ticket-number terms, and the line shown around the first match.
#include "tickets/ticketsearchquery.h"

#include <QTest>

using namespace TicketSearch;

class TestTicketSearchQuery : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs typed text with the expression built from it. Every kept word becomes a
    // required prefix term, in capitals and without accents. A quoted or hyphenated text becomes a
    // required phrase. For example, in "x cabo" the one-letter word is dropped, leaving "+CABO*".
    void expression_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expression");
        QTest::newRow("words are beginnings") << "impress fiscal" << "+IMPRESS* +FISCAL*";
        QTest::newRow("accents and case folded") << "Ação conexão" << "+ACAO* +CONEXAO*";
        QTest::newRow("stop words left out") << "cabo de rede para o pc" << "+CABO* +REDE* +PC*";
        QTest::newRow("one letter left out") << "x cabo" << "+CABO*";
        QTest::newRow("phrase kept whole") << "\"cabo de rede\" erro" << "+\"CABO DE REDE\" +ERRO*";
        // Stop words are dropped inside a phrase too, and a phrase with a single word left is
        // still written in quotes.
        QTest::newRow("phrase without its leading stop word") << "\"de rede\"" << "+\"REDE\"";
        // An unclosed quote still yields a phrase, taken up to the end of the text.
        QTest::newRow("phrase left open") << "erro \"cabo de" << "+ERRO* +\"CABO DE\"";
        QTest::newRow("word with a hyphen is a phrase") << "rs-232" << "+\"RS 232\"";
        // Typed operator signs and brackets are stripped, so the user cannot change the
        // expression's logic.
        QTest::newRow("operators typed are words") << "+cabo -rede* (pc)" << "+CABO* +REDE* +PC*";
        QTest::newRow("number") << "1234" << "+1234*";
        // A CNPJ adds no word to the expression; it becomes a term of its own, checked in
        // cnpjTypedEitherWay.
        QTest::newRow("cnpj is no word") << "11.444.777/0001-61 erro" << "+ERRO*";
        // When every word is dropped, the expression is empty.
        QTest::newRow("nothing") << "de para \"com\"" << "";
    }
    void expression()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expression);
        QCOMPARE(booleanExpression(parse(typed)), expression);
    }

    void cnpjTypedEitherWay_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("with punctuation") << "11.444.777/0001-61";
        QTest::newRow("digits") << "11444777000161";
    }
    // Both typings must give a single Cnpj term held in the punctuated form, and build must bind
    // that same form as a query value.
    void cnpjTypedEitherWay()
    {
        QFETCH(QString, typed);
        const QList<Term> terms = parse(typed);
        QCOMPARE(terms.size(), 1);
        QCOMPARE(terms.first().kind, Term::Cnpj);
        QCOMPARE(terms.first().cnpj, QString("11.444.777/0001-61"));
        const Statement s = build(terms, {}, 10);
        QVERIFY(s.values.contains(QString("11.444.777/0001-61")));
    }

    // A number typed alone is also bound as a ticket number. With a word beside it, only the text
    // search remains. A text made only of stop words leaves the statement text empty.
    void numberAloneAlsoFindsItsTicket()
    {
        const Statement alone = build(parse("1234"), {}, 10);
        QVERIFY(alone.values.contains(qlonglong(1234)));
        const Statement withWord = build(parse("1234 erro"), {}, 10);
        QVERIFY(!withWord.values.contains(qlonglong(1234)));
        QVERIFY(build(parse("de"), {}, 10).text.isEmpty());
    }

    // Matches are wrapped in « » and keep the text's own accents. Line breaks and tabs become
    // spaces. When nothing matches, the start of the text is shown.
    void excerpt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("line");
        QTest::newRow("beginning marked") << "TROCA DA IMPRESSORA FISCAL" << "impress" << 110
                                          << "TROCA DA «IMPRESS»ORA FISCAL";
        QTest::newRow("accents in the text") << "Ação de cobrança" << "acao cobranca" << 110
                                             << "«Ação» de «cobrança»";
        QTest::newRow("phrase marked whole") << "o cabo de rede rompeu" << "\"cabo de rede\"" << 110
                                             << "o «cabo de rede» rompeu";
        // With a width of 20, the line is cut at whole words around the match, and an ellipsis
        // marks each side that was dropped.
        QTest::newRow("cut at words around the match")
            << "AAAA BBBB CCCC DDDD EEEE FFFF GGGG HHHH IIII JJJJ KKKK" << "hhhh" << 20
            << "…GGGG «HHHH» IIII JJJJ…";
        QTest::newRow("lines joined") << "PRIMEIRA LINHA\nSEGUNDA\tLINHA" << "segunda" << 110
                                      << "PRIMEIRA LINHA «SEGUNDA» LINHA";
        // A CNPJ alone has no word to mark, so the start of the text is returned.
        QTest::newRow("no match: the start") << "TEXTO DO CHAMADO" << "12.345.678/0001-95" << 110
                                             << "TEXTO DO CHAMADO";
    }
    void excerpt()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(int, width);
        QFETCH(QString, line);
        // The excerpt takes the same parsed terms as the query, so the marked parts are the ones
        // the search looked for.
        QCOMPARE(TicketSearch::excerpt(text, parse(typed), width), line);
    }
};

QTEST_GUILESS_MAIN(TestTicketSearchQuery)
#include "tst_ticketsearchquery.moc"
