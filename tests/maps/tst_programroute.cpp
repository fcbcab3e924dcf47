// The real program's route view, started as the continuous-integration run starts it (as root there, offscreen,
// without the tests' browser switches): a driver plug-in logs in, opens "Como Chegar" on a client and waits
// for the map page to run. The program must still be there to end on its own, with the map shown.
#include "tests/support/freeport.h"
#include "tests/support/testdb.h"

#include <QProcess>
#include <QSettings>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

class TestProgramRoute : public QObject {
    Q_OBJECT

private slots:
    void theRouteViewOpensAndTheProgramStays()
    {
        TestDatabase db("programroute", true);
        {
            // The map's services on a closed loopback port: the view opens, the route is told to have failed.
            const QString dead = QString("http://127.0.0.1:%1").arg(freeLocalPort());
            QSettings s(db.settingsFile(), QSettings::IniFormat);
            s.setValue("services/map_tiles", dead + "/{z}/{x}/{y}.png");
            s.setValue("services/route", dead);
            s.setValue("services/geocoder", dead);
            s.setValue("network/connect_timeout", 2);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QTWEBENGINE_DISABLE_SANDBOX");
        env.remove("QTWEBENGINE_CHROMIUM_FLAGS");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VARNEL_CONFIG", db.settingsFile());
        env.insert("QT_PLUGIN_PATH", VARNEL_DRIVER_PLUGINS);
        env.insert("QT_QPA_GENERIC_PLUGINS", "routeviewdriver");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        program.start(VARNEL_EXECUTABLE, {});
        QVERIFY(program.waitForStarted());
        const bool ended = program.waitForFinished(180000);
        if (!ended) program.kill();
        const QString output = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(ended, qPrintable(output));
        QVERIFY2(output.contains("driver: mapa no ar"), qPrintable(output));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
#ifdef Q_OS_UNIX
        if (::geteuid() == 0) QVERIFY2(output.contains("Navegador interno sem sandbox"), qPrintable(output));
#endif
    }
};

QTEST_GUILESS_MAIN(TestProgramRoute)
#include "tst_programroute.moc"
