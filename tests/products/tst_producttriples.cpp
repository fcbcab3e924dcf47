// The product query's index of triples on a real server: each mode's search with the index gives the rows of
// the plain comparison (accents, case, wildcards typed, a text across description and chassis, long texts),
// and its count the same whether it reads the index or the catalogue; the triggers follow inserts, changes, a
// changed code and deletes; an existing catalogue is filled once.
#include "platform/keysetpage.h"
#include "platform/likepattern.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "products/productquery.h"
#include "products/productwindow.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>
#include <functional>

using ProductQuery::Mode;

namespace {
// What each substring mode compares, written out: the reference the index must agree with.
QString comparedIn(Mode mode)
{
    switch (mode) {
        case Mode::Descricao: return "concat(descricao,ifnull(trim(TWchassi),' '),ifnull(trim(TWxCor),' '))";
        case Mode::CodBarras: return "ean13";
        case Mode::Referencia: return "referencia";
        case Mode::Aplicacao: return "aplicacao";
        case Mode::Chassi: return "TWchassi";
        default: return "TWrenavam";
    }
}

QStringList codes(const QString& statement, const QVariantList& values)
{
    QSqlQuery q = Sql::exec(Conn::UniConnection1, statement, values);
    QStringList out;
    while (q.next()) out << q.value("codprod").toString();
    return out;
}

QStringList found(Mode mode, const QString& text)
{
    const ProductQuery::Statement s = ProductQuery::build({.mode = mode, .text = text, .availableVehiclesOnly = false});
    return codes(s.ordered(), s.values);
}

// The list's count as the window asks it.
int counted(const ProductQuery::Search& search)
{
    const PageStatement count = KeysetPage::count(TfrmConsultaProdutos::listOf(search));
    return Sql::scalar(Conn::UniConnection1, count.text, count.values).toInt();
}

int counted(Mode mode, const QString& text)
{
    return counted({.mode = mode, .text = text, .availableVehiclesOnly = false});
}

QStringList reference(Mode mode, const QString& text)
{
    return codes("select codprod from cadprod where " + comparedIn(mode) + " like ?" + LikePattern::kEscape +
                     " and excluido = 'N' and materiaprima = 'N' and TabPreco = 'S' and descricao is not null"
                     " order by descricao, codprod",
                 {LikePattern::contains(text)});
}

// The index of triples' number of each substring mode's field.
int triplesField(Mode mode)
{
    const QList<Mode> fields{Mode::Descricao, Mode::CodBarras, Mode::Referencia, Mode::Aplicacao, Mode::Chassi,
                             Mode::Renavan};
    return int(fields.indexOf(mode)) + 1;
}

const QString kColumns = "insert into cadprod (codprod, descricao, Referencia, ean13, aplicacao, codsecao, excluido, "
                         "materiaprima, TabPreco, Veiculo, TWchassi, TWrenavam, TWxCor) values ";
}  // namespace

class TestProductTriples : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    int triples() const { return db->scalar("select count(*) from prodtrigramas").toInt(); }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("producttriples");
        db->exec("insert into cadsecao (codsecao, secao) values (1, 'GERAL')");
        db->exec(kColumns +
                 "(1, 'AÇÃO DE GRAÇAS', 'REF-001', '7891000100011', 'GOL 1.0', 1, 'N', 'N', 'S', 'N', null, null, null),"
                 "(2, 'acao de gracas', 'ref-002', '7891000100028', 'gol 1.6', 1, 'N', 'N', 'S', 'N', null, null, null),"
                 "(3, 'DESCONTO 50% OFF', 'R_3', '7891000100035', 'UNO', 1, 'N', 'N', 'S', 'N', null, null, null),"
                 "(4, 'DESCONTO 50X OFF', 'RX3', '7891000100042', 'UNO', 1, 'N', 'N', 'S', 'N', null, null, null),"
                 "(5, 'MOTO CG 160', 'V5', '', '', 1, 'N', 'N', 'S', 'S', '9C2KC1670JR000001', '00999888777', "
                 "'VERMELHA'),"
                 "(6, 'MOTO BIZ 125', 'V6', '', '', 1, 'N', 'N', 'S', 'S', ' 9C2JA0410LR000003 ', '02233445566', "
                 "null),"
                 "(7, 'PASTILHA FREIO DIANTEIRA', 'PF7', '7891000100073', 'HILUX 3.0', 1, 'N', 'N', 'S', 'N', null, "
                 "null, null),"
                 "(8, 'PASTILHA FREIO TRASEIRA', 'PF8', null, null, 1, 'S', 'N', 'S', 'N', null, null, null),"
                 "(9, 'AAAAAA', 'AAAA', 'AAAA', 'AAAA', 1, 'N', 'N', 'S', 'N', null, null, null)");
        // A catalogue large enough that a count chooses its way (the server's estimate of its size), of products
        // that hold none of the texts searched.
        db->exec("insert into cadprod (codprod, descricao, codsecao, excluido, materiaprima, TabPreco, Veiculo)"
                 " select 10000 + seq, concat('ENCHIMENTO ', seq), 1, 'N', 'N', 'S', 'N' from seq_1_to_2000");
        db->exec("analyze table cadprod");
    }

    void sameRowsAsThePlainComparison_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rows");
        QTest::newRow("accents and case ignored") << int(Mode::Descricao) << "acao" << 2;
        QTest::newRow("accented typed, plain stored") << int(Mode::Descricao) << "GRAÇ" << 2;
        QTest::newRow("percent typed is a character") << int(Mode::Descricao) << "50%" << 1;
        QTest::newRow("underscore typed is a character") << int(Mode::Referencia) << "R_3" << 1;
        QTest::newRow("across description and chassis") << int(Mode::Descricao) << "1609C2" << 1;
        QTest::newRow("across chassis and colour") << int(Mode::Descricao) << "001VERM" << 1;
        QTest::newRow("chassis trimmed in the description") << int(Mode::Descricao) << "1259C2JA" << 1;
        QTest::newRow("a long text") << int(Mode::Descricao) << "PASTILHA FREIO DIANTEIRA" << 1;
        QTest::newRow("a deleted product is not listed") << int(Mode::Descricao) << "TRASEIRA" << 0;
        QTest::newRow("a repeated triple") << int(Mode::Aplicacao) << "AAAA" << 1;
        QTest::newRow("bar code") << int(Mode::CodBarras) << "0100" << 5;
        QTest::newRow("application, case ignored") << int(Mode::Aplicacao) << "GOL 1" << 2;
        QTest::newRow("chassis") << int(Mode::Chassi) << "KC167" << 1;
        QTest::newRow("Renavam") << int(Mode::Renavan) << "3344" << 1;
        QTest::newRow("two characters: no index") << int(Mode::Descricao) << "OF" << 2;
        QTest::newRow("no match") << int(Mode::Descricao) << "ZZZ" << 0;
        QTest::newRow("the whole text, not its last triple") << int(Mode::Descricao) << "MOTO 160 BIZ" << 0;
    }
    void sameRowsAsThePlainComparison()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(int, rows);
        const QStringList expected = reference(Mode(mode), typed);
        QCOMPARE(expected.size(), rows);
        QCOMPARE(found(Mode(mode), typed), expected);
        QCOMPARE(counted(Mode(mode), typed), rows);
        // With the leading triple held by so many products that the count reads the catalogue instead (the extra
        // entries name no product), the count is the same.
        const QList<uint> chars = typed.toUcs4();
        if (chars.size() < 3) return;
        db->exec("insert into prodtrigramas (campo, trigrama, descprod, codproduto)"
                 " select ?, ?, concat('OUTRO ', seq), 1000000 + seq from seq_1_to_2000",
                 {triplesField(Mode(mode)), QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()) +
                                                                  chars.size() - 3, 3)});
        QCOMPARE(counted(Mode(mode), typed), rows);
        db->exec("delete from prodtrigramas where codproduto > 1000000");
    }

    // A count reads the catalogue in order only when so many products hold the leading triple that looking each
    // one up would cost more.
    void aCountScansTheCatalogueOnlyForACommonTriple()
    {
        const auto scanned = [](const std::function<void()>& run) {
            const auto readInOrder = [] {
                return Sql::scalar(Conn::UniConnection1,
                                   "select variable_value from information_schema.session_status"
                                   " where variable_name = 'HANDLER_READ_RND_NEXT'")
                    .toInt();
            };
            const int before = readInOrder();
            run();
            return readInOrder() - before;
        };
        const int nothing = scanned([] {});
        QCOMPARE(counted(Mode::Descricao, "GRAÇ"), 2);
        const int rare = scanned([] { counted(Mode::Descricao, "GRAÇ"); });
        QVERIFY2(rare - nothing < 100, qPrintable(QString::number(rare - nothing)));
        QCOMPARE(counted(Mode::Descricao, "ENCHIMENTO 1"), 1111);
        const int common = scanned([] { counted(Mode::Descricao, "ENCHIMENTO 1"); });
        QVERIFY2(common - nothing >= 2000, qPrintable(QString::number(common - nothing)));
    }

    // A count keeps the list's section and department, and leaves out a product whose section is gone.
    void aCountKeepsTheSectionAndTheDepartment()
    {
        db->exec("insert into cadsecao (codsecao, secao, coddepto) values (2, 'PECAS', 7)");
        db->exec("update cadprod set codsecao = 2 where codprod = 2");
        db->exec("update cadprod set codsecao = 99 where codprod = 7");
        const auto search = [](std::optional<QVariant> section, std::optional<QVariant> department) {
            return ProductQuery::Search{.mode = Mode::Descricao, .text = "ACAO", .availableVehiclesOnly = false,
                                        .section = section, .department = department};
        };
        // Through the index, then with the triple made common, by the catalogue read in order.
        for (const bool common : {false, true}) {
            if (common)
                db->exec("insert into prodtrigramas (campo, trigrama, descprod, codproduto)"
                         " select 1, 'CAO', concat('OUTRO ', seq), 1000000 + seq from seq_1_to_2000");
            QCOMPARE(counted(search({}, {})), 2);
            QCOMPARE(counted(search(QVariant(2), {})), 1);
            QCOMPARE(counted(search({}, QVariant(7))), 1);
            QCOMPARE(counted(search({}, QVariant(8))), 0);
        }
        db->exec("delete from prodtrigramas where codproduto > 1000000");
        QCOMPARE(counted({.mode = Mode::Aplicacao, .text = "HILUX", .availableVehiclesOnly = false}), 0);
        db->exec("update cadprod set codsecao = 1 where codprod in (2, 7)");
        db->exec("delete from cadsecao where codsecao = 2");
        QCOMPARE(counted({.mode = Mode::Aplicacao, .text = "HILUX", .availableVehiclesOnly = false}), 1);
    }

    // Read by pages from the index of triples, the list is the plain comparison's in its order, ties of the
    // description (in any case) broken by the code, across many pages.
    void pagesFromTheIndexAreTheWholeList()
    {
        db->exec("insert into cadprod (codprod, descricao, codsecao, excluido, materiaprima, TabPreco, Veiculo)"
                 " select 1000 + seq, if(seq mod 3 = 0, lower(concat('PECA PAGINADA ', seq div 7)),"
                 " concat('PECA PAGINADA ', seq div 7)), 1, 'N', 'N', 'S', 'N' from seq_1_to_400");
        const ProductQuery::Statement s =
            ProductQuery::build({.mode = Mode::Descricao, .text = "paginada", .availableVehiclesOnly = false});
        QVERIFY(s.from.startsWith("from prodtrigramas"));
        SqlListModel list(QList<ListColumn>{{"codprod", "Código"}});
        list.open(Conn::UniConnection1,
                  ListQuery{{{s.statement(), s.values}}, {{ProductQuery::kOrderField}}, {ProductQuery::kKeyField}});
        QVERIFY(list.rowCount() < 400);  // a page, not the whole list
        list.fetchAll();
        QStringList listed;
        for (int r = 0; r < list.rowCount(); ++r) listed << list.value(r, "codprod").toString();
        const QStringList expected = reference(Mode::Descricao, "paginada");
        QCOMPARE(expected.size(), 400);
        QCOMPARE(listed, expected);
        db->exec("delete from cadprod where codprod between 1001 and 1400");
    }

    // The triggers keep the index as the catalogue changes: new texts are found, old ones no longer, a product
    // whose code changed is found under the new code, and a deleted product leaves no triple behind.
    void triggersFollowTheCatalogue()
    {
        db->exec(kColumns + "(50, 'BOMBA DAGUA', 'B50', '', 'CIVIC', 1, 'N', 'N', 'S', 'N', null, null, null)");
        QCOMPARE(found(Mode::Descricao, "DAGUA"), QStringList{"50"});

        db->exec("update cadprod set descricao = 'BOMBA DE OLEO' where codprod = 50");
        QCOMPARE(found(Mode::Descricao, "DAGUA"), QStringList{});
        QCOMPARE(found(Mode::Descricao, "DE OLEO"), QStringList{"50"});
        QCOMPARE(found(Mode::Aplicacao, "CIVIC"), QStringList{"50"});

        db->exec("update cadprod set TWchassi = '8AP17200', TWxCor = 'PRETO' where codprod = 50");
        QCOMPARE(found(Mode::Descricao, "OLEO8AP"), QStringList{"50"});
        QCOMPARE(found(Mode::Chassi, "P172"), QStringList{"50"});

        db->exec("update cadprod set codprod = 51 where codprod = 50");
        QCOMPARE(found(Mode::Descricao, "DE OLEO"), QStringList{"51"});
        QCOMPARE(db->scalar("select count(*) from prodtrigramas where codproduto = 50").toInt(), 0);

        // A change of case only: the same triples in the collation, still found.
        db->exec("update cadprod set aplicacao = 'civic' where codprod = 51");
        QCOMPARE(found(Mode::Aplicacao, "CIVIC"), QStringList{"51"});

        db->exec("delete from cadprod where codprod = 51");
        QCOMPARE(db->scalar("select count(*) from prodtrigramas where codproduto = 51").toInt(), 0);
        QCOMPARE(found(Mode::Descricao, "DE OLEO"), QStringList{});
    }

    // A database upgraded to the index has its catalogue read; running the upgrade again changes nothing, and
    // fills the products a stopped fill left out while others were indexed by the triggers.
    void anExistingCatalogueIsFilled()
    {
        const int kept = triples();
        QVERIFY(kept > 0);
        QFile file(TestDatabase::sourceDir() + "/app/schema/producttrigrams.sql");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString script = "use " + db->name() + ";\n" + QString::fromUtf8(file.readAll());
        db->exec("delete from prodtrigramas");
        TestDatabase::admin(script);
        QCOMPARE(triples(), kept);
        TestDatabase::admin(script);
        QCOMPARE(triples(), kept);
        db->exec("delete from prodtrigramas where codproduto in (select codprod from cadprod where codprod % 3 = 0)");
        QVERIFY(triples() < kept);
        TestDatabase::admin(script);
        QCOMPARE(triples(), kept);
        QCOMPARE(found(Mode::Descricao, "acao"), reference(Mode::Descricao, "acao"));
    }
};

VARNEL_TEST_MAIN(TestProductTriples)
#include "tst_producttriples.moc"
