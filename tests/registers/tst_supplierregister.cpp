// The supplier register over the demo database, worked from the keyboard: a new supplier filled by the
// company look-up, the tax-id checks at the exits and again in the save, the look-up's failures, the
// payables page against known payables, the print, the export read back, deletion, the conversion into a
// client and the list's filters.
#include "forms/networkwait.h"
#include "forms/searchpanel.h"
#include "lookups/municipalitylookups.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/record.h"
#include "platform/session.h"
#include "platform/spreadsheet.h"
#include "registers/suppliers/payablespage.h"
#include "registers/suppliers/supplierregister.h"
#include "reports/textreport.h"
#include "tests/support/capturedreports.h"
#include "tests/support/companyservices.h"
#include "tests/support/registerbuttons.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/statementcount.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"
#include "tests/support/xlsxreader.h"

#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace WindowTest;
using State = RegisterWindow::State;
using W = TfrmCadastroFornecedores;

namespace {
void typeAndLeave(QWidget* w, const QString& name, const QString& text)
{
    // Leaving the field is what runs its exit checks and look-ups. Typing alone does not.
    type(w, name, text);
    leave(child<QLineEdit>(w, name));
}

QString label(QWidget* w, const QString& name)
{
    return child<QLabel>(w, name)->text();
}

void search(W* w, int filter, const QString& text)
{
    // The radio buttons of RadioGroup1 are chosen by position. The data rows use 0 for trade name,
    // 1 for company name, 2 for CNPJ and 3 for CPF.
    w->findChild<QGroupBox*>("RadioGroup1")->findChildren<QRadioButton*>().at(filter)->click();
    type(w, "edtPesquisa", text);
}

QStringList listed(W* w)
{
    QStringList out;
    SqlListModel* rows = w->listPanel()->rows();
    // Reads codfornec from the rows the model holds (rowCount), in list order.
    for (int r = 0; r < rows->rowCount(); ++r) out << rows->value(r, "codfornec").toString();
    return out;
}

void pick(W* w, const QString& codfornec)
{
    // An empty text under the company-name filter lists the supplier wanted, whatever search ran
    // before. Without it, a narrowed list could hide the row.
    search(w, 1, "");
    DataGrid* grid = w->listPanel()->grid();
    const int row = w->listPanel()->rows()->find("codfornec", codfornec);
    QVERIFY(row >= 0);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, 0));
    // Return on the current grid row loads that supplier into the record and its payables page.
    QTest::keyClick(grid, Qt::Key_Return);
}

QStringList gridColumn(QWidget* w, const QString& grid, int c)
{
    QStringList out;
    QAbstractItemModel* m = child<DataGrid>(w, grid)->model();
    // Returns the display text of column c in every row of the named grid, for example the
    // formatted values of the payables grids.
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
    return out;
}
}  // namespace

class TestSupplierRegister : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<CompanyServices> services;
    QTemporaryDir dir_;

    QVariant column(const QString& column, const QString& where, const QVariantList& values = {})
    {
        // The column and where clause are pasted into the statement text, while the values are
        // bound to the '?' placeholders.
        return db->scalar("select " + column + " from cadfornec where " + where, values);
    }

    // A new supplier up to its CNPJ's exit.
    void newWithCnpj(W* w, const QString& cnpj)
    {
        // F1 starts an insert, and leaving the CNPJ field runs the duplicate check and then the
        // company look-up.
        press(w, Qt::Key_F1);
        QCOMPARE(w->state(), State::Insert);
        typeAndLeave(w, "edtCnpj", cnpj);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // TMPDIR points at dir_, so files placed in the temporary location by the code under test
        // land in a folder removed with the test object.
        qputenv("TMPDIR", QFile::encodeName(dir_.path()));
        db = std::make_unique<TestDatabase>("supplierregister", true);
        services = std::make_unique<CompanyServices>();
        Session& s = Session::current();
        s.codUsuario = "1";
        s.loginUsuario = "ADMIN";
        // Three suppliers are added for the search, pick and delete tests. 901 has a CNPJ, 902 a
        // CPF, and 903 neither.
        db->exec("insert into cadfornec (codfornec, fornecedor, fantasia, cgc, cpf, cidade, uf, codmunicipio) values "
                 "(901, 'ZETA PECAS LTDA', 'ZETA', '30.111.222/0001-42', null, 'CAMPO GRANDE', 'MS', 5002704),"
                 "(902, 'JOSE DA SILVA', 'ZE SERVICOS', null, '529.982.247-25', 'CAMPO GRANDE', 'MS', 5002704),"
                 "(903, 'ZETA_UNDER LTDA', 'ZETAX', null, null, 'BONITO', 'MS', 5002101)");
        // Payables of supplier 901: two open (one overdue, one ahead), two paid (late and early).
        db->exec("insert into contaspagar (codfornec, codconta, historico, dtvencimento, valor, dtpagamento,"
                 " dtlancamento) values "
                 "(901, 3, 'ALUGUEL MARCO', current_date - interval 10 day, 1500.5, null, current_date - interval 40 day),"
                 "(901, 4, 'LUZ ABRIL', current_date + interval 5 day, 200, null, current_date - interval 3 day),"
                 "(901, 3, 'ALUGUEL FEV', current_date - interval 60 day, 1500.5, current_date - interval 57 day,"
                 " current_date - interval 90 day),"
                 "(901, 5, 'INTERNET', current_date - interval 30 day, 99.9, current_date - interval 32 day,"
                 " current_date - interval 45 day),"
                 "(901, 999, 'SEM CONTA', current_date, 7, null, current_date)");
    }

    void cleanupTestCase() { services.reset(); }

    void opensOnDadosWithItsPagesButtonsAndList()
    {
        W w(nullptr);
        auto* pages = child<QTabWidget>(&w, "PageControl1");
        QCOMPARE(w.windowTitle(), QString("Cadastro de Fornecedores"));
        QCOMPARE(pages->currentWidget()->objectName(), QString("tabDetalhes"));
        QCOMPARE(pages->tabText(0), QString("Dados"));
        QCOMPARE(pages->tabText(1), QString("Lançamentos"));
        QCOMPARE(pages->tabText(2), QString("Listagem"));
        QCOMPARE(w.button("btnNovo")->text(), QString("&Novo [F1]"));
        QCOMPARE(w.button("btnSair")->text(), QString("Sai&r [ESC]"));
        QCOMPARE(enabledButtons(&w), QString("Novo Sair"));
        QVERIFY(!child<QLineEdit>(&w, "edtFornecedor")->isEnabled());
        QVERIFY(!child<QPushButton>(&w, "btnTransfCliente")->isEnabled());
        // The list opens with every supplier that has a trade name, by trade name.
        QCOMPARE(w.listPanel()->rows()->totalRows(),
                 db->scalar("select count(*) from cadfornec where fantasia is not null").toInt());
        QCOMPARE(label(&w, "Label35"), QString::number(w.listPanel()->rows()->totalRows()));
        QCOMPARE(label(&w, "Label19"), QString("Digite o Nome do Fantasia Fornecedor:"));
        QCOMPARE(child<QWidget>(&w, "edtCei")->toolTip(), QString("Número de Inscrição no Cadastro Específico do INSS"));
    }

    void openingCostsAFewStatements()
    {
        { W warm(nullptr); }
        const int trips = StatementCount::of(Conn::MySqlDatabase1, [] { W w(nullptr); });
        QVERIFY2(trips <= 2, qPrintable(QString::number(trips)));
    }

    void searchFiltersArePrefixMatchesByTheirColumn_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("caption");
        // The prefix "ZE" matches all three trade names. Sorted by trade name, "ZE SERVICOS" comes
        // before "ZETA" and "ZETAX" because a space sorts before 'T', giving 902, 901, 903.
        QTest::newRow("fantasia") << 0 << "ZE" << QStringList{"902", "901", "903"}
                                  << "Digite o Nome do Fantasia Fornecedor:";
        // '_' is matched as itself, not as a one-character wildcard, so "ZETA_" finds ZETA_UNDER
        // LTDA (903) but not ZETA PECAS LTDA.
        QTest::newRow("razao social, _ as itself") << 1 << "ZETA_" << QStringList{"903"}
                                                   << "Digite a Razão Social do Fornecedor:";
        QTest::newRow("cnpj") << 2 << "30.111" << QStringList{"901"} << "Digite o CNPJ Fornecedor:";
        QTest::newRow("cpf") << 3 << "529" << QStringList{"902"} << "Digite o CPF Fornecedor:";
        // A quote in the text finds no row and shows no error.
        QTest::newRow("a quote finds nothing") << 1 << "Z'" << QStringList{} << "Digite a Razão Social do Fornecedor:";
    }
    void searchFiltersArePrefixMatchesByTheirColumn()
    {
        QFETCH(int, filter);
        QFETCH(QString, text);
        QFETCH(QStringList, codes);
        QFETCH(QString, caption);
        W w(nullptr);
        search(&w, filter, text);
        QCOMPARE(listed(&w), codes);
        QCOMPARE(label(&w, "Label19"), caption);
        // Label35 follows the filtered list, showing its size.
        QCOMPARE(label(&w, "Label35"), QString::number(codes.size()));
    }

    void newSupplierFromTheKeyboardFilledByTheLookup()
    {
        ScriptedMessages messages;
        W w(nullptr);
        // The CNPJ is typed as bare digits. Once a CNPJ is in, the CPF field is disabled and the
        // client button becomes enabled.
        newWithCnpj(&w, "11222333000181");
        QCOMPARE(enabledButtons(&w), QString("Salvar Cancelar"));
        QVERIFY(!child<QLineEdit>(&w, "edtCpf")->isEnabled());
        QVERIFY(child<QPushButton>(&w, "btnTransfCliente")->isEnabled());
        // The look-up fills the name with its double spaces kept, the address, number, CEP,
        // municipality code, city and DBEdit8888.
        QCOMPARE(child<QLineEdit>(&w, "edtFornecedor")->text(), QString("FORNECEDORA  PANTANAL  LTDA"));
        QCOMPARE(child<QLineEdit>(&w, "edtFantasia")->text(), QString("PANTANAL"));
        QCOMPARE(child<QLineEdit>(&w, "edtEnderecoForncedor")->text(), QString("RUA 14 DE JULHO"));
        QCOMPARE(child<QLineEdit>(&w, "edtNumero")->text(), QString("1500"));
        QCOMPARE(child<QLineEdit>(&w, "edtCep")->text(), QString("79.002-970"));
        QCOMPARE(child<QLineEdit>(&w, "edtCodMunicipio")->text(), QString("5002704"));
        QCOMPARE(child<QLineEdit>(&w, "edtCidad")->text(), QString("CAMPO GRANDE"));
        QCOMPARE(child<QLineEdit>(&w, "DBEdit8888")->text(), QString("1058"));
        type(&w, "edtTel1", "67999991234");
        // The e-mail is typed in mixed case. The query below shows it stored in lower case.
        type(&w, "edtEmail", "Compras@Pantanal.com.br");
        press(&w, Qt::Key_F5);
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QCOMPARE(w.state(), State::Browse);
        // The saved supplier's key is used for every check below and for the delete at the end,
        // which keeps the other tests' counts.
        const QVariant code = w.record()->key();
        QCOMPARE(column("fornecedor", "codfornec = ?", {code}).toString(), QString("FORNECEDORA  PANTANAL  LTDA"));
        // The bare digits are stored as the formatted CNPJ 11.222.333/0001-81.
        QCOMPARE(column("cgc", "codfornec = ?", {code}).toString(), QString("11.222.333/0001-81"));
        QCOMPARE(column("cep", "codfornec = ?", {code}).toString(), QString("79.002-970"));
        QCOMPARE(column("uf", "codfornec = ?", {code}).toString(), QString("MS"));
        QCOMPARE(column("email", "codfornec = ?", {code}).toString(), QString("compras@pantanal.com.br"));
        // The spaces in the expected text are there only for reading; remove(' ') drops them
        // before comparing the concatenated defaults.
        QCOMPARE(column("concat(ativo, Classificacao, codpais, TipoLogradouro, TipoBairro, prazoentrega,"
                        " diasentregamercadoria)", "codfornec = ?", {code}).toString(),
                 QString("SD10583510 0").remove(' '));
        QCOMPARE(enabledButtons(&w), QString("Novo Alterar Sair"));
        db->exec("delete from cadfornec where codfornec = ?", {code});
    }

    void lookupTroubleIsToldAndLeavesTheRecord_data()
    {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("message");
        QTest::newRow("not found") << CompanyServices::kNotFound << int(MessageIcon::Information)
                                   << "CNPJ NÃO ENCONTRADO";
        QTest::newRow("refused") << CompanyServices::kServiceError << int(MessageIcon::Warning)
                                 << "O servidor 127.0.0.1 respondeu com o código 403.";
        QTest::newRow("fewer lines") << CompanyServices::kFewerLines << int(MessageIcon::Warning)
                                     << "O serviço de consulta de CNPJ respondeu 5 linhas em vez de 13.";
        QTest::newRow("a page") << CompanyServices::kPage << int(MessageIcon::Warning)
                                << "O serviço de consulta de CNPJ respondeu de forma inesperada.";
        QTest::newRow("empty") << CompanyServices::kEmpty << int(MessageIcon::Warning)
                               << "O serviço de consulta de CNPJ não respondeu nada.";
        QTest::newRow("huge") << CompanyServices::kHuge << int(MessageIcon::Warning)
                              << "O serviço de consulta de CNPJ respondeu de forma inesperada.";
        QTest::newRow("slow") << CompanyServices::kSlow << int(MessageIcon::Warning)
                              << "O servidor 127.0.0.1 não respondeu a tempo.";
    }
    void lookupTroubleIsToldAndLeavesTheRecord()
    {
        QFETCH(QString, cnpj);
        QFETCH(int, icon);
        QFETCH(QString, message);
        // 901's CNPJ is cleared for the duration of the row and restored at its end.
        db->exec("update cadfornec set cgc = null where codfornec = 901");
        ScriptedMessages messages;
        messages.expect(MessageIcon(icon), message);
        W w(nullptr);
        press(&w, Qt::Key_F1);
        type(&w, "edtFornecedor", "TYPED BY HAND");
        // Each kind of look-up failure must show its own message with its own icon, and change
        // nothing else.
        typeAndLeave(&w, "edtCnpj", cnpj);
        QVERIFY(messages.allAnswered());
        // The name typed by hand survives the failed look-up. The CEP is empty once its mask
        // characters are removed, and Salvar stays enabled.
        QCOMPARE(child<QLineEdit>(&w, "edtFornecedor")->text(), QString("TYPED BY HAND"));
        QVERIFY(child<QLineEdit>(&w, "edtCep")->text().remove(QRegularExpression("[._-]")).isEmpty());
        QVERIFY(w.button("btnSalvar")->isEnabled());
        db->exec("update cadfornec set cgc = '30.111.222/0001-42' where codfornec = 901");
    }

    // A company whose every text is longer than its column (accented: more bytes than characters) is cut to
    // the columns' characters and saved; made a client, its district too long for the client's column is
    // refused in the program's own words.
    void longLookupValuesAreCutAndSavedAndTheCopyRefusedPlainly()
    {
        ScriptedMessages messages;
        W w(nullptr);
        // kLong returns texts longer than their columns. The accented district shows that the cut
        // counts characters, not bytes.
        newWithCnpj(&w, CompanyServices::kLong);
        QCOMPARE(child<QLineEdit>(&w, "edtBairroFornecedor")->text(),
                 QString("CONJUNTO HABITACIONAL JOSÉ BONIFÁCIO E ADJACÊNCIAS"));
        press(&w, Qt::Key_F5);
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QCOMPARE(w.state(), State::Browse);
        const QVariant code = w.record()->key();
        QCOMPARE(column("fornecedor", "codfornec = ?", {code}).toString(),
                 QString("COOPERATIVA DOS PRODUTORES RURAIS E AGROINDUSTRIAIS DO CONJUNTO HABITACIONAL JOSÉ BONIFÁCI"));
        QCOMPARE(column("endereco", "codfornec = ?", {code}).toString(),
                 QString("AVENIDA DOUTOR PRESIDENTE JUSCELINO KUBITSCHEK DE OLIVEIRA E"));
        // The number column keeps a trailing space after the cut, and the comparison includes it.
        QCOMPARE(column("numero", "codfornec = ?", {code}).toString(), QString("1500 "));
        QCOMPARE(column("bairro", "codfornec = ?", {code}).toString(),
                 QString("CONJUNTO HABITACIONAL JOSÉ BONIFÁCIO E ADJACÊNCIAS"));
        press(&w, Qt::Key_F2);
        // In edit, turning the supplier into a client is refused with this warning, because the
        // name exceeds the client's 80 characters. No client row is written.
        messages.expect(MessageIcon::Warning,
                        "O campo cliente tem mais de 80 caracteres e não cabe no cadastro de clientes.");
        click(&w, "btnTransfCliente");
        QVERIFY2(messages.allAnswered(), qPrintable(messages.unexpected().join('|')));
        QCOMPARE(db->scalar("select count(*) from cadcliente where cnpj = ?", {CompanyServices::kLong}).toInt(), 0);
        // F6 cancels the edit before the supplier row is deleted.
        press(&w, Qt::Key_F6);
        db->exec("delete from cadfornec where codfornec = ?", {code});
    }

    void cancellingTheLookupKeepsTheWindow()
    {
        ScriptedMessages messages;
        W w(nullptr);
        // The hook runs when the wait box appears. It checks the caption and clicks the box's
        // first push button, cancelling the slow look-up.
        NetworkWait::shown = [](QProgressDialog* box) {
            QCOMPARE(box->labelText(), QString("Conectando..."));
            box->findChild<QPushButton*>()->click();
        };
        press(&w, Qt::Key_F1);
        typeAndLeave(&w, "edtCnpj", CompanyServices::kSlow);
        // The hook is cleared, so later look-ups are not cancelled as well.
        NetworkWait::shown = {};
        // A cancelled look-up shows no message and leaves the insert open.
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(w.state(), State::Insert);
    }

    void duplicateCnpjBlocksSalvarInInsertAndPassesInEdit()
    {
        ScriptedMessages messages;
        W w(nullptr);
        messages.expect(MessageIcon::Warning,
                        "Este CNPJ já está cadastrado em outro fornecedor, não posso permitir a gravação.");
        // 30111222000142 is 901's CNPJ. On insert the exit refuses it, disables Salvar, and F5
        // then stays in Insert until F6 cancels.
        newWithCnpj(&w, "30111222000142");
        QVERIFY(messages.allAnswered());
        QVERIFY(!w.button("btnSalvar")->isEnabled());
        press(&w, Qt::Key_F5);
        QCOMPARE(w.state(), State::Insert);
        press(&w, Qt::Key_F6);

        // Its own row does not count in edit; the save passes and the lookup is not run again.
        pick(&w, "901");
        press(&w, Qt::Key_F2);
        QCOMPARE(enabledButtons(&w), QString("Salvar Cancelar Excluir"));
        // In edit, the same CNPJ belongs to the row itself, so Salvar stays enabled.
        typeAndLeave(&w, "edtCnpj", "30111222000142");
        QVERIFY(w.button("btnSalvar")->isEnabled());
        type(&w, "edtContato", "MARCOS");
        press(&w, Qt::Key_F5);
        QCOMPARE(w.state(), State::Browse);
        QCOMPARE(column("contato", "codfornec = 901").toString(), QString("MARCOS"));
        // The name stays as it was, so the save did not rerun the look-up over the typed contact.
        QCOMPARE(column("fornecedor", "codfornec = 901").toString(), QString("ZETA PECAS LTDA"));
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
    }

    // Another workstation stores the same CNPJ after the exit's check: the save checks again and refuses.
    void saveChecksTheTaxIdsAgain()
    {
        ScriptedMessages messages;
        W w(nullptr);
        messages.expect(MessageIcon::Information, "CNPJ NÃO ENCONTRADO");
        newWithCnpj(&w, CompanyServices::kNotFound);
        type(&w, "edtFornecedor", "SEGUNDO");
        // A valid municipality is given so the save does not stop at the municipality check, shown
        // in municipalityShortOrUnknown.
        typeAndLeave(&w, "edtCodMunicipio", "5002704");
        // The same CNPJ is stored directly after the exit's check has already passed, standing in
        // for another workstation.
        db->exec("insert into cadfornec (codfornec, fornecedor, cgc) values (950, 'OUTRO', ?)",
                 {CompanyServices::kNotFound});
        messages.expect(MessageIcon::Warning,
                        "Este CNPJ já está cadastrado em outro fornecedor, não posso permitir a gravação.");
        press(&w, Qt::Key_F5);
        QVERIFY(messages.allAnswered());
        QCOMPARE(w.state(), State::Insert);
        // Only the directly inserted row 950 carries the CNPJ, so the insert wrote nothing.
        QCOMPARE(column("count(*)", "cgc = ?", {CompanyServices::kNotFound}).toInt(), 1);
        db->exec("delete from cadfornec where codfornec = 950");
    }

    // Another workstation stores the CNPJ typed into a supplier being edited: the save is refused, and so is
    // the next press (the CNPJ typed stays a change of the row after a refused save).
    void anEditedCnpjStoredMeanwhileIsRefusedAtEveryPress()
    {
        ScriptedMessages messages;
        W w(nullptr);
        pick(&w, "901");
        press(&w, Qt::Key_F2);
        messages.expect(MessageIcon::Information, "CNPJ NÃO ENCONTRADO");
        typeAndLeave(&w, "edtCnpj", CompanyServices::kNotFound);
        db->exec("insert into cadfornec (codfornec, fornecedor, cgc) values (951, 'OUTRO', ?)",
                 {CompanyServices::kNotFound});
        // Both presses are refused with the same warning and stay in Edit. A refused save keeps
        // the typed CNPJ as a pending change, so the check runs again.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            messages.expect(MessageIcon::Warning,
                            "Este CNPJ já está cadastrado em outro fornecedor, não posso permitir a gravação.");
            press(&w, Qt::Key_F5);
            QVERIFY2(messages.allAnswered(), qPrintable(QString::number(attempt)));
            QCOMPARE(w.state(), State::Edit);
        }
        QCOMPARE(column("count(*)", "cgc = ?", {CompanyServices::kNotFound}).toInt(), 1);
        db->exec("delete from cadfornec where codfornec = 951");
        press(&w, Qt::Key_F6);
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
    }

    void cpfChecks()
    {
        ScriptedMessages messages;
        W w(nullptr);
        press(&w, Qt::Key_F1);
        messages.expectQuestion("O CNPJ informado está incorreto. Deseja corrigi-lo agora?", false);
        // An empty CNPJ asks to be corrected. Answering no enables the CPF field.
        typeAndLeave(&w, "edtCnpj", "");
        QVERIFY(child<QLineEdit>(&w, "edtCpf")->isEnabled());
        messages.expect(MessageIcon::Warning,
                        "Este CPF já está cadastrado em outro fornecedor, não posso permitir a gravação.");
        // 902's CPF is refused as a duplicate, which disables Salvar and the CNPJ field.
        typeAndLeave(&w, "edtCpf", "52998224725");
        QVERIFY(!w.button("btnSalvar")->isEnabled());
        QVERIFY(!child<QLineEdit>(&w, "edtCnpj")->isEnabled());
        messages.expectQuestion("O CPF informado está incorreto. Deseja corrigi-lo agora?", false);
        messages.expectQuestion("Não foi digitado valores no campo de CPF deseja cadastrar o fornecedor mesmo assim?",
                                true);
        // An invalid CPF asks two questions. Declining the correction and accepting the empty CPF
        // re-enables Salvar and the CNPJ field.
        typeAndLeave(&w, "edtCpf", "11111111111");
        QVERIFY(w.button("btnSalvar")->isEnabled());
        QVERIFY(child<QLineEdit>(&w, "edtCnpj")->isEnabled());
        QVERIFY(messages.allAnswered());
        messages.expect(MessageIcon::Error, "Por favor, digite o nome do fornecedor.");
        // Leaving an empty name gives an error.
        leave(child<QLineEdit>(&w, "edtFornecedor"));
        QVERIFY(messages.allAnswered());
    }

    void municipalityShortOrUnknown()
    {
        ScriptedMessages messages;
        W w(nullptr);
        press(&w, Qt::Key_F1);
        type(&w, "edtFornecedor", "MUNICIPIO");
        // A short code is looked up instead of saving; unknown, it offers the list.
        messages.expectQuestion("Não foi encontrado esse município. Deseja procura-lo agora?", true);
        // F5 with the municipality code still 0 looks it up instead of saving. The "yes" answer
        // opens TfrmProcMunicipiosFornec, and work() reports that it opened.
        bool offered = WindowTest::work<TfrmProcMunicipiosFornec>([&] { press(&w, Qt::Key_F5); },
                                                                  [](TfrmProcMunicipiosFornec*) {});
        QVERIFY(offered);
        QCOMPARE(w.state(), State::Insert);
        QCOMPARE(child<QLineEdit>(&w, "edtCodMunicipio")->text(), QString("0"));
        // A known code fills the city and UF on leaving the field.
        typeAndLeave(&w, "edtCodMunicipio", "3550308");
        QCOMPARE(child<QLineEdit>(&w, "edtCidad")->text(), QString("SAO PAULO"));
        QCOMPARE(child<QLineEdit>(&w, "edtUfs")->text(), QString("SP"));
        QVERIFY(messages.allAnswered());
    }

    void payablesPageShowsKnownPayables()
    {
        W w(nullptr);
        pick(&w, "901");
        QCOMPARE(w.state(), State::Browse);
        QCOMPARE(child<QTabWidget>(&w, "PageControl1")->currentWidget()->objectName(), QString("tabDetalhes"));
        QCOMPARE(child<QLineEdit>(&w, "edtFornecedor")->text(), QString("ZETA PECAS LTDA"));
        QWidget* page = w.payablesPage();
        // The payable without a known account is not counted.
        QCOMPARE(label(page, "lblTotalCompras"), QString("3.300,90"));
        QCOMPARE(label(page, "lblTotalAberto"), QString("1.700,50"));
        QCOMPARE(label(page, "lblTotalQuitado"), QString("1.600,40"));
        QCOMPARE(label(page, "lblTotalAtraso"), QString("1.500,50"));
        QCOMPARE(label(page, "lblQtAtrasados"), QString("01"));
        QCOMPARE(label(page, "lblMaximoAtraso"), QString("10"));
        // Open payables are listed with their days past due. ALUGUEL MARCO, due 10 days ago, shows
        // 10. LUZ ABRIL, due in 5 days, shows -05.
        QCOMPARE(gridColumn(page, "DBGrid2", 5), (QStringList{"ALUGUEL MARCO", "LUZ ABRIL"}));
        QCOMPARE(gridColumn(page, "DBGrid2", 2), (QStringList{"10", "-05"}));
        QCOMPARE(gridColumn(page, "DBGrid2", 3), (QStringList{"1.500,50", "200,00"}));
        QCOMPARE(gridColumn(page, "DBGrid3", 5), (QStringList{"ALUGUEL FEV", "INTERNET"}));
        // Paid payables show payment minus due date. ALUGUEL FEV, due 60 days ago and paid 57 days
        // ago, shows 03. INTERNET, due 30 days ago and paid 32 days ago, shows -02.
        QCOMPARE(gridColumn(page, "DBGrid3", 2), (QStringList{"03", "-02"}));
        QCOMPARE(child<DataGrid>(page, "DBGrid3")->model()->headerData(1, Qt::Horizontal).toString(),
                 QString("Pagamento"));
        // The tester is parented to the page so it lives as long as the page and keeps checking
        // the model through the next pick.
        new QAbstractItemModelTester(child<DataGrid>(page, "DBGrid2")->model(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, page);

        // A supplier without payables shows no totals.
        pick(&w, "903");
        QCOMPARE(label(page, "lblTotalCompras"), QString());
        QCOMPARE(child<DataGrid>(page, "DBGrid2")->model()->rowCount(), 0);
    }

    // Record and payables page, whatever the number of payables: three statements once they are prepared.
    void pickingCostsAFewStatements()
    {
        W w(nullptr);
        // 903 is picked first so its statements are prepared, and only the switch to 901 is
        // counted.
        pick(&w, "903");
        DataGrid* grid = w.listPanel()->grid();
        const int row = w.listPanel()->rows()->find("codfornec", 901);
        grid->setCurrentIndex(grid->model()->index(row, 0));
        // Return on 901's row loads the record and its payables page in at most three trips.
        const int trips = StatementCount::of(Conn::MySqlDatabase1, [&] { QTest::keyClick(grid, Qt::Key_Return); });
        QCOMPARE(w.record()->key().toInt(), 901);
        QVERIFY2(trips <= 3, qPrintable(QString::number(trips)));
    }

    void printComposesTheAnalysis_data()
    {
        QTest::addColumn<bool>("openOnly");
        QTest::newRow("open only") << true;
        QTest::newRow("open and paid") << false;
    }
    void printComposesTheAnalysis()
    {
        QFETCH(bool, openOnly);
        ScriptedMessages messages;
        CapturedReports captured;
        QList<ComposedReport>& printed = captured.reports;
        W w(nullptr);
        pick(&w, "901");
        // The answer to this question chooses whether the paid section is printed.
        messages.expectQuestion("Imprimir somente os títulos em aberto?", openOnly);
        click(&w, "btnImprimir");
        QCOMPARE(printed.size(), 1);
        const ReportPage& p = printed.first().pages.first();
        QCOMPARE(printed.first().settings.previewCaption, QString("Análise de Crédito do Fornecedor"));
        // Whose analysis, and when.
        QVERIFY2(p.lineText(2).contains("Fornecedor: 901 - " + column("fornecedor", "codfornec = 901").toString()),
                 qPrintable(p.lineText(2)));
        QVERIFY2(p.lineText(3).contains("Impresso em: " + QDate::currentDate().toString("dd/MM/yyyy")),
                 qPrintable(p.lineText(3)));
        QCOMPARE(p.onLine(8).first().text, QString("Contas a Pagar em Aberto:"));
        QCOMPARE(p.onLine(10).at(1).text, QString("Lancamento."));
        const ReportPiece overdue = p.onLine(11).first();
        QCOMPARE(overdue.color, QColor(Qt::red));
        QVERIFY(p.lineText(11).contains("ALUGUEL"));
        QVERIFY(!p.onLine(12).first().color.isValid());  // ahead of its due date
        if (openOnly) {
            QVERIFY(!printed.first().find("Contas a Pagar Quitado:"));
            QCOMPARE(p.onLine(14).first().text, QString("Resumo:"));
        } else {
            QCOMPARE(p.onLine(14).first().text, QString("Contas a Pagar Quitado:"));
            QCOMPARE(p.onLine(16).at(1).text, QString("Pagamento"));
            QVERIFY(p.lineText(17).contains("1.500,50"));
            QCOMPARE(p.onLine(20).first().text, QString("Resumo:"));
        }
        // The total bought, 3.300,90, appears somewhere in the report.
        QVERIFY(printed.first().find("3.300,90"));
    }

    void exportReadBack()
    {
        QString opened;
        // The opener is replaced so the export's file path is recorded instead of being opened.
        // The previous opener is put back afterwards.
        const auto previous = Spreadsheet::setOpener([&](const QString& file) { opened = file; return true; });
        {
            W w(nullptr);
            // The company-name prefix "ZETA" selects 901 and 903, so the sheet holds a heading row
            // and two data rows, and A4 is empty.
            search(&w, 1, "ZETA");
            click(&w, "SpeedButton10");
        }
        Spreadsheet::setOpener(previous);
        const XlsxReader x(opened);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QStringList heads;
        // Columns A to M hold the thirteen headings in row 1.
        for (char c = 'A'; c <= 'M'; ++c) heads << x.text(QString(c) + '1');
        QCOMPARE(heads, (QStringList{"CNPJ", "CPF", "CLIENTE", "FANTASIA", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE",
                                     "UF", "CEP", "TEL1", "TEL2", "TEL3"}));
        QCOMPARE(x.columnWidth(5), 42.7109375);
        QCOMPARE(x.columnWidth(7), 20.7109375);
        QCOMPARE(x.text("A2"), QString("30.111.222/0001-42"));
        QCOMPARE(x.text("C2"), QString("ZETA PECAS LTDA"));
        QCOMPARE(x.text("C3"), QString("ZETA_UNDER LTDA"));
        QVERIFY(!x.has("A4"));
    }

    void deleteRefusedWhilePayablesReferToTheSupplier()
    {
        ScriptedMessages messages;
        W w(nullptr);
        pick(&w, "901");
        press(&w, Qt::Key_F2);
        // 901 still has payables, so even after a "yes" the delete is refused and the row stays.
        messages.expectQuestion("Tem certeza de que quer excluir esse fornecedor?", true);
        messages.expect(MessageIcon::Error,
                        "Não posso excluir esse fornecedor pelo fato de existirem contas a pagar no código dele.");
        press(&w, Qt::Key_F8);
        QVERIFY(messages.allAnswered());
        // The first message shown, the question, carries no icon.
        QCOMPARE(messages.shown().first().icon, MessageIcon::None);  // the question carries no icon
        QCOMPARE(column("count(*)", "codfornec = 901").toInt(), 1);

        pick(&w, "903");
        press(&w, Qt::Key_F2);
        // Answering no aborts the delete with a notice and keeps Browse. The next yes deletes 903
        // and removes it from the list.
        messages.expectQuestion("Tem certeza de que quer excluir esse fornecedor?", false);
        messages.expect(MessageIcon::Information, "Operação abortada com sucesso!");
        press(&w, Qt::Key_F8);
        QCOMPARE(w.state(), State::Browse);
        press(&w, Qt::Key_F2);
        messages.expectQuestion("Tem certeza de que quer excluir esse fornecedor?", true);
        messages.expect(MessageIcon::Information, "Forncedor excluído com sucesso!");
        press(&w, Qt::Key_F8);
        QVERIFY(messages.allAnswered());
        QCOMPARE(column("count(*)", "codfornec = 903").toInt(), 0);
        QVERIFY(!listed(&w).contains("903"));
        // Restores 903 as initTestCase inserted it, since it has no payables to restore.
        db->exec("insert into cadfornec (codfornec, fornecedor, fantasia, cidade, uf, codmunicipio) values "
                 "(903, 'ZETA_UNDER LTDA', 'ZETAX', 'BONITO', 'MS', 5002101)");
    }

    void turnIntoClientAndItsRefusal()
    {
        ScriptedMessages messages;
        W w(nullptr);
        pick(&w, "902");
        press(&w, Qt::Key_F2);
        // The trade name is changed in the edit and not saved. The new client takes the edited
        // value.
        type(&w, "edtFantasia", "ZE DO BAIRRO");
        messages.expect(MessageIcon::Information, "Este fornecedor agora também é um cliente!");
        click(&w, "btnTransfCliente");
        QCOMPARE(db->scalar("select concat(cliente, '|', fantasia, '|', cidade) from cadcliente"
                            " where cpf = '529.982.247-25'").toString(),
                 QString("JOSE DA SILVA|ZE DO BAIRRO|CAMPO GRANDE"));
        // The supplier itself is not saved by the conversion.
        QCOMPARE(column("fantasia", "codfornec = 902").toString(), QString("ZE SERVICOS"));
        messages.expect(MessageIcon::Information, "Já existe um cliente com este CNPJ!");
        // A second conversion is refused with this notice, and the client count stays 1.
        click(&w, "btnTransfCliente");
        QCOMPARE(db->scalar("select count(*) from cadcliente where cpf = '529.982.247-25'").toInt(), 1);
        QVERIFY(messages.allAnswered());
    }

    void pickWhileEditingIsRefused()
    {
        ScriptedMessages messages;
        W w(nullptr);
        pick(&w, "901");
        press(&w, Qt::Key_F2);
        messages.expect(MessageIcon::Warning, "Salve ou cancele o fornecedor que está sendo editado");
        // A pick while editing is refused with a warning, and the record stays on 901.
        pick(&w, "902");
        QCOMPARE(w.record()->key().toInt(), 901);
        QVERIFY(messages.allAnswered());
    }

    // Pictures of the three pages at the laptop's size, in the build folder, for a look.
    void picturesOfThePages()
    {
        W w(nullptr);
        pick(&w, "901");
        // Each page is grabbed at 1366 by 728 and saved as one PNG per page index next to the test
        // executable.
        w.resize(1366, 728);
        auto* pages = child<QTabWidget>(&w, "PageControl1");
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QVERIFY(w.grab().save(QCoreApplication::applicationDirPath() + QString("/fornecedores-%1.png").arg(i)));
        }
    }
};

VARNEL_TEST_MAIN(TestSupplierRegister)
#include "tst_supplierregister.moc"
