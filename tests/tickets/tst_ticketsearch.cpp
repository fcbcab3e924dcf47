// The search across all tickets over generated tickets: every typed query of the table lists exactly the
// tickets a plain scan of every ticket's texts finds (accents, beginnings of words, stop words, phrases,
// numbers, CNPJ, no match), with and without filters; a ticket written by another workstation is found at
// once; the window's keys, and its openings from the main window.
#include "app/dashboard.h"
#include "app/mainwindow.h"
#include "forms/searchpanel.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/record.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/windows.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"
#include "tickets/ticketsearch.h"
#include "tickets/ticketsearchquery.h"
#include "tickets/ticketwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace WindowTest;

namespace {
// Word pool for the generated tickets. It mixes accented and unaccented forms, words that begin
// other words, two-letter words, the words the data rows treat as stop words, a hyphenated word, a
// single letter and mixed case, so that each data row of listsWhatTheScanFinds has tickets to find
// or to miss.
const QStringList kVocabulary{
    "IMPRESSORA", "IMPRESSAO", "IMPRESSO", "AÇÃO",   "ACAO",     "AÇÕES",   "CABO",    "REDE",     "REDES",
    "PC",         "NF",        "CUPOM",    "FISCAL", "ERRO",     "SISTEMA", "TELA",    "LENTO",    "SENHA",
    "BACKUP",     "SERVIDOR",  "CONEXÃO",  "CONEXAO", "TROCA",   "TROCADO", "BALANÇA", "BALANCA",  "ETIQUETA",
    "TEF",        "PIX",       "DE",       "PARA",   "COM",      "DA",      "NO",      "A",        "O",
    "RS-232",     "NAO",       "LIGA",     "VENDA",  "CAIXA",    "ç",       "Impressão", "cabo"};
// One CNPJ per client, indexed by client code minus one.
const QStringList kCnpjs{"11.444.777/0001-61", "12.345.678/0001-95", "98.765.432/0001-98"};
constexpr int kTickets = 300;

// Reads through the program's own connection and copies each record out before the query moves on.
std::vector<QSqlRecord> rowsOf(const QString& statement)
{
    QSqlQuery q = Sql::exec(Conn::UniConnection1, statement);
    std::vector<QSqlRecord> out;
    while (q.next()) out.push_back(q.record());
    return out;
}

// A plain scan: every ticket's texts folded and cut into words here, the words the index leaves out read from
// the database's own table.
class ReferenceScan {
public:
    // words holds the words of Assunto, Complemento and solucao, followed by the notes in CodItem
    // order, all in one sequence, so a phrase is matched over that joined sequence.
    struct Ticket {
        QString cnpj;
        QStringList words;
        bool open = false;
        QDate opened;
        int client = 0;
        int responsible = 0;
    };

    ReferenceScan()
    {
        // Stop words are uppercased so they compare equal to folded words.
        for (const QSqlRecord& r : rowsOf("select value from palavrasvazias"))
            stop_ << r.value(0).toString().toUpper();
        for (const QSqlRecord& r : rowsOf("select CodChamado, CNPJ, Assunto, Complemento, solucao, DtEncerrado,"
                                          " DtChamado, codcli, codresponsavel from CadChamados")) {
            // operator[] creates the entry on the ticket's first appearance.
            Ticket& t = tickets_[r.value("CodChamado").toLongLong()];
            t.cnpj = r.value("CNPJ").toString();
            t.open = r.value("DtEncerrado").isNull();
            t.opened = r.value("DtChamado").toDate();
            t.client = r.value("codcli").toInt();
            t.responsible = r.value("codresponsavel").toInt();
            for (const char* field : {"Assunto", "Complemento", "solucao"}) t.words += cut(r.value(field).toString());
        }
        for (const QSqlRecord& r :
             rowsOf("select CodChamado, Dizeres from ChamadosItens order by CodItem"))
            if (tickets_.contains(r.value(0).toLongLong()))
                tickets_[r.value(0).toLongLong()].words += cut(r.value(1).toString());
    }

    const QMap<qint64, Ticket>& tickets() const { return tickets_; }

    // The tickets that hold every term of the typed text.
    QSet<qint64> find(const QString& typed) const
    {
        struct Condition {
            QStringList words;  // one: the beginning of a word; more: a phrase
            bool phrase = false;
            QString cnpj;
        };
        QList<Condition> all;
        // A number typed alone is also a ticket's number.
        const bool numberAlone = QRegularExpression("^\\s*\\d+\\s*$").match(typed).hasMatch();
        // A quote opens a phrase that runs to the next quote, or to the end when none follows;
        // otherwise a part is a run of characters that are neither spaces nor quotes.
        static const QRegularExpression parts(R"re("([^"]*)"?|([^\s"]+))re");
        // Fourteen digits, with the dots, the slash and the dash each optional.
        static const QRegularExpression cnpjShape(R"(^\d\d\.?\d{3}\.?\d{3}/?\d{4}-?\d\d$)");
        for (auto it = parts.globalMatch(typed); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const bool quoted = m.capturedStart(1) >= 0;
            const QString part = quoted ? m.captured(1) : m.captured(2);
            if (!quoted && cnpjShape.match(part).hasMatch()) {
                // Rebuilt in the punctuated form stored on the tickets: "98765432000198" becomes
                // "98.765.432/0001-98".
                const QString d = QString(part).remove(QRegularExpression("\\D"));
                const QString cnpj = d.left(2) + "." + d.mid(2, 3) + "." + d.mid(5, 3) + "/" + d.mid(8, 4) + "-" +
                                     d.mid(12);
                all.append({{}, false, cnpj});
                continue;
            }
            // Unquoted words arrive one per part, since parts split at spaces: "de" cuts to DE, is
            // left out and skipped, while "rs-232" cuts to RS and 232 and so becomes a two-word
            // phrase.
            QStringList words = cut(part);
            while (!words.isEmpty() && leftOut(words.first())) words.removeFirst();
            if (words.isEmpty()) continue;
            all.append({words, quoted || words.size() > 1, {}});
        }
        QSet<qint64> found;
        // A lone number also matches its own ticket. "17" is still a word-beginning condition too,
        // while "5" cuts to a single character that is left out, so only ticket 5 is found.
        if (numberAlone && tickets_.contains(typed.trimmed().toLongLong())) found << typed.trimmed().toLongLong();
        // With no conditions, as for "de para com", only the ticket-number match can be returned.
        if (all.isEmpty()) return found;
        for (auto it = tickets_.cbegin(); it != tickets_.cend(); ++it) {
            bool holds = true;
            for (const Condition& c : all) holds = holds && holdsCondition(it.value(), c.words, c.phrase, c.cnpj);
            if (holds) found << it.key();
        }
        return found;
    }

private:
    // Decomposes to NFD, drops the non-spacing marks, then uppercases: "Ação" gives "ACAO" and "ç"
    // gives "C".
    static QString fold(const QString& text)
    {
        QString out;
        for (QChar c : text.normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing) out += c;
        return out.toUpper();
    }
    static QStringList cut(const QString& text)
    {
        // Letters, digits and underscore make up a word; a hyphen or any other punctuation splits
        // words.
        static const QRegularExpression word(R"([\p{L}\p{N}_]+)");
        QStringList out;
        for (auto it = word.globalMatch(fold(text)); it.hasNext();) out << it.next().captured();
        return out;
    }
    bool leftOut(const QString& word) const { return word.size() < 2 || stop_.contains(word); }

    // A CNPJ must equal the whole field, a single word only has to begin some word, and a phrase
    // needs its words consecutive and equal.
    static bool holdsCondition(const Ticket& t, const QStringList& words, bool phrase, const QString& cnpj)
    {
        if (!cnpj.isEmpty()) return t.cnpj == cnpj;
        if (!phrase) {
            for (const QString& w : t.words)
                if (w.startsWith(words.first())) return true;
            return false;
        }
        for (qsizetype i = 0; i + words.size() <= t.words.size(); ++i)
            if (t.words.mid(i, words.size()) == words) return true;
        return false;
    }

    QSet<QString> stop_;
    QMap<qint64, Ticket> tickets_;
};

// Advances seed in place, so successive calls continue one sequence and the same starting seed
// gives the same tickets. Each step keeps bits 16 to 30, a value from 0 to 32767; the word count
// falls in [least, most].
QString someWords(quint32& seed, int least, int most)
{
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    const int n = least + int(next() % quint32(most - least + 1));
    QStringList words;
    for (int i = 0; i < n; ++i) words << kVocabulary[int(next() % quint32(kVocabulary.size()))];
    return words.join(' ');
}
}  // namespace

// One database and reference scan serve every test (initTestCase), and each test gets a fresh
// search window (init and cleanup).
class TestTicketSearch : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<ReferenceScan> reference;
    std::unique_ptr<TfrmPesquisaChamados> w;

    // Fails the test if the window is still searching after 20 seconds.
    void settle() { QTRY_VERIFY_WITH_TIMEOUT(!w->isSearching(), 20000); }
    // Every row of the grid's model, in the order the model holds them.
    QList<qint64> listed() const
    {
        QList<qint64> out;
        SqlListModel* rows = w->findChild<DataGrid*>("DBGrid1")->listModel();
        for (int r = 0; r < rows->totalRows(); ++r) out << rows->value(r, "CodChamado").toLongLong();
        return out;
    }
    // Typed key by key, each key with its character (accented letters too, as a Brazilian keyboard sends them).
    void search(const QString& text)
    {
        auto* box = child<QLineEdit>(w.get(), "edtPesquisa");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar c : text) {
            // Key code 0 with only the character as text, sent straight to the box, with no key
            // release.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
        }
        settle();
    }
    // The radio index follows the order in the data rows: 0 open, 1 closed, 2 all.
    void situation(int item)
    {
        child<QGroupBox>(w.get(), "rgSituacao")->findChildren<QRadioButton*>().at(item)->click();
        settle();
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("ticketsearch");
        db->exec("insert into cadusuario (codusur, login, status) values (1, 'ADMIN', 'S'), (2, 'MARIA', 'S'),"
                 " (3, 'CARLOS', 'S')");
        db->exec("insert into cadcliente (codcli, cliente, fantasia, cnpj) values"
                 " (1, 'ALFA COMERCIO LTDA', 'ALFA', '11.444.777/0001-61'),"
                 " (2, 'BETA SERVICOS SA', 'BETINHA', '12.345.678/0001-95'),"
                 " (3, 'GAMA INDUSTRIA', 'GAMA', '98.765.432/0001-98')");
        // A fixed seed makes the tickets the same on every run. Ticket 7 gets client 1 + 7 % 3 = 2
        // with that client's CNPJ and responsible 1 + (7 / 3) % 3 = 3. Every third ticket has a
        // solution, every fifth (60 of them) stays open, and ticket i has i % 4 notes.
        quint32 seed = 20261214;
        const QDate first(2026, 1, 1);
        for (int i = 1; i <= kTickets; ++i) {
            const int client = 1 + i % 3;
            db->exec("insert into CadChamados (CodChamado, codcli, CNPJ, codresponsavel, Assunto, Complemento, solucao,"
                     " DtChamado, DtEncerrado) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {i, client, kCnpjs[client - 1], 1 + (i / 3) % 3, someWords(seed, 2, 5), someWords(seed, 3, 12),
                      i % 3 == 0 ? QVariant(someWords(seed, 2, 8)) : QVariant(), first.addDays(i % 300),
                      i % 5 == 0 ? QVariant() : QVariant(first.addDays(i % 300 + 2))});
            for (int n = 0; n < i % 4; ++n)
                db->exec("insert into ChamadosItens (CodChamado, Dizeres) values (?, ?)", {i, someWords(seed, 2, 6)});
        }
        // Phrases that differ by one word, a ticket number written in a text, a CNPJ written in a text.
        db->exec("update CadChamados set Complemento = 'O CABO DE REDE ROMPEU' where CodChamado = 7");
        db->exec("update CadChamados set Complemento = 'TROCADO O CABO DA REDE' where CodChamado = 8");
        db->exec("update CadChamados set Complemento = 'VER O CHAMADO 17 E O 170' where CodChamado = 9");
        db->exec("update CadChamados set Complemento = 'CNPJ 12.345.678/0001-95 NO CUPOM' where CodChamado = 10");
        Session::current().codUsuario = "1";
        // Built after every insert and update, so the scan sees the final data.
        reference = std::make_unique<ReferenceScan>();
    }

    void init()
    {
        w = std::make_unique<TfrmPesquisaChamados>(nullptr);
        w->show();
        settle();
    }
    void cleanup() { w.reset(); }

    void stopWordsAreTheDatabases()
    {
        QSet<QString> table;
        for (const QSqlRecord& r : rowsOf("select value from palavrasvazias"))
            table << r.value(0).toString();
        // The table's values are compared as stored, without folding.
        QCOMPARE(table, TicketSearch::stopWords());
    }

    void listsWhatTheScanFinds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("situation");  // 0 open, 1 closed, 2 all
        // The -1 row ("17 cabo") only has its list compared with the scan, with no check on
        // whether anything is found.
        QTest::addColumn<int>("found");  // 1: some ticket, 0: none, -1: either
        QTest::newRow("beginning of a word") << "impress" << 2 << 1;
        QTest::newRow("two words") << "cabo rede" << 2 << 1;
        QTest::newRow("accents typed") << "ação" << 2 << 1;
        QTest::newRow("accents left out") << "acao" << 2 << 1;
        QTest::newRow("cedilla in a word") << "balança troca" << 2 << 1;
        QTest::newRow("lower case") << "conexão servidor" << 2 << 1;
        QTest::newRow("stop words among words") << "cabo de rede" << 2 << 1;
        QTest::newRow("only stop words") << "de para com" << 2 << 0;
        QTest::newRow("phrase") << "\"cabo de rede\"" << 2 << 1;
        QTest::newRow("phrase with another stop word") << "\"cabo da rede\"" << 2 << 1;
        QTest::newRow("phrase starting with a stop word") << "\"de rede\"" << 2 << 1;
        QTest::newRow("phrase and a word") << "\"cupom fiscal\" erro" << 2 << 1;
        QTest::newRow("two letters") << "pc" << 2 << 1;
        QTest::newRow("two letters and a word") << "nf tela" << 2 << 1;
        QTest::newRow("word with a hyphen") << "rs-232" << 2 << 1;
        QTest::newRow("ticket number") << "17" << 2 << 1;
        QTest::newRow("ticket number of one digit") << "5" << 2 << 1;
        QTest::newRow("ticket number and a word") << "17 cabo" << 2 << -1;
        QTest::newRow("number of no ticket") << "9999" << 2 << 0;
        QTest::newRow("cnpj") << "12.345.678/0001-95" << 2 << 1;
        QTest::newRow("cnpj digits only") << "98765432000198" << 2 << 1;
        QTest::newRow("cnpj and a word") << "11.444.777/0001-61 tela" << 2 << 1;
        QTest::newRow("three words") << "erro tela lento" << 2 << 1;
        QTest::newRow("no match") << "xyzzy" << 2 << 0;
        QTest::newRow("a match and no match") << "cabo xyzzy" << 2 << 0;
        QTest::newRow("open tickets") << "impress" << 0 << 1;
        QTest::newRow("closed tickets") << "rede" << 1 << 1;
        QTest::newRow("one letter") << "ç" << 2 << 0;
    }
    void listsWhatTheScanFinds()
    {
        QFETCH(QString, typed);
        QFETCH(int, situation);
        QFETCH(int, found);
        // Row 2 leaves the radio as the window opens it.
        if (situation != 2) this->situation(situation);
        search(typed);
        QSet<qint64> expected = reference->find(typed);
        // Drops from the scan's result the tickets the chosen situation hides.
        for (auto it = expected.begin(); it != expected.end();) {
            const bool open = reference->tickets().value(*it).open;
            if ((situation == 0 && !open) || (situation == 1 && open)) it = expected.erase(it);
            else ++it;
        }
        // The list must stay under kMostRows, so a cut-off list cannot be what makes the
        // comparison fail.
        QVERIFY(expected.size() < TfrmPesquisaChamados::kMostRows);
        const QList<qint64> rows = listed();
        QCOMPARE(QSet<qint64>(rows.cbegin(), rows.cend()), expected);
        // The size comparison catches a ticket listed twice, which the set comparison would hide.
        QCOMPARE(rows.size(), expected.size());
        if (found >= 0) QCOMPARE(int(!expected.isEmpty()), found);
    }

    void ticketNumberComesFirst()
    {
        search("17");
        QVERIFY(listed().size() > 1);  // ticket 9 writes it, others hold words starting with 17
        QCOMPARE(listed().first(), 17);
    }

    void filtersNarrow()
    {
        search("rede");
        const QSet<qint64> all = reference->find("rede");
        // The responsible user.
        child<QCheckBox>(w.get(), "chkResponsavel")->click();
        // Chosen by the user code in the item data.
        choose(w.get(), "cbResponsavel", 2);
        settle();
        for (qint64 id : listed()) QCOMPARE(reference->tickets().value(id).responsible, 2);
        int expected = 0;
        for (qint64 id : all) expected += reference->tickets().value(id).responsible == 2;
        QCOMPARE(listed().size(), expected);
        child<QCheckBox>(w.get(), "chkResponsavel")->click();
        settle();
        // The client, by the beginning of its trade name.
        type(w.get(), "edtCliente", "BETI");
        settle();
        expected = 0;
        for (qint64 id : all) expected += reference->tickets().value(id).client == 2;
        QCOMPARE(listed().size(), expected);
        for (qint64 id : listed()) QCOMPARE(reference->tickets().value(id).client, 2);
        type(w.get(), "edtCliente", "");
        settle();
        // The period of opening.
        child<QDateEdit>(w.get(), "edtDe")->setDate(QDate(2026, 2, 1));
        child<QDateEdit>(w.get(), "edtAte")->setDate(QDate(2026, 2, 28));
        child<QCheckBox>(w.get(), "chkPeriodo")->click();
        settle();
        expected = 0;
        for (qint64 id : all) {
            const QDate d = reference->tickets().value(id).opened;
            expected += d >= QDate(2026, 2, 1) && d <= QDate(2026, 2, 28);
        }
        QVERIFY(expected > 0);
        QCOMPARE(listed().size(), expected);
    }

    void excerptMarksTheWords()
    {
        search("\"cabo de rede\"");
        QCOMPARE(listed().size(), reference->find("\"cabo de rede\"").size());
        SqlListModel* rows = w->findChild<DataGrid*>("DBGrid1")->listModel();
        const int row = rows->find("CodChamado", 7);
        QVERIFY(row >= 0);
        // The trecho column holds the excerpt with the phrase's words between guillemets.
        QVERIFY2(rows->value(row, "trecho").toString().contains("«CABO DE REDE» ROMPEU"),
                 qPrintable(rows->value(row, "trecho").toString()));
    }

    void anotherWorkstationsTicketIsFoundAtOnce()
    {
        search("zebrafone");
        QVERIFY(listed().isEmpty());
        db->exec("insert into CadChamados (CodChamado, Assunto, DtChamado)"
                 " values (5001, 'ZEBRAFONE MUDO', current_date)");
        search("zebrafone");
        QCOMPARE(listed(), QList<qint64>{5001});
        // A note written later is searched with its ticket; the ticket deleted is gone.
        db->exec("insert into ChamadosItens (CodChamado, Dizeres) values (5001, 'Cliente pediu retorno urgente')");
        search("zebrafone urgente");
        QCOMPARE(listed(), QList<qint64>{5001});
        // Notes longer than a megabyte in all still take another, which is searched too.
        db->exec("insert into ChamadosItens (CodChamado, Dizeres) values (5001, repeat('LOG ', 300000))");
        db->exec("insert into ChamadosItens (CodChamado, Dizeres) values (5001, 'Trocado o roteador')");
        search("zebrafone roteador");
        QCOMPARE(listed(), QList<qint64>{5001});
        // A note corrected in its case alone is shown as corrected.
        db->exec("update ChamadosItens set Dizeres = 'Trocado o ROTEADOR' where Dizeres = 'Trocado o roteador'");
        // binary makes locate case-sensitive, so it finds the uppercase correction in the
        // buscachamados text.
        QVERIFY(db->scalar("select locate(binary 'ROTEADOR', texto) > 0 from buscachamados where CodChamado = 5001")
                    .toBool());
        db->exec("delete from CadChamados where CodChamado = 5001");
        search("zebrafone");
        QVERIFY(listed().isEmpty());
    }

    // A search sent while another runs makes that one's rows unwanted: only the newest is listed.
    void onlyTheNewestSearchIsListed()
    {
        auto* box = child<QLineEdit>(w.get(), "edtPesquisa");
        box->setText("CABO");
        // Called directly with no settle in between, so the first search is still running when the
        // second one starts.
        w->edtPesquisaChange();
        QVERIFY(w->isSearching());
        box->setText("PIX TEF");
        w->edtPesquisaChange();
        settle();
        const QList<qint64> rows = listed();
        // Fewer rows than CABO alone finds shows that the first search's rows were not listed.
        QVERIFY(!rows.isEmpty() && rows.size() < reference->find("CABO").size());
        QCOMPARE(QSet<qint64>(rows.cbegin(), rows.cend()), reference->find("PIX TEF"));
    }

    // Saved through the ticket window opened from the list, the ticket is found by its new words when the
    // window returns to the list.
    void aTicketSavedIsFoundAtOnce()
    {
        // Ticket 17 is listed first, so Return on the grid opens it.
        search("17");
        auto* grid = child<DataGrid>(w.get(), "DBGrid1");
        grid->setFocus();
        QVERIFY(WindowTest::work<TfrmAberturaChamado>([grid] { QTest::keyClick(grid, Qt::Key_Return); },
                                                      [](TfrmAberturaChamado* t) {
                                                          type(t, "DBEdit1", "TECLADO QUEBRADO");
                                                          click(t, "btnSalvar");
                                                          t->btnSairClick();
                                                      }));
        settle();
        // "quebr" begins a saved word, so only the edited ticket matches.
        search("teclado quebr");
        QCOMPARE(listed(), QList<qint64>{17});
    }

    void keys()
    {
        search("17");
        // Down from the search box goes to the list; Enter there opens the ticket in the ticket window.
        QTest::keyClick(child<QLineEdit>(w.get(), "edtPesquisa"), Qt::Key_Down);
        auto* grid = child<DataGrid>(w.get(), "DBGrid1");
        QVERIFY(grid->hasFocus());
        QVariant opened;
        QVERIFY(WindowTest::work<TfrmAberturaChamado>([grid] { QTest::keyClick(grid, Qt::Key_Return); },
                                                      [&opened](TfrmAberturaChamado* t) {
                                                          opened = t->tblChamado()->value("CodChamado");
                                                          t->btnSairClick();
                                                      }));
        QCOMPARE(opened.toLongLong(), 17);
        // Once the ticket window has closed, the session flag reads "N".
        QCOMPARE(Session::current().abrirChamadoSelecionado, QString("N"));
        settle();
        // Esc leaves, from the list.
        QVERIFY(grid->hasFocus());
        press(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    void opensFromTheMainWindow()
    {
        // The fixture's window is destroyed first, so only the search window that the main window
        // opens exists.
        w.reset();
        Session::current().exibirLogin = "N";
        TfrmPincipal main;
        Session::current().exibirLogin = "N";
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const auto opens = [](const std::function<void()>& command) {
            return WindowTest::work<TfrmPesquisaChamados>(command, [](TfrmPesquisaChamados* s) { s->reject(); });
        };
        // Each route must open a search window, which is then rejected at once: F10, the button,
        // then the action.
        QVERIFY(opens([&] { QTest::keyClick(&main, Qt::Key_F10); }));
        QVERIFY(opens([&] { child<QPushButton>(&main, "btnPesquisarChamados")->click(); }));
        QVERIFY(opens([&] { child<QAction>(&main, "PesquisaChamados")->trigger(); }));
    }
};

// Runs the tests under the strict application and fails the program when an exception crossed a Qt
// frame.
VARNEL_TEST_MAIN(TestTicketSearch)
#include "tst_ticketsearch.moc"
