// The shared data mechanisms against the real server: bound statements, the server's errors, the one-row
// record, the lists, and a connection that survives a server restart.
#include "platform/coderadiogroup.h"
#include "platform/dberror.h"
#include "platform/inputmask.h"
#include "platform/listmodel.h"
#include "platform/record.h"
#include "platform/recordbindings.h"
#include "platform/refusal.h"
#include "platform/textcase.h"
#include "platform/sql.h"
#include "platform/settings.h"
#include "tests/support/privateserver.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {
// A field of one kind bound to the column, and what a user does to it.
std::function<void()> bindKind(const QString& kind, const QString& column, RecordBindings& fields, QWidget* form)
{
    if (kind == "text" || kind == "masked" || kind == "number") {
        auto* edit = new QLineEdit(form);
        if (kind == "masked") InputMask::apply(edit, "!\\(99\\)00000-0000;1;_");
        if (kind == "number")
            fields.number(edit, column, "##,##0.00", "Limite");
        else
            fields.text(edit, column);
        const QString typed = kind == "text" ? "novo" : kind == "masked" ? "6733214455" : "1.234,56";
        return [edit, typed] {
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        };
    }
    if (kind == "memo") {
        auto* memo = new QPlainTextEdit(form);
        fields.memo(memo, column);
        return [memo] {
            memo->selectAll();
            QTest::keyClicks(memo, "NOTA");
        };
    }
    if (kind == "check") {
        auto* box = new QCheckBox(form);
        fields.flag(box, column);
        return [box] { box->click(); };
    }
    if (kind == "flag radio" || kind == "code radio") {
        auto* group = new CodeRadioGroup("", kind == "flag radio" ? QStringList{"S=Sim", "N=Não"}
                                                                   : QStringList{"V=À vista", "P=A prazo"},
                                         form);
        fields.codes(group, column);
        return [group, kind] { group->button(kind == "flag radio" ? "S" : "P")->click(); };
    }
    if (kind == "fixed combo" || kind == "lookup") {
        auto* box = new QComboBox(form);
        box->addItem("SOLTEIRO", 1);
        box->addItem("CASADO", 2);
        kind == "lookup" ? fields.lookup(box, column) : fields.fixedText(box, column);
        return [box] { box->setCurrentIndex(0); };
    }
    if (kind == "date") {
        auto* edit = new QDateEdit(form);
        edit->setMinimumDate(QDate(1900, 1, 1));
        fields.date(edit, column);
        return [edit] { edit->setDate(QDate(2000, 1, 1)); };
    }
    auto* label = new QLabel(form);
    fields.label(label, column);
    return [] {};
}
}  // namespace

class TestDatabaseMechanisms : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private slots:
    void initTestCase() { db = std::make_unique<TestDatabase>("database"); }

    void boundValuesAreStoredAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << "O'BRIEN \"X\" '; DROP TABLE cadsistemas; --";
        QTest::newRow("backslash") << "C:\\temp\\a\\'b";
        QTest::newRow("accents") << "AÇÃO É ÚNICA";
        QTest::newRow("percent") << "100% _x_";
    }
    void boundValuesAreStoredAsTyped()
    {
        QFETCH(QString, text);
        db->exec("delete from CadSistemas");
        Sql::exec(Conn::MySqlDatabase1, "insert into CadSistemas (codsis, sistema) values (?, ?)", {1, text.left(20)});
        QCOMPARE(Sql::scalar(Conn::DbRemoto, "select sistema from cadsistemas where sistema = ?", {text.left(20)}).toString(),
                 text.left(20));
    }

    void municipalityNamesWithApostrophesAreFound()
    {
        const QVariant id =
            Sql::scalar(Conn::UniConnection1, "select id from u_nfe_municipios where nome = ?", {"Alta Floresta D'Oeste"});
        QCOMPARE(id.toInt(), 1100015);
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select count(*) from u_nfe_municipios").toInt(), 5570);
    }

    void refusedStatementCarriesServerMessage()
    {
        try {
            Sql::exec(Conn::UniConnection1, "select nocolumn from cadsistemas");
            QFAIL("no error");
        } catch (const DbError& e) {
            QVERIFY2(e.message().contains("nocolumn"), qPrintable(e.message()));
        }
    }

    void recordRefusesTableWithoutDeclaredColumn()
    {
        TableRecord r(Conn::MySqlDatabase1, "CadSistemas", "codsis", {"sistema", "naoexiste"});
        QVERIFY_THROWS_EXCEPTION(DbError, r.open());
        QVERIFY(!r.isActive());
    }

    void recordInsertsEditsAndDeletes()
    {
        db->exec("delete from cadsolicitante");
        TableRecord r(Conn::MySqlDatabase1, "cadsolicitante", "codsolicitante", {"codcli", "nome", "email", "ativo"});
        QLineEdit name;
        r.bind(&name, "nome");
        r.open("codcli = ?", {77});
        QVERIFY(r.isEmpty());

        r.append({{"codcli", 77}, {"ativo", "S"}});
        QTest::keyClicks(&name, "JOSÉ D'ÁVILA");
        r.post();
        QCOMPARE(r.state(), TableRecord::State::Browse);
        const QVariant key = r.key();
        QVERIFY(key.toInt() > 0);
        QCOMPARE(db->scalar("select nome from cadsolicitante where codsolicitante = ?", {key}).toString(),
                 QString("JOSÉ D'ÁVILA"));

        // Only what changed is written: a column changed meanwhile by someone else survives.
        r.edit();
        db->exec("update cadsolicitante set email = 'outro@x.com' where codsolicitante = ?", {key});
        name.clear();
        QTest::keyClicks(&name, "JOSE");
        r.post();
        QCOMPARE(db->scalar("select concat(nome, '|', email) from cadsolicitante where codsolicitante = ?", {key})
                     .toString(),
                 QString("JOSE|outro@x.com"));

        r.edit();
        QTest::keyClicks(&name, " DESCARTADO");
        r.cancel();
        QCOMPARE(name.text(), QString("JOSE"));

        r.remove();
        QVERIFY(r.isEmpty());
        QCOMPARE(db->scalar("select count(*) from cadsolicitante").toInt(), 0);
    }

    void maskedFieldLeftBlankStoresNothing()
    {
        TableRecord r(Conn::MySqlDatabase1, "cadsolicitante", "codsolicitante", {"codcli", "tel1"});
        QLineEdit phone;
        phone.setInputMask("(99)00000-0000;_");
        r.bind(&phone, "tel1");
        r.open("1 = 0");
        r.append({{"codcli", 5}});
        r.post();
        QCOMPARE(db->scalar("select tel1 from cadsolicitante where codsolicitante = ?", {r.key()}).toString(), QString());
        r.edit();
        QTest::keyClick(&phone, Qt::Key_Home);
        QTest::keyClicks(&phone, "67999991234");
        r.post();
        QCOMPARE(db->scalar("select tel1 from cadsolicitante where codsolicitante = ?", {r.key()}).toString(),
                 QString("(67)99999-1234"));
    }

    // A stored value that the field's mask cannot show is left as it is unless the user types over it.
    void untouchedFieldIsNeverRewritten()
    {
        db->exec("insert into cadsolicitante (codsolicitante, codcli, tel1, tel2) values (900, 9, '(67)98106-4848', '(67)98106-4848')");
        TableRecord r(Conn::MySqlDatabase1, "cadsolicitante", "codsolicitante", {"tel1", "tel2"});
        QLineEdit tel1, tel2;
        tel1.setInputMask("(99)0000-0000;_");
        tel2.setInputMask("(99)0000-0000;_");
        r.bind(&tel1, "tel1");
        r.bind(&tel2, "tel2");
        r.open("codsolicitante = ?", {900});
        r.edit();
        tel2.clear();
        QTest::keyClicks(&tel2, "6733214455");
        r.post();
        QCOMPARE(db->scalar("select concat(tel1, ' ', tel2) from cadsolicitante where codsolicitante = 900").toString(),
                 QString("(67)98106-4848 (67)3321-4455"));
    }

    // Every kind of field writes only what the user touched: a NULL stays NULL, a value another user stored
    // between the edit and the post survives, and the user's own change is written.
    void bindingsWriteOnlyWhatTheUserTouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("theirs");
        QTest::addColumn<QString>("mine");
        QTest::newRow("text") << "text" << "fantasia" << QVariant("DELES") << "novo";
        QTest::newRow("masked text") << "masked" << "tel1" << QVariant("(67)99999-0000") << "(67)3321-4455";
        QTest::newRow("memo") << "memo" << "obs" << QVariant("SOLUCAO DELES") << "NOTA";
        QTest::newRow("check box") << "check" << "Ativo" << QVariant("N") << "S";
        QTest::newRow("S/N radio group") << "flag radio" << "CredICMS" << QVariant("N") << "S";
        QTest::newRow("code radio group") << "code radio" << "tipovenda" << QVariant("V") << "P";
        QTest::newRow("fixed-text combo") << "fixed combo" << "estadocivil" << QVariant("CASADO") << "SOLTEIRO";
        QTest::newRow("lookup combo") << "lookup" << "CodRamo" << QVariant(2) << "1";
        QTest::newRow("date") << "date" << "dtnascimento" << QVariant(QDate(2001, 2, 3)) << "2000-01-01";
        QTest::newRow("number") << "number" << "limcred" << QVariant(10.5) << "1234.56";
        QTest::newRow("read-only label") << "label" << "Analise" << QVariant("A") << "A";
    }
    void bindingsWriteOnlyWhatTheUserTouched()
    {
        QFETCH(QString, kind);
        QFETCH(QString, column);
        QFETCH(QVariant, theirs);
        QFETCH(QString, mine);
        db->exec("delete from cadcliente where codcli = 950");
        db->exec("insert into cadcliente (codcli, cliente) values (950, 'ANTES')");
        const QString read = "select `" + column + "` from cadcliente where codcli = 950";
        TableRecord r(Conn::MySqlDatabase1, "cadcliente", "codcli", {"cliente", column});
        QWidget form;
        auto* name = new QLineEdit(&form);
        r.bindings().text(name, "cliente");
        const auto change = bindKind(kind, column, r.bindings(), &form);
        r.open("codcli = 950");

        r.edit();
        QTest::keyClicks(name, " 1");
        r.post();
        QVERIFY2(db->scalar(read).isNull(), qPrintable(db->scalar(read).toString()));

        r.edit();
        db->exec("update cadcliente set `" + column + "` = ? where codcli = 950", {theirs});
        QTest::keyClicks(name, " 2");
        r.post();
        QCOMPARE(db->scalar(read), theirs);
        QCOMPARE(db->scalar("select cliente from cadcliente where codcli = 950").toString(), QString("ANTES 1 2"));

        r.edit();
        change();
        r.post();
        QCOMPARE(db->scalar(read).toString(), mine);
    }

    // A field the record cannot store stops the post before anything is written, naming the field.
    void unstorableFieldStopsThePost_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("half a phone") << "tel1" << "6733214" << "O campo TEL 01 não foi preenchido por completo";
        QTest::newRow("number with letters") << "limcred" << "12a" << "Valor inválido no campo TEL 01";
        QTest::newRow("whole number with decimals") << "DiaVencimento" << "10,5" << "Valor inválido no campo TEL 01";
    }
    void unstorableFieldStopsThePost()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        db->exec("delete from cadcliente where codcli = 951");
        db->exec("insert into cadcliente (codcli, cliente) values (951, 'ANTES')");
        TableRecord r(Conn::MySqlDatabase1, "cadcliente", "codcli", {"cliente", column});
        QLineEdit name, field;
        TextCase::forceUpper(&name);
        r.bindings().text(&name, "cliente", "CLIENTE");
        if (column == "tel1") {
            InputMask::apply(&field, "!\\(99\\)00000-0000;1;_");
            r.bindings().text(&field, column, "TEL 01:");
        } else {
            r.bindings().number(&field, column, "##,##0.00", "TEL 01");
        }
        r.open("codcli = 951");
        r.edit();
        name.selectAll();
        QTest::keyClicks(&name, "depois");
        QTest::keyClicks(&field, typed);
        try {
            r.post();
            QFAIL("stored");
        } catch (const Refusal& refusal) {
            QCOMPARE(refusal.message(), message);
        }
        QCOMPARE(r.state(), TableRecord::State::Edit);
        QCOMPARE(db->scalar("select cliente from cadcliente where codcli = 951").toString(), QString("ANTES"));
        field.clear();
        r.post();
        QCOMPARE(db->scalar("select cliente from cadcliente where codcli = 951").toString(), QString("DEPOIS"));
    }

    void listFetchesAsItScrollsAndSortsByTitleRule()
    {
        db->exec("delete from TipoChamados");
        for (int i = 1; i <= 600; ++i)
            db->exec("insert into TipoChamados (CodTipo, Descricao, Dias) values (?, ?, ?)",
                     {i, QString("TIPO %1").arg(i, 3, 10, QChar('0')), i % 7});
        SqlListModel list({{"CodTipo", "Codigo"}, {"Descricao", "Tipo"}, {"Dias", "Dias", "00"}});
        list.open(Conn::UniConnection1, "select * from TipoChamados where Dias >= ? order by CodTipo", {0});
        QCOMPARE(list.totalRows(), 600);
        QVERIFY(list.rowCount() < 600);  // the rest comes as the grid scrolls
        QCOMPARE(list.data(list.index(3, 2), Qt::DisplayRole).toString(), QString("04"));

        list.toggleSort(0);
        QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
        list.toggleSort(0);
        QCOMPARE(list.sortOrder(), Qt::DescendingOrder);
        QCOMPARE(list.rowCount(), 600);
        QCOMPARE(list.value(0, "CodTipo").toInt(), 600);
        list.toggleSort(0);
        QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(list.value(0, "CodTipo").toInt(), 1);
        list.toggleSort(1);  // another field starts ascending
        QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(list.value(599, "Descricao").toString(), QString("TIPO 600"));
        QCOMPARE(list.find("CodTipo", 345), 344);
    }

    // The server stops and starts while the program runs: the statement in between fails with the server's
    // message, the next one after the restart works on a new link.
    void connectionSurvivesServerRestart()
    {
        PrivateServer server(db->settingsFile());
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select 1 + ?", {1}).toInt(), 2);

        server.stop();
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::scalar(Conn::UniConnection1, "select 1"));
        server.start();
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select 2 + ?", {1}).toInt(), 3);

        // A restart between two statements is not even noticed.
        server.stop();
        server.start();
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select 3 + ?", {1}).toInt(), 4);
    }
};

VARNEL_TEST_MAIN(TestDatabaseMechanisms)
#include "tst_database.moc"
