// Every text report printed with the widest values its columns can hold: texts as long as their database
// columns (read from the server), money at the width of its mask, codes of six digits, delays of four: no
// field runs into the next one on its line (where each printed field ends is the printer's to tell).
#include "clients/creditreport.h"
#include "clients/filesheetreport.h"
#include "finance/accountchart.h"
#include "platform/sql.h"
#include "products/productreport.h"
#include "registers/suppliers/supplierreport.h"
#include "reports/textreport.h"
#include "tests/support/capturedreports.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QSqlField>
#include <QSqlRecord>

namespace {
// Fixed date and printing moment, so every run composes the same dates and the same time in
// headings and rows.
const QDate kDay(2025, 12, 31);
const QDateTime kPrinted(kDay, QTime(23, 59, 59));
constexpr qint64 kWidestMoney = 9999999;  // 99.999,99: the mask's nine characters
// The largest six-digit code and four-digit delay, so every code field is filled with six digits
// and every delay field with four.
constexpr int kWidestCode = 999999;
constexpr int kWidestDelay = 9999;

// Builds one row shaped as a query returns it: one field for each pair, in the order given, named
// by the pair's name.
QSqlRecord record(const QList<std::pair<QString, QVariant>>& values)
{
    QSqlRecord r;
    for (const auto& [name, value] : values) {
        // The field's type comes from the value itself, so kWidestCode makes an int field and the
        // widest texts make string fields; setValue then fills it.
        QSqlField f(name, value.metaType());
        f.setValue(value);
        r.append(f);
    }
    return r;
}
}  // namespace

// Each slot fills one report with the widest values and hands the composed result to check; the
// slots share only the test database.
class TestReportWidths : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // A text as wide as the column holds.
    static QString widest(const QString& table, const QString& column)
    {
        // The width is read from the server on Conn::UniConnection1, so the texts follow the
        // schema's column sizes with no change here.
        const int width = Sql::textWidth(Conn::UniConnection1, table, column);
        // A width of zero or less stops the whole run: an empty text could never run into its
        // neighbour, so the check would pass without proving anything.
        if (width <= 0) qFatal("%s.%s holds no text", qPrintable(table), qPrintable(column));
        return QString(width, 'M');
    }

    static void check(const ComposedReport& report)
    {
        // A report with no pages has nothing that could overprint, so it must not pass the check
        // by being empty.
        QVERIFY(report.pageCount() > 0);
        const QStringList overprints = report.overprints();
        // Each entry of overprints describes one collision; joined one per line they become the
        // failure message.
        QVERIFY2(overprints.isEmpty(), qPrintable(overprints.join('\n')));
    }

private slots:
    // QtTest runs initTestCase before every other slot, so the database exists when widest first
    // queries it; the unique_ptr keeps it open for the life of the test object.
    void initTestCase() { db = std::make_unique<TestDatabase>("reportwidths"); }

    void productList()
    {
        // Twenty-five copies of one widest row; the QList constructor repeats the record built
        // once.
        QList<QSqlRecord> rows(25, record({{"codprod", kWidestCode},
                                                 {"codfabricante", widest("cadprod", "codfabricante")},
                                                 {"descricao", widest("cadprod", "descricao")},
                                                 {"qtestoque", 99999.0},
                                                 {"punit", 99999.99},
                                                 {"secao", widest("cadsecao", "secao")},
                                                 {"marca", widest("cadmarcas", "marca")}}));
        // Collects the reports that ProductReport::print produces; exactly one must come out.
        CapturedReports captured;
        // The filter texts handed to the list are widest too, so the fields they fill are checked
        // along with the row fields.
        ProductReport::print(rows,
                             ProductReport::Filters{widest("caddepartamento", "departamento"),
                                                    widest("cadsecao", "secao"), widest("cadmarcas", "marca")},
                             kPrinted);
        QCOMPARE(captured.reports.size(), 1);
        check(captured.reports.first());
    }

    void clientFileSheet()
    {
        // Every text of the client is as wide as its column; tipofj starts as J and is set again
        // in the loop below.
        FileSheetReport::Client client{widest("cadcliente", "cliente"), widest("cadcliente", "fantasia"),
                                       widest("cadcliente", "endereco"), widest("cadcliente", "cep"),
                                       widest("cadcliente", "cidade"), widest("cadcliente", "bairro"),
                                       widest("cadcliente", "uf"), "J", widest("cadcliente", "cnpj"),
                                       widest("cadcliente", "ie"), widest("cadcliente", "cpf"),
                                       widest("cadcliente", "rg"), 99999.99, kDay};
        QList<FileSheetReport::Order> orders;
        QList<FileSheetReport::Item> items;
        // Thirty orders and thirty items numbered 99998 down to 99970, five digits each, all with
        // the widest amounts and the items with the widest description.
        for (qint64 n = 1; n <= 30; ++n) {
            orders.append({99999 - n, kDay, 99999.99, 99999.99});
            items.append({99999 - n, widest("cadprod", "descricao"), 99999, 99999.99});
        }
        // The sheet is composed once for each tipofj, J then F, each time on a fresh TextReport so
        // nothing of the first pass is carried into the second.
        for (const QString& tipofj : {QString("J"), QString("F")}) {
            client.tipofj = tipofj;
            TextReport report(FileSheetReport::settings());
            FileSheetReport::compose(report, client, orders, items, {widest("cadusuario", "login"), kPrinted});
            check(report.compose());
        }
    }

    void creditAnalyses()
    {
        // One installment with the widest codes, currency name, delay and amount, copied five
        // times into each of the two lists of credit below.
        CreditInstallment installment{false, kWidestCode, kWidestCode, widest("cadmoeda", "moeda"), kDay, kDay,
                                      kWidestDelay, kWidestMoney};
        CreditFigures credit{kWidestMoney, kWidestMoney, kWidestMoney, 99, kWidestMoney, kWidestDelay,
                             QList<CreditInstallment>(5, installment), QList<CreditInstallment>(5, installment)};
        TextReport client(CreditReport::settings());
        CreditReport::compose(client, credit, {kWidestMoney, kWidestMoney}, false);
        check(client.compose());

        // The payable carries the widest account description and history text; payables copies it
        // five times into each of its two lists.
        Payable payable{kDay, kDay, kDay, kWidestDelay, kWidestMoney, widest("cadcontagerencial", "descricao"),
                        widest("contaspagar", "historico")};
        PayableFigures payables{10, kWidestMoney, kWidestMoney, kWidestMoney, kWidestMoney, 99, kWidestDelay,
                                QList<Payable>(5, payable), QList<Payable>(5, payable)};
        TextReport supplier(SupplierReport::settings());
        // The subject is a six-digit code, a dash and the widest supplier name.
        SupplierReport::compose(supplier, payables, false,
                                {"999999 - " + widest("cadfornec", "fornecedor"), kPrinted});
        check(supplier.compose());
    }

    void managementAccountChart()
    {
        // Seventy copies of one row whose codes have six digits and whose texts fill their
        // columns.
        const QList<QSqlRecord> rows(70, record({{"codconta", kWidestCode},
                                                 {"descricao", widest("cadcontagerencial", "descricao")},
                                                 {"codgrupoconta", kWidestCode},
                                                 {"despesa", widest("cadcontagerencial", "despesa")},
                                                 {"Fixa", widest("cadcontagerencial", "Fixa")},
                                                 {"CodContaN4", widest("cadcontagerencial", "CodContaN4")}}));
        TextReport report(AccountChart::settings());
        // Passes the widest login together with the printing moment.
        AccountChart::print(report, rows, widest("cadusuario", "login"), kPrinted);
        check(report.compose());
    }
};

VARNEL_TEST_MAIN(TestReportWidths)
#include "tst_reportwidths.moc"
