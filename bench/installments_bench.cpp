// Times the payable installment window writing a series of 360 installments (every field read and checked,
// the codes looked up, the rows sent in blocks inside one transaction) against the same 360 inserts run bare:
// one prepared single-row insert run 360 times inside one transaction, nothing else. Given the settings of the
// delaying proxy (wanproxy.py), it does the same across a 50 ms round trip and counts statements, statements
// prepared and round trips.
#include "bench/benchsupport.h"
#include "finance/payableinstallments.h"
#include "platform/application.h"
#include "platform/coderadiogroup.h"
#include "platform/messages.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "platform/windows.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>

using namespace Bench;

namespace {
// Both writes use this count, the window through edtParcela and the bare loop as its bound, so
// each inserts the same number of rows.
constexpr int kCount = 360;
// Every row either write makes carries this history, and the deletes after each run select rows by
// it.
const QString kHistory = QStringLiteral("BENCH PARCELAS");

// Answers Yes to the question and lets every other box pass.
class Answers : public MessageService {
public:
    // Every question is answered Yes, so the window proceeds without a user.
    bool ask(const QString&, const QString&) override { return true; }
    void show(MessageIcon icon, const QString&, const QString& text) override
    {
        // An error or warning ends the run, so a write the window refuses cannot pass as a fast
        // time.
        if (icon == MessageIcon::Error || icon == MessageIcon::Warning) qFatal("%s", qPrintable(text));
    }
};

void windowWrite()
{
    // The driver runs on the opened dialog: btnNovo first starts a new entry, then the fields are
    // filled and btnInserir writes the series.
    Windows::setDriver([](QDialog* d) {
        // findChild's result is used unchecked, so every named field must exist in the dialog.
        const auto set = [d](const char* name, const QString& text) { d->findChild<QLineEdit*>(name)->setText(text); };
        d->findChild<QAbstractButton*>("btnNovo")->click();
        set("edtCodFornec", "9001");
        set("edtConta", "9001");
        set("edtValor", "1.250,00");
        set("edtParcela", QString::number(kCount));
        set("edtHistorico", kHistory);
        set("edtVencimento", "31/01/2025");
        d->findChild<QAbstractButton*>("btnInserir")->click();
        return 0;
    });
    Windows::open<TfrmParcelamentoCPagar>(nullptr);
}

// One transaction and one insert prepared once, with its twelve values bound by position for each
// row. Due dates step by month from 31 January and addMonths keeps to month ends, so i = 1 gives
// 28 February 2025.
void bareWrite()
{
    QSqlDatabase db = Connections::open(Conn::UniConnection1);
    db.transaction();
    QSqlQuery q(db);
    q.prepare("insert into contaspagar (codfornec,codconta,historico,dtvencimento,valor,numnota,dtemissaonf,Duplicata,"
              "tipo,dtlancamento,Usuario,CodUsuario,CodFilial) values (?,?,?,?,?,?,?,?,?,current_date,?,?,?)");
    const QDate first(2025, 1, 31);
    for (int i = 0; i < kCount; ++i) {
        const QVariantList values{9001, 9001, kHistory, first.addMonths(i), 1250.0, 0, QDate(2025, 1, 5), "0", "A",
                                  "BENCH", 1, 1};
        for (int v = 0; v < values.size(); ++v) q.bindValue(v, values[v]);
        // A refused insert ends the run before the commit.
        if (!q.exec()) qFatal("bare insert refused");
    }
    db.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    VarnelApplication app(argc, argv);
    const Bench::Arguments args = Bench::arguments(argc, argv);
    Answers answers;
    Messages::install(&answers);
    Session::current().loginUsuario = "BENCH";
    Session::current().codUsuario = "1";
    Sql::exec(Conn::UniConnection1, "insert ignore into cadempresa (codempresa, fantasia) values (1, 'BENCH')");
    Sql::exec(Conn::UniConnection1, "insert ignore into cadfornec (codfornec, fornecedor, fantasia) values "
                                    "(9001, 'FORNECEDOR DO BENCH', 'BENCH')");
    Sql::exec(Conn::UniConnection1, "insert ignore into cadcontagerencial (codconta, descricao) values (9001, 'BENCH')");

    // Five rounds of one timed run each, with the rows deleted after every run so each starts on
    // the same table; the fastest round is kept, and the delete is outside the timing.
    const auto timed = [](const Work& write) {
        double best = 1e9;
        for (int i = 0; i < 5; ++i) {
            const double ms = bestOf(1, write);
            Sql::exec(Conn::MySqlDatabase1, "delete from contaspagar where historico = ?", {kHistory});
            best = std::min(best, ms);
        }
        return best;
    };
    const double windowLocal = timed(windowWrite);
    const double bareLocal = timed(bareWrite);
    std::printf("%d installments, best of 5, local: window %.1f ms, bare %.1f ms\n", kCount, windowLocal, bareLocal);
    // Without a WAN settings file, only the local line is printed.
    if (args.wan.isEmpty()) return 0;

    // Made while the local settings are still in use, before useFile switches the connections to
    // the WAN file.
    CostMeter meter(args.local, args.controlPort);
    Settings::useFile(args.wan);
    std::printf("%-34s %11s %7s %9s %11s\n", "across a 50 ms round trip", "ms", "stmts", "prepared", "round trips");
    for (const auto& [name, write] : {std::pair<const char*, Work>{"window (first / again)", windowWrite},
                                      std::pair<const char*, Work>{"bare (first / again)", bareWrite}}) {
        // Links are opened before each write, so the first measure starts on them fresh and the
        // second runs on the links the first left; only the second is timed.
        openLinks();
        const Costs first = meter.measure(write);
        Sql::exec(Conn::MySqlDatabase1, "delete from contaspagar where historico = ?", {kHistory});
        QElapsedTimer t;
        t.start();
        const Costs again = meter.measure(write);
        const double ms = t.nsecsElapsed() / 1e6;
        Sql::exec(Conn::MySqlDatabase1, "delete from contaspagar where historico = ?", {kHistory});
        std::printf("%-34s %11.1f %7s %9s %11s\n", name, ms,
                    qPrintable(QString("%1/%2").arg(first.statements).arg(again.statements)),
                    qPrintable(QString("%1/%2").arg(first.prepares).arg(again.prepares)),
                    qPrintable(QString("%1/%2").arg(first.roundTrips).arg(again.roundTrips)));
    }
    // Removes the local Answers before main returns; the early return above leaves it installed.
    Messages::install(nullptr);
    return 0;
}
