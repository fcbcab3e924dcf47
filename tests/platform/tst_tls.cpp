// The database connections over TLS, against private MariaDB servers on loopback with certificates of a
// private authority made by the test: what is verified connects, everything else is refused with its
// message before a statement is sent.
#include "platform/command.h"
#include "platform/connections.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "tests/support/privateca.h"
#include "tests/support/privateserver.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace {
// This account is created on each private server and written into the settings by requireTls.
const QString kUser = "varnel_tls";
// The refusal case checks that this password never appears in the message shown to the user.
const QString kPassword = "s3nh@-TLS-9";
// The marker lets the general log reveal whether a statement reached the server.
const QString kMarker = "varnel-tls-marca";
// A statement the general log shows with its marker when it reaches the server.
const QString kStatement = "select user /* " + kMarker + " */ from mysql.user where user = ? limit 1";

// The server's general log is read as text. It comes back empty when the file cannot be opened,
// and an empty log also satisfies the refusal case's absence checks.
QString generalLog(const PrivateServer& server)
{
    QFile f(server.dataFolder() + "/general.log");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}  // namespace

// A single private authority serves every slot. It signs the server certificates, and its CA file
// is the one the settings name.
class TestTls : public QObject {
    Q_OBJECT
    PrivateCa ca_;

    // The program's settings: the test's account on the server's port over TCP, TLS required and verified by
    // the test's authority.
    void requireTls(const QString& file, int port)
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue("database/host", "127.0.0.1");
        s.setValue("database/port", port);
        s.setValue("database/socket", "");
        s.setValue("database/user", kUser);
        s.setValue("database/password", kPassword);
        // TLS is required here and also implied by ssl_ca. Either one alone would already demand
        // TLS, as the rows of tlsIsRequiredByEitherSetting show.
        s.setValue("database/tls", "required");
        s.setValue("database/ssl_ca", ca_.caFile());
    }

private slots:
    // tlsRequired is false only when tls is empty or 'none' and no CA file or client certificate
    // is set. Any other word, 'try' included, counts as required. The paths are never opened here.
    void tlsIsRequiredByEitherSetting_data()
    {
        QTest::addColumn<QString>("tls");
        QTest::addColumn<QString>("sslCa");
        QTest::addColumn<QString>("sslCert");
        QTest::addColumn<bool>("required");
        QTest::newRow("nothing") << "" << "" << "" << false;
        QTest::newRow("none") << "none" << "" << "" << false;
        QTest::newRow("required, system authorities") << "required" << "" << "" << true;
        QTest::newRow("a CA file alone") << "" << "/etc/varnel/ca.pem" << "" << true;
        QTest::newRow("a client certificate alone") << "" << "" << "/etc/varnel/cliente.pem" << true;
        QTest::newRow("an unknown word is taken as required") << "try" << "" << "" << true;
    }
    void tlsIsRequiredByEitherSetting()
    {
        QFETCH(QString, tls);
        QFETCH(QString, sslCa);
        QFETCH(QString, sslCert);
        QFETCH(bool, required);
        DatabaseSettings s;
        s.tls = tls;
        s.sslCa = sslCa;
        s.sslCert = sslCert;
        QCOMPARE(s.tlsRequired(), required);
    }

    // Each row names the certificate the server starts with, plus the exact error message the user
    // must see. An empty message means the connection must succeed.
    void requiredTlsConnectsOnlyToAVerifiedServer_data()
    {
        QTest::addColumn<QString>("serverCertificate");
        QTest::addColumn<QString>("refusal");  // empty: connects
        QTest::newRow("certificate of the host") << "right" << "";
        QTest::newRow("certificate for another host name")
            << "other" << "O nome do servidor de banco de dados 127.0.0.1 não confere com o nome do seu certificado.";
        QTest::newRow("self-signed certificate")
            << "self" << "O certificado do servidor de banco de dados 127.0.0.1 não é confiável.";
        QTest::newRow("server without TLS")
            << "none" << "O servidor de banco de dados 127.0.0.1 não oferece TLS, que a configuração exige.";
    }
    void requiredTlsConnectsOnlyToAVerifiedServer()
    {
        QFETCH(QString, serverCertificate);
        QFETCH(QString, refusal);
        // The general log is always on in the server's data folder, so generalLog can tell whether
        // anything arrived.
        QStringList config{"general_log=1", "general_log_file=general.log"};
        if (serverCertificate != "none") {
            const PrivateCa::KeyPair pair = serverCertificate == "right" ? ca_.issue("db", {"localhost", "127.0.0.1"})
                                            : serverCertificate == "other" ? ca_.issue("db", {"db.example.com.br"})
                                                                           : ca_.selfSigned("db", {"localhost", "127.0.0.1"});
            config << "ssl_ca=" + ca_.caFile() << "ssl_cert=" + pair.certificate << "ssl_key=" + pair.key;
        }
        QTemporaryDir dir;
        const QString file = dir.filePath("varnel.ini");
        Settings::useFile(file);
        PrivateServer server(file, {}, false, config);
        // The account and its grant exist for both loopback host forms, so the outcome depends on
        // TLS rather than on which host the server matches.
        server.admin(QString("create user %1@'localhost' identified by '%2'; create user %1@'127.0.0.1' identified "
                             "by '%2'; grant select on mysql.* to %1@'localhost'; grant select on mysql.* to "
                             "%1@'127.0.0.1';")
                         .arg(kUser, kPassword));
        requireTls(file, server.port());
        // Any link kept from an earlier row is closed, so the next statement connects with this
        // row's settings and server.
        Connections::closeAll();

        ScriptedMessages messages;
        if (refusal.isEmpty()) {
            // On success the account's row comes back, the session reports a cipher, and the
            // general log shows the marker.
            QCOMPARE(Sql::scalar(Conn::UniConnection1, kStatement, {kUser}).toString(), kUser);
            const QString cipher = Sql::scalar(Conn::UniConnection1, "select variable_value from "
                                                                     "information_schema.session_status where "
                                                                     "variable_name = 'Ssl_cipher'")
                                       .toString();
            QVERIFY2(!cipher.isEmpty(), "the session is encrypted");
            QVERIFY2(generalLog(server).contains(kMarker), "the general log shows what reached the server");
        } else {
            // The refusal must appear exactly once, as an error with exactly this text. Any other
            // message fails the unexpected() check.
            messages.expect(MessageIcon::Error, refusal);
            // The failure must stay inside Command::run, which reports it by returning false.
            QVERIFY(!Command::run([] { Sql::scalar(Conn::UniConnection1, kStatement, {kUser}); }));
            QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
            QVERIFY(messages.allAnswered());
            QVERIFY(!messages.shown().first().text.contains(kPassword));
            QVERIFY(!Connections::isOpen(Conn::UniConnection1));
            const QString log = generalLog(server);
            // Neither the marker nor a Connect line for the account may appear in the log. The
            // refusal happened before login, not just before the statement.
            QVERIFY2(!log.contains(kMarker) && !log.contains(QRegularExpression("Connect\\s+" + kUser + "@")),
                     qPrintable(log));
        }
        // The link is closed and the settings file released before server and dir are destroyed at
        // the end of the scope.
        Connections::closeAll();
        Settings::useFile({});
    }

    // A TLS link lost to a server restart is found dead and opened again, as a plain one is: the next statement
    // (it could not have run) goes on the new link unnoticed.
    void aLostTlsLinkIsOpenedAgainUnnoticed()
    {
        const PrivateCa::KeyPair pair = ca_.issue("db", {"localhost", "127.0.0.1"});
        QTemporaryDir dir;
        const QString file = dir.filePath("varnel.ini");
        Settings::useFile(file);
        PrivateServer server(file, {}, false,
                             {"ssl_ca=" + ca_.caFile(), "ssl_cert=" + pair.certificate, "ssl_key=" + pair.key});
        server.admin(QString("create user %1@'127.0.0.1' identified by '%2'; grant select on mysql.* to "
                             "%1@'127.0.0.1';")
                         .arg(kUser, kPassword));
        requireTls(file, server.port());
        Connections::closeAll();
        // The first statement opens the TLS link, and the restart then drops it on the server
        // side. The second statement must return the same row without the test reopening anything.
        QCOMPARE(Sql::scalar(Conn::UniConnection1, kStatement, {kUser}).toString(), kUser);
        server.stop();
        server.start();
        QCOMPARE(Sql::scalar(Conn::UniConnection1, kStatement, {kUser}).toString(), kUser);
        Connections::closeAll();
        Settings::useFile({});
    }
};

VARNEL_TEST_MAIN(TestTls)
#include "tst_tls.moc"
