// A database made before the program, without its indexes: the dashboard still loads, and the index command
// adds what is missing, keeps the house's own indexes, and changes nothing when run again.
#include "app/dashboard.h"
#include "platform/listmodel.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QLabel>
#include <QProcess>

// Drops every schema index that starts with ix_, checks the dashboard reports the same state
// without them, then runs the index script twice and checks what it adds, reports and leaves
// alone.
class TestIndexes : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // Filled once in initTestCase, before any index is dropped; later tests compare against this
    // list.
    QStringList ownIndexes;  // "table.index" as the schema creates them

    QStringList indexes(const QString& namePattern) const
    {
        // DISTINCT because the statistics view has one row per column of an index. The table name
        // is lowercased so names compare the same however the table was spelled. In the pattern,
        // "\\_" reaches the server as \_, a literal underscore rather than LIKE's
        // any-one-character wildcard.
        QSqlQuery q = Sql::exec(Conn::UniConnection1,
                                "select distinct concat(lower(table_name), '.', index_name) from information_schema.statistics"
                                " where table_schema = database() and index_name like ? order by 1",
                                {namePattern});
        QStringList names;
        while (q.next()) names << q.value(0).toString();
        return names;
    }

    QString addIndexes() const
    {
        QProcess p;
        p.start("bash", {TestDatabase::sourceDir() + "/scripts/add-indexes.sh", "--no-defaults",
                         "--socket=" + TestDatabase::socket(), "-uroot", db->name()});
        // A script still running after two minutes, or ending with a non-zero code, aborts the
        // whole run and prints the script's stderr.
        if (!p.waitForFinished(120000) || p.exitCode() != 0) qFatal("%s", p.readAllStandardError().constData());
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    static QStringList dashboardState(TicketDashboard& dashboard)
    {
        // Refreshes first, so calling this again on a dashboard left on the "my tickets" view
        // starts from the full list again.
        dashboard.btnAtualizarClick();
        QStringList state{QString::number(dashboard.qryChamados()->totalRows())};
        for (const char* name : {"lblAtraso", "lblHoje", "lblAbertos"})
            state << dashboard.findChild<QLabel*>(name)->text();
        dashboard.btnMeusChamadosClick();
        state << QString::number(dashboard.qryChamados()->totalRows());
        return state;
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("indexes", true);
        // Taken before any test drops indexes, so it is the schema's own set.
        ownIndexes = indexes("ix\\_%");
        QVERIFY(ownIndexes.contains("cadchamados.ix_chamados_aberto"));
        Session::current().codUsuario = "1";
    }

    void dashboardLoadsWithoutTheIndexes()
    {
        TicketDashboard dashboard;
        const QStringList withIndexes = dashboardState(dashboard);
        // A non-zero row count keeps the later equality check from passing on an empty dashboard.
        QVERIFY(withIndexes.first().toInt() > 0);
        for (const QString& index : ownIndexes) {
            const QStringList parts = index.split('.');
            // parts[0] is the lowercased table name from indexes().
            db->exec("alter table `" + parts[0] + "` drop index `" + parts[1] + "`");
        }
        QVERIFY(indexes("ix\\_%").isEmpty());
        QCOMPARE(dashboardState(dashboard), withIndexes);
    }

    void indexCommandAddsWhatIsMissingAndKeepsTheRest()
    {
        // The house's own index over other columns stays; one over the same columns as ours stands for it.
        db->exec("alter table CadChamados add index casa_assunto (Assunto)");
        // This index is on the same column as ix_cliente_cnpj, so the script should report that
        // one as present and not add it.
        db->exec("alter table cadcliente add index casa_cnpj (cnpj)");

        const QString first = addIndexes();
        // The script prints "table.index: added" or "present", with the table spelled as the
        // script spells it.
        QVERIFY2(first.contains("CadChamados.ix_chamados_aberto: added"), qPrintable(first));
        QVERIFY2(first.contains("cadcliente.ix_cliente_cnpj: present"), qPrintable(first));
        QStringList expected = ownIndexes;
        // The house's casa_cnpj covers this index, so it is not expected after the run.
        expected.removeOne("cadcliente.ix_cliente_cnpj");
        QCOMPARE(indexes("ix\\_%"), expected);
        QCOMPARE(indexes("casa\\_%"), (QStringList{"cadchamados.casa_assunto", "cadcliente.casa_cnpj"}));

        // A second run must add nothing and leave both lists as the first run left them.
        const QString second = addIndexes();
        QVERIFY2(!second.contains("added"), qPrintable(second));
        QCOMPARE(indexes("ix\\_%"), expected);
        QCOMPARE(indexes("casa\\_%"), (QStringList{"cadchamados.casa_assunto", "cadcliente.casa_cnpj"}));
    }
};

VARNEL_TEST_MAIN(TestIndexes)
#include "tst_indexes.moc"
