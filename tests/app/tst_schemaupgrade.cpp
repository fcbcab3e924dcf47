// City columns hold the longest municipality names whole and a prospect its longest stage, and a database made
// with the narrower columns is widened by the upgrade command, keeping each column's nullability and default,
// and unchanged when run again. An old database whose wide client table is MyISAM becomes InnoDB, and its
// installments get their series columns. The history of changes is added, its triggers following the columns.
#include "platform/sql.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QProcess>

class TestSchemaUpgrade : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    QString upgrade() const
    {
        QProcess p;
        p.start("bash", {TestDatabase::sourceDir() + "/scripts/upgrade-database.sh", "--no-defaults",
                         "--socket=" + TestDatabase::socket(), "-uroot", db->name()});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) qFatal("%s", p.readAllStandardError().constData());
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QString column(const QString& table, const QString& name = "cidade") const
    {
        return db->scalar("select concat(column_type, ' ', is_nullable, ' ', ifnull(column_default, '-'))"
                          " from information_schema.columns where table_schema = database() and table_name = ?"
                          " and column_name = ?",
                          {table, name})
            .toString();
    }

    static QString longestMunicipality()
    {
        QFile f(TestDatabase::sourceDir() + "/app/schema/municipios.tsv");
        if (!f.open(QIODevice::ReadOnly)) qFatal("no municipality list");
        QString longest;
        f.readLine();
        while (!f.atEnd()) {
            const QString name = QString::fromUtf8(f.readLine()).split('\t').value(2);
            if (name.size() > longest.size()) longest = name;
        }
        return longest;
    }

private slots:
    void initTestCase() { db = std::make_unique<TestDatabase>("schemaupgrade"); }

    void theLongestCityFitsWhole()
    {
        const QString city = longestMunicipality().toUpper();
        QVERIFY(city.size() > 30);
        db->exec("insert into cadcliente (codcli, cidade) values (1, ?)", {city});
        db->exec("insert into cadfornec (codfornec, cidade) values (1, ?)", {city});
        QCOMPARE(db->scalar("select cidade from cadcliente where codcli = 1").toString(), city);
        QCOMPARE(db->scalar("select cidade from cadfornec where codfornec = 1").toString(), city);
    }

    void theLongestProspectStageFits()
    {
        db->exec("insert into cadcontatos (nome, status) values ('PADARIA', 'NAO ATENDE O TELEFONE')");
        QCOMPARE(db->scalar("select status from cadcontatos where nome = 'PADARIA'").toString(),
                 QString("NAO ATENDE O TELEFONE"));
    }

    void narrowColumnsAreWidenedKeepingTheirRules()
    {
        db->exec("delete from cadcliente");
        db->exec("delete from cadfornec");
        // Narrowing rebuilds the wide client table, which the server's strict row-size check would refuse.
        db->exec("set session innodb_strict_mode = 0");
        db->exec("alter table cadcliente modify cidade varchar(30) not null default 'CAMPO GRANDE'");
        db->exec("alter table cadfornec modify cidade varchar(30)");
        db->exec("delete from cadcontatos");
        db->exec("alter table cadcontatos modify status varchar(20)");
        upgrade();
        QCOMPARE(column("cadcliente"), "varchar(40) NO 'CAMPO GRANDE'");
        QCOMPARE(column("cadfornec"), "varchar(40) YES NULL");
        QCOMPARE(column("cadcontatos", "status"), "varchar(30) YES NULL");
        upgrade();
        QCOMPARE(column("cadcliente"), "varchar(40) NO 'CAMPO GRANDE'");
    }

    void aWiderColumnIsLeftAlone()
    {
        db->exec("alter table cadfornec modify cidade varchar(60)");
        upgrade();
        QCOMPARE(column("cadfornec"), "varchar(60) YES NULL");
    }

    void anOldMyIsamDatabaseBecomesInnoDbWithItsSeriesColumns()
    {
        // As an old database is: the wide client table and the receivables in MyISAM, no series columns.
        db->exec("set session innodb_strict_mode = 0");
        db->exec("alter table cadcliente engine = MyISAM");
        db->exec("alter table contasreceber drop key ux_receber_serie, drop column IdSerie, drop column LinhaSerie, "
                 "engine = MyISAM");
        QCOMPARE(db->scalar("select @@global.innodb_strict_mode").toInt(), 1);
        upgrade();
        const QString engines = "select group_concat(engine order by table_name) from information_schema.tables "
                                "where table_schema = database() and table_name in ('cadcliente', 'contasreceber')";
        QCOMPARE(db->scalar(engines).toString(), QString("InnoDB,InnoDB"));
        QCOMPARE(db->scalar("select count(*) from information_schema.statistics where table_schema = database() "
                            "and table_name = 'contasreceber' and index_name = 'ux_receber_serie' and non_unique = 0")
                     .toInt(),
                 2);
        // Statements without a column list see the table as before.
        QCOMPARE(db->scalar("select count(*) from information_schema.columns where table_schema = database() "
                            "and table_name = 'contasreceber' and column_name like '%Serie' "
                            "and extra like '%INVISIBLE%'")
                     .toInt(),
                 2);
        upgrade();
    }

    void theGeocodeTableIsAddedAndKept()
    {
        db->exec("drop table geocodigos");
        upgrade();
        db->exec("insert into geocodigos (codcli, endereco, latitude, longitude) values (1, 'Rua A', -23.5, -46.6)");
        // Addresses differing in case alone are different addresses.
        db->exec("insert into geocodigos (codcli, endereco, latitude, longitude) values (1, 'RUA A', -23.6, -46.7)");
        upgrade();
        QCOMPARE(db->scalar("select count(*) from geocodigos").toInt(), 2);
    }

    // A database made before the history of changes gets its table and triggers; a column another program
    // added since is recorded once the upgrade ran again, and the history already written is kept.
    void theHistoryIsAddedAndFollowsTheColumns()
    {
        const QString triggers = "select count(*) from information_schema.triggers where trigger_schema = database()"
                                 " and trigger_name like 'historico\\_%'";
        QCOMPARE(db->scalar(triggers).toInt(), 21);
        for (const char* t : {"cadcliente", "cadfornec", "cadchamados", "contaspagar", "contasreceber", "cadusuario",
                              "cadcontagerencial"})
            for (const char* op : {"i", "a", "e"}) db->exec(QString("drop trigger historico_%1_%2").arg(t, op));
        db->exec("drop table historico");
        upgrade();
        QCOMPARE(db->scalar(triggers).toInt(), 21);
        db->exec("insert into cadfornec (codfornec, fantasia) values (77, 'GRAFICA')");
        db->exec("alter table cadfornec add column CodOutroSistema varchar(10)");
        db->exec("update cadfornec set CodOutroSistema = 'X1' where codfornec = 77");
        upgrade();
        db->exec("update cadfornec set CodOutroSistema = 'X2' where codfornec = 77");
        const QString last = "select Alteracoes from historico where Tabela = 'cadfornec' and Chave = '77'"
                             " order by CodHistorico desc limit 1";
        QVERIFY2(db->scalar(last).toString().contains("\"anterior\": \"X1\""), qPrintable(db->scalar(last).toString()));
        QCOMPARE(db->scalar("select count(*) from historico where Tabela = 'cadfornec' and Chave = '77'").toInt(), 2);
        db->exec("alter table cadfornec drop column CodOutroSistema");
        upgrade();
    }
};

VARNEL_TEST_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"
