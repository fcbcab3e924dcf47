// Times the import of a bank statement on the large database: a file of 2,000 lines (OFX 1.x SGML, as banks
// send it) read whole and matched against the open installments of its period, about 100,000 of them, and
// shown on the statement page; beside the same reading of the open installments run bare. The file is made
// here from the database's own open installments (most lines pay one, with the memos banks write, the rest
// pay nothing open) in a temporary folder.
#include "bench/benchsupport.h"
#include "finance/settlementmatch.h"
#include "finance/settlements.h"
#include "finance/statementfile.h"
#include "finance/statementpage.h"
#include "platform/application.h"
#include "platform/money.h"
#include "platform/sql.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <cstdio>

using namespace Bench;

namespace {
constexpr int kLines = 2000;
constexpr int kInstallments = 100000;

// The file's period: from today to the due date of the 100,000th open installment, the lines kept inside it
// by the matcher's window so that what is read is what is open in the period.
struct Period {
    QDate from;
    QDate to;
};

Period period()
{
    const QDate today = QDate::currentDate();
    const QVariant last = Sql::scalar(
        Conn::UniConnection1,
        "select max(d) from (select dtvencimento d from contasreceber where dtquitacao is null and dtvencimento >= ? "
        "and vlliq > 0 union all select dtvencimento from contaspagar where dtpagamento is null and dtvencimento >= ? "
        "and valor > 0 order by d limit ?) t",
        {today, today, kInstallments});
    return {today.addDays(SettlementMatcher::kWindowDays),
            last.toDate().addDays(-SettlementMatcher::kWindowDays)};
}

QString writeStatement(const QString& folder, const Period& p)
{
    const QList<OpenInstallment> open = Settlements::open(Conn::UniConnection1, p.from, p.to);
    QRandomGenerator random(2000);
    QString body = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
                   "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX>\r\n<SIGNONMSGSRSV1>\r\n<SONRS>\r\n"
                   "<STATUS>\r\n<CODE>0\r\n<SEVERITY>INFO\r\n</STATUS>\r\n<DTSERVER>20261231\r\n<LANGUAGE>POR\r\n"
                   "</SONRS>\r\n</SIGNONMSGSRSV1>\r\n<BANKMSGSRSV1>\r\n<STMTTRNRS>\r\n"
                   "<TRNUID>1\r\n<STMTRS>\r\n<CURDEF>BRL\r\n<BANKACCTFROM>\r\n<BANKID>0341\r\n<BRANCHID>1234\r\n"
                   "<ACCTID>56789-0\r\n<ACCTTYPE>CHECKING\r\n</BANKACCTFROM>\r\n<BANKTRANLIST>\r\n";
    for (int i = 0; i < kLines && !open.isEmpty(); ++i) {
        QDate date = p.from.addDays(random.bounded(std::max<qint64>(1, p.from.daysTo(p.to))));
        qint64 cents = -(100 + random.bounded(100000));
        QString memo = "TARIFA BANCARIA";
        if (i % 20 != 0) {
            const OpenInstallment& o = open.at(random.bounded(open.size()));
            date = o.due;
            cents = o.kind == OpenInstallment::Receivable ? o.cents : -o.cents;
            memo = QString((i % 3 ? "PIX " : "TED ") + o.party.left(20) + ' ' + o.taxId).replace('<', ' ').replace('&', ' ');
        }
        body += QString("<STMTTRN>\r\n<TRNTYPE>%1\r\n<DTPOSTED>%2\r\n<TRNAMT>%3\r\n<FITID>B%4\r\n<MEMO>%5\r\n</STMTTRN>\r\n")
                    .arg(cents < 0 ? "DEBIT" : "CREDIT", date.toString("yyyyMMdd"),
                         QString::number(double(cents) / 100.0, 'f', 2))
                    .arg(i)
                    .arg(memo);
    }
    body += "</BANKTRANLIST>\r\n</STMTRS>\r\n</STMTTRNRS>\r\n</BANKMSGSRSV1>\r\n</OFX>\r\n";
    QFile f(folder + "/extrato.ofx");
    if (f.open(QIODevice::WriteOnly)) f.write(body.toLatin1());
    return f.fileName();
}
}  // namespace

int main(int argc, char** argv)
{
    VarnelApplication app(argc, argv);
    const Bench::Arguments args = Bench::arguments(argc, argv);
    QTemporaryDir folder;
    const Period p = period();
    const QString file = writeStatement(folder.path(), p);
    const QList<BankTransaction> lines = StatementFile::read(file);
    const QDate from = p.from.addDays(-SettlementMatcher::kWindowDays);
    const QDate to = p.to.addDays(SettlementMatcher::kWindowDays);
    const QList<OpenInstallment> open = Settlements::open(Conn::UniConnection1, from, to);
    std::printf("statement: %lld lines; open installments of its period: %lld\n", qint64(lines.size()),
                qint64(open.size()));

    StatementPage page(nullptr);
    QSet<qint64> amounts;
    for (const BankTransaction& l : lines) amounts.insert(std::abs(l.cents));
    const auto [statement, values] = Settlements::openStatement(from, to, amounts.values());
    const auto bare = [&] { drain(statement, values); };
    runAll({{"statement of 2,000 lines read, matched and shown", [&] { page.load(file); }, bare},
            {"its lines matched alone (all the period's installments in memory)",
             [&] { SettlementMatcher(open).match(lines); }, [] {}}},
           args.local, args.wan, args.controlPort);
    return 0;
}
