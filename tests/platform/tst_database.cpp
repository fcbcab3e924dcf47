// The shared data mechanisms against the real server: bound statements, the server's errors, prepared
// statements kept per link, the one-row record, the lists, and a connection that survives a server restart.
#include "platform/coderadiogroup.h"
#include "platform/connections.h"
#include "platform/dberror.h"
#include "platform/inputmask.h"
#include "platform/listmodel.h"
#include "platform/record.h"
#include "platform/recordbindings.h"
#include "platform/refusal.h"
#include "platform/textcase.h"
#include "platform/sql.h"
#include "platform/settings.h"
#include "tests/support/freeport.h"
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
#include <QScopeGuard>
#include <QSettings>
#include <QSqlError>
#include <QTest>
#include <QUuid>
#include <functional>

namespace {
// A field of one kind bound to the column, and what a user does to it.
std::function<void()> bindKind(const QString& kind, const QString& column, RecordBindings& fields, QWidget* form)
{
    // The text, masked and number kinds all bind a QLineEdit; they differ only in the binding call
    // and in what is typed.
    if (kind == "text" || kind == "masked" || kind == "number") {
        auto* edit = new QLineEdit(form);
        // The masked kind gets the same phone mask that unstorableFieldStopsThePost uses.
        if (kind == "masked") InputMask::apply(edit, "!\\(99\\)00000-0000;1;_");
        if (kind == "number")
            fields.number(edit, column, "##,##0.00", "Limite");
        else
            fields.text(edit, column);
        // "6733214455" fills the mask as (67)3321-4455 and "1.234,56" is read as 1234.56, the
        // values in the rows' mine column.
        const QString typed = kind == "text" ? "novo" : kind == "masked" ? "6733214455" : "1.234,56";
        return [edit, typed] {
            // Selecting first makes the typing replace the shown value instead of being inserted
            // into it.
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
    // Each item is "code=text", and clicking S or P is the user's change, so that code is what
    // gets stored.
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
        // A lookup combo stores the item's data, 1 for SOLTEIRO, while a fixed-text combo stores
        // the shown text, as the rows' "1" and "SOLTEIRO" expect.
        kind == "lookup" ? fields.lookup(box, column) : fields.fixedText(box, column);
        return [box] { box->setCurrentIndex(0); };
    }
    if (kind == "date") {
        auto* edit = new QDateEdit(form);
        edit->setMinimumDate(QDate(1900, 1, 1));
        fields.date(edit, column);
        return [edit] { edit->setDate(QDate(2000, 1, 1)); };
    }
    // Any other kind is the read-only label. Its change does nothing, so that row's mine equals
    // theirs.
    auto* label = new QLabel(form);
    fields.label(label, column);
    return [] {};
}
}  // namespace

class TestDatabaseMechanisms : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // Statements this connection's session has prepared so far.
    static int preparedOn(Conn conn)
    {
        // session_status is per session, so the count covers only the link behind conn.
        return Sql::scalar(conn, "select variable_value from information_schema.session_status"
                                 " where variable_name = 'COM_STMT_PREPARE'")
            .toInt();
    }

private slots:
    void initTestCase() { db = std::make_unique<TestDatabase>("database"); }

    void boundValuesAreStoredAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        // The quote, semicolon and comment marker must land in the column as typed and must not
        // end the statement.
        QTest::newRow("quotes") << "O'BRIEN \"X\" '; DROP TABLE cadsistemas; --";
        QTest::newRow("backslash") << "C:\\temp\\a\\'b";
        QTest::newRow("accents") << "AÇÃO É ÚNICA";
        QTest::newRow("percent") << "100% _x_";
    }
    void boundValuesAreStoredAsTyped()
    {
        QFETCH(QString, text);
        db->exec("delete from CadSistemas");
        // The row is written through one connection and looked up by the same value through
        // another, so the text must survive both the insert and the where clause.
        Sql::exec(Conn::MySqlDatabase1, "insert into CadSistemas (codsis, sistema) values (?, ?)", {1, text.left(20)});
        QCOMPARE(Sql::scalar(Conn::DbRemoto, "select sistema from cadsistemas where sistema = ?", {text.left(20)}).toString(),
                 text.left(20));
    }

    void municipalityNamesWithApostrophesAreFound()
    {
        // The apostrophe in the bound name must reach the server as data and must not end a
        // literal.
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
        // A declared column that the table does not have makes open throw, and the record stays
        // inactive.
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
        // The filter matches no row, so the record opens empty.
        r.open("codcli = ?", {77});
        QVERIFY(r.isEmpty());

        // append takes starting values for columns that have no widget; the bound name comes from
        // the typing.
        r.append({{"codcli", 77}, {"ativo", "S"}});
        QTest::keyClicks(&name, "JOSÉ D'ÁVILA");
        // The post inserts and goes back to Browse; key() then holds the generated key.
        r.post();
        QCOMPARE(r.state(), TableRecord::State::Browse);
        const QVariant key = r.key();
        QVERIFY(key.toInt() > 0);
        QCOMPARE(db->scalar("select nome from cadsolicitante where codsolicitante = ?", {key}).toString(),
                 QString("JOSÉ D'ÁVILA"));

        // Only what changed is written: a column changed meanwhile by someone else survives.
        r.edit();
        // Another session changes email between edit and post. Only nome was touched, so the
        // update leaves email as they set it.
        db->exec("update cadsolicitante set email = 'outro@x.com' where codsolicitante = ?", {key});
        name.clear();
        QTest::keyClicks(&name, "JOSE");
        r.post();
        QCOMPARE(db->scalar("select concat(nome, '|', email) from cadsolicitante where codsolicitante = ?", {key})
                     .toString(),
                 QString("JOSE|outro@x.com"));

        r.edit();
        QTest::keyClicks(&name, " DESCARTADO");
        // cancel puts the widget back to the last posted value, dropping " DESCARTADO".
        r.cancel();
        QCOMPARE(name.text(), QString("JOSE"));

        // remove deletes the row and leaves the record empty.
        r.remove();
        QVERIFY(r.isEmpty());
        QCOMPARE(db->scalar("select count(*) from cadsolicitante").toInt(), 0);
    }

    void maskedFieldLeftBlankStoresNothing()
    {
        TableRecord r(Conn::MySqlDatabase1, "cadsolicitante", "codsolicitante", {"codcli", "tel1"});
        QLineEdit phone;
        // The mask shows "()-" literals even while empty; a field that was never typed into must
        // store none of them.
        phone.setInputMask("(99)00000-0000;_");
        r.bind(&phone, "tel1");
        // "1 = 0" opens on no rows, so append starts a new one.
        r.open("1 = 0");
        r.append({{"codcli", 5}});
        r.post();
        QCOMPARE(db->scalar("select tel1 from cadsolicitante where codsolicitante = ?", {r.key()}).toString(), QString());
        r.edit();
        // Home puts the cursor on the first placeholder, so all eleven digits land in the mask.
        QTest::keyClick(&phone, Qt::Key_Home);
        QTest::keyClicks(&phone, "67999991234");
        r.post();
        QCOMPARE(db->scalar("select tel1 from cadsolicitante where codsolicitante = ?", {r.key()}).toString(),
                 QString("(67)99999-1234"));
    }

    // A stored value that the field's mask cannot show is left as it is unless the user types over it.
    void untouchedFieldIsNeverRewritten()
    {
        // Both columns hold an eleven-digit phone that the ten-digit mask (99)0000-0000 cannot
        // show.
        db->exec("insert into cadsolicitante (codsolicitante, codcli, tel1, tel2) values (900, 9, '(67)98106-4848', '(67)98106-4848')");
        TableRecord r(Conn::MySqlDatabase1, "cadsolicitante", "codsolicitante", {"tel1", "tel2"});
        QLineEdit tel1, tel2;
        tel1.setInputMask("(99)0000-0000;_");
        tel2.setInputMask("(99)0000-0000;_");
        r.bind(&tel1, "tel1");
        r.bind(&tel2, "tel2");
        r.open("codsolicitante = ?", {900});
        r.edit();
        // Only tel2 is typed over. tel1 keeps its stored text, although its widget cannot show it.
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
        // theirs is what another session stores between edit and post; mine is the column's text,
        // as toString gives it, after the user's own change.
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
        // A fresh row with only codcli and cliente set, so the bound column starts as NULL.
        db->exec("delete from cadcliente where codcli = 950");
        db->exec("insert into cadcliente (codcli, cliente) values (950, 'ANTES')");
        const QString read = "select `" + column + "` from cadcliente where codcli = 950";
        TableRecord r(Conn::MySqlDatabase1, "cadcliente", "codcli", {"cliente", column});
        QWidget form;
        auto* name = new QLineEdit(&form);
        r.bindings().text(name, "cliente");
        // The kind's widget is bound before open, so the record reads both columns.
        const auto change = bindKind(kind, column, r.bindings(), &form);
        r.open("codcli = 950");

        r.edit();
        // First round: changing only the name must leave the column NULL rather than write the
        // widget's idle value, such as an unchecked box or a blank date.
        QTest::keyClicks(name, " 1");
        r.post();
        QVERIFY2(db->scalar(read).isNull(), qPrintable(db->scalar(read).toString()));

        r.edit();
        // Second round: another session stores theirs after the edit, and posting the name change
        // must keep it.
        db->exec("update cadcliente set `" + column + "` = ? where codcli = 950", {theirs});
        QTest::keyClicks(name, " 2");
        r.post();
        QCOMPARE(db->scalar(read), theirs);
        // Each keyClicks adds to the name after the last one, so the name grows to "ANTES 1 2".
        QCOMPARE(db->scalar("select cliente from cadcliente where codcli = 950").toString(), QString("ANTES 1 2"));

        r.edit();
        // Third round: the user's own change to the field is what gets written.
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
        // Seven digits leave the mask half filled. The message names the field by its binding
        // label, "TEL 01:", without the colon.
        QTest::newRow("half a phone") << "tel1" << "6733214" << "O campo TEL 01 não foi preenchido por completo";
        QTest::newRow("number with letters") << "limcred" << "12a" << "Valor inválido no campo TEL 01";
        // The number binding is labelled "TEL 01" too, which is why the message names it; a column
        // that takes whole numbers refuses 10,5 even though the format shows decimals.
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
        // The name field forces capitals, so the "depois" typed is stored as DEPOIS.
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
            // The refusal comes before any write: the state stays Edit and cliente is still ANTES,
            // although the name was changed.
            r.post();
            QFAIL("stored");
        } catch (const Refusal& refusal) {
            QCOMPARE(refusal.message(), message);
        }
        QCOMPARE(r.state(), TableRecord::State::Edit);
        QCOMPARE(db->scalar("select cliente from cadcliente where codcli = 951").toString(), QString("ANTES"));
        // Once the bad field is cleared, the same edit posts and writes the name.
        field.clear();
        r.post();
        QCOMPARE(db->scalar("select cliente from cadcliente where codcli = 951").toString(), QString("DEPOIS"));
    }

    void listFetchesAsItScrollsAndSortsByTitleRule()
    {
        db->exec("delete from TipoChamados");
        // 600 rows, more than the list fetches at first. Descricao is zero-padded to three digits,
        // so sorting by text gives the same order as sorting by number.
        for (int i = 1; i <= 600; ++i)
            db->exec("insert into TipoChamados (CodTipo, Descricao, Dias) values (?, ?, ?)",
                     {i, QString("TIPO %1").arg(i, 3, 10, QChar('0')), i % 7});
        // The "00" format pads Dias: the row at index 3 has CodTipo 4, 4 % 7 = 4, shown as "04".
        SqlListModel list({{"CodTipo", "Codigo"}, {"Descricao", "Tipo"}, {"Dias", "Dias", "00"}});
        list.open(Conn::UniConnection1, "select * from TipoChamados where Dias >= ? order by CodTipo", {0});
        QCOMPARE(list.totalRows(), 600);
        QVERIFY(list.rowCount() < 600);  // the rest comes as the grid scrolls
        QCOMPARE(list.data(list.index(3, 2), Qt::DisplayRole).toString(), QString("04"));

        list.toggleSort(0);
        QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
        // Sorting descending needs every row, so all 600 are fetched, and code 600 comes first.
        list.toggleSort(0);
        QCOMPARE(list.sortOrder(), Qt::DescendingOrder);
        QCOMPARE(list.rowCount(), 600);
        QCOMPARE(list.value(0, "CodTipo").toInt(), 600);
        list.toggleSort(0);
        QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(list.value(0, "CodTipo").toInt(), 1);
        // Switching to another column starts again at ascending.
        list.toggleSort(1);  // another field starts ascending
        QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(list.value(599, "Descricao").toString(), QString("TIPO 600"));
        // find gives the row index: code 345 is at row 344 because the padded descriptions sort in
        // code order.
        QCOMPARE(list.find("CodTipo", 345), 344);
    }

    // A statement is prepared once on a link and run again with new values; a new link prepares it anew.
    void statementIsPreparedOncePerLink()
    {
        const QString statement = "select Descricao from TipoChamados where CodTipo = ?";
        db->exec("delete from TipoChamados");
        db->exec("insert into TipoChamados (CodTipo, Descricao, Dias) values (1, 'UM', 0), (2, 'DOIS', 0)");
        // preparedOn's own statement is kept as well, so the only preparation between the two
        // readings is the statement's one.
        const int before = preparedOn(Conn::DbRemoto);
        QCOMPARE(Sql::scalar(Conn::DbRemoto, statement, {1}).toString(), QString("UM"));
        QCOMPARE(Sql::scalar(Conn::DbRemoto, statement, {2}).toString(), QString("DOIS"));
        // Code 3 matches no row: scalar gives an invalid QVariant rather than throwing.
        QVERIFY(!Sql::scalar(Conn::DbRemoto, statement, {3}).isValid());
        QCOMPARE(preparedOn(Conn::DbRemoto) - before, 1);

        // closeAll drops the links. The next run opens a new one, prepares again and still
        // answers.
        Connections::closeAll();
        QCOMPARE(Sql::scalar(Conn::DbRemoto, statement, {2}).toString(), QString("DOIS"));
    }

    // A result the caller still holds is its own: the same statement run meanwhile, even inside a loop over
    // it, gets a statement of its own; one left half read does not spoil the next run.
    void heldResultIsNeverOverwritten()
    {
        db->exec("delete from TipoChamados");
        for (int i = 1; i <= 5; ++i)
            db->exec("insert into TipoChamados (CodTipo, Descricao, Dias) values (?, ?, 0)", {i, QString::number(i)});
        const QString statement = "select CodTipo from TipoChamados where CodTipo >= ? order by CodTipo";
        QStringList pairs;
        // The outer result covers codes 4 and 5. The inner one runs the same text while outer is
        // held, which gives 44 and 45 for outer 4 and 55 for outer 5.
        QSqlQuery outer = Sql::exec(Conn::UniConnection1, statement, {4});
        while (outer.next()) {
            QSqlQuery inner = Sql::exec(Conn::UniConnection1, statement, {outer.value(0)});
            while (inner.next()) pairs << outer.value(0).toString() + inner.value(0).toString();
        }
        QCOMPARE(pairs, (QStringList{"44", "45", "55"}));
        // outer still reports its own two rows after all the inner runs.
        QCOMPARE(outer.size(), 2);

        QSqlQuery halfRead = Sql::exec(Conn::UniConnection1, statement, {1});
        QVERIFY(halfRead.next());
        // Dropping a half-read result must not leave the next run starting past its first row: all
        // 5 are seen.
        halfRead = QSqlQuery();
        QSqlQuery again = Sql::exec(Conn::UniConnection1, statement, {1});
        QCOMPARE(again.size(), 5);
        QStringList codes;
        while (again.next()) codes << again.value(0).toString();
        QCOMPARE(codes, (QStringList{"1", "2", "3", "4", "5"}));
    }

    void keptStatementReportsItsOwnRun()
    {
        db->exec("delete from cadsolicitante");
        const QString insert = "insert into cadsolicitante (codcli, nome) values (?, ?)";
        // lastInsertId and numRowsAffected belong to each run, even though the same kept statement
        // is run again.
        const QVariant first = Sql::exec(Conn::MySqlDatabase1, insert, {41, "A"}).lastInsertId();
        QSqlQuery second = Sql::exec(Conn::MySqlDatabase1, insert, {42, "B"});
        QVERIFY(second.lastInsertId().toInt() > first.toInt());
        QCOMPARE(second.numRowsAffected(), 1);
        QCOMPARE(Sql::exec(Conn::MySqlDatabase1, "update cadsolicitante set nome = ? where codcli > ?", {"C", 0})
                     .numRowsAffected(),
                 2);
        // group_concat(codcli, nome) joins each pair, such as 41 and C into "41C".
        QCOMPARE(db->scalar("select group_concat(codcli, nome order by codcli) from cadsolicitante").toString(),
                 QString("41C,42C"));
    }

    // A value missing from a kept statement's run is refused, never taken from its earlier run.
    void keptStatementNeverReusesEarlierValues()
    {
        const QString statement = "select ? + ?";
        QCOMPARE(Sql::scalar(Conn::UniConnection1, statement, {1, 2}).toInt(), 3);
        // One value for two placeholders is refused with DbError; the 2 from the earlier run is
        // not used.
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::scalar(Conn::UniConnection1, statement, {5}));
        QCOMPARE(Sql::scalar(Conn::UniConnection1, statement, {5, 5}).toInt(), 10);
    }

    // The server's room for prepared statements is shared by every workstation; when it is full, a connection
    // lets its kept statements go and the statement still runs.
    void fullServerTakesBackKeptStatements()
    {
        PrivateServer server(db->settingsFile());
        // The server now allows only 3 prepared statements in total. The six texts differ in their
        // c1..c6 alias, so each needs a new one, and each still gives i + 1.
        Sql::exec(Conn::UniConnection1, "set global max_prepared_stmt_count = 3");
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(Sql::scalar(Conn::UniConnection1, QString("select ? + 1 as c%1").arg(i), {i}).toInt(), i + 1);
    }

    // The settings name several servers, as for the nodes of a cluster: the program opens on the first that
    // answers, and when that one goes it carries on against the next, running again the statement that could
    // not have run.
    void aServerOfTheListThatStopsIsLeftForTheNext()
    {
        // A new password each run, for the user created on both private servers.
        const QString password = QUuid::createUuid().toString(QUuid::Id128);
        // Puts the usual host and user back and drops the links even when a check fails, so later
        // tests reach the usual server.
        const auto restore = qScopeGuard([this] {
            QSettings s(db->settingsFile(), QSettings::IniFormat);
            s.setValue("database/host", "localhost");
            for (const char* key : {"database/port", "database/user", "database/password"}) s.remove(key);
            s.setValue("database/user", "root");
            Connections::closeAll();
        });
        PrivateServer first(db->settingsFile(), "servidores");
        PrivateServer second(db->settingsFile(), "servidores");
        for (PrivateServer* server : {&first, &second})
            server->admin(QString("create user varnel@'127.0.0.1' identified by '%1'; "
                                  "grant all on servidores.* to varnel@'127.0.0.1';")
                              .arg(password));
        {
            QSettings s(db->settingsFile(), QSettings::IniFormat);
            s.setValue("database/host", "127.0.0.1, 127.0.0.1, 127.0.0.1");
            // Hosts and ports pair by position: first a free port that nothing listens on, then
            // the two servers' ports.
            s.setValue("database/port", QString("%1,%2,%3").arg(freeLocalPort()).arg(first.port()).arg(second.port()));
            s.setValue("database/socket", "");
            s.setValue("database/user", "varnel");
            s.setValue("database/password", password);
        }
        Connections::closeAll();
        // The first pair does not answer, so both connections land on the first server.
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select @@port + ?", {0}).toInt(), first.port());
        QCOMPARE(Sql::scalar(Conn::MySqlDatabase1, "select @@port").toInt(), first.port());

        first.stop();
        // After the first server stops, the statement is run again on the second one.
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select @@port + ?", {0}).toInt(), second.port());
        // The other connections follow to the same server.
        QCOMPARE(Sql::scalar(Conn::MySqlDatabase1, "select @@port").toInt(), second.port());
        QCOMPARE(Sql::scalar(Conn::DbRemoto, "select @@port").toInt(), second.port());
    }

    // No server of the list answers: the command stops with the first one's words.
    void noServerOfTheListAnswers()
    {
        const auto restore = qScopeGuard([this] {
            QSettings s(db->settingsFile(), QSettings::IniFormat);
            s.setValue("database/host", "localhost");
            s.remove("database/port");
            Connections::closeAll();
        });
        {
            QSettings s(db->settingsFile(), QSettings::IniFormat);
            // Two hosts and one port on which nothing listens, so neither answers; the message
            // names only the first host, 127.0.0.1.
            s.setValue("database/host", "127.0.0.1,127.0.0.2");
            s.setValue("database/port", QString::number(freeLocalPort()));
        }
        Connections::closeAll();
        try {
            Sql::scalar(Conn::UniConnection1, "select 1");
            QFAIL("a connection was opened");
        } catch (const DbError& e) {
            // In the user's words alone: the client library's English is in the log.
            QCOMPARE(e.message(), QString("O servidor de banco de dados 127.0.0.1 não foi encontrado ou não responde."));
        }
    }

    // The server stops and starts while the program runs: the statement in between fails with the server's
    // message, the next one after the restart works on a new link.
    void connectionSurvivesServerRestart()
    {
        PrivateServer server(db->settingsFile());
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select 1 + ?", {1}).toInt(), 2);

        server.stop();
        // While the server is down, the statement fails with DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::scalar(Conn::UniConnection1, "select 1"));
        server.start();
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select 2 + ?", {1}).toInt(), 3);

        // A restart between two statements is not even noticed.
        server.stop();
        // Stop and start with no statement between them: the next one runs on a new link without
        // an error.
        server.start();
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select 3 + ?", {1}).toInt(), 4);
    }

    // After a restart (or an idle time-out) a record opens, takes a new row and saves, and a list opens, on a
    // connection that was open before: the table's columns are read through the same reconnecting path.
    void recordAndListOpenAfterServerRestart()
    {
        PrivateServer server(db->settingsFile());
        // The table is created on the private server and read through the other connection.
        Sql::exec(Conn::MySqlDatabase1,
                  "create table grupo (codgrupo int auto_increment primary key, descricao varchar(20))");
        server.stop();
        server.start();

        // The record reads the table's columns after the restart, on a link that was open before
        // it.
        TableRecord r(Conn::MySqlDatabase1, "grupo", "codgrupo", {"descricao"});
        QLineEdit name;
        r.bind(&name, "descricao");
        r.open();
        r.append();
        QTest::keyClicks(&name, "RECEITAS");
        r.post();
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select descricao from grupo where codgrupo = ?", {r.key()})
                     .toString(),
                 QString("RECEITAS"));

        server.stop();
        server.start();
        SqlListModel list({{"codgrupo", "Código"}, {"descricao", "Grupo"}});
        list.open(Conn::MySqlDatabase1, "select codgrupo, descricao from grupo where descricao = ?", {"RECEITAS"});
        QCOMPARE(list.totalRows(), 1);
    }

    // A statement kept from before a restart is found dead before it runs, and is run on a new link; a result
    // still held from the old link ends there instead of reading a closed link.
    void keptStatementSurvivesServerRestart()
    {
        // Over TCP, as a remote server is reached: a dead link shows there only when its answer is awaited.
        PrivateServer server(db->settingsFile());
        // A user without a password on the loopback address, so the link goes over TCP rather than
        // the socket.
        Sql::exec(Conn::UniConnection1, "create user tcp@'127.0.0.1'");
        Sql::exec(Conn::UniConnection1, "grant all on *.* to tcp@'127.0.0.1'");
        const int port = Sql::scalar(Conn::UniConnection1, "select @@port").toInt();
        QSettings settings(db->settingsFile(), QSettings::IniFormat);
        const auto restore = qScopeGuard([&] {
            settings.setValue("database/host", "localhost");
            settings.setValue("database/user", "root");
        });
        settings.setValue("database/host", "127.0.0.1");
        settings.setValue("database/port", port);
        settings.setValue("database/user", "tcp");
        // With no socket set, the host and port are used.
        settings.remove("database/socket");
        // sync writes the file before closeAll makes the new links read it.
        settings.sync();
        Connections::closeAll();
        QCOMPARE(Sql::scalar(Conn::DbRemoto, "select current_user()").toString(), QString("tcp@127.0.0.1"));

        const QString statement = "select 10 + ?";
        QCOMPARE(Sql::scalar(Conn::DbRemoto, statement, {1}).toInt(), 11);
        const int prepared = preparedOn(Conn::DbRemoto);
        QCOMPARE(Sql::scalar(Conn::DbRemoto, statement, {2}).toInt(), 12);
        // The second run uses the kept statement without preparing it again.
        QCOMPARE(preparedOn(Conn::DbRemoto), prepared);
        // A result held from the old link, checked after the restart.
        QSqlQuery held = Sql::exec(Conn::DbRemoto, "select 20 + ?", {0});

        server.stop();
        server.start();
        // The kept statement is found dead after the restart and run again on a new link, giving
        // 10 + 3.
        QCOMPARE(Sql::scalar(Conn::DbRemoto, statement, {3}).toInt(), 13);
        // The held result gives no row and carries an error instead of reading the closed link.
        QVERIFY(!held.next());
        QVERIFY(held.lastError().isValid());
        held = QSqlQuery();

        server.stop();
        // While the server is down, the kept statement fails with DbError; after the start it runs
        // again.
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::scalar(Conn::DbRemoto, statement, {4}));
        server.start();
        QCOMPARE(Sql::scalar(Conn::DbRemoto, statement, {5}).toInt(), 15);
    }
};

VARNEL_TEST_MAIN(TestDatabaseMechanisms)
#include "tst_database.moc"
