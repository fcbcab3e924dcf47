// The ticket dashboard: counters and colours against the server's today, the master user against the
// others, the my-tickets union, title-click sorting, taking a ticket over, the timed reload; and the command
// window, which only the master user may use.
#include "app/commandwindow.h"
#include "app/dashboard.h"
#include "app/mainwindow.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/windows.h"
#include "tickets/ticketlinks.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>

class TestDashboard : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // One main window serves every test function, which run in declaration order, so the login,
    // the list's sort and the ticket data each test leaves behind are what the next one starts
    // from.
    std::unique_ptr<TfrmPincipal> main;

    TicketDashboard* dashboard() const { return main->dashboard(); }
    QString counter(const char* name) const { return main->findChild<QLabel*>(name)->text(); }
    // The ticket list model behind the dashboard grid, used by the tests to read rows by field
    // name, find a ticket's row and check the sort.
    SqlListModel* list() const { return dashboard()->qryChamados(); }

    // The opening date is today and the forecast is today plus daysFromToday; for example, -1
    // makes the ticket one day overdue. Client defaults to 1, the only client that exists.
    void addTicket(int id, int type, int daysFromToday, int responsible, int technician, int client = 1)
    {
        // The placeholders take the list's values in order, so the day offset is the last value
        // and fills the interval.
        db->exec("insert into CadChamados (CodChamado, codcli, Tipo, codresponsavel, codtecnico, DtChamado, DtPrevisao)"
                 " values (?, ?, ?, ?, ?, current_date, current_date + interval ? day)",
                 {id, client, type, responsible, technician, daysFromToday});
    }

    // Only the user code decides what is counted; "1" is treated as the master user by the tests
    // below, and the login name is a fixed filler.
    void loginAs(const QString& code)
    {
        Session::current().codUsuario = code;
        Session::current().loginUsuario = "X";
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("dashboard");
        // Type codes 1, 2 and 4 are created, so every ticket's type joins; Dias is the same for
        // all three.
        for (const auto& [code, name] : {std::pair{1, "DUVIDA"}, {2, "ERRO"}, {4, "URGENTE"}})
            db->exec("insert into TipoChamados (CodTipo, Descricao, Dias) values (?, ?, 1)", {code, name});
        db->exec("insert into cadcliente (codcli, cliente, cnpj, Ativo) values (1, 'CLIENTE UM', '34.384.231/0001-68', 'S')");
        db->exec("insert into cadusuario (codusur, login, status) values (1, 'ADMIN', 'S'), (5, 'TECNICO', 'S')");
        addTicket(1, 1, -1, 5, 1);   // overdue, user 5 responsible
        addTicket(2, 1, 0, 5, 5);    // today, user 5 both
        addTicket(3, 2, 1, 5, 1);    // ahead
        addTicket(4, 2, -3, 1, 5);   // overdue, user 5 technician only
        addTicket(5, 4, 2, 1, 1);    // not user 5's
        // No cadcliente row has code 99, so the join to the client drops this ticket.
        addTicket(6, 1, 0, 5, 1, 99);  // client deleted: neither listed nor counted
        db->exec("insert into CadChamados (CodChamado, codcli, Tipo, codresponsavel, DtPrevisao, DtEncerrado)"
                 " values (7, 1, 1, 5, current_date, current_date)");  // closed
        // Ticket 8 has no technician and no opening date either; it is the only open ticket whose
        // forecast is null.
        db->exec("insert into CadChamados (CodChamado, codcli, Tipo, codresponsavel) values (8, 1, 2, 1)");  // no forecast
        main = std::make_unique<TfrmPincipal>();
    }

    void countersAreTheUsersOwnExceptForTheMaster_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("counters");  // overdue, today, open
        // Master: overdue are tickets 1 and 4; today is ticket 2; open are 1, 2, 3, 4, 5 and 8,
        // since 6 has no client and 7 is closed.
        QTest::newRow("master sees the team") << "1" << QStringList{"02", "01", "06"};
        // User 5 is counted only where he is responsible, not technician: overdue is ticket 1
        // (ticket 4, where he is technician only, is left out), today is ticket 2, open are 1, 2
        // and 3.
        QTest::newRow("user 5 his responsibilities") << "5" << QStringList{"01", "01", "03"};
        QTest::newRow("user without tickets") << "12" << QStringList{"00", "00", "00"};
    }
    void countersAreTheUsersOwnExceptForTheMaster()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, counters);
        loginAs(user);
        // Reloads the counters and the all-tickets list for the user set just before.
        dashboard()->btnAtualizarClick();
        QCOMPARE((QStringList{counter("lblAtraso"), counter("lblHoje"), counter("lblAbertos")}), counters);
        // The all-tickets list is everyone's, whoever looks.
        QCOMPARE(list()->totalRows(), 6);
        // Label8 shows the total of the all-tickets list, zero-padded like the other counters.
        QCOMPARE(counter("Label8"), QString("06"));
    }

    void rowsAreColouredAgainstToday()
    {
        loginAs("1");
        dashboard()->btnAtualizarClick();
        const auto colour = [&](int ticket) {
            // Finds the ticket's row by its number and reads the background of the row's first
            // cell.
            return list()->data(list()->index(list()->find("codchamado", ticket), 0), Qt::BackgroundRole).value<QColor>();
        };
        // Ticket 1 is a day overdue and shows red; ticket 2 is due today and shows yellow; a
        // forecast ahead or none at all leaves the row white.
        QCOMPARE(colour(1), QColor(0xFF, 0, 0));
        QCOMPARE(colour(2), QColor(0xFF, 0xFF, 0));
        QCOMPARE(colour(3), QColor(Qt::white));
        QCOMPARE(colour(8), QColor(Qt::white));
        // Ordered by forecast: the one without a forecast first, then the most overdue.
        QCOMPARE(list()->value(0, "codchamado").toInt(), 8);
        QCOMPARE(list()->value(1, "codchamado").toInt(), 4);
    }

    void myTicketsAreResponsibleOrTechnicianWithTheUnionSummary()
    {
        loginAs("5");
        dashboard()->btnMeusChamadosClick();
        QList<int> tickets;
        for (int r = 0; r < list()->rowCount(); ++r) tickets << list()->value(r, "codchamado").toInt();
        // The expected order follows the forecast: ticket 4 at -3 days, ticket 1 at -1, ticket 2
        // at 0, then ticket 3 at +1.
        QCOMPARE(tickets, (QList<int>{4, 1, 2, 3}));  // ticket 2 is his twice over, listed once
        // DUVIDA: responsible 2, technician 1 -> both rows; ERRO: responsible 1, technician 1 -> one row.
        auto* summary = main->findChild<DataGrid*>("DBGrid3")->listModel();
        QStringList rows;
        for (int r = 0; r < summary->rowCount(); ++r)
            rows << summary->value(r, "Descricao").toString() + "=" + summary->value(r, "qtde").toString();
        // Sorted so the check holds whatever order the summary rows come in.
        rows.sort();
        QCOMPARE(rows, (QStringList{"DUVIDA=1", "DUVIDA=2", "ERRO=1"}));
    }

    void titleClickSortsAscendingDescendingAscending()
    {
        loginAs("1");
        dashboard()->btnAtualizarClick();
        auto* header = dashboard()->ticketGrid()->horizontalHeader();
        const auto firstForecast = [&] { return list()->value(0, "DtPrevisao").toDate(); };
        // Column 0 is the forecast; the first click sorts ascending, which puts ticket 8, with no
        // forecast, first.
        emit header->sectionClicked(0);
        QCOMPARE(list()->sortOrder(), Qt::AscendingOrder);
        QVERIFY(!firstForecast().isValid());
        emit header->sectionClicked(0);
        QCOMPARE(list()->sortOrder(), Qt::DescendingOrder);
        // Descending, the latest forecast comes first: ticket 5, two days ahead.
        QCOMPARE(firstForecast(), QDate::currentDate().addDays(2));
        emit header->sectionClicked(0);
        QCOMPARE(list()->sortOrder(), Qt::AscendingOrder);
        // After the sort, the grid's current row is the first one.
        QCOMPARE(dashboard()->ticketGrid()->currentRowIndex(), 0);
    }

    // The title-click sort is kept by every reload: the buttons, the timer, and leaving a ticket window.
    void titleSortSurvivesEveryReload_data()
    {
        QTest::addColumn<QString>("reload");
        QTest::newRow("all tickets button") << "btnAtualizar";
        QTest::newRow("my tickets button") << "btnMeusChamados";
        QTest::newRow("timer") << "Timer1";
        QTest::newRow("ticket window left") << "TicketLinks";
    }
    void titleSortSurvivesEveryReload()
    {
        QFETCH(QString, reload);
        loginAs("1");
        dashboard()->btnAtualizarClick();
        auto* header = dashboard()->ticketGrid()->horizontalHeader();
        // Sorting first on another column checks that the kept sort is the last one clicked, not
        // the first.
        emit header->sectionClicked(4);  // FANTASIA ascending
        emit header->sectionClicked(0);  // PREVISAO ascending
        emit header->sectionClicked(0);  // PREVISAO descending
        if (reload == "Timer1")
            dashboard()->Timer1Timer();
        else if (reload == "TicketLinks")
            TicketLinks::refreshDashboard();
        else
            QTest::mouseClick(main->findChild<QPushButton*>(reload), Qt::LeftButton);
        QCOMPARE(list()->sortColumn(), 0);
        QCOMPARE(list()->sortOrder(), Qt::DescendingOrder);
        // At least two rows are needed, so the loop below compares at least one pair.
        QVERIFY(list()->rowCount() > 1);
        for (int r = 1; r < list()->rowCount(); ++r) {
            const QDate before = list()->value(r - 1, "DtPrevisao").toDate();
            const QDate after = list()->value(r, "DtPrevisao").toDate();
            // In descending order each forecast is at most the one above; an empty forecast passes
            // only as the lower row of a pair, so empty forecasts must come last.
            QVERIFY2(!after.isValid() || before >= after, qPrintable(QString("row %1").arg(r)));
        }
        // A click on the title after the reload goes on from the kept sort.
        emit header->sectionClicked(0);
        // The kept sort is descending, so this click turns it ascending instead of starting over
        // at ascending.
        QCOMPARE(list()->sortOrder(), Qt::AscendingOrder);
    }

    void takingOverMakesTheUserResponsible()
    {
        loginAs("5");
        dashboard()->btnAtualizarClick();
        // Ticket 5 belongs to user 1, so taking it over must change its responsible to user 5.
        dashboard()->ticketGrid()->setCurrentIndex(list()->index(list()->find("codchamado", 5), 0));
        main->findChild<QAction*>("ASSUMIRCHAMADO1")->trigger();
        QCOMPARE(db->scalar("select codresponsavel from CadChamados where CodChamado = 5").toInt(), 5);
        // Gives ticket 5 back to user 1, so the later tests still find four tickets for user 5.
        db->exec("update CadChamados set codresponsavel = 1 where CodChamado = 5");
    }

    // The timer switches to my tickets and a failed reload leaves the previous list, without a box.
    void timedReloadSwallowsErrors()
    {
        loginAs("5");
        dashboard()->btnAtualizarClick();
        dashboard()->Timer1Timer();
        // The timer lists user 5's own tickets, which are 4, 1, 2 and 3, not the six of the
        // all-tickets list.
        QCOMPARE(list()->totalRows(), 4);

        ScriptedMessages messages;
        QSettings s(db->settingsFile(), QSettings::IniFormat);
        s.setValue("database/socket", "/nonexistent/mysqld.sock");
        s.sync();
        // Closing every connection makes the next statement open a new one with the unreachable
        // socket, so the timer's reload fails.
        Connections::closeAll();
        dashboard()->Timer1Timer();
        QCOMPARE(list()->totalRows(), 4);
        QVERIFY(messages.shown().isEmpty());
        // Puts the real socket back and closes the connections again, so the next statement
        // reconnects with working settings.
        s.setValue("database/socket", TestDatabase::socket());
        s.sync();
        Connections::closeAll();
    }

    void commandWindowIsTheMastersOnly()
    {
        ScriptedMessages messages;
        loginAs("5");
        messages.expect(MessageIcon::Warning, "Usuário sem acesso para essa operação");
        bool opened = false;
        // The driver stands in for showing each dialog and returns its result; for user 5 it only
        // records that a dialog was opened.
        Windows::setDriver([&](QDialog*) {
            opened = true;
            return 0;
        });
        main->findChild<QAction*>("Executor")->trigger();
        QVERIFY(!opened);
        QCOMPARE(messages.shown().first().caption, QString("Atenção"));

        loginAs("1");
        QString keptAfterRefusal;
        Windows::setDriver([&](QDialog* d) {
            opened = true;
            auto* memo = d->findChild<QPlainTextEdit*>("Memo1");
            // The doubled quote keeps the apostrophe inside the SQL string; the statement spans
            // three lines.
            memo->setPlainText("update cadcliente\nset contato = 'O''BRIEN'\nwhere codcli = 1");
            QTest::mouseClick(d->findChild<QPushButton*>("btnSalvar"), Qt::LeftButton);
            // Runs the same update a second time; each run shows its own success message, so two
            // are expected.
            QTest::mouseClick(d->findChild<QPushButton*>("btnSalvar"), Qt::LeftButton);
            memo->setPlainText("update cadcliente set naoexiste = 1");
            QTest::mouseClick(d->findChild<QPushButton*>("btnSalvar"), Qt::LeftButton);
            // Read after the server refused the statement: the typed text must still be in the
            // box.
            keptAfterRefusal = memo->toPlainText();
            QTest::mouseClick(d->findChild<QPushButton*>("btnCancelar"), Qt::LeftButton);
            return d->result();
        });
        messages.expect(MessageIcon::Warning, "Comando executado com sucesso");
        messages.expect(MessageIcon::Warning, "Comando executado com sucesso");
        messages.expect(MessageIcon::Error, "Unknown column 'naoexiste'");
        main->findChild<QAction*>("Executor")->trigger();
        // Restores normal dialog showing for what follows.
        Windows::setDriver({});
        QVERIFY(opened);
        QCOMPARE(keptAfterRefusal, QString("update cadcliente set naoexiste = 1"));
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(messages.allAnswered());
        // The doubled quote was stored as a single apostrophe.
        QCOMPARE(db->scalar("select contato from cadcliente where codcli = 1").toString(), QString("O'BRIEN"));
    }
};

VARNEL_TEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
