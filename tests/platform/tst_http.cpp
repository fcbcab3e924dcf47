// The HTTP client against loopback servers of the test's own: plain HTTP, and HTTPS with certificates of a
// private authority.
#include "platform/http.h"
#include "tests/support/freeport.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/privateca.h"
#include "tests/support/testmain.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace {
// Generous limits: a call ends by a limit only where a test lowers it.
NetworkSettings patient()
{
    NetworkSettings n;
    n.connectSeconds = 30;
    n.totalSeconds = 120;
    n.lowSpeedSeconds = 60;
    n.lowSpeedBytes = 1;
    return n;
}

// The request as the echo page saw it.
const QJsonObject json(const Http::Response& r)
{
    // fromJson on a body that is not JSON gives a null document whose object() is empty, so every
    // lookup yields an undefined value and the comparison fails instead of crashing.
    return QJsonDocument::fromJson(r.body).object();
}

QJsonObject headersSent(const Http::Response& r)
{
    return json(r)["headers"].toObject();
}

// The echo page reports query and form fields as arrays of [name, value] pairs. Turning them back
// into Fields keeps their order and any repeated names.
Http::Fields pairs(const QJsonValue& value)
{
    Http::Fields fields;
    for (const QJsonValue& pair : value.toArray()) fields.append({pair[0].toString(), pair[1].toString()});
    return fields;
}
}  // namespace

class TestHttp : public QObject {
    Q_OBJECT
    int port_ = 0;
    // One plain-HTTP server is started in initTestCase and shared by every slot; only the
    // certificate test starts servers of its own.
    std::unique_ptr<LoopbackServer> server_;

    // Builds addresses on the loopback interface and the port chosen in initTestCase, so it is
    // valid only after that slot has run.
    QString url(const QString& path) const { return QString("http://127.0.0.1:%1%2").arg(port_).arg(path); }

private slots:
    void initTestCase()
    {
        port_ = freeLocalPort();
        server_ = std::make_unique<LoopbackServer>("httpserver.py", QStringList{QString::number(port_)});
    }

    // Headers set with setHeaders must arrive with the per-call headers, and the echo reports
    // their names in lower case. Query values containing &, = and accents must arrive intact.
    // Response header lookup must ignore case and return an empty value for a header that is
    // absent.
    void getSendsQueryAndHeadersAndReadsTheAnswer()
    {
        Http::Client http(patient());
        http.setHeaders({{"User-Agent", "Varnel"}});
        const Http::Response r =
            http.get(url("/echo"), {{"cnpj", "11.444.777/0001-61"}, {"razao", "José & Filhos = Cia"}},
                     {{"X-Varnel", "teste"}});
        QCOMPARE(r.outcome, Http::Outcome::Ok);
        QCOMPARE(r.status, 200);
        QVERIFY(r.ok());
        const QJsonObject echo = json(r);
        QCOMPARE(echo["method"].toString(), "GET");
        QCOMPARE(pairs(echo["query"]),
                 (Http::Fields{{"cnpj", "11.444.777/0001-61"}, {"razao", "José & Filhos = Cia"}}));
        QCOMPARE(headersSent(r)["x-varnel"].toString(), "teste");
        QCOMPARE(headersSent(r)["user-agent"].toString(), "Varnel");
        QCOMPARE(r.header("x-servidor"), QByteArray("teste"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QVERIFY(r.header("X-Ausente").isEmpty());
    }

    // Rows stress form encoding: non-ASCII text, & and = inside names and values, + and % signs,
    // an empty value, a repeated name, and CR LF with quotes.
    void postFormBodyArrivesExactly_data()
    {
        QTest::addColumn<Http::Fields>("form");
        QTest::newRow("accents") << Http::Fields{{"nome", "Conceição Ávila"}, {"cidade", "São João"}};
        QTest::newRow("separators") << Http::Fields{{"a&b", "1&2"}, {"c=d", "x=y"}, {"e", "+ %20 %"}};
        QTest::newRow("empty and repeated") << Http::Fields{{"vazio", ""}, {"k", "1"}, {"k", "2"}};
        QTest::newRow("lines and quotes") << Http::Fields{{"obs", "linha 1\r\nlinha 2 \"aspas\" 'apóstrofo'"}};
    }
    void postFormBodyArrivesExactly()
    {
        QFETCH(Http::Fields, form);
        Http::Client http(patient());
        const Http::Response r = http.post(url("/echo"), form);
        QVERIFY2(r.ok(), qPrintable(r.error));
        const QJsonObject echo = json(r);
        QCOMPARE(echo["method"].toString(), "POST");
        QCOMPARE(headersSent(r)["content-type"].toString(), "application/x-www-form-urlencoded");
        // The raw body is compared with formEncoded and the decoded form with the input, so
        // encoding must be byte-exact and must keep order and duplicates.
        QCOMPARE(echo["body"].toString(), QString::fromLatin1(Http::formEncoded(form)));
        QCOMPARE(pairs(echo["form"]), form);
    }

    // The client is reused after a POST, so the earlier form body must not be sent again with the
    // GET.
    void getAfterPostSendsNoBody()
    {
        Http::Client http(patient());
        QVERIFY(http.post(url("/echo"), {{"a", "1"}}).ok());
        const QJsonObject echo = json(http.get(url("/echo")));
        QCOMPARE(echo["method"].toString(), "GET");
        QCOMPARE(echo["body"].toString(), "");
    }

    // Cookies set through /setcookie must be sent back by the same client, while a second client
    // starts with none: each Client has its own cookie store.
    void cookiesLastForTheClientSessionOnly()
    {
        Http::Client http(patient());
        QVERIFY(http.get(url("/setcookie"), {{"sessao", "abc123"}, {"viewstate", "x"}}).ok());
        const QString sent = headersSent(http.get(url("/echo")))["cookie"].toString();
        QVERIFY2(sent.contains("sessao=abc123") && sent.contains("viewstate=x"), qPrintable(sent));

        Http::Client another(patient());
        QVERIFY(!headersSent(another.get(url("/echo"))).contains("cookie"));
    }

    // After following the redirect only the final answer is kept: its query carries redirected=1,
    // and no header from the first hop remains.
    void redirectKeepsTheLastAnswer()
    {
        Http::Client http(patient());
        const Http::Response r = http.get(url("/redirect"));
        QVERIFY(r.ok());
        QCOMPARE(pairs(json(r)["query"]), (Http::Fields{{"redirected", "1"}}));
        QCOMPARE(r.header("X-Servidor"), QByteArray("teste"));
        QVERIFY(r.header("X-Primeira").isEmpty());
    }

    // An error status is still outcome Ok with the body read; only ok() and requireOk() treat 404
    // as a failure, and the thrown message names the host and the code.
    void notFoundIsAnAnswerThatIsNotOk()
    {
        Http::Client http(patient());
        const Http::Response r = http.get(url("/nada"));
        QCOMPARE(r.outcome, Http::Outcome::Ok);
        QCOMPARE(r.status, 404);
        QVERIFY(!r.ok());
        QCOMPARE(r.body, QByteArray("not found"));
        QVERIFY_THROWS_EXCEPTION(Http::Error, r.requireOk());
        try {
            r.requireOk();
        } catch (const Http::Error& e) {
            QCOMPARE(QString::fromStdString(e.what()), "O servidor 127.0.0.1 respondeu com o código 404.");
        }
    }

    void nobodyListeningIsUnreachable()
    {
        Http::Client http(patient());
        // A port newly taken from freeLocalPort has no listener, so the connection is refused.
        const Http::Response r = http.get(QString("http://127.0.0.1:%1/echo").arg(freeLocalPort()));
        QCOMPARE(r.outcome, Http::Outcome::Unreachable);
        QVERIFY(!r.ok());
        QVERIFY_THROWS_EXCEPTION(Http::Error, r.requireOk());
        // Said in the user's words; the library's own text is in the log.
        QCOMPARE(r.error, QString("o servidor recusou a conexão ou não está no ar"));
    }

    // A server that accepts and never answers, or one that trickles, ends the call by its limit (and well
    // before the patient limits that are not under test).
    void stalledServersEndByTheirLimit_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("lowSpeedUnderTest");
        QTest::newRow("never answers: total") << "/silent" << false;
        QTest::newRow("never answers: low speed") << "/silent" << true;
        QTest::newRow("trickles: low speed") << "/trickle" << true;
        QTest::newRow("trickles: total") << "/trickle" << false;
    }
    // Low-speed rows lower that limit to 1 second below 1000 bytes, and the other rows lower the
    // total limit to 2 seconds. The 30-second bound shows the call ended by the lowered limit, not
    // by a patient one (connect 30, total 120, low speed 60).
    void stalledServersEndByTheirLimit()
    {
        QFETCH(QString, path);
        QFETCH(bool, lowSpeedUnderTest);
        NetworkSettings limits = patient();
        if (lowSpeedUnderTest) {
            limits.lowSpeedSeconds = 1;
            limits.lowSpeedBytes = 1000;
        } else {
            limits.totalSeconds = 2;
        }
        Http::Client http(limits);
        QElapsedTimer clock;
        clock.start();
        const Http::Response r = http.get(url(path));
        QCOMPARE(r.outcome, Http::Outcome::TimedOut);
        QCOMPARE(r.error, QString("o servidor não respondeu a tempo"));
        QVERIFY(clock.elapsed() < 30000);
        QVERIFY_THROWS_EXCEPTION(Http::Error, r.requireOk());
    }

    // The progress callback cancels from inside the transfer once two bytes have arrived. The
    // outcome must be Cancelled, with the bytes received so far kept in the body, and the upper
    // bound shows the transfer stopped early.
    void cancelEndsTheRequestUnderWay()
    {
        Http::Client http(patient());
        http.onProgress([&](qint64 received) {
            if (received >= 2) http.cancel();
        });
        const Http::Response r = http.get(url("/trickle"));
        QCOMPARE(r.outcome, Http::Outcome::Cancelled);
        QVERIFY(r.body.size() >= 2 && r.body.size() < 100000);

        // The callback is cleared first so that it cannot cancel the next request, which must then
        // succeed on the same client.
        http.onProgress({});
        QVERIFY2(http.get(url("/echo")).ok(), "the client works again after a cancel");
    }

    void certificatesAreVerified_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<bool>("trustPrivateCa");
        QTest::addColumn<Http::Outcome>("outcome");
        QTest::newRow("issued for the host") << "right" << true << Http::Outcome::Ok;
        QTest::newRow("authority not trusted") << "right" << false << Http::Outcome::Failed;
        QTest::newRow("another host name") << "other" << true << Http::Outcome::Failed;
        QTest::newRow("self-signed") << "self" << true << Http::Outcome::Failed;
    }
    void certificatesAreVerified()
    {
        QFETCH(QString, certificate);
        QFETCH(bool, trustPrivateCa);
        QFETCH(Http::Outcome, outcome);
        PrivateCa ca;
        const PrivateCa::KeyPair pair = certificate == "right" ? ca.issue("server", {"localhost", "127.0.0.1"})
                                        : certificate == "other" ? ca.issue("server", {"db.example.com.br"})
                                                                 : ca.selfSigned("server", {"localhost", "127.0.0.1"});
        const int port = freeLocalPort();
        // With the certificate and key after the port, the same script is started as an HTTPS
        // server on a port of its own, so the shared plain server is not disturbed.
        LoopbackServer https("httpserver.py", {QString::number(port), pair.certificate, pair.key});
        NetworkSettings limits = patient();
        if (trustPrivateCa) limits.caFile = ca.caFile();
        Http::Client http(limits);
        const Http::Response r = http.get(QString("https://127.0.0.1:%1/echo").arg(port));
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(r.ok(), outcome == Http::Outcome::Ok);
        // A failed check must be explained in terms of the certificate or SSL, matched without
        // regard to case.
        if (outcome != Http::Outcome::Ok) QVERIFY2(r.error.contains("certificado", Qt::CaseInsensitive) ||
                                                       r.error.contains("SSL", Qt::CaseInsensitive),
                                                   qPrintable(r.error));
    }

    // Values are written to a temporary INI file and read back through Settings. A total timeout
    // of 0 leaves the default, the service address loses its surrounding blanks, and an unknown
    // service gives an empty address.
    void limitsComeFromTheSettings()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("varnel.ini");
        {
            QSettings s(file, QSettings::IniFormat);
            s.setValue("network/connect_timeout", 7);
            s.setValue("network/total_timeout", 0);  // would mean "no limit": the default stands
            s.setValue("network/low_speed_time", 9);
            s.setValue("network/low_speed_limit", 100);
            s.setValue("network/ca_file", "/etc/varnel/ca.pem");
            s.setValue("services/cnpj", " http://cnpj.example.com.br ");
        }
        Settings::useFile(file);
        const NetworkSettings n = Settings::network();
        QCOMPARE(n.connectSeconds, 7);
        QCOMPARE(n.totalSeconds, NetworkSettings().totalSeconds);
        QCOMPARE(n.lowSpeedSeconds, 9);
        QCOMPARE(n.lowSpeedBytes, 100);
        QCOMPARE(n.caFile, "/etc/varnel/ca.pem");
        QCOMPARE(Settings::serviceAddress("cnpj"), "http://cnpj.example.com.br");
        QVERIFY(Settings::serviceAddress("receita").isEmpty());
        // Setting Settings back to no file keeps later tests from reading this file, which is
        // deleted when dir goes out of scope.
        Settings::useFile({});
    }
};

VARNEL_TEST_MAIN(TestHttp)
#include "tst_http.moc"
