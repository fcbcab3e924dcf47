// "CONSULTA CNPJ" against the registries played on loopback: the captcha flow and the open registry fill the
// client being entered; a refused captcha, a company not found, a service error, a slow answer and a picture
// that is no picture are told and keep the window and the record as they were; the client register asks
// for the look-up when its CNPJ is left.
#include "clients/clientregister.h"
#include "clients/cnpjlookup.h"
#include "platform/command.h"
#include "platform/record.h"
#include "platform/session.h"
#include "tests/support/companyservices.h"
#include "tests/support/freeport.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace WindowTest;

// Each test builds its own loopback services, scripted message boxes and lookup window, while the
// test database and the client record are kept in the fields below across tests.
class TestCnpjLookup : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // The record the lookup writes into; init replaces it before every test, so each test starts
    // from an unsaved client holding only the values set in newClient.
    std::unique_ptr<TableRecord> client;

    // A client being entered, with a name and a municipality of its own.
    void newClient()
    {
        client = std::make_unique<TableRecord>(Conn::MySqlDatabase1, "cadcliente", "codcli",
                                               QStringList{"cliente", "fantasia", "endereco", "numero", "complemento",
                                                           "bairro", "cep", "cidade", "uf", "DtFundacao",
                                                           "codmunicipio", "codpais", "pais"});
        // The condition matches no row, so the record opens empty and the append below is its
        // only, unsaved row.
        client->open("1 = 0");
        // These are the values checkUntouched looks for: a lookup that fails or is cancelled must
        // leave the name ANTES and the municipality 3550308 in place, and cep null.
        client->append({{"cliente", "ANTES"}, {"codmunicipio", 3550308}, {"cidade", "SAO PAULO"}});
    }

    // Checks every field the lookup fills against the registry's answer for the found company;
    // only the name is a parameter, because its blanks depend on whether doubled spaces were
    // collapsed.
    void checkFilled(const QString& name)
    {
        QCOMPARE(client->value("cliente").toString(), name);
        QCOMPARE(client->value("fantasia").toString(), QString("PANTANAL"));
        QCOMPARE(client->value("endereco").toString(), QString("RUA 14 DE JULHO"));
        QCOMPARE(client->value("numero").toString(), QString("1500"));
        QCOMPARE(client->value("complemento").toString(), QString("SALA 2"));
        QCOMPARE(client->value("cep").toString(), QString("79.002-970"));
        // The code 5002704 and CAMPO GRANDE replace the 3550308 and SAO PAULO set in newClient, so
        // a stale value here means the lookup did not overwrite them.
        QCOMPARE(client->value("codmunicipio").toInt(), 5002704);
        QCOMPARE(client->value("cidade").toString(), QString("CAMPO GRANDE"));
        QCOMPARE(client->value("uf").toString(), QString("MS"));
        QCOMPARE(client->value("DtFundacao").toDate(), QDate(2005, 3, 15));
    }

    void checkUntouched()
    {
        QCOMPARE(client->value("cliente").toString(), QString("ANTES"));
        QCOMPARE(client->value("codmunicipio").toInt(), 3550308);
        // cep is null rather than empty because newClient never sets it.
        QVERIFY(client->value("cep").isNull());
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("cnpjlookup", true);
        Session::current().codUsuario = "1";
        Session::current().loginUsuario = "ADMIN";
    }
    // init runs before each test function and before each data row, so no test sees another's
    // edits to the client.
    void init() { newClient(); }

    void captchaFlowFillsTheClient()
    {
        CompanyServices services;
        ScriptedMessages messages;
        // The window gets the CNPJ to search and the record to fill; the next checks confirm the
        // CNPJ field shows it at once.
        TfrmConsultaCNPJ w(nullptr, CompanyServices::kFound, client.get());
        QCOMPARE(w.windowTitle(), QString("CONSULTA CNPJ"));
        QCOMPARE(child<QLineEdit>(&w, "EditCNPJ")->text(), CompanyServices::kFound);
        // The timer's handler is called directly instead of waiting for the timer, so the captcha
        // picture is in place by the next check.
        w.Timer1Timer();
        QVERIFY(!child<QLabel>(&w, "Image1")->pixmap().isNull());
        type(&w, "EditCaptcha", "abc12");
        // The field is checked against the captcha the loopback services accept, not against the
        // literal typed above.
        QCOMPARE(child<QLineEdit>(&w, "EditCaptcha")->text(), CompanyServices::kCaptcha);
        // With this box checked the name comes out as "FORNECEDORA PANTANAL LTDA"; with it clear,
        // as in the later tests, the registry's doubled blanks stay: "FORNECEDORA  PANTANAL
        // LTDA".
        child<QCheckBox>(&w, "ckRemoverEspacosDuplos")->setChecked(true);
        click(&w, "ButBuscar");
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.unexpected().join('|')));
        // Accepted means the search succeeded and closed the dialog; the failing tests below
        // expect Rejected instead.
        QCOMPARE(w.result(), int(QDialog::Accepted));
        checkFilled("FORNECEDORA PANTANAL LTDA");
        // Saves a picture of the filled window beside the test binary; the test fails if the file
        // cannot be written.
        QVERIFY(w.grab().save(QCoreApplication::applicationDirPath() + "/consultacnpj.png"));
    }

    void refusedCaptchaIsToldAndTheWindowStays()
    {
        CompanyServices services;
        ScriptedMessages messages;
        TfrmConsultaCNPJ w(nullptr, CompanyServices::kFound, client.get());
        w.Timer1Timer();
        // Expectations are queued before the click that raises each one, in order: first the empty
        // captcha, then the wrong one.
        messages.expect(MessageIcon::Information, "É necessário digitar o captcha.");
        click(&w, "ButBuscar");
        messages.expect(MessageIcon::Error, "Catpcha errado.");
        type(&w, "EditCaptcha", "XYZ99");
        click(&w, "ButBuscar");
        QVERIFY(messages.allAnswered());
        // After two failed searches the dialog is still not accepted, and the record keeps its
        // values.
        QCOMPARE(w.result(), int(QDialog::Rejected));
        checkUntouched();
        // A new captcha, read right this time; the blanks are kept as the registry wrote them.
        click(&w, "LabAtualizarCaptcha");
        // Asking for a new captcha empties the field, so a stale entry is not sent with the fresh
        // picture.
        QVERIFY(child<QLineEdit>(&w, "EditCaptcha")->text().isEmpty());
        type(&w, "EditCaptcha", CompanyServices::kCaptcha);
        click(&w, "ButBuscar");
        checkFilled("FORNECEDORA  PANTANAL  LTDA");
    }

    void openRegistryQueriesAtOnceWithoutACaptcha()
    {
        CompanyServices services("aberta");
        ScriptedMessages messages;
        TfrmConsultaCNPJ w(nullptr, CompanyServices::kFound, client.get());
        // With the open registry there is no captcha, so its field and refresh control are hidden
        // from the start.
        QVERIFY(child<QLineEdit>(&w, "EditCaptcha")->isHidden());
        QVERIFY(child<QWidget>(&w, "LabAtualizarCaptcha")->isHidden());
        // For the open registry the timer's handler runs the query itself; no search button is
        // pressed and no box appears.
        w.Timer1Timer();
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The registry's municipality code wins over its name ("C. GRANDE").
        checkFilled("FORNECEDORA PANTANAL LTDA");
    }

    // Every text longer than its column (accented: more bytes than characters) is cut to the column's
    // characters, and the client is saved as the fields show it.
    void longValuesAreCutToTheirColumnsAndSaved_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::newRow("receita") << "receita";
        QTest::newRow("aberta") << "aberta";
    }
    // Runs once per registry; only the receita path needs a captcha and a click, while the open
    // registry is queried by the timer's handler alone.
    void longValuesAreCutToTheirColumnsAndSaved()
    {
        QFETCH(QString, registry);
        CompanyServices services(registry);
        ScriptedMessages messages;
        TfrmConsultaCNPJ w(nullptr, CompanyServices::kLong, client.get());
        w.Timer1Timer();
        if (registry == "receita") {
            type(&w, "EditCaptcha", CompanyServices::kCaptcha);
            click(&w, "ButBuscar");
        }
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // Posting writes the row, so the checks below read what the database stored, not what the
        // fields hold in memory.
        client->post();
        // Reads one column of the just-saved client by its key.
        const auto saved = [&](const QString& column) {
            return db->scalar("select " + column + " from cadcliente where codcli = ?", {client->key()});
        };
        // Cut to 80 characters: the value ends mid-word at "JOS".
        QCOMPARE(saved("cliente").toString(),
                 QString("COOPERATIVA DOS PRODUTORES RURAIS E AGROINDUSTRIAIS DO CONJUNTO HABITACIONAL JOS"));
        QCOMPARE(saved("fantasia").toString(), QString("COOPERATIVA AGROINDUSTRIAL DO CONJUNTO HABITACIONA"));
        // Cut to 50 characters; the cut lands right after "DE ", so the trailing blank is kept.
        QCOMPARE(saved("endereco").toString(), QString("AVENIDA DOUTOR PRESIDENTE JUSCELINO KUBITSCHEK DE "));
        // Cut to 8 characters, "1500 BLO".
        QCOMPARE(saved("numero").toString(), QString("1500 BLO"));
        // 70 characters but 73 bytes in UTF-8, since Í, É and Á take two bytes each; the cut
        // counts characters, not bytes.
        QCOMPARE(saved("complemento").toString(),
                 QString("SALA 2 ANDAR 3 BLOCO B EDIFÍCIO CENTRO EMPRESARIAL JOSÉ BONIFÁCIO TORR"));
        // 30 characters, 31 bytes because of É.
        QCOMPARE(saved("bairro").toString(), QString("CONJUNTO HABITACIONAL JOSÉ BON"));
        // Removes the saved client so the next data row, which also posts, starts from the same
        // table.
        db->exec("delete from cadcliente where codcli = ?", {client->key()});
    }

    void serviceTroubleIsToldAndTheRecordKept_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("message");
        QTest::newRow("not found") << "receita" << CompanyServices::kNotFound
                                   << "Não existe no Cadastro de Pessoas Jurídicas o número de CNPJ informado. "
                                      "Verifique se o mesmo foi digitado corretamente.";
        QTest::newRow("service error") << "receita" << CompanyServices::kServiceError
                                       << "Erro no site da receita federal. Tente mais tarde.";
        QTest::newRow("slow") << "receita" << CompanyServices::kSlow << "O servidor 127.0.0.1 não respondeu a tempo.";
        QTest::newRow("open: not found") << "aberta" << CompanyServices::kNotFound
                                         << "CNPJ 20654321000117 não encontrado.";
        // The open registry answering with a page instead of the expected data gets this fixed
        // message.
        QTest::newRow("open: a page") << "aberta" << CompanyServices::kPage
                                      << "O serviço de consulta de CNPJ respondeu de forma inesperada.";
        QTest::newRow("open: slow") << "aberta" << CompanyServices::kSlow
                                    << "O servidor 127.0.0.1 não respondeu a tempo.";
    }
    void serviceTroubleIsToldAndTheRecordKept()
    {
        QFETCH(QString, registry);
        QFETCH(QString, cnpj);
        QFETCH(QString, message);
        CompanyServices services(registry);
        ScriptedMessages messages;
        TfrmConsultaCNPJ w(nullptr, cnpj, client.get());
        // Only the receita path loads a captcha and types it before the search; the open
        // registry's query starts in the timer's handler.
        if (registry == "receita") {
            w.Timer1Timer();
            type(&w, "EditCaptcha", CompanyServices::kCaptcha);
        }
        // The error is expected before the action that raises it; messages.unexpected lists any
        // other box that was shown.
        messages.expect(MessageIcon::Error, message);
        if (registry == "receita")
            click(&w, "ButBuscar");
        else
            Command::run([&] { w.Timer1Timer(); });  // as its timer runs it
        QVERIFY2(messages.allAnswered(), qPrintable(messages.unexpected().join('|')));
        // Each failure leaves the dialog not accepted and the client with its newClient values.
        QCOMPARE(w.result(), int(QDialog::Rejected));
        checkUntouched();
    }

    void aCaptchaThatIsNoPictureIsTold()
    {
        CompanyServices services;
        // Points the captcha page at the services' broken route on the same base, so the picture
        // received cannot be read, as the warning below expects.
        Settings::setValue("services/receita_page", services.base() + "/receita-broken/page");
        ScriptedMessages messages;
        TfrmConsultaCNPJ w(nullptr, CompanyServices::kFound, client.get());
        messages.expect(MessageIcon::Warning, "A imagem do captcha não pôde ser lida.");
        // The refresh control fetches the captcha again, and that fetch raises the warning.
        click(&w, "LabAtualizarCaptcha");
        QVERIFY(messages.allAnswered());
        // In place of the picture, the label carries this text.
        QCOMPARE(child<QLabel>(&w, "Image1")->text(), QString("Não foi possível carregar a imagem do captcha."));
    }

    // The service cannot be reached: the window is drawn with its first field ready before the box, and the
    // captcha's place says that no picture came; the button to fetch another one looks like a button.
    void aCaptchaThatCannotBeFetchedIsToldInItsPlace()
    {
        CompanyServices services;
        // A local port with nothing listening, so fetching the captcha page fails.
        Settings::setValue("services/receita_page", QString("http://127.0.0.1:%1/page").arg(freeLocalPort()));
        ScriptedMessages messages;
        TfrmConsultaCNPJ w(nullptr, CompanyServices::kFound, client.get());
        bool drawnFirst = false;
        messages.expect(MessageIcon::Error, "");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The connection has to fail before the box appears, so QTRY polls for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(messages.allAnswered(), 20000);
        // Focus on EditCNPJ, read after the box is answered, is how the test tells the window was
        // drawn with its first field ready before the box came up.
        drawnFirst = w.focusWidget() == child<QLineEdit>(&w, "EditCNPJ");
        QVERIFY(drawnFirst);
        QCOMPARE(child<QLabel>(&w, "Image1")->text(), QString("Não foi possível carregar a imagem do captcha."));
        // The refresh control is a QPushButton named LabAtualizarCaptcha, and it must not be flat.
        QVERIFY(!child<QPushButton>(&w, "LabAtualizarCaptcha")->isFlat());
        // The error text must not contain "Could"; if it does, that text is printed as the failure
        // reason.
        QVERIFY2(!messages.shown().first().text.contains("Could"), qPrintable(messages.shown().first().text));
    }

    void escapeLeavesTheRecordAsItWas()
    {
        CompanyServices services;
        TfrmConsultaCNPJ w(nullptr, CompanyServices::kFound, client.get());
        w.Timer1Timer();
        type(&w, "EditCaptcha", CompanyServices::kCaptcha);
        // Escape closes the dialog before any search, even though a captcha was typed.
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.result(), int(QDialog::Rejected));
        checkUntouched();
    }

    void clientRegisterAsksAndTheLookupFillsItsFields()
    {
        CompanyServices services;
        ScriptedMessages messages;
        // The register asks these two questions in this order; answering no and then yes leads it
        // to open the lookup.
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", false);
        messages.expectQuestion("Deseja buscar dados do cliente na RECEITA FEDERAL?", true);
        TfrmCadClientes w(nullptr);
        click(&w, "btnNovo");
        type(&w, "edtCNPJ", "11222333000181");
        // The first action leaves edtCNPJ, which makes the register ask and open the lookup; the
        // second drives that lookup while it is open, the same way the captcha tests do.
        const bool worked = WindowTest::work<TfrmConsultaCNPJ>(
            [&] { leave(child<QLineEdit>(&w, "edtCNPJ")); },
            [](TfrmConsultaCNPJ* lookup) {
                QCOMPARE(child<QLineEdit>(lookup, "EditCNPJ")->text(), CompanyServices::kFound);
                lookup->Timer1Timer();
                type(lookup, "EditCaptcha", CompanyServices::kCaptcha);
                click(lookup, "ButBuscar");
            });
        QVERIFY(worked);
        QVERIFY(messages.allAnswered());
        // The doubled blanks remain because this lookup's box for collapsing them was left clear.
        QCOMPARE(child<QLineEdit>(&w, "edtNome")->text(), QString("FORNECEDORA  PANTANAL  LTDA"));
        QCOMPARE(child<QLineEdit>(&w, "edtCep")->text(), QString("79.002-970"));
        QCOMPARE(child<QLineEdit>(&w, "edtCodMunicipio")->text(), QString("5002704"));
        // The foundation date 2005-03-15 shows in the register as day/month/year.
        QCOMPARE(child<QLineEdit>(&w, "edtFundacao")->text(), QString("15/03/2005"));
        // The register is still inserting: the lookup filled its fields but nothing was saved.
        QCOMPARE(w.state(), RegisterWindow::State::Insert);
    }
};

VARNEL_TEST_MAIN(TestCnpjLookup)
#include "tst_cnpjlookup.moc"
