// The lookup dialogs: each member's search rule, the pick written into a caller with its exit handler run,
// the empty pick, leaving without a pick, the keys, and quotes typed into a search box.
#include "forms/searchpanel.h"
#include "lookups/lookups.h"
#include "platform/grid.h"
#include "platform/record.h"
#include "platform/windows.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {
using Opener = std::function<int(QWidget* owner, LookupTarget target)>;

// Wraps Windows::open for one window type so that members() can keep every lookup behind the same
// Opener signature; the target is moved into the call, so each LookupTarget handed to an Opener
// serves one opening.
template <class W>
Opener opener()
{
    return [](QWidget* owner, LookupTarget target) { return Windows::open<W>(owner, std::move(target)); };
}

// Built once, on the first call, as a function-local static; the member names in the data rows
// below must match these keys exactly, since value() hands back an empty Opener for any other
// name.
const QHash<QString, Opener>& members()
{
    static const QHash<QString, Opener> all{
        {"TfrmProcCli9", opener<TfrmProcCli9>()},
        {"TfrmProcContaG", opener<TfrmProcContaG>()},
        {"TfrmProcConta", opener<TfrmProcConta>()},
        {"TfrmProcFornecedor", opener<TfrmProcFornecedor>()},
        {"TfrmProcFornecedor2", opener<TfrmProcFornecedor2>()},
        {"TfrmProcBanco4", opener<TfrmProcBanco4>()},
        {"TfrmPesquisaContaContabil", opener<TfrmPesquisaContaContabil>()},
        {"TfrmProcMunicipios", opener<TfrmProcMunicipios>()},
        {"TfrmProcMunicipiosFornec", opener<TfrmProcMunicipiosFornec>()},
    };
    return all;
}

// A calling window's code field with its exit handler, which notes the code it finds there.
struct Caller {
    // The field a pick writes into; tests preset it to "77" so that an untouched field can be told
    // apart from an empty pick.
    QLineEdit edtCod;
    // One entry per exit-handler run, holding the field's text at that moment, so a pick of client
    // 1 leaves {"1"} and a run that writes nothing leaves it empty.
    QStringList exits;
    // The handler reads edtCod when it runs, not when the target is built, so it sees whatever the
    // lookup wrote before calling it.
    LookupTarget target() { return LookupTarget::codeField(&edtCod, [this] { exits << edtCod.text(); }); }
};

// Takes whichever QLineEdit findChild returns, so it assumes that the dialog's search box is that
// one.
QLineEdit* searchBox(QDialog* d)
{
    return d->findChild<QLineEdit*>();
}

DataGrid* grid(QDialog* d)
{
    return d->findChild<DataGrid*>();
}

// Reads one column of every row the grid's list model reports, in model order, as text; a null
// value comes out as an empty string.
QStringList listed(QDialog* d, const QString& field)
{
    QStringList out;
    const SqlListModel* rows = grid(d)->listModel();
    for (int r = 0; r < rows->rowCount(); ++r) out << rows->value(r, field).toString();
    return out;
}

// QTRY_VERIFY keeps retrying until focus really arrives or the timeout fails the test, because a
// dialog that has just been shown may not take focus at once.
void focus(QWidget* w)
{
    w->setFocus();
    QTRY_VERIFY(w->hasFocus());
}

// Sends the key where a person's keystroke would go, to the widget with focus, or to the dialog
// when none has it; this lets the tests check which control handles Return, Down and Escape.
void key(QDialog* d, Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, k);
}
}  // namespace

class TestLookups : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // A QPointer turns null once the dialog is destroyed, so the watching exit handler can ask
    // whether the dialog still exists and is visible.
    QPointer<QDialog> shown;

    // Opens the member through the window opener and works it while it is shown.
    int open(const QString& member, LookupTarget target, const std::function<void(QDialog*)>& steps)
    {
        // The driver lambda shows the dialog, waits for it to become active, runs the test's steps
        // and returns the dialog's result, which is what the opener below hands back.
        Windows::setDriver([&](QDialog* d) {
            shown = d;
            d->show();
            // Only warns: the steps still run, so a test that needs focus fails on its own checks.
            if (!QTest::qWaitForWindowActive(d)) qWarning("lookup dialog not active");
            steps(d);
            return d->result();
        });
        // A null owner opens the lookup with no parent window.
        const int result = members().value(member)(nullptr, std::move(target));
        // Clears the driver, because the lambda captures steps by reference and must not outlive
        // this call.
        Windows::setDriver({});
        return result;
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("lookups");
        // The rows are chosen for the search rules: client 4 is inactive, client 5 has no name,
        // client 6 has no trade name, and the doubled quote stores MERCADO D'AVILA.
        db->exec("insert into cadcliente (codcli, cliente, fantasia, cnpj, cpf, Ativo) values "
                 "(1, 'PADARIA SOL NASCENTE', 'PAO QUENTE', '11.222.333/0001-81', null, 'S'),"
                 "(2, 'MERCADO D''AVILA', 'AVILA MERCADO', '22.333.444/0001-90', null, 'S'),"
                 "(3, 'ALFA PADARIA', 'ALFA', null, '123.456.789-09', 'S'),"
                 "(4, 'PADARIA FECHADA', 'FECHADA', '33.444.555/0001-02', null, 'N'),"
                 "(5, null, 'SEM NOME', null, null, 'S'),"
                 "(6, 'BETA COMERCIO', null, null, null, 'S')");
        // Supplier 4 has no CNPJ, and METALURGICA CENTRO holds CENTRO only in the middle of its
        // name, so prefix and anywhere searches list different rows.
        db->exec("insert into cadfornec (codfornec, fornecedor, fantasia, cgc) values "
                 "(1, 'METALURGICA CENTRO', 'METAL CENTRO', '33.444.555/0001-00'),"
                 "(2, 'COMERCIAL MENDES', 'MENDES', '44.555.666/0001-11'),"
                 "(3, 'DISTRIBUIDORA D''OURO', 'OURO DISTRIB', '55.666.777/0001-22'),"
                 "(4, 'CENTRO ATACADO', 'ATACADO', null)");
        db->exec("insert into cadbanco (codbanco, banco) values "
                 "(1, 'CAIXA INTERNO'), (2, 'BANCO DO BRASIL'), (3, 'BANCO ITAU'), (4, 'SICOOB BANCO')");
        // Accounts 2 and 3 both hold ENERGIA, one at the start of the description and one in the
        // middle.
        db->exec("insert into cadcontagerencial (codconta, descricao, despesa, CodContaN4) values "
                 "(1, 'ALUGUEL', 'S', '4.1.01.001'), (2, 'ENERGIA ELETRICA', 'S', '4.1.01.002'),"
                 "(3, 'AGUA E ENERGIA', 'S', '4.1.01.002'), (4, 'SALARIOS', 'S', '4.1.01.003')");
        // CAIXA begins one description and ends another, separating the prefix rule from the
        // anywhere rule.
        db->exec("insert into cadcontacontabilnv4 (CodContaN4, CodContaN3, Descricao) values "
                 "('1.1.01.001', '1.1.01', 'CAIXA GERAL'), ('1.1.01.002', '1.1.01', 'BANCOS CONTA MOVIMENTO'),"
                 "('3.1.01.001', '3.1.01', 'RECEITA DE SERVICOS'), ('4.1.01.001', '4.1.01', 'DESPESAS COM CAIXA')");
    }
    void cleanupTestCase() { db.reset(); }

    void searchRule_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("filter");  // the filter item clicked first; empty keeps the initial one
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("keys");
        // With false, both lists are sorted before comparing, so only membership counts.
        QTest::addColumn<bool>("ordered");  // false: the database's own order, compared as a set

        // Active clients with a name, sorted by name: ALFA PADARIA 3, BETA COMERCIO 6, MERCADO
        // D'AVILA 2, PADARIA SOL NASCENTE 1; 4 is inactive and 5 has no name.
        QTest::newRow("client: active with a name, by name")
            << "TfrmProcCli9" << "" << "" << "codcli" << QStringList{"3", "6", "2", "1"} << true;
        QTest::newRow("client: anywhere in the name")
            << "TfrmProcCli9" << "" << "padaria" << "codcli" << QStringList{"3", "1"} << true;
        QTest::newRow("client: inactive never listed")
            << "TfrmProcCli9" << "" << "FECHADA" << "codcli" << QStringList{} << true;
        // By trade name: ALFA 3, AVILA MERCADO 2, PAO QUENTE 1, SEM NOME 5; client 6 has no trade
        // name and client 4 is inactive.
        QTest::newRow("client: filter click searches, by trade name")
            << "TfrmProcCli9" << "Fantasia" << "" << "codcli" << QStringList{"3", "2", "1", "5"} << true;
        QTest::newRow("client: CPF") << "TfrmProcCli9" << "CPF" << "456" << "codcli" << QStringList{"3"} << true;
        // "333" occurs in the CNPJs of clients 1 and 2 but not in 33.444.555 of client 4, and
        // 11... sorts before 22....
        QTest::newRow("client: CNPJ, by CNPJ")
            << "TfrmProcCli9" << "CNPJ" << "333" << "codcli" << QStringList{"1", "2"} << true;
        QTest::newRow("client: a quote is searched for")
            << "TfrmProcCli9" << "" << "D'AVILA" << "codcli" << QStringList{"2"} << true;

        QTest::newRow("supplier: trade name prefix")
            << "TfrmProcFornecedor" << "" << "ME" << "codfornec" << QStringList{"1", "2"} << false;
        // Only CENTRO ATACADO begins with CENTRO; METALURGICA CENTRO holds it only further on.
        QTest::newRow("supplier: company name prefix only")
            << "TfrmProcFornecedor" << "Razão Social" << "CENTRO" << "codfornec" << QStringList{"4"} << false;
        // Supplier 4 has no CNPJ, so 1, 2 and 3 are left.
        QTest::newRow("supplier: filter click searches, CNPJ set")
            << "TfrmProcFornecedor" << "CNPJ" << "" << "codfornec" << QStringList{"1", "2", "3"} << false;
        QTest::newRow("supplier 2: anywhere, by company name")
            << "TfrmProcFornecedor2" << "" << "CENTRO" << "codfornec" << QStringList{"4", "1"} << true;
        // ".666" occurs in 44.555.666 and 55.666.777.
        QTest::newRow("supplier 2: CNPJ anywhere, by CNPJ")
            << "TfrmProcFornecedor2" << "CNPJ" << ".666" << "codfornec" << QStringList{"2", "3"} << true;
        QTest::newRow("supplier 2: a quote is searched for")
            << "TfrmProcFornecedor2" << "" << "D'OURO" << "codfornec" << QStringList{"3"} << true;

        QTest::newRow("bank: every bank by name")
            << "TfrmProcBanco4" << "" << "" << "codbanco" << QStringList{"2", "3", "1", "4"} << true;
        // SICOOB BANCO holds BANCO but does not begin with it.
        QTest::newRow("bank: prefix") << "TfrmProcBanco4" << "" << "BANCO" << "codbanco" << QStringList{"2", "3"} << true;
        QTest::newRow("management account: anywhere")
            << "TfrmProcConta" << "" << "ENERGIA" << "codconta" << QStringList{"3", "2"} << true;
        QTest::newRow("management account G: anywhere")
            << "TfrmProcContaG" << "" << "ENERGIA" << "codconta" << QStringList{"3", "2"} << true;
        QTest::newRow("ledger account: prefix")
            << "TfrmPesquisaContaContabil" << "" << "CAIXA" << "CodContaN4" << QStringList{"1.1.01.001"} << true;
        QTest::newRow("municipality for a supplier: prefix, a quote and all")
            << "TfrmProcMunicipiosFornec" << "" << "ALTA FLORESTA D'" << "id" << QStringList{"1100015"} << true;
        // Row 5100250 sorts ahead of 1100015 by name, so the list follows the name and not the
        // code.
        QTest::newRow("municipality for a supplier: prefix, by name")
            << "TfrmProcMunicipiosFornec" << "" << "ALTA FLORESTA" << "id" << QStringList{"5100250", "1100015"}
            << true;

        // A "%" or "_" typed is looked for as that character, never as a wildcard (each text below would
        // list rows as a pattern).
        const auto noWildcard = [](const char* member, const char* typed, const char* key) {
            // For example, PADARIA_SOL as a pattern would match PADARIA SOL NASCENTE through the
            // space, and M%O would match METAL CENTRO, so an empty list shows that each character
            // was taken literally.
            QTest::addRow("%s: %s typed as it stands", member, typed) << member << "" << typed << key << QStringList{}
                                                                      << true;
        };
        noWildcard("TfrmProcCli9", "PADARIA_SOL", "codcli");
        noWildcard("TfrmProcFornecedor", "M%O", "codfornec");
        noWildcard("TfrmProcFornecedor2", "D_OURO", "codfornec");
        noWildcard("TfrmProcBanco4", "BANCO_", "codbanco");
        noWildcard("TfrmProcConta", "ENERGIA%", "codconta");
        noWildcard("TfrmPesquisaContaContabil", "CAIXA_", "CodContaN4");
        noWildcard("TfrmProcMunicipiosFornec", "ALTA_FLORESTA", "id");
    }
    void searchRule()
    {
        QFETCH(QString, member);
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QStringList, keys);
        QFETCH(bool, ordered);
        ScriptedMessages messages;
        Caller caller;
        QStringList found;
        open(member, caller.target(), [&](QDialog* d) {
            // Clicking a filter item also runs a search, so an empty typed text still lists rows
            // under that filter.
            if (!filter.isEmpty())
                for (QRadioButton* item : d->findChildren<QRadioButton*>())
                    if (item->text() == filter) item->click();
            // Types one key at a time, so the search runs for every keystroke as it would for a
            // person.
            QTest::keyClicks(searchBox(d), typed);
            found = listed(d, key);
        });
        if (!ordered) {
            found.sort();
            keys.sort();
        }
        QCOMPARE(found, keys);
        // ScriptedMessages collects every message box shown while it exists.
        QVERIFY2(messages.shown().isEmpty(), "no box, also for a quote");
    }

    // Each keystroke searches once, a small letter too (the box turns it into a capital first).
    void eachKeystrokeSearchesOnce()
    {
        Caller caller;
        open("TfrmProcCli9", caller.target(), [&](QDialog* d) {
            // Spies on the panel's searched signal to count the searches.
            QSignalSpy searches(d->findChild<SearchPanel*>(), &SearchPanel::searched);
            QTest::keyClicks(searchBox(d), "padaria");
            QCOMPARE(searchBox(d)->text(), QString("PADARIA"));
            // Seven letters typed, seven searches.
            QCOMPARE(searches.size(), 7);
            // The value 2 agrees with the two clients, 1 and 3, that PADARIA finds.
            QCOMPARE(searches.last().first().toInt(), 2);
            // A space and an S add two more searches, and one Backspace adds a tenth.
            QTest::keyClicks(searchBox(d), " S");
            QCOMPARE(searches.size(), 9);
            QTest::keyClick(searchBox(d), Qt::Key_Backspace);
            QCOMPARE(searches.size(), 10);
            d->reject();
        });
    }

    void municipalitiesForAClientSearchOnlyOnEnter()
    {
        ScriptedMessages messages;
        Caller caller;
        open("TfrmProcMunicipios", caller.target(), [&](QDialog* d) {
            // Nothing is listed when the dialog opens, and typing alone does not search.
            QVERIFY(listed(d, "id").isEmpty());
            QTest::keyClicks(searchBox(d), "D'OESTE");
            QVERIFY(listed(d, "id").isEmpty());
            QTest::keyClick(searchBox(d), Qt::Key_Return);
            const QStringList ids = listed(d, "id");
            // The reference count binds "%D'OESTE%" as a parameter, so the quote needs no escaping
            // there, and the Return search must match anywhere in the name to agree with it.
            QCOMPARE(ids.size(), db->scalar("select count(*) from u_nfe_municipios where nome like ?", {"%D'OESTE%"}).toInt());
            QCOMPARE(ids.first(), QString("1100015"));  // Alta Floresta D'Oeste, by name
        });
        QVERIFY(messages.shown().isEmpty());
    }

    void municipalitiesForASupplierOpenWithEveryOne()
    {
        Caller caller;
        open("TfrmProcMunicipiosFornec", caller.target(), [&](QDialog* d) {
            // totalRows is compared with the whole table's count, so the dialog starts with every
            // municipality.
            QCOMPARE(grid(d)->listModel()->totalRows(), db->scalar("select count(*) from u_nfe_municipios").toInt());
        });
    }

    void supplier2FilterWaitsForTheNextChangeOfText()
    {
        Caller caller;
        open("TfrmProcFornecedor2", caller.target(), [&](QDialog* d) {
            QTest::keyClicks(searchBox(d), "CENTRO");
            QCOMPARE(listed(d, "codfornec"), (QStringList{"4", "1"}));
            // Switching to Fantasia does not search again; the old list stays until the text
            // changes.
            for (QRadioButton* item : d->findChildren<QRadioButton*>())
                if (item->text() == "Fantasia") item->click();
            QCOMPARE(listed(d, "codfornec"), (QStringList{"4", "1"}));
            // After Backspace, CENTR is looked for in trade names: METAL CENTRO matches, ATACADO
            // does not.
            QTest::keyClick(searchBox(d), Qt::Key_Backspace);  // "CENTR" in the trade names
            QCOMPARE(listed(d, "codfornec"), QStringList{"1"});
        });
    }

    void enterSearchesAgainInManagementAccountG()
    {
        Caller caller;
        open("TfrmProcContaG", caller.target(), [&](QDialog* d) {
            QTest::keyClicks(searchBox(d), "ALUG");
            QCOMPARE(listed(d, "codconta"), QStringList{"1"});
            // Added after the first search, so only a new search started by Return can list it.
            db->exec("insert into cadcontagerencial (codconta, descricao) values (9, 'ALUGUEL DE MAQUINAS')");
            QTest::keyClick(searchBox(d), Qt::Key_Return);
            QCOMPARE(listed(d, "codconta"), (QStringList{"1", "9"}));
            d->reject();
        });
        // Removed again so that later rows such as the ALUG pick still find account 1 alone.
        db->exec("delete from cadcontagerencial where codconta = 9");
    }

    void pickWritesIntoTheCallerAndRunsItsExitHandler_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("runsExitHandler");
        QTest::newRow("client") << "TfrmProcCli9" << "SOL" << "1" << true;
        QTest::newRow("management account G") << "TfrmProcContaG" << "SALA" << "4" << true;
        QTest::newRow("management account") << "TfrmProcConta" << "ALUG" << "1" << true;
        QTest::newRow("supplier") << "TfrmProcFornecedor" << "MENDES" << "2" << true;
        QTest::newRow("supplier 2, a quote") << "TfrmProcFornecedor2" << "D'OURO" << "3" << true;
        QTest::newRow("bank") << "TfrmProcBanco4" << "BANCO I" << "3" << true;
        // The ledger lookup writes the code but never runs the exit handler.
        QTest::newRow("ledger account") << "TfrmPesquisaContaContabil" << "BANCOS" << "1.1.01.002" << false;
        // NINGUEM finds no row, so the pick writes an empty code over "77" and still runs the
        // handler once with "".
        QTest::newRow("empty pick") << "TfrmProcCli9" << "NINGUEM" << "" << true;
    }
    void pickWritesIntoTheCallerAndRunsItsExitHandler()
    {
        QFETCH(QString, member);
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(bool, runsExitHandler);
        ScriptedMessages messages;
        Caller caller;
        caller.edtCod.setText("77");
        bool openWhileExitHandlerRuns = false;
        // watching forwards each write and the exit handler to the caller's own target, and notes
        // whether the dialog was still visible when the handler ran.
        LookupTarget target = caller.target();
        LookupTarget watching([&](const QString& column, const QString& text) { target.write(column, text); },
                              [&] {
                                  openWhileExitHandlerRuns = shown && shown->isVisible();
                                  target.runExitHandler();
                              });
        const int result = open(member, watching, [&](QDialog* d) {
            focus(searchBox(d));
            QTest::keyClicks(searchBox(d), typed);
            // The first Return moves focus from the search box to the grid and picks nothing yet.
            key(d, Qt::Key_Return);  // on to the grid
            QVERIFY(grid(d)->hasFocus());
            key(d, Qt::Key_Return);  // the pick
        });
        // An empty pick is accepted as well, not rejected.
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(caller.edtCod.text(), code);
        QCOMPARE(caller.exits, runsExitHandler ? QStringList{code} : QStringList{});
        if (runsExitHandler) QVERIFY(openWhileExitHandlerRuns);
        QVERIFY(messages.shown().isEmpty());
    }

    void doubleClickPicksTheRowUnderThePointer()
    {
        Caller caller;
        const int result = open("TfrmProcCli9", caller.target(), [&](QDialog* d) {
            DataGrid* g = grid(d);
            // Row 1 is the second client by name, BETA COMERCIO, code 6; the single click makes it
            // current before the double click.
            const QRect cell = g->visualRect(g->model()->index(1, 1));  // the second client by name
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(caller.edtCod.text(), QString("6"));
        QCOMPARE(caller.exits, QStringList{"6"});
    }

    void municipalityPickFillsTheCallersRecord_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cidade");
        QTest::addColumn<int>("codmunicipio");
        QTest::newRow("client: upper case") << "TfrmProcMunicipios" << "ALTA FLORESTA D'" << "ALTA FLORESTA D'OESTE"
                                            << 1100015;
        QTest::newRow("supplier: no accents, no quote")
            << "TfrmProcMunicipiosFornec" << "SAO FELIPE D" << "SAO FELIPE D OESTE" << 1101484;
    }
    void municipalityPickFillsTheCallersRecord()
    {
        QFETCH(QString, member);
        QFETCH(QString, typed);
        QFETCH(QString, cidade);
        QFETCH(int, codmunicipio);
        ScriptedMessages messages;
        // A record for a new client, so the pick fills its fields rather than a code field.
        TableRecord client(Conn::MySqlDatabase1, "cadcliente", "codcli",
                           {"cliente", "cidade", "codpais", "uf", "pais", "codmunicipio", "Ativo"});
        QLineEdit edtCidade;
        client.bind(&edtCidade, "cidade");
        // codcli = 0 opens no existing row, leaving an empty set for append to add to.
        client.open("codcli = ?", {0});
        client.append({{"cliente", "NOVO CLIENTE"}, {"Ativo", "S"}});
        int exits = 0;
        open(member, LookupTarget::record(&client, [&] { ++exits; }), [&](QDialog* d) {
            focus(searchBox(d));
            QTest::keyClicks(searchBox(d), typed);
            key(d, Qt::Key_Return);
            key(d, Qt::Key_Return);
        });
        // A record target's exit handler is not run by the pick.
        QCOMPARE(exits, 0);
        QCOMPARE(edtCidade.text(), cidade);
        // Posting writes the row; it is read back through the other connection to check what the
        // database stores.
        client.post();
        const auto stored = Sql::firstRow(Conn::UniConnection1,
                                          "select cidade, codpais, uf, pais, codmunicipio from cadcliente where codcli = ?",
                                          {client.key()});
        QVERIFY(stored);
        QCOMPARE(stored->value("cidade").toString(), cidade);
        // Both rows expect these country and state values together with their own city and code.
        QCOMPARE(stored->value("codpais").toInt(), 1058);
        QCOMPARE(stored->value("uf").toString(), QString("RO"));
        QCOMPARE(stored->value("pais").toString(), QString("BRASIL"));
        QCOMPARE(stored->value("codmunicipio").toInt(), codmunicipio);
        QVERIFY(messages.shown().isEmpty());
    }

    void emptyMunicipalityPickClearsTheRecordsValues()
    {
        TableRecord client(Conn::MySqlDatabase1, "cadcliente", "codcli", {"cliente", "cidade", "codmunicipio"});
        client.open("codcli = ?", {0});
        // cidade and codmunicipio start filled so that clearing them can be seen.
        client.append({{"cliente", "SEM CIDADE"}, {"cidade", "X"}, {"codmunicipio", 1}});
        open("TfrmProcMunicipios", LookupTarget::record(&client), [&](QDialog* d) {
            // Down moves focus from the search box to the grid, which has no rows before a Return
            // search, so the Return that follows picks nothing.
            key(d, Qt::Key_Down);  // to the grid, still empty
            QVERIFY(grid(d)->hasFocus());
            key(d, Qt::Key_Return);
        });
        QVERIFY(client.value("codmunicipio").isNull());
        client.post();  // an empty number is no error for the database
        QVERIFY(db->scalar("select codmunicipio from cadcliente where codcli = ?", {client.key()}).isNull());
    }

    void leavingWithoutAPickWritesNothing_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("escapeCloses");
        QTest::newRow("client") << "TfrmProcCli9" << true;
        QTest::newRow("management account G") << "TfrmProcContaG" << true;
        QTest::newRow("supplier 2") << "TfrmProcFornecedor2" << true;
        QTest::newRow("management account") << "TfrmProcConta" << false;
        QTest::newRow("supplier") << "TfrmProcFornecedor" << false;
        QTest::newRow("bank") << "TfrmProcBanco4" << false;
        QTest::newRow("ledger account") << "TfrmPesquisaContaContabil" << false;
        QTest::newRow("municipality for a client") << "TfrmProcMunicipios" << false;
        QTest::newRow("municipality for a supplier") << "TfrmProcMunicipiosFornec" << false;
    }
    void leavingWithoutAPickWritesNothing()
    {
        QFETCH(QString, member);
        QFETCH(bool, escapeCloses);
        Caller caller;
        caller.edtCod.setText("77");
        bool stillOpenAfterEsc = false;
        const int result = open(member, caller.target(), [&](QDialog* d) {
            key(d, Qt::Key_Escape);
            stillOpenAfterEsc = d->isVisible();
            // Clicks the first push button findChild returns, to leave dialogs that Escape does
            // not close; either way the result must be Rejected.
            if (stillOpenAfterEsc) d->findChild<QPushButton*>()->click();
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(stillOpenAfterEsc, !escapeCloses);
        QCOMPARE(caller.edtCod.text(), QString("77"));
        QVERIFY(caller.exits.isEmpty());
    }

    void downArrowGoesToTheGrid_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("fromFilter");  // window level: also from a control other than the search box
        QTest::addColumn<bool>("moves");
        QTest::newRow("client, from the search box") << "TfrmProcCli9" << false << true;
        QTest::newRow("client, from the filter") << "TfrmProcCli9" << true << true;
        QTest::newRow("management account G") << "TfrmProcContaG" << false << true;
        QTest::newRow("supplier 2, from the search box") << "TfrmProcFornecedor2" << false << true;
        QTest::newRow("supplier 2, not from the filter") << "TfrmProcFornecedor2" << true << false;
        QTest::newRow("bank: no such key") << "TfrmProcBanco4" << false << false;
    }
    void downArrowGoesToTheGrid()
    {
        QFETCH(QString, member);
        QFETCH(bool, fromFilter);
        QFETCH(bool, moves);
        Caller caller;
        open(member, caller.target(), [&](QDialog* d) {
            // With fromFilter, focus starts on the first filter item, to test whether Down works
            // from the whole window or only from the search box.
            focus(fromFilter ? static_cast<QWidget*>(d->findChildren<QRadioButton*>().first()) : searchBox(d));
            const int row = grid(d)->currentRowIndex();
            key(d, Qt::Key_Down);
            QCOMPARE(grid(d)->hasFocus(), moves);
            QCOMPARE(grid(d)->currentRowIndex(), row);  // the key only moves the focus
            if (moves) {
                // Once in the grid, Down moves the current row by one.
                key(d, Qt::Key_Down);  // in the grid it moves the row as usual
                QCOMPARE(grid(d)->currentRowIndex(), row + 1);
            }
            d->reject();
        });
    }

    void refusedSearchShowsTheErrorAndLeavesAnEmptyList()
    {
        ScriptedMessages messages;
        Caller caller;
        open("TfrmProcBanco4", caller.target(), [&](QDialog* d) {
            QCOMPARE(listed(d, "codbanco").size(), 4);
            // Renaming the table away makes the next search fail in the database.
            TestDatabase::admin("rename table " + db->name() + ".cadbanco to " + db->name() + ".cadbanco_fora;");
            // An error box whose text holds "Table" is declared as due, so it counts as expected
            // rather than unexpected.
            messages.expect(MessageIcon::Error, "Table");
            QTest::keyClicks(searchBox(d), "B");
            // Renamed back before the next keystroke, so the following search works again.
            TestDatabase::admin("rename table " + db->name() + ".cadbanco_fora to " + db->name() + ".cadbanco;");
            QVERIFY(d->isVisible());
            QVERIFY(listed(d, "codbanco").isEmpty());
            // B followed by A searches BA: BANCO DO BRASIL 2 and BANCO ITAU 3, but not SICOOB
            // BANCO.
            QTest::keyClicks(searchBox(d), "A");
            QCOMPARE(listed(d, "codbanco"), (QStringList{"2", "3"}));
            d->reject();
        });
        // Every declared box must have come up, and no other box may appear.
        QVERIFY2(messages.allAnswered() && messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
    }
};

VARNEL_TEST_MAIN(TestLookups)
#include "tst_lookups.moc"
