// The server list of the settings: one server, or the nodes of a cluster, with one port or one each.
#include "platform/dbservers.h"

#include <QTest>

using Servers = QList<DbServer>;
// Q_DECLARE_METATYPE makes QList<DbServer> a type Qt's metatype system knows, which addColumn and
// QFETCH need for the expected-servers column.
Q_DECLARE_METATYPE(Servers)

class TestDbServers : public QObject {
    Q_OBJECT
  private slots:
    // Each row pairs a comma-separated host string and port string with the servers expected. The
    // rows cover blank input, one port shared by every host, one port per host with blanks trimmed
    // around both names and ports, and a blank port list.
    void parse_data() {
        QTest::addColumn<QString>("hosts");
        QTest::addColumn<QString>("ports");
        QTest::addColumn<Servers>("servers");
        QTest::newRow("one server") << "db.example.com.br"
                                    << "3306" << Servers{{"db.example.com.br", 3306}};
        // Both strings empty give a single entry, localhost on 3306.
        QTest::newRow("local default") << ""
                                       << "" << Servers{{"localhost", 3306}};
        QTest::newRow("one port for all") << "db1,db2,db3"
                                          << "3307" << Servers{{"db1", 3307}, {"db2", 3307}, {"db3", 3307}};
        QTest::newRow("one port each, blanks around")
            << " db1 , db2,db3 "
            << "3306, 3316 ,3326" << Servers{{"db1", 3306}, {"db2", 3316}, {"db3", 3326}};
        // A port string holding only a space counts as no port, so every host takes 3306.
        QTest::newRow("no port: the default") << "10.0.0.1,10.0.0.2"
                                              << " " << Servers{{"10.0.0.1", 3306}, {"10.0.0.2", 3306}};
    }
    void parse() {
        QFETCH(QString, hosts);
        QFETCH(QString, ports);
        QFETCH(Servers, servers);
        QString error;
        // parse must return exactly the expected list, in order, and leave the error string
        // untouched; QVERIFY2 prints any error text that was set.
        QCOMPARE(DbServers::parse(hosts, ports, &error), servers);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Each row gives a fragment that the error text must contain. A port count other than one or
    // the host count is refused, as are an empty name (including the one a trailing comma leaves),
    // a non-numeric port (quoted in the message), port 0 and 65536.
    void refused_data() {
        QTest::addColumn<QString>("hosts");
        QTest::addColumn<QString>("ports");
        QTest::addColumn<QString>("words");
        QTest::newRow("two ports, three servers") << "db1,db2,db3"
                                                  << "3306,3307"
                                                  << "não confere";
        QTest::newRow("three ports, one server") << "db1"
                                                 << "3306,3307,3308"
                                                 << "não confere";
        QTest::newRow("blank name") << "db1,,db3"
                                    << "3306"
                                    << "em branco";
        QTest::newRow("trailing comma") << "db1,db2,"
                                        << "3306"
                                        << "em branco";
        QTest::newRow("not a number") << "db1,db2"
                                      << "3306,abc"
                                      << "\"abc\"";
        QTest::newRow("port zero") << "db1"
                                   << "0"
                                   << "não é um número de porta";
        QTest::newRow("port too large") << "db1"
                                        << "65536"
                                        << "não é um número de porta";
    }
    void refused() {
        QFETCH(QString, hosts);
        QFETCH(QString, ports);
        QFETCH(QString, words);
        QString error;
        // A refusal is an empty list together with an error message; the words are matched as a
        // substring, so the rest of the message may change.
        QVERIFY(DbServers::parse(hosts, ports, &error).isEmpty());
        QVERIFY2(error.contains(words), qPrintable(error));
    }

    // label joins host and port with a colon: db2 and 3316 give db2:3316.
    void label() { QCOMPARE((DbServer{"db2", 3316}.label()), QString("db2:3316")); }
};

// QTEST_APPLESS_MAIN builds a main with no application object, which is enough because parsing
// needs no event loop or widgets.
QTEST_APPLESS_MAIN(TestDbServers)
#include "tst_dbservers.moc"
