// Bank statements read from OFX files: both versions, the charsets Brazilian banks use, several accounts in
// one file, and the files that must be refused with the line or the reason.
#include "finance/ofx/ofxreader.h"
#include "finance/ofxscan.h"
#include "tests/support/ofxfiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// First statement account. The tests read back its three leading codes joined by spaces as "0341
// 1234 56789-0". Its six transactions mix the amount forms the reader must accept: dot decimal,
// comma decimal, one decimal digit and a leading plus. The first date carries a time and a zone
// offset. The memos hold accented letters, so a wrong charset shows up as a changed string.
OfxAccount itau()
{
    return {"0341", "1234", "56789-0",
            {{"DEBIT", "20261207100000[-3:BRT]", "-1250.50", "20261207001", "PAG BOLETO CONCESSÃO SÃO JOÃO LTDA", ""},
             {"CREDIT", "20261208", "300,00", "20261208002", "TED RECEBIDA 12.345.678/0001-95 AÇOUGUE BOI", ""},
             {"CHECK", "20261209", "-80.00", "20261209003", "CHEQUE COMPENSADO", "000123"},
             {"PAYMENT", "20261210", "-45.9", "20261210004", "PAGTO ÁGUA E ESGOTO", ""},
             {"XFER", "20261211", "+1000.00", "20261211005", "PIX RECEBIDO ***.456.789-** JOSÉ", ""},
             {"FEE", "20261231", "-12.00", "20261231006", "TARIFA PACOTE SERVIÇOS", ""}}};
}

// Second account with two transactions and short FITIDs. Used to check that transactions keep
// their own account when one file holds two statements.
OfxAccount card()
{
    return {"0001", "9876", "11223-4",
            {{"DEBIT", "20261215", "-19.90", "A1", "ASSINATURA NUVEM", ""},
             {"CREDIT", "20261216", "2500.00", "A2", "DEPÓSITO EM DINHEIRO", ""}}};
}
}  // namespace

class TestOfxReader : public QObject {
    Q_OBJECT

private slots:
    void sgmlInWindows1252()
    {
        QTemporaryDir dir;
        // The SGML header carries CHARSET:1252, which sgmlDeclaredUnicode below rewrites, so the
        // accented memos are read as Windows-1252 bytes.
        const BankStatement s = OfxReader::read(OfxFiles::write(dir.path(), "itau.ofx", OfxFiles::sgml({itau()})));
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        QCOMPARE(s.transactions.size(), 6);
        const BankTransaction& first = s.transactions.at(0);
        QCOMPARE(first.account, QString("0341 1234 56789-0"));
        QCOMPARE(first.fitid, QString("20261207001"));
        // "-1250.50" becomes -125050 cents, an exact integer with no floating-point rounding.
        QCOMPARE(first.cents, qint64(-125050));
        // "20261207100000[-3:BRT]" yields 7 December; the time and the zone part do not move the
        // day.
        QCOMPARE(first.date, QDate(2026, 12, 7));
        QCOMPARE(first.type, QString("DEBIT"));
        QCOMPARE(first.memo, QString("PAG BOLETO CONCESSÃO SÃO JOÃO LTDA"));
        // The header and the opening tags come before the first transaction, so its recorded line
        // number must be past them.
        QVERIFY(first.line > 10);
        // The comma decimal "300,00" gives 30000 cents, the same as a dot would.
        QCOMPARE(s.transactions.at(1).cents, qint64(30000));
        QCOMPARE(s.transactions.at(1).memo, QString("TED RECEBIDA 12.345.678/0001-95 AÇOUGUE BOI"));
        QCOMPARE(s.transactions.at(2).type, QString("CHECK"));
        QCOMPARE(s.transactions.at(2).checkNumber, QString("000123"));
        // A single decimal digit counts as tenths: "-45.9" gives -4590, not -459.
        QCOMPARE(s.transactions.at(3).cents, qint64(-4590));
        QCOMPARE(s.transactions.at(3).type, QString("PAYMENT"));
        // The leading plus in "+1000.00" is accepted and gives 100000.
        QCOMPARE(s.transactions.at(4).cents, qint64(100000));
        QCOMPARE(s.transactions.at(4).type, QString("XFER"));
        QCOMPARE(s.transactions.at(5).type, QString("FEE"));
        QCOMPARE(s.transactions.at(5).date, QDate(2026, 12, 31));
    }

    void xmlInUtf8WithTwoAccounts()
    {
        QTemporaryDir dir;
        const BankStatement s =
            OfxReader::read(OfxFiles::write(dir.path(), "two.ofx", OfxFiles::xml({itau(), card()})));
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        // Transactions keep file order: itau's six at 0–5, then card's two at 6–7.
        QCOMPARE(s.transactions.size(), 8);
        QCOMPARE(s.transactions.at(0).account, QString("0341 1234 56789-0"));
        QCOMPARE(s.transactions.at(0).memo, QString("PAG BOLETO CONCESSÃO SÃO JOÃO LTDA"));
        QCOMPARE(s.transactions.at(6).account, QString("0001 9876 11223-4"));
        QCOMPARE(s.transactions.at(6).fitid, QString("A1"));
        QCOMPARE(s.transactions.at(7).memo, QString("DEPÓSITO EM DINHEIRO"));
        QCOMPARE(s.transactions.at(7).cents, qint64(250000));
    }

    void xmlInWindows1252()
    {
        QTemporaryDir dir;
        const BankStatement s =
            OfxReader::read(OfxFiles::write(dir.path(), "x.ofx", OfxFiles::xml({itau()}, "windows-1252")));
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        QCOMPARE(s.transactions.size(), 6);
        QCOMPARE(s.transactions.at(0).memo, QString("PAG BOLETO CONCESSÃO SÃO JOÃO LTDA"));
        QCOMPARE(s.transactions.at(5).memo, QString("TARIFA PACOTE SERVIÇOS"));
    }

    // OFX 1.x's own name for UTF-8: ENCODING:UNICODE with CHARSET:CSUNICODE.
    void sgmlDeclaredUnicode()
    {
        QTemporaryDir dir;
        // The 1252 bytes are taken as Latin-1, where these accented letters have the same codes.
        // The two header lines are swapped and the text is re-encoded, so the body really is UTF-8
        // under the OFX 1.x names.
        const QByteArray file = QString::fromLatin1(OfxFiles::sgml({itau()}))
                                    .replace("ENCODING:USASCII", "ENCODING:UNICODE")
                                    .replace("CHARSET:1252", "CHARSET:CSUNICODE")
                                    .toUtf8();
        const BankStatement s = OfxReader::read(OfxFiles::write(dir.path(), "u.ofx", file));
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        QCOMPARE(s.transactions.size(), 6);
        QCOMPARE(s.transactions.at(0).memo, QString("PAG BOLETO CONCESSÃO SÃO JOÃO LTDA"));
    }

    void sgmlWithTwoAccounts()
    {
        QTemporaryDir dir;
        const BankStatement s =
            OfxReader::read(OfxFiles::write(dir.path(), "two.ofx", OfxFiles::sgml({card(), itau()})));
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        QCOMPARE(s.transactions.size(), 8);
        QCOMPARE(s.transactions.at(1).account, QString("0001 9876 11223-4"));
        QCOMPARE(s.transactions.at(2).account, QString("0341 1234 56789-0"));
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("says");
        const QByteArray good = OfxFiles::sgml({itau()});

        // Cut just before the third transaction's FITID, so the file ends inside an open
        // transaction.
        QTest::newRow("truncated in a transaction") << good.left(good.indexOf("20261209003")) << "está incompleto";
        QTest::newRow("truncated after the last transaction")
            << good.left(good.indexOf("</BANKTRANLIST>")) << "está incompleto";
        // A semicolon-separated export with no OFX header at all.
        QTest::newRow("not OFX") << QByteArray("Data;Histórico;Valor\r\n07/12/2026;PAG BOLETO;-1250,50\r\n")
                                 << "não é um extrato OFX";
        QTest::newRow("empty") << QByteArray() << "não é um extrato OFX";
        QTest::newRow("header without the statement") << QByteArray("OFXHEADER:100\r\nDATA:OFXSGML\r\n\r\n")
                                                      << "falta o elemento <OFX>";
        QByteArray badAmount = good;
        // The letter O replaces a zero. The expected line is the number of newlines before the bad
        // amount plus one, the 1-based line of the check transaction.
        badAmount.replace("-80.00", "-8O,00");
        QTest::newRow("amount not a number")
            << badAmount
            << QString("Linha %1: o valor \"-8O,00\" não é um número.")
                   .arg(badAmount.left(badAmount.indexOf("-8O,00")).count('\n') + 1);
        QByteArray thousands = good;
        // Thousands dots are refused inside a file even though a comma decimal alone is accepted.
        thousands.replace("+1000.00", "1.000,00");
        QTest::newRow("amount with thousands dots") << thousands << "não é um número";
        QByteArray fraction = good;
        // Three decimal places that are not all zeros would be a fraction of a centavo. "7.1000"
        // in amounts_data is still accepted.
        fraction.replace("-12.00", "-12.005");
        QTest::newRow("fraction of a centavo") << fraction << "não é um número";
        // Declared UTF-8, written in Windows-1252: the first line with an accent is named.
        const QByteArray wrongCharset = OfxFiles::sgml({itau()}, "UTF-8");
        QTest::newRow("declared UTF-8, written in 1252")
            << wrongCharset
            << QString("Linha %1: há caracteres que não são UTF-8")
                   .arg(wrongCharset.left(wrongCharset.indexOf("CONCESS")).count('\n') + 1);
        // Declared 1252, written in UTF-8 (the header copied from another bank's file).
        QByteArray utf8Body = OfxFiles::xml({itau()});
        // The SGML 1252 header is kept up to <OFX>, and the body is taken from the UTF-8 XML file
        // from <OFX> on.
        QByteArray mislabelled = good.left(good.indexOf("<OFX>")) + utf8Body.mid(utf8Body.indexOf("<OFX>"));
        QTest::newRow("declared 1252, written in UTF-8")
            << mislabelled
            << QString("Linha %1: o texto está em UTF-8, mas o arquivo declara a codificação 1252.")
                   .arg(mislabelled.left(mislabelled.indexOf("CONCESS")).count('\n') + 1);
        // A charset the reader does not handle must be named in the message.
        QTest::newRow("charset not read") << OfxFiles::sgml({itau()}, "KOI8-R") << "KOI8-R";
        QByteArray noId = good;
        // Renaming the tag removes the fourth transaction's FITID while leaving the rest of the
        // file well formed.
        noId.replace("<FITID>20261210004", "<REFNUM>20261210004");
        QTest::newRow("transaction without FITID") << noId << "sem identificador (FITID)";
        QByteArray badDate = good;
        // Month 13 passes the digit checks but makes no valid date.
        badDate.replace("<DTPOSTED>20261211", "<DTPOSTED>20261311");
        QTest::newRow("date that is no date") << badDate << "a data \"20261311\" não é uma data";
    }

    void refused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const BankStatement s = OfxReader::read(OfxFiles::write(dir.path(), "bad.ofx", file));
        // Only a substring of the error is required, so the same check covers both the exact line
        // messages and the short phrases.
        QVERIFY2(s.error.contains(says), qPrintable(s.error));
        // A refused file yields no transactions at all, not the ones read before the fault.
        QVERIFY(s.transactions.isEmpty());
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("dot") << "-1250.50" << qint64(-125050);
        QTest::newRow("comma") << "300,00" << qint64(30000);
        QTest::newRow("one decimal") << "-45.9" << qint64(-4590);
        QTest::newRow("plus, whole") << "+12" << qint64(1200);
        QTest::newRow("trailing zeros") << "7.1000" << qint64(710);
        // A failed parse is an empty optional, which value_or turns into -1. No accepted row in
        // this table expects -1.
        QTest::newRow("letter") << "12X50" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("two signs") << "--5" << qint64(-1);
    }

    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        const auto read = OfxScan::amount(text);
        // The parser is tested directly, apart from any file or charset.
        QCOMPARE(read.value_or(-1), cents);
    }
};

// The tests need no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestOfxReader)
#include "tst_ofxreader.moc"
