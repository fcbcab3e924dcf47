// The main window over the demo database: start-up with the login, title and status lines, the client
// quick search and the contact correction, a server that goes away during a save, F11.
#include "app/clientsearch.h"
#include "app/login.h"
#include "app/mainwindow.h"
#include "app/shelltexts.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/windows.h"
#include "tests/support/privateserver.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// Each test works on a fresh main window that init opens and logs in as ADMIN, and that cleanup
// drops; the database is made once for the whole run.
class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // The window under test; find() and the helpers read through it, so they work only while it
    // holds a window.
    std::unique_ptr<TfrmPincipal> main;
    // Counts the login dialogs that init's driver answered.
    int loginsShown = 0;

    // Looks the widget up by object name anywhere under the main window and ends the whole run
    // with qFatal when it is missing, so no test goes on with a null pointer.
    template <class T>
    T* find(const char* name) const
    {
        T* w = main->findChild<T*>(name);
        if (!w) qFatal("no %s", name);
        return w;
    }

    void search(const QString& text)
    {
        // The search runs from the client search page, so that page is made current before typing.
        main->pages()->setCurrentWidget(main->clientSearch());
        auto* edit = find<QLineEdit>("Edit1");
        edit->setText(text);
        // The callers read the model right after this key press, so they rely on the search having
        // finished inside it.
        QTest::keyClick(edit, Qt::Key_Return);
    }

    static void typeInto(QLineEdit* edit, const QString& text)
    {
        // Typed key by key after clearing, so the field's own input handling applies; for example
        // "67912345678" ends up as "(67)91234-5678", which the save tests expect.
        edit->clear();
        // Home puts the cursor at the field's first position, so the typed digits start there.
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, text);
    }

    SqlListModel* clients() const { return main->clientSearch()->qryClientes(); }

    void selectClient(int codcli)
    {
        // Looks the client up among the model's rows by codcli; a negative row means the current
        // search did not list that client.
        const int row = clients()->find("codcli", codcli);
        QVERIFY(row >= 0);
        // Making that row current on column 0 is what Enter or a double-click on the grid then
        // acts on.
        find<DataGrid>("DBGrid1")->setCurrentIndex(clients()->index(row, 0));
    }

private slots:
    // One database serves every test, so each test leaves it as the next one expects.
    void initTestCase() { db = std::make_unique<TestDatabase>("mainwindow", true); }

    // Start-up: shown, the client list open, then the login at the first activation.
    void init()
    {
        loginsShown = 0;
        // Every dialog that Windows shows modally goes to this driver: it types the ADMIN
        // credentials, presses Return in the password field and hands the dialog's result back as
        // the modal result.
        Windows::setDriver([this](QDialog* d) {
            ++loginsShown;
            d->findChild<QLineEdit*>("ValorNome")->setText("ADMIN");
            d->findChild<QLineEdit*>("ValorSenha")->setText("admin");
            QTest::keyClick(d->findChild<QLineEdit*>("ValorSenha"), Qt::Key_Return);
            return d->result();
        });
        main = std::make_unique<TfrmPincipal>();
        main->show();
        // The login comes at the first activation, so the window must be active before the login
        // can be counted.
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QTRY_COMPARE(loginsShown, 1);
        // Cleared so that later dialogs in the tests are not answered as logins.
        Windows::setDriver({});
    }
    void cleanup() { main.reset(); }

    void startUpShowsTheFrame()
    {
        QVERIFY(main->windowTitle().startsWith("Varnel Sistemas - Versão Atualizada em "));
        QCOMPARE(find<QLabel>("pstatusCodigo")->text(), QString("00001"));
        QCOMPARE(find<QLabel>("StatusBarPanel2")->text(), ShellTexts::todayLine(QDate::currentDate()));
        QCOMPARE(main->pages()->tabText(0), QString("CHAMADOS"));
        QCOMPARE(main->pages()->currentIndex(), 0);
        QCOMPARE(find<QDateEdit>("d1")->date(), ShellTexts::periodStart(QDate::currentDate()));
        QCOMPARE(find<QDateEdit>("d2")->date(), ShellTexts::periodEnd(QDate::currentDate()));
        QCOMPARE(Session::current().cnpjChamado, QString("11.444.777/0001-61"));
        // Start-up lists every client, active or not; the count label is the master user's.
        QCOMPARE(clients()->totalRows(), db->scalar("select count(*) from cadcliente").toInt());
        QCOMPARE(find<QLabel>("Label1")->text(), "Qtde: " + QString::number(clients()->totalRows()));
        QVERIFY(!find<QLabel>("Label1")->isHidden());
        // The register entries open their windows.
        QVERIFY(find<QAction>("CadForncedor")->isEnabled());
        QVERIFY(find<QAction>("SpeedButton3")->isEnabled());
        QVERIFY(find<QAction>("CadFuncionario")->isEnabled());
        QCOMPARE(find<QToolButton>("btnSair")->text(), QString("Sair < F11 >"));
    }

    void quickSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("condition");
        // Each row gives the typed text and the where clause whose count the search must match;
        // the clauses show which columns each text is searched in.
        QTest::newRow("empty lists every active client") << "" << "Ativo = 'S'";
        QTest::newRow("part of a cnpj as stored") << "484.944" << "Ativo = 'S' and cnpj like '%484.944%'";
        // "1 = 0" expects no rows: the cnpj is matched as stored, with its punctuation, so the
        // bare digits find nothing.
        QTest::newRow("cnpj without punctuation") << "17484944000184" << "1 = 0";
        // The quote is doubled inside the SQL literal, so the expected count is for the name that
        // contains the apostrophe.
        QTest::newRow("apostrophe") << "D'AVILA" << "Ativo = 'S' and cliente like '%D''AVILA%'";
        QTest::newRow("quote only") << "'" << "Ativo = 'S' and (cliente like '%''%' or fantasia like '%''%')";
        QTest::newRow("trade name") << "PANTANAL" << "Ativo = 'S' and (cliente like '%PANTANAL%' or fantasia like '%PANTANAL%')";
    }
    void quickSearch()
    {
        QFETCH(QString, text);
        QFETCH(QString, condition);
        // Captures any message box; the next check demands none, so no input, not even a lone
        // quote, may raise an error box.
        ScriptedMessages messages;
        search(text);
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(clients()->totalRows(), db->scalar("select count(*) from cadcliente where " + condition).toInt());
        // The rows are checked pairwise in ascending cliente order; QString's <= compares UTF-16
        // code units, not by locale.
        for (int r = 1; r < clients()->rowCount(); ++r)
            QVERIFY(clients()->value(r - 1, "cliente").toString() <= clients()->value(r, "cliente").toString());
    }

    void contactCorrectionSavesPhonesAndEmail()
    {
        search("D'AVILA");
        selectClient(3);
        // Enter on the grid opens the correction panel Panel9 and disables the grid until the
        // panel closes.
        QTest::keyClick(find<DataGrid>("DBGrid1"), Qt::Key_Return);
        QVERIFY(find<QFrame>("Panel9")->isVisible());
        QVERIFY(!find<DataGrid>("DBGrid1")->isEnabled());
        QCOMPARE(find<QLineEdit>("edtCliente")->text(), QString("D'AVILA COMERCIO LTDA"));
        // The name is shown but read-only; only the contact fields are edited.
        QVERIFY(find<QLineEdit>("edtCliente")->isReadOnly());

        typeInto(find<QLineEdit>("edtTel2"), "67912345678");
        auto* email = find<QLineEdit>("edtEmail");
        email->clear();
        // Typed in mixed case; the stored value checked below is all lower case.
        QTest::keyClicks(email, "Compras@DAVILA.com.br");
        find<QPushButton>("btnSalvar")->click();

        QVERIFY(!find<QFrame>("Panel9")->isVisible());
        QVERIFY(find<DataGrid>("DBGrid1")->isEnabled());
        QCOMPARE(db->scalar("select concat(tel2, ' ', email) from cadcliente where codcli = 3").toString(),
                 QString("(67)91234-5678 compras@davila.com.br"));
        // After the save, the grid's current row is still client 3, and the model already shows
        // the new tel2.
        const int row = find<DataGrid>("DBGrid1")->currentRowIndex();
        QCOMPARE(clients()->value(row, "codcli").toInt(), 3);
        QCOMPARE(clients()->value(row, "tel2").toString(), QString("(67)91234-5678"));
    }

    void contactCorrectionCancelChangesNothing()
    {
        // A snapshot of the four contact fields before the edit, joined with '|', to compare after
        // the cancel.
        const QString before = db->scalar("select concat_ws('|', tel1, tel2, tel3, email) from cadcliente where codcli = 1").toString();
        search("PANTANAL");
        selectClient(1);
        // The correction is opened here through the grid's doubleClicked signal instead of Enter.
        emit find<DataGrid>("DBGrid1")->doubleClicked(clients()->index(0, 0));
        QVERIFY(find<QFrame>("Panel9")->isVisible());
        typeInto(find<QLineEdit>("edtTel1"), "11111111111");
        find<QPushButton>("btnCancelar")->click();
        QVERIFY(!find<QFrame>("Panel9")->isVisible());
        QVERIFY(find<DataGrid>("DBGrid1")->isEnabled());
        QCOMPARE(db->scalar("select concat_ws('|', tel1, tel2, tel3, email) from cadcliente where codcli = 1").toString(), before);
    }

    // The server goes away while the correction is open: the standard error box with the server's message,
    // the typed values stay, and the same save works once the server is back.
    void serverDownDuringSaveLosesNothing()
    {
        // The test database is reached through a server that this test can stop and start.
        PrivateServer server(db->settingsFile(), "own", true);
        search("PANTANAL");
        selectClient(1);
        // The correction is opened here by calling the double-click handler directly.
        main->clientSearch()->DBGrid1DblClick();
        auto* tel3 = find<QLineEdit>("edtTel3");
        typeInto(tel3, "67933334444");

        server.stop();
        ScriptedMessages messages;
        // Exactly one error box is scripted; allAnswered below checks that it came.
        messages.expect(MessageIcon::Error, "");
        QTest::mouseClick(find<QPushButton>("btnSalvar"), Qt::LeftButton);
        QVERIFY(messages.allAnswered());
        // The box carries the server's message, so its text is not empty.
        QVERIFY(!messages.shown().first().text.isEmpty());
        QVERIFY(find<QFrame>("Panel9")->isVisible());
        // The panel stays open and keeps the typed value in its formatted form.
        QCOMPARE(tel3->text(), QString("(67)93333-4444"));

        server.start();
        QTest::mouseClick(find<QPushButton>("btnSalvar"), Qt::LeftButton);
        // Still one box in total: the second save raised none.
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(!find<QFrame>("Panel9")->isVisible());
        // Read through the application's own connection, which shows that the connection works
        // again after the restart.
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select tel3 from cadcliente where codcli = 1").toString(),
                 QString("(67)93333-4444"));
    }

    // A start that cannot reach the database shows one error box, not one per connection, and ends.
    void aStartThatCannotReachTheDatabaseShowsOneBox()
    {
        // The window from init is dropped and every connection closed, so the new window has to
        // open its own connections against the stopped server.
        main.reset();
        PrivateServer server(db->settingsFile(), "own", true);
        server.stop();
        Connections::closeAll();
        int logins = 0;
        // This driver refuses the login and counts how often it was asked.
        Windows::setDriver([&](QDialog*) {
            ++logins;
            return int(QDialog::Rejected);
        });
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, "");
        {
            TfrmPincipal w;
            w.show();
            // The window hides itself after the error; the block then destroys it before the
            // counts are checked.
            QTRY_VERIFY(!w.isVisible());
        }
        Windows::setDriver({});
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(logins, 1);  // the login still comes, to try again once the server is back
        // Started again so the server is up for the tests that follow.
        server.start();
    }

    void f11Closes()
    {
        // F11 from the search field must close the window and also close UniConnection1.
        QTest::keyClick(find<QLineEdit>("Edit1"), Qt::Key_F11);
        QVERIFY(!main->isVisible());
        QVERIFY(!Connections::isOpen(Conn::UniConnection1));
    }
};

VARNEL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
