// The history of changes on the real database: each audited window's edit, cancel and delete leaves exactly
// the rows expected, with the user of the program and the workstation; a save the database turns down leaves
// none; a change through the plain command-line client is recorded with its database account; a password is
// recorded as changed, never its value, and the users' history is the master user's alone; an account that may
// only read the history still saves with it and cannot touch it; a save sends no more statements for its
// history; "Histórico" opens the row's history from each window and installment list, and the list prints and
// exports.
#include "clients/clientregister.h"
#include "clients/creditpage.h"
#include "finance/managementaccounts.h"
#include "history/historyquery.h"
#include "history/historywindow.h"
#include "platform/connections.h"
#include "platform/dberror.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/record.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/spreadsheet.h"
#include "platform/sql.h"
#include "registers/suppliers/payablespage.h"
#include "registers/suppliers/supplierregister.h"
#include "registers/users/userregister.h"
#include "reports/documentpreview.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/statementcount.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"
#include "tickets/ticketwindow.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace WindowTest;

namespace {
struct Change {
    QString operation;
    QString user;
    QString workstation;
    QString account;
    QJsonArray columns;
};

// One audited register: how its window is worked, the row it works on and the column it changes.
struct Register {
    const char* name;
    QString table;
    QString keyColumn;
    QString seed;  // inserts the row (key 900)
    QString column;
    QString before;
    QString after;
    std::function<bool(const std::function<void(RegisterWindow*)>&, const std::function<int(QDialog*)>&)> work;
    // The boxes its saves and delete show, in order (none: the window deletes nothing).
    std::function<void(ScriptedMessages&)> deleteBoxes;
};

// What a history window showed when it opened: its heading, its line count and its first line.
struct Shown {
    QString heading;
    int lines = -1;
    QSqlRecord first;
};

// Takes down what a history window opened in turn shows, and closes it; other windows are refused.
std::function<int(QDialog*)> historyShown(Shown& shown)
{
    return [&shown](QDialog* d) {
        auto* h = qobject_cast<TfrmHistorico*>(d);
        if (!h) return int(QDialog::Rejected);
        shown.heading = h->findChild<QLabel*>("lblRegistro")->text();
        shown.lines = h->rows()->totalRows();
        if (shown.lines > 0) shown.first = h->rows()->row(0);
        return int(QDialog::Accepted);
    };
}

template <class W>
auto worker()
{
    return [](const std::function<void(RegisterWindow*)>& steps, const std::function<int(QDialog*)>& nested) {
        return work<W>([] { Windows::open<W>(nullptr); }, [&](W* w) { steps(w); }, nested);
    };
}

const std::vector<Register>& registers()
{
    static const std::vector<Register> all{
        {"client", "cadcliente", "codcli", "insert into cadcliente (codcli, cliente, cidade, uf, codmunicipio) values (900, 'AÇÃO LTDA', 'DOURADOS', 'MS', 5003702)",
         "cidade", "DOURADOS", "CAMPO GRANDE", worker<TfrmCadClientes>(),
         [](ScriptedMessages& m) {
             m.expectQuestion("Tem certeza que deseja excluir esse cliente?", true);
             m.expect(MessageIcon::Information, "Operação concluída com sucesso.");
         }},
        {"supplier", "cadfornec", "codfornec",
         "insert into cadfornec (codfornec, fornecedor, fantasia, cidade, uf, codmunicipio) "
         "values (900, 'PAPELARIA LTDA', 'PAPELARIA', 'DOURADOS', 'MS', 5003702)", "cidade",
         "DOURADOS", "CAMPO GRANDE", worker<TfrmCadastroFornecedores>(),
         [](ScriptedMessages& m) {
             m.expectQuestion("Tem certeza de que quer excluir esse fornecedor?", true);
             m.expect(MessageIcon::Information, "Forncedor excluído com sucesso!");
         }},
        {"user", "cadusuario", "codusur", "insert into cadusuario (codusur, login, status, perfil, depto, codcaixa) values (900, 'ZE', 'S', '1', 'SUPORTE', 1)",
         "depto", "SUPORTE", "VENDAS", worker<TfrmCadastroUsuario>(), {}},
        {"account", "cadcontagerencial", "codconta",
         "insert into cadcontagerencial (codconta, descricao, codgrupoconta, despesa, Fixa, CodContaN4) "
         "values (900, 'ALUGUEL', 1, 'S', 'S', '0')",
         "descricao", "ALUGUEL", "ALUGUEL DA SEDE", worker<TfrmCadastroContaGerencial>(),
         [](ScriptedMessages& m) {
             m.expectQuestion("Tem certeza que quer excluir esse registro?", true);
             m.expect(MessageIcon::Information, "Registro excluído com sucesso.");
         }},
    };
    return all;
}
}  // namespace

class TestHistory : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    QTemporaryDir dir_;
    QStringList opened_;

    static QList<Change> changes(const QString& table, const QVariant& key)
    {
        QList<Change> all;
        QSqlQuery q = Sql::exec(Conn::UniConnection1,
                                "select Operacao, Usuario, Estacao, Conta, Alteracoes from historico"
                                " where Tabela = ? and Chave = ? order by CodHistorico",
                                {table.toLower(), key.toString()});
        while (q.next())
            all << Change{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          QJsonDocument::fromJson(q.value(4).toString().toUtf8()).array()};
        return all;
    }

    static QJsonObject column(const Change& change, const QString& name)
    {
        for (const QJsonValue& c : change.columns)
            if (c.toObject().value("coluna").toString().compare(name, Qt::CaseInsensitive) == 0) return c.toObject();
        return {};
    }

    static void signAs(const QString& login, const QString& code)
    {
        Session::current().loginUsuario = login;
        Session::current().codUsuario = code;
        Connections::signAll();
    }

private slots:
    void initTestCase()
    {
        // The exports go to a folder of the test's own, and no spreadsheet program is started.
        QVERIFY(dir_.isValid());
        QVERIFY(QDir().mkpath(dir_.filePath("tmp")));
        qputenv("TMPDIR", QFile::encodeName(dir_.filePath("tmp")));
        Spreadsheet::setOpener([this](const QString& file) {
            opened_ << file;
            return true;
        });
        Session::current().loginUsuario = "ADMIN";
        Session::current().codUsuario = "1";
        db = std::make_unique<TestDatabase>("history");
        db->exec("insert into cadgrupoconta (CodGrupoConta, Descricao) values (1, 'DESPESAS FIXAS')");
    }

    void cleanup()
    {
        signAs("ADMIN", "1");
        QVERIFY2(StrictApplication::escaped.isEmpty(), qPrintable(StrictApplication::escaped.join('\n')));
    }

    // The insert made by the program names its user and workstation and lists the values given.
    void anInsertListsItsValues()
    {
        db->exec("insert into cadcliente (codcli, cliente, cidade) values (800, 'PADARIA', 'MARACAJU')");
        const QList<Change> found = changes("cadcliente", 800);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].operation, QString("I"));
        QCOMPARE(found[0].user, QString("ADMIN"));
        QCOMPARE(found[0].workstation, QSysInfo::machineHostName());
        QCOMPARE(column(found[0], "cliente").value("novo").toString(), QString("PADARIA"));
        QCOMPARE(column(found[0], "cidade").value("novo").toString(), QString("MARACAJU"));
        QVERIFY(column(found[0], "cidade").value("anterior").isUndefined());
        QVERIFY(column(found[0], "fantasia").isEmpty());  // no value given, none listed
    }

    void editCancelAndDeleteThroughEachWindow_data()
    {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < int(registers().size()); ++i) QTest::newRow(registers()[i].name) << i;
    }

    // Edit and save: one change with the column's old and new value. Edit and cancel, or save what did not
    // change: nothing. Delete: the row's last values. "Histórico" lists the change, newest first.
    void editCancelAndDeleteThroughEachWindow()
    {
        QFETCH(int, entry);
        const Register& r = registers()[entry];
        db->exec(r.seed);
        const int seeded = changes(r.table, 900).size();
        QCOMPARE(seeded, 1);
        ScriptedMessages messages;
        if (r.deleteBoxes) r.deleteBoxes(messages);
        Shown shown;
        const bool worked = r.work(
            [&](RegisterWindow* w) {
                w->record()->open(r.keyColumn + " = ?", {900});
                w->btnAlterarClick();
                w->record()->setValue(r.column, r.after);
                w->btnSalvarClick();
                QCOMPARE(w->state(), RegisterWindow::State::Browse);

                w->btnAlterarClick();
                w->record()->setValue(r.column, "OUTRO VALOR");
                w->btnCancelarClick();
                w->btnAlterarClick();
                w->btnSalvarClick();

                QVERIFY(w->button("btnHistorico")->isEnabled());
                click(w, "btnHistorico");
                if (r.deleteBoxes) {
                    w->btnAlterarClick();
                    w->btnExcluirClick();
                }
            },
            historyShown(shown));
        QVERIFY(worked);
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));

        const QList<Change> found = changes(r.table, 900);
        QCOMPARE(found.size(), seeded + 1 + (r.deleteBoxes ? 1 : 0));
        const Change& edit = found[seeded];
        QCOMPARE(edit.operation, QString("A"));
        QCOMPARE(edit.user, QString("ADMIN"));
        // The column changed, and what the window stamps on a save (its date and user) at most.
        QVERIFY(edit.columns.size() <= 3);
        QCOMPARE(column(edit, r.column).value("anterior").toString(), r.before);
        QCOMPARE(column(edit, r.column).value("novo").toString(), r.after);
        if (r.deleteBoxes) {
            QCOMPARE(found.last().operation, QString("E"));
            QCOMPARE(column(found.last(), r.column).value("anterior").toString(), r.after);
            QCOMPARE(column(found.last(), r.keyColumn).value("anterior").toInt(), 900);
        }

        // The list: the change first (newest), then the insert's columns.
        QVERIFY(shown.lines > 1);
        QCOMPARE(shown.first.value("Coluna").toString().toLower(), r.column.toLower());
        QCOMPARE(shown.first.value("Novo").toString(), r.after);
        QCOMPARE(shown.first.value("Usuario").toString(), QString("ADMIN"));
        QCOMPARE(shown.heading, HistoryQuery::subject(r.table, 900));
    }

    // A new row saved through its window: one insert with the values typed and the window's defaults.
    void aNewRowSavedThroughItsWindowListsItsValues()
    {
        QVariant key;
        QVERIFY(work<TfrmCadastroContaGerencial>(
            [] { Windows::open<TfrmCadastroContaGerencial>(nullptr); },
            [&](TfrmCadastroContaGerencial* w) {
                w->btnNovoClick();
                w->record()->setValue("descricao", "MANUTENCAO");
                w->record()->setValue("codgrupoconta", 1);
                w->btnSalvarClick();
                key = w->record()->key();
            }));
        const QList<Change> found = changes("cadcontagerencial", key);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].operation, QString("I"));
        QCOMPARE(found[0].user, QString("ADMIN"));
        QCOMPARE(column(found[0], "descricao").value("novo").toString(), QString("MANUTENCAO"));
        QCOMPARE(column(found[0], "despesa").value("novo").toString(), QString("S"));
    }

    // A save the database turns down after the row was written leaves neither the row nor its history.
    void aRefusedSaveLeavesNoHistory()
    {
        db->exec("insert into cadcliente (codcli, cliente, cidade) values (801, 'MERCADO', 'BONITO')");
        db->exec("create trigger recusa_cidade after update on cadcliente for each row begin "
                 "if new.cidade = 'RECUSADA' then signal sqlstate '45000' set message_text = 'recusada'; end if; end");
        const int before = changes("cadcliente", 801).size();
        TableRecord client(Conn::MySqlDatabase1, "cadcliente", "codcli", {"cliente", "cidade"});
        client.open("codcli = 801");
        client.edit();
        client.setValue("cidade", "RECUSADA");
        QVERIFY_THROWS_EXCEPTION(DbError, client.post());
        db->exec("drop trigger recusa_cidade");
        QCOMPARE(changes("cadcliente", 801).size(), before);
        QCOMPARE(db->scalar("select cidade from cadcliente where codcli = 801").toString(), QString("BONITO"));
    }

    // Another program (here the plain command-line client, without the program's session values) is recorded
    // with its database account.
    void aChangeByAnotherProgramHasItsAccount()
    {
        db->exec("insert into cadcliente (codcli, cliente, cidade) values (802, 'OFICINA', 'BONITO')");
        TestDatabase::admin("update " + db->name() + ".cadcliente set cidade = 'JARDIM' where codcli = 802;");
        const QList<Change> found = changes("cadcliente", 802);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[1].operation, QString("A"));
        QVERIFY(found[1].user.isEmpty());
        QVERIFY(found[1].workstation.isEmpty());
        QVERIFY2(found[1].account.startsWith("root@"), qPrintable(found[1].account));
        QCOMPARE(column(found[1], "cidade").value("novo").toString(), QString("JARDIM"));

        int listed = 0;
        QString user, account;
        Windows::setDriver([&](QDialog* d) {
            auto* h = qobject_cast<TfrmHistorico*>(d);
            listed = h->rows()->totalRows();
            user = h->rows()->value(0, "Usuario").toString();
            account = h->rows()->value(0, "Conta").toString();
            return int(QDialog::Accepted);
        });
        TfrmHistorico::open(nullptr, "cadcliente", 802);
        Windows::setDriver({});
        QVERIFY(listed >= 4);
        QCOMPARE(user, QString("OUTRO PROGRAMA"));
        QCOMPARE(account, found[1].account);
    }

    // A password is recorded as changed, never its value nor its stored bytes; the list says so.
    void aPasswordIsNeverRecorded()
    {
        const QString secret = "segredo123";
        db->exec("insert into cadusuario (codusur, login, senha, status) values (901, 'ANA', aes_encrypt(?, '4729'), 'S')",
                 {secret});
        db->exec("update cadusuario set senha = aes_encrypt('outrasenha', '4729') where codusur = 901");
        const QList<Change> found = changes("cadusuario", 901);
        QCOMPARE(found.size(), 2);
        for (const Change& c : found) {
            QCOMPARE(column(c, "senha").value("oculto").toBool(), true);
            QVERIFY(!column(c, "senha").contains("novo"));
            QVERIFY(!column(c, "senha").contains("anterior"));
        }
        QCOMPARE(db->scalar("select count(*) from historico where Alteracoes like ? or Alteracoes like ?",
                            {"%segredo%", "%outrasenha%"})
                     .toInt(),
                 0);
        QString shown;
        Windows::setDriver([&](QDialog* d) {
            auto* h = qobject_cast<TfrmHistorico*>(d);
            shown = h->rows()->value(0, "Novo").toString();
            return int(QDialog::Accepted);
        });
        TfrmHistorico::open(nullptr, "cadusuario", 901);
        Windows::setDriver({});
        QCOMPARE(shown, QString("(não registrado)"));
    }

    // Only the master user reads the users' history; any user reads the others.
    void theUsersHistoryIsTheMastersAlone()
    {
        signAs("MARIA", "2");
        QVERIFY(!HistoryQuery::mayRead("cadusuario"));
        QVERIFY(HistoryQuery::mayRead("cadcliente"));
        Windows::setDriver([](QDialog*) {
            qWarning("a history window opened for a user who may not read it");
            return int(QDialog::Rejected);
        });
        QVERIFY_THROWS_EXCEPTION(Refusal, TfrmHistorico::open(nullptr, "cadusuario", 901));
        Windows::setDriver({});
        // What MARIA changes is hers.
        db->exec("update cadcliente set cidade = 'ITAPORA' where codcli = 800");
        QCOMPARE(changes("cadcliente", 800).last().user, QString("MARIA"));
    }

    // An account given SELECT alone on the history still saves with its history, and cannot touch it.
    void anAccountLimitedToReadingTheHistory()
    {
        const QString name = db->name();
        TestDatabase::admin("drop user if exists historico_limitado@localhost;"
                            "create user historico_limitado@localhost identified by 'limitado';\n"
                            "delimiter //\n"
                            "begin not atomic for t in (select table_name as n from information_schema.tables"
                            " where table_schema = '" + name + "' and table_name <> 'historico') do"
                            " execute immediate concat('grant select, insert, update, delete on " + name +
                            ".`', t.n, '` to historico_limitado@localhost'); end for; end //\n"
                            "delimiter ;\n"
                            "grant select on " + name + ".historico to historico_limitado@localhost;");
        {
            QSqlDatabase limited = QSqlDatabase::addDatabase("QMYSQL", "limitado");
            limited.setConnectOptions("UNIX_SOCKET=" + TestDatabase::socket());
            limited.setHostName("localhost");
            limited.setDatabaseName(name);
            limited.setUserName("historico_limitado");
            limited.setPassword("limitado");
            QVERIFY2(limited.open(), qPrintable(limited.lastError().text()));
            QSqlQuery q(limited);
            QVERIFY2(q.exec("update cadcliente set cidade = 'AQUIDAUANA' where codcli = 800"), qPrintable(q.lastError().text()));
            for (const char* statement : {"delete from historico", "update historico set Usuario = 'X'",
                                          "insert into historico (DataHora, Tabela, Chave, Operacao, Conta, Alteracoes)"
                                          " values (now(), 'cadcliente', '800', 'A', 'x', '[]')",
                                          "drop trigger historico_cadcliente_a"})
                QVERIFY2(!q.exec(statement), statement);
            limited.close();
        }
        QSqlDatabase::removeDatabase("limitado");
        TestDatabase::admin("drop user historico_limitado@localhost;");
        const Change last = changes("cadcliente", 800).last();
        QCOMPARE(last.account, QString("historico_limitado@localhost"));
        QCOMPARE(column(last, "cidade").value("novo").toString(), QString("AQUIDAUANA"));
    }

    // The history costs a save no round trip: the same save on a copy of the table without triggers sends as
    // many.
    void aSaveWithItsHistoryTakesNoMoreRoundTrips()
    {
        db->exec("insert into cadcontagerencial (codconta, descricao) values (970, 'FRETES')");
        db->exec("create table sem_historico like cadcontagerencial");
        db->exec("insert into sem_historico select * from cadcontagerencial where codconta = 970");
        const auto save = [](const QString& table) {
            TableRecord account(Conn::MySqlDatabase1, table, "codconta", {"descricao"});
            account.open("codconta = 970");
            return StatementCount::of(Conn::MySqlDatabase1, [&] {
                account.edit();
                const bool shortName = account.value("descricao").toString() == "FRETES";
                account.setValue("descricao", shortName ? "FRETES E CARRETOS" : "FRETES");
                account.post();
            });
        };
        // Each measured once its statements are prepared on the connection, as in a day's work.
        save("sem_historico");
        save("cadcontagerencial");
        const int plain = save("sem_historico");
        QCOMPARE(save("cadcontagerencial"), plain);
        QCOMPARE(changes("cadcontagerencial", 970).size(), 3);
        db->exec("drop table sem_historico");
    }

    // The ticket window opens the history of the ticket it shows.
    void theTicketWindowOpensItsHistory()
    {
        db->exec("insert into CadChamados (CodChamado, codcli, Assunto, DtChamado) values (700, 800, 'IMPRESSORA', "
                 "curdate())");
        db->exec("update CadChamados set codresponsavel = 7 where CodChamado = 700");
        Session::current().abrirChamadoSelecionado = "S";
        Shown shown;
        QVERIFY(work<TfrmAberturaChamado>(
            [] { Windows::open<TfrmAberturaChamado>(nullptr, QVariant(700)); },
            [](TfrmAberturaChamado* w) {
                click(w, "btnHistorico");
                click(w, "btnCancelar");
            },
            historyShown(shown)));
        Session::current().abrirChamadoSelecionado = "N";
        QVERIFY(shown.lines >= 5);
        QCOMPARE(shown.heading, QString("Chamado 700"));
        QCOMPARE(shown.first.value("Coluna").toString(), QString("codresponsavel"));
        QCOMPARE(shown.first.value("Novo").toString(), QString("7"));
    }

    // An installment's payment, as the settlement writes it, is recorded; the supplier's installment list opens
    // the chosen installment's history.
    void theSuppliersInstallmentListOpensItsHistory()
    {
        db->exec("insert into cadfornec (codfornec, fornecedor, fantasia) values (950, 'GRAFICA LTDA', 'GRAFICA')");
        db->exec("insert into cadcontagerencial (codconta, descricao) values (950, 'MATERIAL')");
        db->exec("insert into contaspagar (coddebito, codfornec, codconta, dtvencimento, valor) "
                 "values (9500, 950, 950, curdate(), 120)");
        db->exec("update contaspagar set dtpagamento = curdate(), vlpago = 120 where coddebito = 9500");
        QCOMPARE(changes("contaspagar", 9500).size(), 2);
        Shown shown;
        QVERIFY(work<TfrmCadastroFornecedores>(
            [] { Windows::open<TfrmCadastroFornecedores>(nullptr); },
            [](TfrmCadastroFornecedores* w) {
                w->payablesPage()->load(950, "GRAFICA");
                auto* grid = child<DataGrid>(w, "DBGrid3");  // paid
                child<QTabWidget>(w, "PageControl2")->setCurrentIndex(1);
                grid->setCurrentIndex(grid->model()->index(0, 0));
                click(w, "btnHistoricoParcela");
            },
            historyShown(shown)));
        QCOMPARE(shown.heading, QString("Conta a pagar 9500"));
        QCOMPARE(shown.first.value("Coluna").toString(), QString("dtpagamento"));
        // Dates as the other lists show them.
        QCOMPARE(shown.first.value("Novo").toString(), QDate::currentDate().toString("dd/MM/yyyy"));
    }

    // The client's credit page opens the chosen receivable's history.
    void theClientsInstallmentListOpensItsHistory()
    {
        db->exec("insert into cadcliente (codcli, cliente) values (960, 'LIVRARIA')");
        db->exec("insert into cadmoeda (codmoeda, moeda) values (960, 'BOLETO')");
        db->exec("insert into contasreceber (codrec, codcli, moeda, dtfaturamento, dtvencimento, vlliq) "
                 "values (9600, 960, 960, curdate(), curdate(), 80)");
        db->exec("update contasreceber set vlliq = 90 where codrec = 9600");
        Shown shown;
        QVERIFY(work<TfrmCadClientes>(
            [] { Windows::open<TfrmCadClientes>(nullptr); },
            [](TfrmCadClientes* w) {
                auto* page = w->findChild<ClientCreditPage*>();
                page->load(960);
                auto* grid = child<DataGrid>(w, "DBGrid3");  // open
                grid->setCurrentIndex(grid->model()->index(0, 0));
                click(page, "btnHistoricoParcela");
            },
            historyShown(shown)));
        QCOMPARE(shown.heading, QString("Conta a receber 9600"));
        QCOMPARE(shown.first.value("Coluna").toString(), QString("vlliq"));
        // Amounts with two decimals, in the Brazilian way.
        QCOMPARE(shown.first.value("Anterior").toString(), QString("80,00"));
        QCOMPARE(shown.first.value("Novo").toString(), QString("90,00"));
    }

    // A click on the date's title orders the changes in time, not as the shown texts would sort.
    void theDateTitleOrdersInTime()
    {
        db->exec("insert into historico (DataHora, Tabela, Chave, Operacao, Conta, Alteracoes) values"
                 " ('2026-03-01 10:00:00', 'cadcliente', '803', 'A', 'x', '[{\"coluna\": \"cidade\"}]'),"
                 " ('2026-02-15 10:00:00', 'cadcliente', '803', 'A', 'x', '[{\"coluna\": \"cidade\"}]')");
        QStringList shown;
        Windows::setDriver([&](QDialog* d) {
            auto* h = qobject_cast<TfrmHistorico*>(d);
            h->rows()->sort(0, Qt::AscendingOrder);
            for (int r = 0; r < h->rows()->rowCount(); ++r)
                shown << h->rows()->data(h->rows()->index(r, 0), Qt::DisplayRole).toString();
            return int(QDialog::Accepted);
        });
        TfrmHistorico::open(nullptr, "cadcliente", 803);
        Windows::setDriver({});
        QCOMPARE(shown, (QStringList{"15/02/2026 10:00:00", "01/03/2026 10:00:00"}));
    }

    // The list prints on landscape pages and exports every line.
    void theListPrintsAndExports()
    {
        QStringList printed;
        QString file;
        int pages = 0;
        Windows::setDriver([&](QDialog* d) {
            if (auto* preview = qobject_cast<DocumentPreview*>(d)) {
                pages = preview->document().pageCount();
                return int(QDialog::Accepted);
            }
            auto* h = qobject_cast<TfrmHistorico*>(d);
            h->print();
            file = h->exportList();
            printed << QString::number(h->rows()->totalRows());
            return int(QDialog::Accepted);
        });
        TfrmHistorico::open(nullptr, "cadcliente", 802);
        Windows::setDriver({});
        QCOMPARE(printed.size(), 1);
        QVERIFY(pages >= 1);
        QVERIFY(file.startsWith(dir_.path()));
        QCOMPARE(opened_, QStringList{file});
    }
};

VARNEL_TEST_MAIN(TestHistory)
#include "tst_history.moc"
