// The product query over the demo products and a few of its own: every search mode typed key by key, the
// available-vehicle and brand filters, the new-product colour, the photo in each of its cases, the export read
// back, the printed list composed, the column keys, and F7 from another window.
#include "forms/baseform.h"
#include "forms/searchpanel.h"
#include "platform/backgroundquery.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/spreadsheet.h"
#include "platform/windows.h"
#include "products/productwindow.h"
#include "reports/textreport.h"
#include "tests/support/capturedreports.h"
#include "tests/support/functionkey.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/laptopmain.h"
#include "tests/support/windowtest.h"
#include "tests/support/xlsxreader.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace WindowTest;

namespace {
// Each value is the position of a radio button in RadioGroup1, since chooseMode clicks the button
// at that index; the order must follow the buttons, so Descricao is 0 and Renavan is 7.
enum Mode { Descricao, CodInterno, CodFabricante, CodBarras, Referencia, Aplicacao, Chassi, Renavan };
}  // namespace

// One test database serves every test function, while init and cleanup give each test function a
// new window; tests that need no window, or a second one, reset w themselves and rebuild it before
// returning so cleanup still has one to drop.
class TestProductWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // Set as TMPDIR and holding the photos folder, so every file the run writes there is removed
    // with the test object.
    QTemporaryDir dir_;
    // The window under test, built and shown by init, released by cleanup.
    std::unique_ptr<TfrmConsultaProdutos> w;
    // Files handed to the spreadsheet opener during the run, recorded in place of opening them.
    QStringList opened_;

    // Codes in the grid's own order, so a QCOMPARE against this list checks the order as well as
    // which products are there.
    QStringList listed() const
    {
        QStringList out;
        SqlListModel* rows = w->findChild<DataGrid*>("DBGrid1")->listModel();
        for (int r = 0; r < rows->totalRows(); ++r) out << rows->value(r, "codprod").toString();
        return out;
    }
    // Every action that may start a background search is followed by this, so the next read of the
    // grid sees the new answer; the test fails if the search is still running after 20 seconds.
    void settle() { QTRY_VERIFY_WITH_TIMEOUT(!w->isSearching(), 20000); }
    // The modes test shows that choosing a mode empties Edit1, which is why search picks the mode
    // before typing.
    void chooseMode(int mode)
    {
        child<QGroupBox>(w.get(), "RadioGroup1")->findChildren<QRadioButton*>().at(mode)->click();
        settle();
    }
    // Mode first, then text: the other order would have the typed text cleared by the mode change.
    void search(int mode, const QString& text)
    {
        chooseMode(mode);
        type(w.get(), "Edit1", text);
        settle();
    }
    // Clicks only when the state differs, so the window's click handling runs and a call with the
    // current state starts nothing.
    void setChecked(const char* name, bool on)
    {
        auto* box = child<QCheckBox>(w.get(), name);
        if (box->isChecked() != on) box->click();
        settle();
    }
    // -1 when the code is not listed; the photo and colour tests select or read rows by this
    // index.
    int rowOf(const QString& code) const { return int(listed().indexOf(code)); }

private slots:
    // Builds the shared data once: the products below sit beside the demo data, and the photo
    // files cover each case photo_data names.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // On Unix QDir::tempPath reads TMPDIR, so temporary files made during the run, such as the
        // exported sheets, land inside dir_.
        qputenv("TMPDIR", QFile::encodeName(dir_.path()));
        db = std::make_unique<TestDatabase>("productwindow", true);
        // Returning true reports the file as opened; cleanupTestCase puts the default opener back.
        Spreadsheet::setOpener([this](const QString& file) {
            opened_ << file;
            return true;
        });
        // Registration dates are relative to current_date so the colour test holds on any day: 600
        // is 30 days old and 601 is 31, which puts the line between new and old products between
        // them.
        const QString cols = "insert into cadprod (codprod, descricao, Referencia, codfabricante, ean13, aplicacao, "
                             "punit, qtestoque, codmarca, codsecao, dtcadastro, foto, excluido, materiaprima, "
                             "TabPreco, Veiculo, TWchassi, TWrenavam, TWxCor) values ";
        // 120 and 1234 start with 12 while 312 only contains it, for the internal-code prefix;
        // 1234 has no stock for the stock filter; 500 to 502 are vehicles with chassis, Renavam
        // and colour; 602 has a null brand; 603 names a photo one folder up; 603 and 604 differ
        // only in % against X.
        db->exec(cols +
                 "(120, 'PECA CENTO E VINTE', 'R120', '', '', '', 10, 1, 2, 3, current_date - interval 200 day, '', "
                 "'N', 'N', 'S', 'N', null, null, null),"
                 "(1234, 'PECA MIL DUZENTOS', 'R1234', '', '', '', 10, 0, 2, 3, current_date - interval 200 day, '',"
                 " 'N', 'N', 'S', 'N', null, null, null),"
                 "(312, 'PECA TREZENTOS E DOZE', 'R312', '', '', '', 10, 1, 2, 3, current_date - interval 200 day, "
                 "'', 'N', 'N', 'S', 'N', null, null, null),"
                 "(500, 'MOTO CG 160 VENDIDA', 'V500', '', '', '', 15000, 1, 2, 3, current_date - interval 90 day, "
                 "'', 'N', 'N', 'S', 'S', '9C2KC1670JR000001', '00999888777', 'VERMELHA'),"
                 "(501, 'MOTO FACTOR 150', 'V501', '', '', '', 14000, 1, 2, 3, current_date - interval 90 day, '', "
                 "'N', 'N', 'S', 'S', '9C6KE0910KR000002', '01122334455', 'AZUL'),"
                 "(502, 'MOTO BIZ 125', 'V502', '', '', '', 11000, 1, 2, 3, current_date - interval 90 day, '', "
                 "'N', 'N', 'S', 'S', '9C2JA0410LR000003', '02233445566', 'PRATA'),"
                 "(600, 'PECA DE TRINTA DIAS', 'N600', '', '', '', 5, 1, 2, 3, current_date - interval 30 day, '', "
                 "'N', 'N', 'S', 'N', null, null, null),"
                 "(601, 'PECA DE TRINTA E UM DIAS', 'N601', '', '', '', 5, 1, 2, 3, current_date - interval 31 day,"
                 " '', 'N', 'N', 'S', 'N', null, null, null),"
                 "(602, 'PECA SEM MARCA NULA', 'N602', '', '', '', 5, 1, null, 3, current_date - interval 300 day,"
                 " '', 'N', 'N', 'S', 'N', null, null, null),"
                 "(603, 'DESCONTO 50% OFF', 'P603', '', '', '', 5, 1, 2, 3, current_date - interval 300 day, "
                 "'../fora.png', 'N', 'N', 'S', 'N', null, null, null),"
                 "(604, 'DESCONTO 50X OFF', 'P604', '', '', '', 5, 1, 2, 3, current_date - interval 300 day, '', "
                 "'N', 'N', 'S', 'N', null, null, null)");
        // Twenty products 701 to 720 named IMPRESSAO 01 to 20; the zero padding makes description
        // order equal code order, and price equals seq, so 720 is dearest at 20 and the prices sum
        // to 1+2+…+20 = 210, the printed total.
        db->exec("insert into cadprod (codprod, descricao, punit, qtestoque, codmarca, codsecao, dtcadastro, "
                 "excluido, materiaprima, TabPreco, Veiculo) select 700 + seq, concat('IMPRESSAO ', lpad(seq, 2, "
                 "'0')), seq, 1, 2, 3, current_date - interval 100 day, 'N', 'N', 'S', 'N' from seq_1_to_20");
        // Vehicle 500 is in a counted order item; 502 only in one that is not counted.
        db->exec("insert into pedido (numped, codcli, dtpedido) values (9001, 1, current_date)");
        // The item for 500 is counted (Estatistica 'S'), so 500 counts as sold and the default
        // available-vehicles filter hides it; 502's item is not counted, so 502 stays listed.
        db->exec("insert into pedidoitens (numped, codcli, codprod, qt, Estatistica) values "
                 "(9001, 1, 500, 1, 'S'), (9001, 1, 502, 1, 'N')");
        // Photos: a picture, a text file under a picture's name, a missing one, and one outside the folder.
        QVERIFY(QDir(dir_.path()).mkpath("fotos"));
        // Saved as PNG data although the name ends in .jpg, so the file is a picture by content
        // and not by its extension.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir_.filePath("fotos/prod1.jpg"), "PNG"));
        // fora.png sits in dir_ itself, one level above fotos, which is where product 603's
        // '../fora.png' points; photo expects it reported as not found.
        QVERIFY(picture.save(dir_.filePath("fora.png"), "PNG"));
        // A text file under a picture's name, for the "not a picture" warning.
        QFile text(dir_.filePath("fotos/prod2.jpg"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is not a picture\n");
        text.close();
        // The photo folder path ends in a slash, as stored in the parameters table.
        db->exec("update cadparametos set fotos = ?", {dir_.filePath("fotos/")});
    }
    void cleanupTestCase() { Spreadsheet::setOpener({}); }

    // A new window per test function: it is shown and exposed before settling because opening it
    // starts the first search, and opensWithEverySellableProduct reads that list at once.
    void init()
    {
        w = std::make_unique<TfrmConsultaProdutos>(nullptr);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        settle();
    }
    void cleanup() { w.reset(); }

    // With CheckBox4 checked by default, sold vehicle 500 is missing from the opening list; Label5
    // shows the number of rows listed.
    void opensWithEverySellableProduct()
    {
        QCOMPARE(w->windowTitle(), QString("Consulta de Produtos"));
        QCOMPARE(child<QLabel>(w.get(), "Label1")->text(), QString("Digite a Descrição do Produto desejado:"));
        QVERIFY(child<QGroupBox>(w.get(), "RadioGroup1")->findChildren<QRadioButton*>().at(0)->isChecked());
        QVERIFY(child<QCheckBox>(w.get(), "CheckBox4")->isChecked());
        for (const char* name : {"chk4", "chk1", "chk2", "chk3"}) {
            QVERIFY(child<QCheckBox>(w.get(), name)->isChecked());
            QVERIFY(!child<QCheckBox>(w.get(), name)->isEnabled());
        }
        auto* grid = child<DataGrid>(w.get(), "DBGrid1");
        // While it lives, the tester checks every change the grid's model reports and fails the
        // test through QtTest on an inconsistent one.
        QAbstractItemModelTester tester(grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(grid->isColumnHidden(6));   // Aplicação
        QVERIFY(grid->isColumnHidden(10));  // Menor Preço
        const QStringList all = listed();
        QVERIFY(all.contains("1") && all.contains("20") && all.contains("501"));
        for (const char* never : {"21", "22", "23", "500"}) QVERIFY2(!all.contains(never), never);
        QCOMPARE(child<QLabel>(w.get(), "Label5")->text(), QString::number(all.size()));
        QCOMPARE(db->scalar("select count(*) from cadmarcas where marca = 'SEM MARCA'").toInt(), 1);
    }

    // w is dropped first so no other window is open; each of the two windows opened after the row
    // is deleted waits for its search before closing, and the count of 1 shows the first one adds
    // the row and the second adds no duplicate.
    void addsTheNoBrandRowOnce()
    {
        w.reset();
        db->exec("delete from cadmarcas where marca = 'SEM MARCA'");
        for (int i = 0; i < 2; ++i) {
            TfrmConsultaProdutos again(nullptr);
            QTRY_VERIFY(!again.isSearching());
        }
        QCOMPARE(db->scalar("select count(*) from cadmarcas where marca = 'SEM MARCA'").toInt(), 1);
        // Rebuilt unshown for cleanup; no test step follows that needs it visible.
        w = std::make_unique<TfrmConsultaProdutos>(nullptr);
        settle();
    }

    // Each row gives the prompt Label1 must show for that mode, codes that must be listed and
    // codes that must not; "12" in the internal code lists 120 and 1234 but not 312, showing a
    // match from the start of the code.
    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("notFound");
        QTest::newRow("internal code 12") << int(CodInterno) << "12" << "Digite o Código Inteno do Produto desejado:"
                                          << QStringList{"12", "120", "1234"} << QStringList{"312", "1", "2"};
        QTest::newRow("description, a typed percent") << int(Descricao) << "50%"
                                                      << "Digite a Descrição do Produto desejado:"
                                                      << QStringList{"603"} << QStringList{"604"};
        QTest::newRow("description finds the colour") << int(Descricao) << "AZUL" << "Digite a Descrição do Produto desejado:"
                                                      << QStringList{"501"} << QStringList{"502"};
        QTest::newRow("maker's code from its start") << int(CodFabricante) << "ELG"
                                                     << "Digite o Código do Fabricante do Produto desejado:"
                                                     << QStringList{"11", "14", "20"} << QStringList{"12"};
        QTest::newRow("bar code anywhere") << int(CodBarras) << "9949437" << "Digite o Código de Barras do Produto desejado:"
                                           << QStringList{"12"} << QStringList{"11"};
        QTest::newRow("reference anywhere") << int(Referencia) << "TOR-" << "Digite a Referência do Produto desejado:"
                                            << QStringList{"12", "20"} << QStringList{"11"};
        QTest::newRow("application") << int(Aplicacao) << "COZINHA" << "Digite a Aplicação do Produto desejado:"
                                     << QStringList{"11"} << QStringList{"12"};
        QTest::newRow("chassis") << int(Chassi) << "KR0000" << "Digite o Chassi do Veículo desejado:"
                                 << QStringList{"501"} << QStringList{"502"};
        QTest::newRow("registration") << int(Renavan) << "1122334" << "Digite o Renavan do Veículo desejado:"
                                      << QStringList{"501"} << QStringList{"502"};
    }
    // The prompt is checked after the search, as Label1 changes with the chosen mode.
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, prompt);
        QFETCH(QStringList, found);
        QFETCH(QStringList, notFound);
        search(mode, text);
        QCOMPARE(child<QLabel>(w.get(), "Label1")->text(), prompt);
        const QStringList got = listed();
        for (const QString& c : found) QVERIFY2(got.contains(c), qPrintable(c + " missing from " + got.join(',')));
        for (const QString& c : notFound) QVERIFY2(!got.contains(c), qPrintable(c));
        // A new mode starts from an empty text.
        chooseMode(Descricao);
        QVERIFY(child<QLineEdit>(w.get(), "Edit1")->text().isEmpty());
    }

    // The internal code, read as ranges of the key, lists exactly the codes whose text starts with what was
    // typed, in the list's order.
    void internalCodeListsTheCodesStartingWithTheText_data()
    {
        QTest::addColumn<QString>("typed");
        // The expected list is computed from the full list, so the cases can include texts no code
        // may start with: a zero, a letter after a digit, and a number past the 32-bit integer
        // range.
        for (const char* typed : {"1", "2", "5", "50", "501", "0", "1X", "9999999999"}) QTest::newRow(typed) << typed;
    }
    void internalCodeListsTheCodesStartingWithTheText()
    {
        QFETCH(QString, typed);
        // An empty description lists everything; keeping only the codes that start with the text,
        // in that order, gives the expected list.
        search(Descricao, "");
        QStringList expected;
        for (const QString& code : listed())
            if (code.startsWith(typed)) expected << code;
        search(CodInterno, typed);
        QCOMPARE(listed(), expected);
    }

    // The spy is attached after chooseMode has settled, so it counts only what the ten typed keys
    // start; exactly two busy changes means one search, however many keys were typed.
    void aBurstOfTypingRunsOneSearchAndNeverWaits()
    {
        chooseMode(Descricao);
        auto* search = w->findChild<BackgroundQuery*>();
        QSignalSpy busy(search, &BackgroundQuery::busyChanged);
        auto* edit = child<QLineEdit>(w.get(), "Edit1");
        edit->setFocus();
        QTest::keyClicks(edit, "IMPRESSAO ");
        // Every key is in the field at once, and the search is shown running.
        QCOMPARE(edit->text(), QString("IMPRESSAO "));
        QVERIFY(w->isSearching());
        QVERIFY(child<QLabel>(w.get(), "lblPesquisando")->isVisibleTo(w.get()));
        settle();
        QCOMPARE(busy.size(), 2);  // one search: started, answered
        QCOMPARE(listed().size(), 20);
        QVERIFY(!child<QLabel>(w.get(), "lblPesquisando")->isVisibleTo(w.get()));
    }

    // Edit1Change is called directly so the second search starts while the first is still running;
    // "IMPRESSAO 1" matches IMPRESSAO 10 to 19 only (IMPRESSAO 01 contains "IMPRESSAO 0"), so a
    // MOTO row in the list would be the stale answer leaking through.
    void aNewerKeyDropsTheOlderAnswer()
    {
        chooseMode(Descricao);
        auto* edit = child<QLineEdit>(w.get(), "Edit1");
        edit->setText("MOTO");
        w->Edit1Change();  // running
        edit->setText("IMPRESSAO 1");
        w->Edit1Change();  // makes the first one out of date
        settle();
        QStringList expected;
        for (int i = 10; i <= 19; ++i) expected << QString::number(700 + i);
        QCOMPARE(listed(), expected);
    }

    // Rows follow the description: MOTO BIZ 125 (502) before MOTO FACTOR 150 (501), and Label5
    // pads the count to two digits; with the filter off, MOTO CG 160 VENDIDA (500) falls between
    // them.
    void availableVehiclesOnly()
    {
        search(Descricao, "MOTO");
        QCOMPARE(listed(), (QStringList{"502", "501"}));
        QCOMPARE(child<QLabel>(w.get(), "Label5")->text(), QString("02"));
        // The reference column shows a vehicle's chassis.
        QCOMPARE(child<DataGrid>(w.get(), "DBGrid1")->listModel()->value(1, "referencia").toString(),
                 QString("9C6KE0910KR000002"));
        setChecked("CheckBox4", false);
        QCOMPARE(listed(), (QStringList{"502", "500", "501"}));
        // A product that is not a vehicle stays, sold or not.
        search(CodInterno, "12");
        QVERIFY(listed().contains("12"));
    }

    // SEM MARCA must list products whose brand is missing as well as those with brand code 0,
    // which 602's null codmarca covers.
    void brandFilter_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("notFound");
        QTest::newRow("no brand: code 0 and none") << "SEM MARCA" << QStringList{"7", "8", "15", "602"}
                                                   << QStringList{"11", "1"};
        QTest::newRow("a brand") << "ELGIN" << QStringList{"11", "14", "20"} << QStringList{"7", "602", "12"};
    }
    void brandFilter()
    {
        QFETCH(QString, brand);
        QFETCH(QStringList, found);
        QFETCH(QStringList, notFound);
        // CheckBox5 turns the brand filter on; the brand is then picked from the drop-down, and
        // settle waits for the search that starts.
        setChecked("CheckBox5", true);
        choose(w.get(), "DBLookupComboBox3", brand);
        settle();
        const QStringList got = listed();
        for (const QString& c : found) QVERIFY2(got.contains(c), qPrintable(c + " missing from " + got.join(',')));
        for (const QString& c : notFound) QVERIFY2(!got.contains(c), qPrintable(c));
    }

    // 1234 has zero stock and 120 has one, so the stock box drops only 1234; after that, the
    // expectations check how a chosen section and department narrow the list.
    void stockAndSection()
    {
        search(Descricao, "PECA");
        QVERIFY(listed().contains("1234"));
        setChecked("CheckBox1", true);
        QVERIFY(!listed().contains("1234"));
        QVERIFY(listed().contains("120"));
        choose(w.get(), "DBLookupComboBox2", "SERVICOS");
        setChecked("CheckBox2", true);
        QVERIFY(listed().isEmpty());
        // The department narrows the section list; with the chosen section out of it, the filter applied is
        // the department shown, never every section.
        choose(w.get(), "DBLookupComboBox1", "EQUIPAMENTOS");
        settle();
        auto* sections = child<QComboBox>(w.get(), "DBLookupComboBox2");
        QCOMPARE(sections->count(), 2);
        QCOMPARE(sections->currentIndex(), -1);
        QVERIFY(listed().contains("120"));
        choose(w.get(), "DBLookupComboBox1", "SOFTWARE E SERVICOS");
        settle();
        QCOMPARE(sections->currentIndex(), -1);
        QVERIFY2(listed().isEmpty(), qPrintable(listed().join(',')));
    }

    // 600, at 30 days, gets the yellow bold cell in column 4 and 601, at 31 days, gets no role at
    // all; column 8, the price, has its own colour on either product.
    void newProductsAreYellowAndBold()
    {
        search(Descricao, "PECA DE TRINTA");
        SqlListModel* rows = child<DataGrid>(w.get(), "DBGrid1")->listModel();
        const int thirty = rowOf("600"), thirtyOne = rowOf("601");
        QVERIFY(thirty >= 0 && thirtyOne >= 0);
        QCOMPARE(rows->data(rows->index(thirty, 4), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        QVERIFY(rows->data(rows->index(thirty, 4), Qt::FontRole).value<QFont>().bold());
        QVERIFY(!rows->data(rows->index(thirtyOne, 4), Qt::BackgroundRole).isValid());
        QVERIFY(!rows->data(rows->index(thirtyOne, 4), Qt::FontRole).isValid());
        // The price keeps its own colour on the older product.
        QCOMPARE(rows->data(rows->index(thirtyOne, 8), Qt::BackgroundRole).value<QColor>(), QColor("#FFFF80"));
    }

    // An empty warning means the photo must open with no message; each other row names the single
    // warning expected.
    void photo_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("warning");
        QTest::newRow("present") << "11" << "";
        QTest::newRow("blank") << "1" << "Não há imagem de produto cadastrado para esse produto";
        QTest::newRow("missing") << "13" << "Não foi encontrada essa imagem";
        QTest::newRow("outside the folder") << "603" << "Não foi encontrada essa imagem";
        QTest::newRow("not a picture") << "12" << "Esse arquivo não é uma imagem";
    }
    // ScriptedMessages fails on any message not expected and on an expected one never shown, so
    // each case sees exactly its one warning or none.
    void photo()
    {
        QFETCH(QString, code);
        QFETCH(QString, warning);
        auto* grid = child<DataGrid>(w.get(), "DBGrid1");
        grid->setCurrentIndex(grid->model()->index(rowOf(code), 0));
        ScriptedMessages messages;
        if (!warning.isEmpty()) messages.expect(MessageIcon::Warning, warning);
        w->ImagemDoProdutoClick();
        QVERIFY(messages.unexpected().isEmpty());
        QVERIFY(messages.allAnswered());
        auto* panel = child<QFrame>(w.get(), "pnlFoto");
        // The panel is shown only when no warning was given; while it is shown, the grid and Edit1
        // are disabled, and clicking the image closes it and enables the grid again.
        QCOMPARE(panel->isVisible(), warning.isEmpty());
        if (!warning.isEmpty()) return;
        QCOMPARE(child<QLabel>(w.get(), "lblFoto")->text(),
                 QString("Imagem do Produto: IMPRESSORA TERMICA NAO FISCAL 80MM"));
        QVERIFY(!grid->isEnabled());
        QVERIFY(!child<QLineEdit>(w.get(), "Edit1")->isEnabled());
        QTest::mouseClick(child<QLabel>(w.get(), "imgFoto"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QVERIFY(grid->isEnabled());
    }

    // With a brand chosen, row 1 holds the title, row 2 the seven headings and the data starts in
    // row 3; the three ELGIN products fill rows 3 to 5, so A6 is empty.
    void exportWithTheBrandTitle()
    {
        setChecked("CheckBox5", true);
        choose(w.get(), "DBLookupComboBox3", "ELGIN");
        settle();
        const XlsxReader x(w->btnExcelClick());
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QCOMPARE(x.text("A1"), QString("PRODUTOS DA MARCA:ELGIN"));
        QCOMPARE(x.look("G1").font.bold, true);
        const QStringList headings{"CÓDIGO", "CÓD. FABRICANTE", "DESCRIÇÃO", "QT. ESTOQUE", "PREÇO", "SEÇÃO", "MARCA"};
        for (int c = 0; c < headings.size(); ++c)
            QCOMPARE(x.text(Spreadsheet::columnName(c + 1) + "2"), headings[c]);
        QCOMPARE(x.text("C3"), QString("BALANCA ELETRONICA 15KG"));
        QCOMPARE(x.number("E3"), 1350.0);
        QCOMPARE(x.look("E3").align, QString("right"));
        QCOMPARE(x.look("F4").borders.first(), QString("thin"));
        QCOMPARE(x.text("A5"), QString("20"));
        QVERIFY(!x.has("A6"));
        QCOMPARE(x.columnWidth(3) > 59, true);
    }

    // With no brand the headings move up to row 1, so the twenty IMPRESSAO products fill A2 (701)
    // to A21 (720).
    void exportWithoutTitle()
    {
        search(Descricao, "IMPRESSAO");
        const XlsxReader x(w->btnExcelClick());
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QCOMPARE(x.text("A1"), QString("CÓDIGO"));
        QCOMPARE(x.text("A2"), QString("701"));
        QCOMPARE(x.text("A21"), QString("720"));
    }

    // The sheet is the list on screen: after two clicks on "Preço" the dearest first, and a brand chosen but
    // not searched yet neither narrows the rows nor titles the sheet.
    void exportIsTheListOnScreen()
    {
        // The first click on the price header sorts ascending and the second descending, which
        // puts 720, priced 20, first.
        search(Descricao, "IMPRESSAO");
        auto* header = child<DataGrid>(w.get(), "DBGrid1")->horizontalHeader();
        const int price = 8;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(price) + 5, header->height() / 2));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(price) + 5, header->height() / 2));
        QCOMPARE(listed().first(), QString("720"));
        child<QCheckBox>(w.get(), "CheckBox5")->click();
        auto* brands = child<QComboBox>(w.get(), "DBLookupComboBox3");
        // The brand is set on the combo directly with no settle, and isSearching stays false: the
        // sheet must still have no title row and all twenty rows, 720 to 701.
        brands->setCurrentIndex(brands->findText("ELGIN"));
        QVERIFY(!w->isSearching());
        const XlsxReader x(w->btnExcelClick());
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QCOMPARE(x.text("A1"), QString("CÓDIGO"));
        QCOMPARE(x.text("A2"), QString("720"));
        QCOMPARE(x.number("E2"), 20.0);
        QCOMPARE(x.text("A21"), QString("701"));
        QVERIFY(!x.has("A22"));
    }

    void printsTwentyProductsInThreeLineBlocks()
    {
        search(Descricao, "IMPRESSAO");
        CapturedReports captured;
        const QList<ComposedReport>& reports = captured.reports;
        w->btnImprimirClick();
        QCOMPARE(reports.size(), 1);
        const ComposedReport& r = reports.first();
        QCOMPARE(r.pageCount(), 2);
        QCOMPARE(r.settings.previewCaption, QString("Lista de Produtos"));
        const ReportPage& one = r.pages[0];
        QVERIFY(one.lineText(1).contains("Consulta de Produtos"));
        QVERIFY(one.lineText(1).contains("Pagina: 1 de 2"));
        QVERIFY(one.lineText(6).contains("Codigo"));
        QCOMPARE(one.lineText(7).trimmed(), TfrmModelo::kSeparatorLine);
        QVERIFY(one.lineText(8).contains("IMPRESSAO 01"));
        QCOMPARE(one.lineText(9).trimmed(), TfrmModelo::kSeparatorLine);
        QVERIFY(one.lineText(62).contains("IMPRESSAO 19"));
        const ReportPage& two = r.pages[1];
        QVERIFY(two.lineText(6).contains("IMPRESSAO 20"));
        QVERIFY(!two.lineText(5).contains("Codigo"));
        QStringList totals;
        for (const ReportPiece& p : two.onLine(9)) totals << p.text.trimmed();
        QCOMPARE(totals, (QStringList{"Valor Total....: R$", "210,00", "Total de Itens.......:", "20"}));
        QCOMPARE(two.onLine(9).at(2).requestedColumn, 70);
    }

    // F1 and F3 hide columns 0 and 2 and uncheck chk4 and chk2, and F1 again brings column 0 back;
    // F5 shows column 10 and F6 hides it; CheckBox3 shows the hidden column 6.
    void functionKeysShowAndHideColumns()
    {
        auto* grid = child<DataGrid>(w.get(), "DBGrid1");
        child<QLineEdit>(w.get(), "Edit1")->setFocus();
        press(w.get(), Qt::Key_F1);
        QVERIFY(grid->isColumnHidden(0));
        QVERIFY(!child<QCheckBox>(w.get(), "chk4")->isChecked());
        press(w.get(), Qt::Key_F1);
        QVERIFY(!grid->isColumnHidden(0));
        press(w.get(), Qt::Key_F3);
        QVERIFY(grid->isColumnHidden(2));
        QVERIFY(!child<QCheckBox>(w.get(), "chk2")->isChecked());
        press(w.get(), Qt::Key_F5);
        QVERIFY(!grid->isColumnHidden(10));
        press(w.get(), Qt::Key_F6);
        QVERIFY(grid->isColumnHidden(10));
        child<QCheckBox>(w.get(), "CheckBox3")->click();
        QVERIFY(!grid->isColumnHidden(6));
        press(w.get(), Qt::Key_Down);
        QVERIFY(grid->hasFocus());
    }

    // A caption that names a key is obeyed by that key, from a field: a button is clicked, an indicator follows.
    void everyKeyACaptionNamesDoesWhatItSays()
    {
        child<QLineEdit>(w.get(), "Edit1")->setFocus();
        // Matches a key named in brackets or angle brackets, such as [F3] or <ESC>; an F number n
        // becomes Qt::Key_F1 + n − 1, so F7 is Key_F1 + 6.
        const QRegularExpression named(R"([\[<](F\d+|ESC)[\]>])");
        int checked = 0;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            const QRegularExpressionMatch m = named.match(b->text());
            if (!m.hasMatch() || m.captured(1) == "ESC") continue;
            const Qt::Key key = Qt::Key(Qt::Key_F1 + m.captured(1).mid(1).toInt() - 1);
            QSignalSpy clicked(b, &QAbstractButton::clicked);
            const bool wasChecked = b->isChecked();
            press(w.get(), key);
            // A button passes if it was clicked once or, when checkable, its checked state
            // flipped.
            QVERIFY2(clicked.count() == 1 || (b->isCheckable() && b->isChecked() != wasChecked), qPrintable(b->text()));
            ++checked;
        }
        QCOMPARE(checked, 4);  // the four column indicators; print and export name no key
        QCOMPARE(child<QPushButton>(w.get(), "btnImprimir")->text(), QString("Imprimir"));
        QCOMPARE(child<QPushButton>(w.get(), "btnExcel")->text(), QString("Gerar Excel"));
    }

    // Down goes to the grid from the search box and the check boxes; in a drop-down it chooses.
    void downMovesToTheGridExceptInADropDown_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("toGrid");
        QTest::newRow("search box") << "Edit1" << true;
        QTest::newRow("check box") << "CheckBox1" << true;
        QTest::newRow("brands") << "DBLookupComboBox3" << false;
        QTest::newRow("departments") << "DBLookupComboBox1" << false;
        QTest::newRow("sections") << "DBLookupComboBox2" << false;
    }
    // Each combo is first set to index 0 and must hold at least two entries, so Down moving it to
    // index 1 shows the key was used by the drop-down and not sent on to the grid.
    void downMovesToTheGridExceptInADropDown()
    {
        QFETCH(QString, from);
        QFETCH(bool, toGrid);
        QWidget* field = child<QWidget>(w.get(), from);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        auto* combo = qobject_cast<QComboBox*>(field);
        if (combo) {
            QVERIFY2(combo->count() >= 2, qPrintable(from));
            combo->setCurrentIndex(0);
        }
        press(w.get(), Qt::Key_Down);
        QCOMPARE(child<DataGrid>(w.get(), "DBGrid1")->hasFocus(), toGrid);
        if (combo) {
            QVERIFY(combo->hasFocus());
            QCOMPARE(combo->currentIndex(), 1);
        }
    }

    // w is dropped so the only query window is the one the key opens; it is rebuilt afterwards for
    // cleanup.
    void f7OpensTheQueryFromABaseFormWindow()
    {
        w.reset();
        const auto opened = FunctionKey::press<TfrmConsultaProdutos>(Qt::Key_F7, FunctionKeyWindows::productQuery);
        QCOMPARE(opened.caption, QString("Consulta de Produtos"));
        QVERIFY(opened.ownedByTheWindow);
        QVERIFY(opened.referenceCleared);
        w = std::make_unique<TfrmConsultaProdutos>(nullptr);
    }

    // No assertions: it lists everything at a fixed 1366×728 and saves a picture to the working
    // folder.
    void lookAt()
    {
        w->resize(1366, 728);
        search(Descricao, "");
        w->grab().save("productwindow.png");  // in the build folder, to look at
    }
};

VARNEL_LAPTOP_TEST_MAIN(TestProductWindow)
#include "tst_productwindow.moc"
