// Settling installments on the real database: by hand and reopened, the cash flow's "open only" at once, from
// a bank statement once only (imported twice, or by two workstations at once), a line that becomes a new
// installment, and what the matcher reads of the open installments.
#include "finance/cashflowqueries.h"
#include "finance/ofx/ofxreader.h"
#include "finance/settlements.h"
#include "platform/money.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "tests/support/ofxfiles.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <thread>

namespace {
// Every query and command in these tests goes through this connection.
constexpr Conn kConn = Conn::UniConnection1;
// kFirst and kLast bound December 2026, which holds every installment inserted in initTestCase.
const QDate kFirst(2026, 12, 1);
const QDate kLast(2026, 12, 31);

// Returns the December cash flow result in cents, computed over open installments. Open
// receivables count up and open payables count down: settling payable 201 raises it by 15000, and
// settling receivable 103 lowers it by 9990.
qint64 openTotal()
{
    return CashFlowQueries::summary(kConn, {kFirst, kLast, true}).totals.result();
}

// Runs the command and returns the message of a Refusal it throws, or an empty string if it
// completes. Other exceptions are not caught.
QString refusalOf(const std::function<void()>& command)
{
    try {
        command();
    } catch (const Refusal& r) {
        return r.message();
    }
    return {};
}

// Writes the lines as an OFX file for bank 0341, agency 1234, account 56789-0, then reads it back.
// That account yields "0341 1234 56789-0", the account string the baixas rows are checked against.
// The directory and counter are static, so every call writes a new file, e1.ofx, e2.ofx and so on,
// in one temporary directory.
BankStatement statement(const QList<OfxLine>& lines)
{
    static QTemporaryDir dir;
    static int n = 0;
    return OfxReader::read(
        OfxFiles::write(dir.path(), QString("e%1.ofx").arg(++n), OfxFiles::sgml({{"0341", "1234", "56789-0", lines}})));
}
}  // namespace

class TestSettlements : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // User code "1" logs in as ADMIN; any other code logs in as MARIA. Settling records both:
    // codusurbaixa takes the code and baixas.usuario takes the login.
    void asUser(const QString& code)
    {
        Session::current().codUsuario = code;
        Session::current().loginUsuario = code == "1" ? "ADMIN" : "MARIA";
    }

private slots:
    // The database is built once, and QTest runs the slots in declaration order on it. Later tests
    // depend on earlier ones: 201 and 103 are settled first and then refused, reopened or missing
    // from the open list.
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("settlements");
        db->exec("insert into cadcliente (codcli, cliente, cnpj) values (1, 'PADARIA PAO QUENTE LTDA', "
                 "'12.345.678/0001-95'), (2, 'MERCADO BOM PRECO', '11.222.333/0001-81')");
        db->exec("insert into cadfornec (codfornec, fornecedor, cgc) values (1, 'PAPELARIA CENTRAL', '')");
        db->exec("insert into cadfunc (codfunc, nome, cpf) values (1, 'JOAO DA SILVA', '123.456.789-09')");
        db->exec("insert into cadcontagerencial (codconta, descricao) values (1, 'DESPESAS'), (2, 'VENDAS')");
        db->exec("insert into cadmoeda (codmoeda, moeda, tipo) values (1, 'DINHEIRO', 'DI'), (2, 'BOLETO', 'BO')");
        // Amounts are stored as decimals: 150.00 is 15000 cents. 201 has both a numnota and a
        // Duplicata, 202 belongs to an employee rather than a supplier, and 203 is used to test a
        // changed amount.
        db->exec("insert into contaspagar (coddebito, codfornec, codfunc, codconta, historico, dtvencimento, valor, "
                 "numnota, Duplicata) values (201, 1, null, 1, 'PAPEL', '2026-12-12', 150.00, 4455, '4455-1'), "
                 "(202, null, 1, 1, 'SALARIO', '2026-12-05', 1800.00, 0, '0'), "
                 "(203, 1, null, 1, 'TONER', '2026-12-20', 320.00, 4460, '0')");
        // 101 and 102 share the amount and due date, and only their clients' CNPJs differ. 103 is
        // settled by hand in the first test.
        db->exec("insert into contasreceber (codrec, codcli, codconta, parcela, dtvencimento, cxencerrado, vlliq, numped) "
                 "values (101, 1, 2, '1', '2026-12-10', '2026-11-01', 300.00, 7001), "
                 "(102, 2, 2, '1', '2026-12-10', '2026-11-01', 300.00, 7002), "
                 "(103, 2, 2, '2', '2026-12-28', '2026-11-01', 99.90, 7003)");
        // The tests start as MARIA, who lacks access to reopen.
        asUser("2");
    }

    void settledByHandLeavesTheOpenCashFlowAtOnce()
    {
        const qint64 before = openTotal();
        // Each entry gives kind, code, amount paid, currency code and the amount as listed. 201 is
        // paid at 152.00 against a listed 150.00, in currency 2.
        Settlements::settle(kConn, QDate(2026, 12, 14),
                            {{OpenInstallment::Payable, 201, 15200, 2, 15000},
                             {OpenInstallment::Receivable, 103, 9990, 1, 9990}});
        // The open total moves by the installments' own amounts. The 152.00 paid for 201 does not
        // enter it.
        QCOMPARE(openTotal(), before + 15000 - 9990);
        QCOMPARE(db->scalar("select dtpagamento from contaspagar where coddebito = 201").toDate(), QDate(2026, 12, 14));
        // Money::fromStored turns the stored 152.00 into 15200 cents.
        QCOMPARE(Money::fromStored(db->scalar("select vlpago from contaspagar where coddebito = 201").toDouble()),
                 qint64(15200));
        QCOMPARE(db->scalar("select dtquitacao from contasreceber where codrec = 103").toDate(), QDate(2026, 12, 14));
        QCOMPARE(db->scalar("select codusurbaixa from contasreceber where codrec = 103").toInt(), 2);
        QCOMPARE(db->scalar("select concat(valor, ' ', codmoeda, ' ', usuario) from baixas where tipo = 'R' and "
                            "codtitulo = 103")
                     .toString(),
                 QString("99.90 1 MARIA"));
        // The find filter covers December and returns the two settled installments, 201 first and
        // then 103.
        const QList<InstallmentRow> settled =
            Settlements::find(kConn, {kFirst, kLast, true, true, {}, 0, {}, 0, true});
        QCOMPARE(settled.size(), 2);
        QCOMPARE(settled.at(0).paidCents.value_or(0), qint64(15200));
        QCOMPARE(settled.at(1).paidCents.value_or(0), qint64(9990));
    }

    void settlingWhatIsSettledKeepsNothing()
    {
        // 202 is open, 201 was settled: the pair is refused whole.
        const QString refused = refusalOf([] {
            // 202 comes first and is open, so refusing the pair without writing 202 shows the
            // batch is all or nothing.
            Settlements::settle(kConn, QDate(2026, 12, 15),
                                {{OpenInstallment::Payable, 202, 180000, 1, 180000},
                                 {OpenInstallment::Payable, 201, 15000, 1, 15000}});
        });
        QVERIFY2(refused.contains("O título 201 já está baixado"), qPrintable(refused));
        QVERIFY(db->scalar("select dtpagamento from contaspagar where coddebito = 202").isNull());
        QCOMPARE(db->scalar("select count(*) from baixas where codtitulo = 202").toInt(), 0);
    }

    // Another workstation corrects the amount after this one listed the installment: settling it for the amount
    // listed is refused, and the new amount named.
    void anAmountChangedSinceListedIsRefused()
    {
        // This plays the other workstation: 203 is still listed at 32000 cents while the database
        // now holds 330.00.
        db->exec("update contaspagar set valor = 330.00 where coddebito = 203");
        const QString refused = refusalOf([] {
            Settlements::settle(kConn, QDate(2026, 12, 15), {{OpenInstallment::Payable, 203, 32000, 1, 32000}});
        });
        // The amount is restored before the checks, so a failed check cannot leave 330.00 behind
        // for theMatcherReadsPartiesTaxIdsAndDocuments.
        db->exec("update contaspagar set valor = 320.00 where coddebito = 203");
        QVERIFY2(refused.contains("O valor do título 203 foi alterado por outro usuário para 330,00"),
                 qPrintable(refused));
        QVERIFY(db->scalar("select dtpagamento from contaspagar where coddebito = 203").isNull());
        QCOMPARE(db->scalar("select count(*) from baixas where codtitulo = 203").toInt(), 0);
    }

    void reopenedByTheMasterUserWithAReason()
    {
        const qint64 before = openTotal();
        // MARIA is refused with kNoAccess. Only user 1, set next, may reopen.
        QCOMPARE(refusalOf([] { Settlements::reopen(kConn, OpenInstallment::Payable, 201, "PAGO EM DUPLICIDADE"); }),
                 Settlements::kNoAccess);
        asUser("1");
        // A reason made only of spaces counts as no reason.
        QCOMPARE(refusalOf([] { Settlements::reopen(kConn, OpenInstallment::Payable, 201, "  "); }),
                 QString("Informe o motivo da reabertura."));
        // Reopening clears the payment date and the amount paid. The reason and the reopening
        // user's code go on the installment's baixas row.
        Settlements::reopen(kConn, OpenInstallment::Payable, 201, "BOLETO DEVOLVIDO PELO BANCO");
        QVERIFY(db->scalar("select dtpagamento from contaspagar where coddebito = 201").isNull());
        QVERIFY(db->scalar("select vlpago from contaspagar where coddebito = 201").isNull());
        QCOMPARE(db->scalar("select concat(motivoreabertura, ' ', codusureabertura) from baixas where tipo = 'P' and "
                            "codtitulo = 201")
                     .toString(),
                 QString("BOLETO DEVOLVIDO PELO BANCO 1"));
        // 201 is open again as a payable, so the open total falls by its 15000.
        QCOMPARE(openTotal(), before - 15000);
        // A second reopen of the same installment is refused because it is no longer settled.
        QVERIFY(refusalOf([] { Settlements::reopen(kConn, OpenInstallment::Payable, 201, "DE NOVO"); })
                    .contains("não está baixado"));
        // Back to MARIA, so later tests run as the non-master user.
        asUser("2");
    }

    void theMatcherReadsPartiesTaxIdsAndDocuments()
    {
        // Only installments open now appear, so 201, reopened above, is listed and 103, settled in
        // the first test, is not.
        const QList<OpenInstallment> open = Settlements::open(kConn, kFirst, kLast);
        const auto of = [&](qint64 code) {
            // Dereferences without checking, so every code asked for must be in the list.
            return *std::find_if(open.begin(), open.end(), [&](const OpenInstallment& o) { return o.code == code; });
        };
        // Receivable 101 takes its party and tax id from its client, and its document from numped
        // 7001.
        QCOMPARE(of(101).party, QString("PADARIA PAO QUENTE LTDA"));
        QCOMPARE(of(101).taxId, QString("12.345.678/0001-95"));
        QCOMPARE(of(101).documents, QStringList{"7001"});
        // 202 has no supplier, and its party comes from the employee it belongs to.
        QCOMPARE(of(202).party, QString("JOAO DA SILVA"));
        // Payable 201 carries both numnota 4455 and Duplicata 4455-1 as documents.
        QCOMPARE(of(201).documents, (QStringList{"4455", "4455-1"}));
        QVERIFY(std::none_of(open.begin(), open.end(), [](const OpenInstallment& o) { return o.code == 103; }));

        // 101 and 102 share amount and due date. Only the CNPJ in the memo picks 101, and it does
        // so firmly enough to pre-tick.
        const BankStatement s = statement({{"CREDIT", "20261210", "300.00", "T1", "TED RECEBIDA 12.345.678/0001-95", ""}});
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        const StatementMatch m = SettlementMatcher(open).match(s.transactions).first();
        QCOMPARE(open.at(m.candidates.first().installment).code, qint64(101));
        QVERIFY(m.preTicked);
    }

    void aStatementLineSettlesOnceAlsoWhenImportedAgain()
    {
        const BankStatement s = statement({{"CREDIT", "20261210", "300.00", "T1", "TED RECEBIDA 12.345.678/0001-95", ""},
                                           {"DEBIT", "20261214", "-150.00", "T2", "PAG BOLETO 4455", ""}});
        // Before settling, neither fitid has been imported for this account.
        QVERIFY(Settlements::imported(kConn, s.transactions).isEmpty());
        // Each entry gives the line, the installment code, no new installment and a currency code.
        Settlements::settleFromStatement(kConn, {{s.transactions.at(0), 101, {}, 2}, {s.transactions.at(1), 201, {}, 2}});
        // The settlement date is the line's booking date, not the day it is imported.
        QCOMPARE(db->scalar("select dtquitacao from contasreceber where codrec = 101").toDate(), QDate(2026, 12, 10));
        QCOMPARE(db->scalar("select concat(dtpagamento, ' ', vlpago) from contaspagar where coddebito = 201").toString(),
                 QString("2026-12-14 150"));
        // Each settled line leaves a baixas row keyed by its fitid and account.
        QCOMPARE(db->scalar("select count(*) from baixas where fitid in ('T1', 'T2') and conta = '0341 1234 56789-0'")
                     .toInt(),
                 2);

        // The same lines again (the bank moved one to the next day): both are known; confirming one anyway
        // settles nothing.
        const BankStatement again = statement({{"CREDIT", "20261211", "300.00", "T1", "TED RECEBIDA", ""},
                                               {"DEBIT", "20261214", "-150.00", "T2", "PAG BOLETO 4455", ""}});
        // T1 now has another date and memo but the same fitid and account, so both lines are
        // recognized as imported.
        QCOMPARE(Settlements::imported(kConn, again.transactions).size(), 2);
        // Confirming T1 against 102, a different installment, is still refused, and 102 stays
        // open.
        const QString refused =
            refusalOf([&] { Settlements::settleFromStatement(kConn, {{again.transactions.at(0), 102, {}, 2}}); });
        QVERIFY2(refused.contains("O lançamento T1 da conta 0341 1234 56789-0 já foi importado"), qPrintable(refused));
        QVERIFY(db->scalar("select dtquitacao from contasreceber where codrec = 102").isNull());
    }

    // Another workstation imports the same line at the same moment: its transaction holds the line when this one
    // writes it; this one waits, then is told, and keeps nothing.
    void twoWorkstationsImportingOneLineAtOnce()
    {
        // 202's amount and the employee's masked CPF, matching the line other writes directly.
        const BankStatement s = statement({{"DEBIT", "20261205", "-1800.00", "T9", "PIX ENVIADO ***.456.789-** JOAO", ""}});
        const QString name = db->name();
        // stage moves 0 → 1 once the other workstation has written, uncommitted, and 2 once it has
        // committed, or failed to connect.
        std::atomic<int> stage = 0;
        std::thread other([&] {
            {
                // The connection lives only inside this block, so no QSqlDatabase handle is left
                // when removeDatabase runs.
                QSqlDatabase link = QSqlDatabase::addDatabase("QMYSQL", "other-workstation");
                link.setConnectOptions("UNIX_SOCKET=" + TestDatabase::socket());
                link.setUserName("root");
                link.setDatabaseName(name);
                if (link.open()) {
                    QSqlQuery q(link);
                    q.exec("start transaction");
                    // The import record and the settlement of 202 are written inside an open
                    // transaction and held for 1.5 seconds, while this workstation tries the same
                    // line.
                    q.exec("insert into extratoimportado (conta, fitid, dtlancamento, valor) values "
                           "('0341 1234 56789-0', 'T9', '2026-12-05', -1800)");
                    q.exec("update contaspagar set dtpagamento = '2026-12-05', vlpago = 1800 where coddebito = 202");
                    stage = 1;
                    QThread::msleep(1500);
                    q.exec("commit");
                }
                stage = 2;
            }
            QSqlDatabase::removeDatabase("other-workstation");
        });
        while (stage == 0) QThread::msleep(20);
        // This runs while the other transaction still holds the T9 line. The refusal comes only
        // after the commit, once the line is seen as imported.
        const QString refused =
            refusalOf([&] { Settlements::settleFromStatement(kConn, {{s.transactions.at(0), 202, {}, 1}}); });
        // join waits for the other thread before the database is checked, so its commit is always
        // in place.
        other.join();
        QVERIFY2(refused.contains("já foi importado"), qPrintable(refused));
        QCOMPARE(db->scalar("select count(*) from extratoimportado where fitid = 'T9'").toInt(), 1);
        // The other workstation wrote no baixas row, and this one kept none.
        QCOMPARE(db->scalar("select count(*) from baixas where codtitulo = 202").toInt(), 0);
        // 202 carries the other workstation's settlement.
        QCOMPARE(db->scalar("select dtpagamento from contaspagar where coddebito = 202").toDate(), QDate(2026, 12, 5));
    }

    void aLineWithoutInstallmentBecomesOneAndIsSettled()
    {
        const BankStatement s = statement({{"CREDIT", "20261218", "75.50", "T20", "PIX RECEBIDO MERCADO BOM", ""},
                                           {"FEE", "20261231", "-12.00", "T21", "TARIFA PACOTE", ""}});
        const qint64 before = openTotal();
        // Code 0 with a NewInstallment creates the installment from the line and settles it. "C"
        // with party 2 and account 2 makes a receivable for client 2; "F" with party 1 and account
        // 1 makes a payable for supplier 1.
        Settlements::settleFromStatement(kConn, {{s.transactions.at(0), 0, NewInstallment{"C", 2, 2}, 1},
                                                 {s.transactions.at(1), 0, NewInstallment{"F", 1, 1}, 0}});
        // The new receivable takes the line's amount, is due and settled on the line's date, and
        // gets the memo as its history.
        QCOMPARE(db->scalar("select concat(codcli, ' ', codconta, ' ', vlliq, ' ', dtvencimento, ' ', dtquitacao, ' ', "
                            "historico) from contasreceber where codrec > 103")
                     .toString(),
                 QString("2 2 75.5 2026-12-18 2026-12-18 PIX RECEBIDO MERCADO BOM"));
        // The fee's −12.00 becomes a payable of 12 for supplier 1, paid on 31 December.
        QCOMPARE(db->scalar("select concat(codfornec, ' ', valor, ' ', dtpagamento, ' ', vlpago) from contaspagar "
                            "where coddebito > 203")
                     .toString(),
                 QString("1 12 2026-12-31 12"));
        QCOMPARE(openTotal(), before);  // new and settled in one go: nothing open was added
        // A debit line with a client party "C" is refused. A debit needs a supplier or an
        // employee.
        QVERIFY(refusalOf([&] {
                    Settlements::settleFromStatement(kConn, {{statement({{"DEBIT", "20261220", "-5.00", "T22", "X", ""}})
                                                                  .transactions.at(0),
                                                              0, NewInstallment{"C", 1, 1}, 0}});
                }).contains("fornecedor ou funcionário"));

        // A party or account code that is not registered is refused, and nothing is written.
        const BankTransaction fee = statement({{"DEBIT", "20261221", "-6.00", "T23", "TARIFA", ""}}).transactions.at(0);
        const QString noParty = refusalOf([&] {
            Settlements::settleFromStatement(kConn, {{fee, 0, NewInstallment{"F", 999, 1}, 0}});
        });
        QCOMPARE(noParty, QString("Fornecedor 999 não está cadastrado."));
        const QString noAccount = refusalOf([&] {
            Settlements::settleFromStatement(kConn, {{fee, 0, NewInstallment{"E", 1, 77}, 0}});
        });
        QCOMPARE(noAccount, QString("A conta gerencial 77 não está cadastrada."));
        // Neither refusal left an import record or a payable of 6.00.
        QCOMPARE(db->scalar("select count(*) from extratoimportado where fitid = 'T23'").toInt(), 0);
        QCOMPARE(db->scalar("select count(*) from contaspagar where valor = 6").toInt(), 0);
    }
};

VARNEL_TEST_MAIN(TestSettlements)
#include "tst_settlements.moc"
