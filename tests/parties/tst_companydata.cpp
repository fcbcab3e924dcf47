// The registry answers read without a network: the plain-text look-up's thirteen lines, the open registry's
// object and the revenue service's pages, each with the answers that are not what is expected.
#include "parties/companydata/companydata.h"
#include "parties/companydata/receitapages.h"

#include <QTest>

namespace {
// Joins the lines with CR LF and encodes them as UTF-8, the form every plain-text answer in these
// rows is built in.
QByteArray lines(const QStringList& l)
{
    return l.join("\r\n").toUtf8();
}
// A found company's thirteen lines: status first, the name third (kept with its double blank), the
// opening date as day/month/year, the CEP eleventh and the trade name last; the second and twelfth
// lines are empty.
const QStringList kFound{"OK", "", "ACME  LTDA", "15/03/2005", "RUA A", "10", "SALA 2", "CENTRO", "CAMPO GRANDE",
                         "MS", "79002-970", "", "ACME"};
}  // namespace

class TestCompanyData : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a body and the error and status expected from it; an empty error means the
    // answer was accepted, and an empty status means no status was read.
    void plainTextAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("status");
        QTest::newRow("thirteen lines") << lines(kFound) << "" << "OK";
        // A line break after the thirteenth line does not make a fourteenth line, so the answer is
        // still read as found.
        QTest::newRow("a line break after the last") << lines(kFound) + "\r\n" << "" << "OK";
        // A first line other than OK, with twelve empty lines after it, is the service's own
        // refusal: it becomes the status, and no error is set.
        QTest::newRow("the service's refusal") << lines(QStringList{"CNPJ INVALIDO"} + QStringList(12, ""))
                                               << "" << "CNPJ INVALIDO";
        // One line short is an error that names both counts, 12 and 13.
        QTest::newRow("twelve lines") << lines(kFound.mid(0, 12)) << "O serviço de consulta de CNPJ respondeu 12 linhas em vez de 13."
                                      << "";
        QTest::newRow("a page") << QByteArray("<html><body>erro</body></html>")
                                << "O serviço de consulta de CNPJ respondeu de forma inesperada." << "";
        // Blanks and a line break alone count as no answer, which has its own message apart from
        // the unexpected one.
        QTest::newRow("empty") << QByteArray("  \r\n") << "O serviço de consulta de CNPJ não respondeu nada." << "";
        // Thirteen good lines followed by 600 KiB of one long line are refused as unexpected
        // rather than read as a company.
        QTest::newRow("huge") << lines(kFound) + QByteArray(600 * 1024, 'x')
                              << "O serviço de consulta de CNPJ respondeu de forma inesperada." << "";
        QStringList nameless = kFound;
        nameless[2] = "";
        // OK with a blank name is no company: the generic message is given, and no status.
        QTest::newRow("OK without a name") << lines(nameless) << "Não foi possível obter os dados." << "";
    }
    void plainTextAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(QString, status);
        const CompanyAnswer a = CompanyData::fromPlainText(body);
        QCOMPARE(a.error, error);
        QCOMPARE(a.status, status);
        // The company's fields are checked only on rows read as OK. The name keeps its double
        // blank, so fromPlainText does not collapse blanks (collapsed does that, see
        // cepAndBlanks), and 15/03/2005 becomes 15 March 2005.
        if (status == "OK") {
            QCOMPARE(a.company.razaoSocial, QString("ACME  LTDA"));
            QCOMPARE(a.company.fantasia, QString("ACME"));
            QCOMPARE(a.company.cep, QString("79002-970"));
            QCOMPARE(a.company.abertura, QDate(2005, 3, 15));
            QCOMPARE(a.company.municipio, QString("CAMPO GRANDE"));
            // The plain-text answer carries no municipality code, so ibge is left without a value.
            QVERIFY(!a.company.ibge);
        }
    }

    void openRegistryAnswers()
    {
        // The street type and name are joined as "RUA A", the bare eight-digit CEP gets its
        // hyphen, the numeric municipality code is kept and the ISO date is read.
        const CompanyAnswer a = CompanyData::fromOpenData(
            R"({"razao_social":"ACME LTDA","nome_fantasia":"","descricao_tipo_de_logradouro":"RUA","logradouro":"A",
                "numero":"10","bairro":"CENTRO","cep":"79002970","uf":"MS","municipio":"CAMPO GRANDE",
                "codigo_municipio_ibge":5002704,"data_inicio_atividade":"2005-03-15"})");
        QVERIFY(a.error.isEmpty());
        QCOMPARE(a.company.logradouro, QString("RUA A"));
        QCOMPARE(a.company.cep, QString("79002-970"));
        QCOMPARE(*a.company.ibge, 5002704);
        QCOMPARE(a.company.abertura, QDate(2005, 3, 15));
        // An object holding only "message" is a refusal whose text is passed on as the error word
        // for word.
        QCOMPARE(CompanyData::fromOpenData(R"({"message":"CNPJ 1 não encontrado."})").error,
                 QString("CNPJ 1 não encontrado."));
        // Text that is not JSON, or JSON that is an array rather than an object, both give the
        // unexpected-answer message.
        QCOMPARE(CompanyData::fromOpenData("<html>").error,
                 QString("O serviço de consulta de CNPJ respondeu de forma inesperada."));
        QCOMPARE(CompanyData::fromOpenData("[]").error,
                 QString("O serviço de consulta de CNPJ respondeu de forma inesperada."));
    }

    void cepAndBlanks()
    {
        // The register's form has a dot after the second digit: 79002-970 becomes 79.002-970, a
        // CEP already dotted is kept, and four digits give an empty string.
        QCOMPARE(CompanyData::registerCep("79002-970"), QString("79.002-970"));
        QCOMPARE(CompanyData::registerCep("79.002-970"), QString("79.002-970"));
        QCOMPARE(CompanyData::registerCep("7900"), QString());
        Company c;
        c.razaoSocial = "ACME  DO   BRASIL";
        c.uf = "M  S";
        // Runs of blanks in the name shrink to one blank, so "ACME  DO   BRASIL" becomes "ACME DO
        // BRASIL".
        c = CompanyData::collapsed(c);
        QCOMPARE(c.razaoSocial, QString("ACME DO BRASIL"));
        QCOMPARE(c.uf, QString("M  S"));  // the state is not one of the collapsed texts
    }

    void revenuePages()
    {
        // The captcha's src has its &amp; decoded. The cnpj input, whose value is empty, is not
        // among the hidden fields returned.
        const QByteArray request = R"(<form><img border="0" id="imgCaptcha" src="captcha/gerar.asp?x=1&amp;y=2">
            <input type="hidden" name="origem" value="comprovante"><input type="hidden" name="cnpj" value=""></form>)";
        QCOMPARE(ReceitaPages::captchaAddress(request), QString("captcha/gerar.asp?x=1&y=2"));
        QCOMPARE(ReceitaPages::hiddenFields(request), (QList<QPair<QString, QString>>{{"origem", "comprovante"}}));
        QCOMPARE(ReceitaPages::answer("<html>Texto da imagem (captcha) incorreto</html>").error,
                 QString("Catpcha errado."));
        QVERIFY(ReceitaPages::answer("<html>Não existe no Cadastro de Pessoas Jurídicas o número</html>")
                    .error.startsWith("Não existe no Cadastro de Pessoas Jurídicas"));
        QCOMPARE(ReceitaPages::answer("<html>NOME EMPRESARIAL</html>").error, QString("Não foi possível obter os dados."));
        // Each label sits in a font tag, with its value in the b tag after it. The page is encoded
        // as Latin-1, so the accented labels arrive as single bytes.
        const QByteArray found = QString("<font>NOME EMPRESARIAL</font><b>ACME &amp; FILHOS</b>"
                                         "<font>NÚMERO DE INSCRIÇÃO</font><b>11.222.333/0001-81</b>"
                                         "<font>NÚMERO</font><b>10</b><font>CEP</font><b>79.002-970</b>"
                                         "<font>COMPLEMENTO</font><b>********</b><font>UF</font><b>MS</b>")
                                     .toLatin1();
        const CompanyAnswer a = ReceitaPages::answer(found);
        // The value has its &amp; decoded, the CEP loses its dot, and a complement written only as
        // asterisks is read as empty.
        QCOMPARE(a.company.razaoSocial, QString("ACME & FILHOS"));
        QCOMPARE(a.company.numero, QString("10"));
        QCOMPARE(a.company.cep, QString("79002-970"));
        QCOMPARE(a.company.complemento, QString());
        QCOMPARE(a.company.uf, QString("MS"));
    }
};

QTEST_APPLESS_MAIN(TestCompanyData)
#include "tst_companydata.moc"
