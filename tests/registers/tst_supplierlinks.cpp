// Every window that waits for the supplier register opens it: the main window's "004 - Fornecedores", the
// payable installment window's and the means-of-payment register's entries of that name.
#include "app/mainwindow.h"
#include "finance/payableinstallments.h"
#include "platform/session.h"
#include "registers/payment/paymentmeans.h"
#include "registers/suppliers/supplierregister.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QAction>

using namespace WindowTest;
using W = TfrmCadastroFornecedores;

class TestSupplierLinks : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<TfrmPincipal> main;

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("supplierlinks", true);
        // The session's user is set before the main window is built.
        Session::current().codUsuario = "1";
        Session::current().loginUsuario = "ADMIN";
        main = std::make_unique<TfrmPincipal>();
    }
    void cleanupTestCase() { main.reset(); }

    void everyPlaceThatWaitsForTheRegisterOpensIt()
    {
        // opens() runs a command through WindowTest::work. Inside, it checks that the supplier
        // register that opened is the current one, and its result is verified by the caller.
        const auto opens = [](const std::function<void()>& command) {
            return WindowTest::work<W>(command, [](W* w) { QCOMPARE(Windows::current<W>(), w); });
        };
        QVERIFY(opens([&] { child<QAction>(main.get(), "CadForncedor")->trigger(); }));
        // The payables window is a child of the main window, and its entry must be enabled before
        // it is triggered.
        TfrmParcelamentoCPagar payables(main.get());
        QVERIFY(child<QAction>(&payables, "CadForncedor")->isEnabled());
        QVERIFY(opens([&] { child<QAction>(&payables, "CadForncedor")->trigger(); }));
        // In the means register the supplier entry is the action named Fornecedores1, not
        // CadForncedor.
        TfrmCadastroMoeda means(main.get());
        QVERIFY(opens([&] { child<QAction>(&means, "Fornecedores1")->trigger(); }));
    }
};

VARNEL_TEST_MAIN(TestSupplierLinks)
#include "tst_supplierlinks.moc"
