// The product search's statement: the column and pattern of each mode, the boxes ticked, the brand without a
// name, typed text that is never read as a pattern; the new-product rule and where a photo may be read from.
#include "products/photopath.h"
#include "products/productquery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using ProductQuery::Mode;

// These declarations let the types be stored in QVariant. Status is a column type in
// photoPaths_data.
Q_DECLARE_METATYPE(ProductQuery::Search)
Q_DECLARE_METATYPE(PhotoPath::Status)

namespace {
// When the triple index is not used, the from clause begins with this text. Brands are joined with
// a left join, so products with no matching brand stay in the result.
const QString kHead = "from cadprod straight_join cadsecao on cadsecao.codsecao = cadprod.codsecao"
                      " left join cadmarcas on cadmarcas.codmarca = cadprod.codmarca where ";
// These three conditions bind N, N and S, and those values always come last among a plain search's
// values, as modes checks.
const QString kFixed = " and cadprod.excluido = ? and cadprod.materiaprima = ? and cadprod.TabPreco = ?"
                       " and cadprod.descricao is not null";
// '!' is the escape character, so a typed %, _ or ! is prefixed with it and matched literally.
const QString kLike = " like ? escape '!'";

// A search in the mode, without the available-vehicle condition.
ProductQuery::Search plain(Mode mode, const QString& text)
{
    // Every other field of Search keeps its default, so no box condition is added.
    return {.mode = mode, .text = text, .availableVehiclesOnly = false};
}
}  // namespace

class TestProductQuery : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the compared expression and the pattern built from AB. The internal and
    // maker's codes match from the start (AB%), and every other mode matches anywhere (%AB%). AB
    // is not digits, so the internal code is cast to text and compared with like.
    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("compared");
        QTest::addColumn<QString>("pattern");
        const QString text = "AB";
        QTest::newRow("description, chassis and colour, anywhere")
            << int(Mode::Descricao)
            << "concat(cadprod.descricao,ifnull(trim(cadprod.TWchassi),' '),ifnull(trim(cadprod.TWxCor),' '))"
            << "%AB%";
        QTest::newRow("internal code, from its start (not a number)") << int(Mode::CodInterno)
                                                                       << "cast(cadprod.codprod as char)" << "AB%";
        QTest::newRow("maker's code, from its start") << int(Mode::CodFabricante) << "cadprod.codfabricante" << "AB%";
        QTest::newRow("bar code") << int(Mode::CodBarras) << "cadprod.ean13" << "%AB%";
        QTest::newRow("reference") << int(Mode::Referencia) << "cadprod.referencia" << "%AB%";
        QTest::newRow("application") << int(Mode::Aplicacao) << "cadprod.aplicacao" << "%AB%";
        QTest::newRow("chassis") << int(Mode::Chassi) << "cadprod.TWchassi" << "%AB%";
        QTest::newRow("registration") << int(Mode::Renavan) << "cadprod.TWrenavam" << "%AB%";
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QString, compared);
        QFETCH(QString, pattern);
        // AB has only two characters, so no triple is used and the plain head applies.
        const ProductQuery::Statement s = ProductQuery::build(plain(Mode(mode), "AB"));
        QCOMPARE(s.from, kHead + compared + kLike + kFixed);
        // Only four values are bound: the pattern, then the three fixed values.
        QCOMPARE(s.values, (QVariantList{pattern, "N", "N", "S"}));
    }

    void typedTextIsNeverAPattern_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pattern");
        // Each % becomes !%, and the whole text is then wrapped in %. So 50% gives %50!%%.
        QTest::newRow("percent") << "50%" << "%50!%%";
        QTest::newRow("underscore") << "A_B" << "%A!_B%";
        // The escape character doubles, so ! becomes !!. Quotes and the backslash pass through
        // unchanged in the bound value.
        QTest::newRow("the escape itself, quotes and backslash") << "!'\\" << "%!!'\\%";
        QTest::newRow("empty: every product") << "" << "%%";
    }
    void typedTextIsNeverAPattern()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pattern);
        const ProductQuery::Statement s = ProductQuery::build(plain(Mode::Referencia, typed));
        // The pattern comes before the three values every search ends with.
        QCOMPARE(s.values.at(s.values.size() - 4).toString(), pattern);
        // Typed text may appear only among the bound values, never in the SQL text. An empty text
        // is trivially contained, hence the exception for it.
        QVERIFY(!s.from.contains(typed) || typed.isEmpty());
    }

    // A text of three characters or more is looked for among the products holding its last three characters
    // (as the server counts characters), read in the list's order from the index of triples. The modes read
    // by a key or a prefix's index have none.
    void theLastTripleLeads_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("field");  // the index's field number, as its schema numbers them
        QTest::addColumn<QString>("triple");
        // One code point beyond U+FFFF takes two UTF-16 units in a QString but counts as one
        // character in the triple.
        const QString smile = QString::fromUcs4(U"\U0001F600", 1);
        QTest::newRow("two characters: none") << int(Mode::Descricao) << "PA" << 1 << QString();
        QTest::newRow("three") << int(Mode::Aplicacao) << "HIL" << 4 << "HIL";
        // The text ends in 0123, so its last three characters are 123.
        QTest::newRow("the last three") << int(Mode::Descricao) << "PASTILHA FREIO 0123" << 1 << "123";
        QTest::newRow("accented letters are one character each") << int(Mode::Referencia) << "AÇÃO" << 3 << "ÇÃO";
        QTest::newRow("a character beyond 16 bits is one") << int(Mode::Chassi) << "XA" + smile + "B" << 5
                                                            << "A" + smile + "B";
        QTest::newRow("bar code") << int(Mode::CodBarras) << "789" << 2 << "789";
        // The field numbers by mode are: description 1, bar code 2, reference 3, application 4,
        // chassis 5, Renavam 6. 0031 leads with 031.
        QTest::newRow("Renavam") << int(Mode::Renavan) << "0031" << 6 << "031";
        QTest::newRow("internal code: none") << int(Mode::CodInterno) << "1A2B" << 0 << QString();
        QTest::newRow("maker's code: none") << int(Mode::CodFabricante) << "NGK-01" << 0 << QString();
    }
    void theLastTripleLeads()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(int, field);
        QFETCH(QString, triple);
        const ProductQuery::Statement s = ProductQuery::build(plain(Mode(mode), typed));
        // Without a triple, the statement keeps the plain head and reads the description from
        // cadprod.
        if (triple.isEmpty()) {
            QVERIFY(!s.from.contains("prodtrigramas"));
            QCOMPARE(s.descriptionColumn, QString("cadprod.descricao"));
            return;
        }
        // With a triple, the triple table leads the join and supplies both the description and the
        // code. The field and the triple are then the first two bound values.
        QVERIFY(s.from.startsWith("from prodtrigramas tri straight_join cadprod on cadprod.codprod = tri.codproduto"));
        QVERIFY(s.from.contains(" where tri.campo = ? and tri.trigrama = ? and "));
        QCOMPARE(s.descriptionColumn, QString("tri.descprod"));
        QCOMPARE(s.codeColumn, QString("tri.codproduto"));
        QCOMPARE(s.values.value(0).toInt(), field);
        QCOMPARE(s.values.value(1).toString(), triple);
    }

    // This combines the vehicle, brand, stock and section boxes on an internal-code search for 12.
    // The values end with S, S for vehicles, 7 for the brand, the fixed N, N, S, and 3 for the
    // section; the stock condition binds nothing.
    void boxesAddTheirConditionsInOrder()
    {
        ProductQuery::Search s = plain(Mode::CodInterno, "12");
        s.availableVehiclesOnly = true;
        s.brand = ProductQuery::Brand{7, "ELGIN"};
        s.stockOnly = true;
        s.section = 3;
        const ProductQuery::Statement built = ProductQuery::build(s);
        const QString vehicles = " and (ifnull(cadprod.Veiculo,'') <> ? or not exists (select 1 from pedidoitens"
                                 " join pedido on pedido.numped = pedidoitens.numped"
                                 " where pedidoitens.codprod = cadprod.codprod and pedidoitens.Estatistica = ?))";
        QVERIFY(built.from.startsWith(kHead + "(cadprod.codprod between ? and ? or "));
        QVERIFY(built.from.endsWith(vehicles + " and cadprod.codmarca = ?" + kFixed +
                                    " and cadprod.qtestoque <> 0 and cadprod.codsecao = ?"));
        QCOMPARE(built.values.mid(built.values.size() - 7), (QVariantList{"S", "S", 7, "N", "N", "S", 3}));
        // statement() is the select list followed by the same from text.
        QVERIFY(built.statement().startsWith("select cadprod.codprod codprod,"));
        QVERIFY(built.statement().endsWith(built.from));
    }

    // An internal code typed is read as ranges of the key, each as many digits longer as a code may be: the
    // same codes as the key's text starting with the digits. What ranges cannot tell compares the text.
    void internalCodeAsKeyRanges_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariantList>("firstRanges");
        QTest::addColumn<int>("ranges");
        // For 1 the ranges are 1..1, 10..19, 100..199 and so on, one per length up to ten digits:
        // ten ranges. For 12 there are nine, because lengths start at two digits.
        QTest::newRow("one digit") << "1" << QVariantList{1, 1, 10, 19, 100, 199} << 10;
        QTest::newRow("two digits") << "12" << QVariantList{12, 12, 120, 129, 1200, 1299} << 9;
        QTest::newRow("near the largest code") << "2147483647" << QVariantList{2147483647, 2147483647} << 1;
        // For 3, the ten-digit range would start at 3000000000, above the largest code, so only
        // nine ranges remain.
        QTest::newRow("past the largest code's start") << "3" << QVariantList{3, 3, 30, 39} << 9;
        // A leading zero, a non-digit or an empty text cannot be read as key ranges, so the cast
        // text is compared with a prefix pattern instead.
        QTest::newRow("leading zero: the text") << "01" << QVariantList{"01%"} << 0;
        QTest::newRow("not digits: the text") << "1A" << QVariantList{"1A%"} << 0;
        QTest::newRow("nothing typed: every product") << "" << QVariantList{"%"} << 0;
    }
    void internalCodeAsKeyRanges()
    {
        QFETCH(QString, typed);
        QFETCH(QVariantList, firstRanges);
        QFETCH(int, ranges);
        const ProductQuery::Statement s = ProductQuery::build(plain(Mode::CodInterno, typed));
        QCOMPARE(s.values.mid(0, firstRanges.size()), firstRanges);
        QCOMPARE(s.from.count("cadprod.codprod between ? and ?"), ranges);
        // In these rows the text comparison and the ranges never occur together. The cast appears
        // exactly when there are no ranges.
        QCOMPARE(s.from.contains("cast("), ranges == 0);
        if (ranges > 0) {
            // Each range binds its low value and then its high value from the start of the list,
            // so index 2 * ranges - 1 is the last high value. For 1 that is index 19.
            const qint64 lastHigh = s.values[2 * ranges - 1].toLongLong();
            QVERIFY(lastHigh <= 2147483647);
        }
    }

    // With the brand named SEM MARCA, code 0, a null code and the brand's own code 1 all match.
    // Only 1 is bound, right after the %% pattern.
    void noBrandMeansZeroNoneOrItsOwnRow()
    {
        ProductQuery::Search s = plain(Mode::Descricao, "");
        s.brand = ProductQuery::Brand{1, "SEM MARCA"};
        const ProductQuery::Statement built = ProductQuery::build(s);
        QVERIFY(built.from.contains(
            " and (cadprod.codmarca = 0 or cadprod.codmarca is null or cadprod.codmarca = ?)"));
        QCOMPARE(built.values, (QVariantList{"%%", 1, "N", "N", "S"}));
    }

    void prompts()
    {
        // There are eight modes, each with its own title.
        QCOMPARE(ProductQuery::modeTitles().size(), 8);
        QCOMPARE(ProductQuery::prompt(Mode::Descricao), QString("Digite a Descrição do Produto desejado:"));
        QCOMPARE(ProductQuery::prompt(Mode::CodInterno), QString("Digite o Código Inteno do Produto desejado:"));
        QCOMPARE(ProductQuery::prompt(Mode::Renavan), QString("Digite o Renavan do Veículo desejado:"));
    }

    // A product counts as new through day 30 after registration, inclusive. A null day count,
    // meaning no registration date, also counts as new.
    void newProducts_data()
    {
        QTest::addColumn<QVariant>("days");
        QTest::addColumn<bool>("isNew");
        QTest::newRow("today") << QVariant(0) << true;
        QTest::newRow("30 days ago") << QVariant(30) << true;
        QTest::newRow("31 days ago") << QVariant(31) << false;
        QTest::newRow("no registration date") << QVariant(QMetaType(QMetaType::LongLong)) << true;
    }
    void newProducts()
    {
        QFETCH(QVariant, days);
        QFETCH(bool, isNew);
        QCOMPARE(ProductQuery::isNew(days), isNew);
    }

    // Only regular files reached inside the folder are Found. A .. with either separator, an
    // absolute path, a link leading outside, or a folder is NotFound. A blank name has a status of
    // its own.
    void photoPaths_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<PhotoPath::Status>("status");
        QTest::newRow("present") << "prod1.jpg" << PhotoPath::Status::Found;
        QTest::newRow("in a sub-folder") << "sub/prod2.jpg" << PhotoPath::Status::Found;
        QTest::newRow("blank") << "  " << PhotoPath::Status::Blank;
        QTest::newRow("missing") << "nothere.jpg" << PhotoPath::Status::NotFound;
        QTest::newRow("up and out") << "../secret.jpg" << PhotoPath::Status::NotFound;
        QTest::newRow("up and out, Windows style") << "..\\secret.jpg" << PhotoPath::Status::NotFound;
        QTest::newRow("down, then out") << "sub/../../secret.jpg" << PhotoPath::Status::NotFound;
        QTest::newRow("absolute") << "/etc/hostname" << PhotoPath::Status::NotFound;
        QTest::newRow("a link leading out") << "link.jpg" << PhotoPath::Status::NotFound;
        QTest::newRow("a folder") << "sub" << PhotoPath::Status::NotFound;
    }
    void photoPaths()
    {
        QFETCH(QString, stored);
        QFETCH(PhotoPath::Status, status);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("fotos/sub"));
        const QString folder = root.filePath("fotos");
        for (const QString& f : {folder + "/prod1.jpg", folder + "/sub/prod2.jpg", root.filePath("secret.jpg")}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // link.jpg sits inside the folder but points at secret.jpg outside it, so only following
        // the link reveals that it leaves the folder.
        QVERIFY(QFile::link(root.filePath("secret.jpg"), folder + "/link.jpg"));
        const PhotoPath::Result r = PhotoPath::resolve(folder, stored);
        QCOMPARE(r.status, status);
        // A Found file comes back as a path below the folder's canonical path.
        if (status == PhotoPath::Status::Found) QVERIFY(r.file.startsWith(QFileInfo(folder).canonicalFilePath() + '/'));
        // The folder as typed in the parameters, with or without its closing separator.
        QCOMPARE(PhotoPath::resolve(folder + '/', stored).status, status);
    }

    void noPhotoFolderFindsNothing()
    {
        // An empty folder setting gives NotFound for a non-blank name rather than Blank.
        QCOMPARE(PhotoPath::resolve("", "prod1.jpg").status, PhotoPath::Status::NotFound);
    }
};

// The test runs without a GUI application, since nothing here opens a window.
QTEST_GUILESS_MAIN(TestProductQuery)
#include "tst_productquery.moc"
