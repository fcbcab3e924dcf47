// Every command of the main window, the dashboard, the quick search, the login and the small windows stops at
// its own guard when it fails: one standard error box, no exception through Qt's frames, the window stays.
#include "app/clientsearch.h"
#include "app/login.h"
#include "app/mainwindow.h"
#include "platform/connections.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/session.h"
#include "platform/windows.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testmain.h"
#include "tests/support/testdb.h"
#include "tickets/closing.h"
#include "tickets/responsibles.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QToolButton>

namespace {
// Stops the whole run with the missing name rather than returning null, so a renamed widget shows
// up as its name and not as a crash inside a case.
template <class T>
T* child(QObject* w, const char* name)
{
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no %s", name);
    return c;
}

// A window that fails while it is being opened, as one whose first statement finds no server.
int failingWindow(QDialog*)
{
    // Installed as the window driver, so every window a command opens throws here instead of
    // showing, and the command's own guard must catch it.
    throw std::runtime_error("janela indisponível");
}
}  // namespace

// Each data row gets a fresh main window from init, runs one case from cases(), and is put back by
// cleanup, which restores the normal driver and the real socket even when the case stopped early.
class TestCommandGuards : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<TfrmPincipal> main;

    // From here on every statement fails, as when the server goes away.
    void serverGone()
    {
        // sync writes the file before closeAll, so no connection opened after this point can read
        // the old socket.
        QSettings s(db->settingsFile(), QSettings::IniFormat);
        s.setValue("database/socket", "/nonexistent/mysqld.sock");
        s.sync();
        Connections::closeAll();
    }
    void serverBack()
    {
        QSettings s(db->settingsFile(), QSettings::IniFormat);
        s.setValue("database/socket", TestDatabase::socket());
        s.sync();
        Connections::closeAll();
    }

    // Grids are looked up by name on each call, so they are found even after a command rebuilds
    // the window's contents.
    DataGrid* grid(const char* name) const { return child<DataGrid>(main.get(), name); }

    void showTickets()
    {
        QTest::mouseClick(child<QPushButton>(main.get(), "btnAtualizar"), Qt::LeftButton);
        // A failure here marks the test as failed but returns only from this helper, so the case
        // that called it goes on.
        QVERIFY(grid("DBGrid2")->listModel()->rowCount() > 0);
        // Selects the first ticket, so the ticket commands have a current row to act on.
        grid("DBGrid2")->setCurrentIndex(grid("DBGrid2")->listModel()->index(0, 0));
    }

    void searchClients()
    {
        // The search runs while the server is still up; the cases that use this helper call
        // serverGone only afterwards.
        main->pages()->setCurrentWidget(main->clientSearch());
        QTest::keyClick(child<QLineEdit>(main.get(), "Edit1"), Qt::Key_Return);
        QVERIFY(grid("DBGrid1")->listModel()->rowCount() > 0);
    }

    // Works a window opened by the command: shows it, makes it fail, and notes whether it stayed open.
    template <class Steps>
    Windows::Driver working(bool& stayed, Steps steps)
    {
        // Runs the steps inside the opened dialog and judges the dialog before closing it.
        return [this, &stayed, steps](QDialog* d) {
            d->show();
            steps(d);
            // A result of 0 means the dialog has not been accepted, so a visible dialog with
            // result 0 is one that stayed open through its failed step.
            stayed = d->isVisible() && d->result() == 0;
            // The server comes back before the dialog is rejected, so that only the step inside
            // steps meets the failure.
            serverBack();
            d->reject();
            return d->result();
        };
    }

    // Each case makes one command fail and returns the window that must still be open afterwards.
    using Case = std::function<QWidget*()>;
    // The map is rebuilt on each call. The _data function takes only its keys, and the test calls
    // just the one entry named by its row.
    QHash<QString, Case> cases()
    {
        return {
            {"toolbar opens a window",
             [this] {
                 // The command opens a window, the driver throws, and the main window must
                 // survive.
                 Windows::setDriver(failingWindow);
                 QTest::mouseClick(child<QToolButton>(main.get(), "SpeedButton4"), Qt::LeftButton);
                 return main.get();
             }},
            {"menu opens a window",
             [this] {
                 Windows::setDriver(failingWindow);
                 child<QAction>(main.get(), "Executor")->trigger();
                 return main.get();
             }},
            {"all tickets",
             [this] {
                 serverGone();
                 QTest::mouseClick(child<QPushButton>(main.get(), "btnAtualizar"), Qt::LeftButton);
                 return main.get();
             }},
            {"my tickets",
             [this] {
                 serverGone();
                 QTest::mouseClick(child<QPushButton>(main.get(), "btnMeusChamados"), Qt::LeftButton);
                 return main.get();
             }},
            {"taking a ticket over",
             [this] {
                 showTickets();
                 serverGone();
                 child<QAction>(main.get(), "ASSUMIRCHAMADO1")->trigger();
                 return main.get();
             }},
            {"Enter on a ticket",
             [this] {
                 showTickets();
                 Windows::setDriver(failingWindow);
                 QTest::keyClick(grid("DBGrid2"), Qt::Key_Return);
                 return main.get();
             }},
            {"closing from the ticket menu",
             [this] {
                 showTickets();
                 Windows::setDriver(failingWindow);
                 child<QAction>(main.get(), "EncerramentodeChamado1")->trigger();
                 return main.get();
             }},
            {"quick search",
             [this] {
                 main->pages()->setCurrentWidget(main->clientSearch());
                 serverGone();
                 QTest::keyClick(child<QLineEdit>(main.get(), "Edit1"), Qt::Key_Return);
                 return main.get();
             }},
            {"quick correction opens",
             [this] {
                 searchClients();
                 serverGone();
                 QTest::keyClick(grid("DBGrid1"), Qt::Key_Return);
                 return main.get();
             }},
            {"quick correction saves",
             [this] {
                 searchClients();
                 QTest::keyClick(grid("DBGrid1"), Qt::Key_Return);
                 serverGone();
                 QTest::mouseClick(child<QPushButton>(main.get(), "btnSalvar"), Qt::LeftButton);
                 // The quick correction panel opened by the Return above must still be showing
                 // after its save fails.
                 QWidget* panel = child<QFrame>(main.get(), "Panel9");
                 return panel;
             }},
            {"command window runs",
             [this] {
                 bool stayed = false;
                 Windows::setDriver(working(stayed, [this](QDialog* d) {
                     child<QPlainTextEdit>(d, "Memo1")->setPlainText("update cadcliente set email = email");
                     serverGone();
                     QTest::mouseClick(child<QPushButton>(d, "btnSalvar"), Qt::LeftButton);
                 }));
                 child<QAction>(main.get(), "Executor")->trigger();
                 // When the dialog closed, nullptr makes the visibility check in the test fail.
                 return stayed ? main.get() : nullptr;
             }},
            {"ticket closing saves",
             [this] {
                 bool stayed = false;
                 Windows::setDriver(working(stayed, [this](QDialog* d) {
                     auto* solution = child<QPlainTextEdit>(d, "memSolucao");
                     solution->setFocus();
                     QTest::keyClicks(solution, "trocado o cabo de rede");
                     serverGone();
                     QTest::mouseClick(child<QPushButton>(d, "btnSalvar"), Qt::LeftButton);
                 }));
                 // The closing window asks its question before saving; the test answers yes, so
                 // the save meets the dead server.
                 Windows::open<TfrmEncerramento>(main.get(), firstOpenTicket());
                 return stayed ? main.get() : nullptr;
             }},
            {"responsible picked",
             [this] {
                 bool stayed = false;
                 Windows::setDriver(working(stayed, [this](QDialog* d) {
                     serverGone();
                     QTest::keyClick(child<DataGrid>(d, "DBGrid1"), Qt::Key_Return);
                 }));
                 Windows::open<TfrmResponsaveis>(main.get(), firstOpenTicket());
                 return stayed ? main.get() : nullptr;
             }},
            {"login attempt",
             [this] {
                 bool stayed = false;
                 Windows::setDriver(working(stayed, [this](QDialog* d) {
                     child<QLineEdit>(d, "ValorNome")->setText("ADMIN");
                     auto* password = child<QLineEdit>(d, "ValorSenha");
                     password->setText("admin");
                     serverGone();
                     QTest::keyClick(password, Qt::Key_Return);
                 }));
                 // The login dialog opens on the main window, and the failure comes from its login
                 // attempt.
                 Windows::open<TLogin>(main.get(), *main);
                 return stayed ? main.get() : nullptr;
             }},
        };
    }

    QVariant firstOpenTicket() const
    {
        // Gives a null QVariant when no ticket is open.
        return db->scalar("select min(CodChamado) from CadChamados where DtEncerrado is null");
    }

private slots:
    void initTestCase() { db = std::make_unique<TestDatabase>("commandguards", true); }

    // The session user is set before the main window is built, so the window starts as that user.
    void init()
    {
        Session::current().codUsuario = "1";
        Session::current().loginUsuario = "ADMIN";
        main = std::make_unique<TfrmPincipal>();
        Session::current().exibirLogin = "N";  // logged in already
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    void cleanup()
    {
        // An empty driver lets windows open normally again for the next row.
        Windows::setDriver({});
        serverBack();
        main.reset();
    }

    void failingCommandShowsOneBoxAndTheWindowStays_data()
    {
        QTest::addColumn<QString>("command");
        // QHash order is unspecified, so the names are sorted to give the rows a fixed order.
        QStringList names = cases().keys();
        names.sort();
        for (const QString& name : names) QTest::newRow(qPrintable(name)) << name;
    }
    void failingCommandShowsOneBoxAndTheWindowStays()
    {
        QFETCH(QString, command);
        ScriptedMessages messages;
        // Only this case asks a question before its failing step; the answer yes lets the save go
        // ahead.
        if (command == "ticket closing saves") messages.expectQuestion("Deseja encerrar o chamado?", true);
        messages.expect(MessageIcon::Error, "");
        // Cleared, so only exceptions that escape during this case are counted.
        StrictApplication::escaped.clear();

        QWidget* stays = cases().value(command)();
        // Lets queued events run, so an exception or box raised after the command returned is
        // still caught by the checks below.
        QCoreApplication::processEvents();

        // Any exception that escaped through Qt's frames is listed in the failure message.
        QVERIFY2(StrictApplication::escaped.isEmpty(), qPrintable(StrictApplication::escaped.join('|')));
        // Fails when an expected box was never shown, or when any other box appeared; the
        // unexpected texts are listed.
        QVERIFY2(messages.allAnswered() && messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(!messages.shown().last().text.isEmpty());
        // A null result means the case's own dialog closed with its failure.
        QVERIFY2(stays && stays->isVisible(), "the window was lost with the failed command");
        QVERIFY(main->isVisible());
    }
};

VARNEL_TEST_MAIN(TestCommandGuards)
#include "tst_commandguards.moc"
