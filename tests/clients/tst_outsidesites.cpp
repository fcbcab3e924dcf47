// The outside sites open the address of their setting, or a public default, in the desktop's browser (here a
// URL handler of the test's own, so no browser starts); Check Sinco starts its program and opens its site when
// the program does not start.
#include "clients/outsidesites.h"
#include "platform/settings.h"
#include "tests/support/browserstandin.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QTemporaryDir>

// Registers OutsideSite as a metatype so that QTest data columns can hold it and QFETCH can read
// it back.
Q_DECLARE_METATYPE(OutsideSite)

class TestOutsideSites : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The temporary directory lives as long as the test object, so every test function and every
    // data row uses the same settings file path inside it.
    QString ini() const { return dir.filePath("varnel.ini"); }

private slots:
    void init()
    {
        // Removing the file before pointing Settings at it makes every test start with no saved
        // addresses; without this, the first open in opensTheSettingOrItsDefault would find the
        // address written by an earlier row instead of the default.
        QFile::remove(ini());
        Settings::useFile(ini());
    }

    void opensTheSettingOrItsDefault_data()
    {
        QTest::addColumn<OutsideSite>("site");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("defaultHost");
        QTest::newRow("CPF") << OutsideSite::CpfQuery << "cpf" << "servicos.receita.fazenda.gov.br";
        QTest::newRow("Correios") << OutsideSite::PostOffice << "cep" << "buscacepinter.correios.com.br";
        QTest::newRow("Check Check") << OutsideSite::CheckCheck << "checkcheck" << "www.checkcheck.com.br";
        QTest::newRow("Boa Vista") << OutsideSite::BoaVista << "boavista" << "www.boavistaservicos.com.br";
        QTest::newRow("SERASA") << OutsideSite::Serasa << "serasa" << "www.serasaexperian.com.br";
        QTest::newRow("SPC") << OutsideSite::Spc << "spc" << "www.spcbrasil.org.br";
    }
    void opensTheSettingOrItsDefault()
    {
        QFETCH(OutsideSite, site);
        QFETCH(QString, setting);
        QFETCH(QString, defaultHost);
        BrowserStandIn browser;
        // The first open runs with nothing saved, so it must use the default; the second runs
        // after setValue and must open the exact saved string, query included.
        OutsideSites::open(site, nullptr);
        Settings::setValue("sites/" + setting, "https://" + setting + ".example.com.br/consulta?a=1");
        OutsideSites::open(site, nullptr);
        QCOMPARE(browser.opened.size(), 2);
        // Only the host and scheme of the default are checked, so its path is left free.
        QCOMPARE(browser.opened.at(0).host(), defaultHost);
        QCOMPARE(browser.opened.at(0).scheme(), "https");
        QCOMPARE(browser.opened.at(1).toString(), "https://" + setting + ".example.com.br/consulta?a=1");
    }

    void sintegraAsksWhichSite_data()
    {
        // answer is the reply scripted for the question box: true must open the sintegra setting,
        // false the cnpj one.
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("opened");
        QTest::newRow("yes: SINTEGRA") << true << "http://sintegra.example.com.br/";
        QTest::newRow("no: the CNPJ query") << false << "https://cnpj.example.com.br/";
    }
    void sintegraAsksWhichSite()
    {
        QFETCH(bool, answer);
        QFETCH(QString, opened);
        Settings::setValue("sites/sintegra", "http://sintegra.example.com.br/");
        Settings::setValue("sites/cnpj", "https://cnpj.example.com.br/");
        ScriptedMessages boxes;
        boxes.expectQuestion("Deseja pesquisar pelo site do SINTEGRA?", answer);
        BrowserStandIn browser;
        OutsideSites::open(OutsideSite::Sintegra, nullptr);
        QVERIFY(boxes.allAnswered());
        QCOMPARE(boxes.shown().first().caption, "Atenção");
        // Comparing the whole list proves that exactly one address was opened for either answer.
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(opened)});
    }

    void checkSincoFallsBackToItsSiteWhenItDoesNotStart_data()
    {
        // The three rows cover a path that does not exist, an existing file in the temporary
        // directory that is not a program, and no program set at all.
        QTest::addColumn<QString>("program");
        QTest::newRow("not installed") << "/nonexistent/SincoNet.exe";
        QTest::newRow("not a program") << "varnel.ini";
        QTest::newRow("not configured") << "";
    }
    void checkSincoFallsBackToItsSiteWhenItDoesNotStart()
    {
        QFETCH(QString, program);
        Settings::setValue("sites/sinco", "https://sinco.example.com.br/");
        // Relative names are joined to the temporary directory, while absolute and empty ones are
        // stored as they are; for example, "varnel.ini" becomes the settings file's own path, and
        // the "not configured" row stores an empty string.
        Settings::setValue("tools/sinco", program.isEmpty() || program.startsWith('/') ? program : dir.filePath(program));
        BrowserStandIn browser;
        OutsideSites::open(OutsideSite::CheckSinco, nullptr);
        QCOMPARE(browser.opened, QList<QUrl>{QUrl("https://sinco.example.com.br/")});
    }

    void checkSincoStartsItsProgram()
    {
        const QString marker = dir.filePath("started");
        const QString program = dir.filePath("sinconet");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The program is a POSIX shell script whose only effect is to create the marker file, so
        // its existence proves that the program ran.
        script.write(("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Settings::setValue("tools/sinco", program);
        BrowserStandIn browser;
        OutsideSites::open(OutsideSite::CheckSinco, nullptr);
        // QTRY_VERIFY keeps processing events and checking until the marker appears or the timeout
        // ends, because the started program runs apart from the test.
        QTRY_VERIFY(QFile::exists(marker));
        // No "sites/sinco" is set here, and the list must stay empty because the browser is opened
        // only when the program does not start.
        QVERIFY(browser.opened.isEmpty());
    }

    void aBrokenAddressIsRefused()
    {
        // The saved text is no URL, so open must throw std::runtime_error before anything reaches
        // the browser.
        Settings::setValue("sites/spc", "não é um endereço");
        BrowserStandIn browser;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, OutsideSites::open(OutsideSite::Spc, nullptr));
        QVERIFY(browser.opened.isEmpty());
    }
};

VARNEL_TEST_MAIN(TestOutsideSites)
#include "tst_outsidesites.moc"
