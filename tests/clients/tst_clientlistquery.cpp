// The client list's search statement: the column and order of each filter, the city and seller, both phones
// under one condition, and typed text that is never read as a pattern.
#include "clients/clientlistquery.h"

#include <QTest>

using ClientListQuery::Filter;

// Lets Search be a column of QTest's data tables.
Q_DECLARE_METATYPE(ClientListQuery::Search)

class TestClientListQuery : public QObject {
    Q_OBJECT

private slots:
    void build_data()
    {
        QTest::addColumn<ClientListQuery::Search>("search");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QVariantList>("values");
        // Every text filter compares with LIKE and "!" as the escape character. The typed text is
        // bound as a value and followed by "%", so it matches from the start of the column.
        const QString like = "like ? escape '!'";
        // Name, CPF, RG, CNPJ and IE lists are ordered by name; trade name, address and phone are
        // ordered by their own column.
        QTest::newRow("name") << ClientListQuery::Search{Filter::Cliente, "PAD"}
                              << "from cadcliente where cliente " + like << "cliente" << QVariantList{"PAD%"};
        QTest::newRow("cpf") << ClientListQuery::Search{Filter::Cpf, "529."}
                             << "from cadcliente where cpf " + like << "cliente" << QVariantList{"529.%"};
        QTest::newRow("rg") << ClientListQuery::Search{Filter::Rg, "12"}
                            << "from cadcliente where rg " + like << "cliente" << QVariantList{"12%"};
        QTest::newRow("alphanumeric cnpj") << ClientListQuery::Search{Filter::Cnpj, "12.ABC"}
                                           << "from cadcliente where cnpj " + like << "cliente"
                                           << QVariantList{"12.ABC%"};
        QTest::newRow("ie") << ClientListQuery::Search{Filter::Ie, "28"}
                            << "from cadcliente where ie " + like << "cliente" << QVariantList{"28%"};
        QTest::newRow("trade name") << ClientListQuery::Search{Filter::Fantasia, "SUPER"}
                                    << "from cadcliente where fantasia " + like << "fantasia"
                                    << QVariantList{"SUPER%"};
        QTest::newRow("address") << ClientListQuery::Search{Filter::Endereco, "RUA"}
                                 << "from cadcliente where endereco " + like << "endereco"
                                 << QVariantList{"RUA%"};
        // Both phone columns sit inside one parenthesised condition, so the city and seller apply
        // to a match in either. The pattern is bound twice, then the city, then the seller, in the
        // order of the "?" marks.
        QTest::newRow("phone: both phones, then the city and seller for either")
            << ClientListQuery::Search{Filter::Telefone, "(67)", QVariant("DOURADOS"), QVariant(5)}
            << "from cadcliente where (tel1 " + like + " or tel2 " + like + ") and cidade = ? and CodFunc = ?"
            << "tel1" << QVariantList{"(67)%", "(67)%", "DOURADOS", 5};
        // Empty text binds a lone "%", which matches every name, leaving the city to do the
        // filtering.
        QTest::newRow("city") << ClientListQuery::Search{Filter::Cliente, "", QVariant("CAMPO GRANDE")}
                              << "from cadcliente where cliente " + like + " and cidade = ?" << "cliente"
                              << QVariantList{"%", "CAMPO GRANDE"};
        // std::nullopt leaves the city out of the statement altogether.
        QTest::newRow("seller") << ClientListQuery::Search{Filter::Cliente, "A", std::nullopt, QVariant(4)}
                                << "from cadcliente where cliente " + like + " and CodFunc = ?" << "cliente"
                                << QVariantList{"A%", 4};
        // A typed "%" is escaped to "!%" before the trailing "%", so it matches only a literal
        // percent sign.
        QTest::newRow("lone percent") << ClientListQuery::Search{Filter::Cliente, "%"}
                                      << "from cadcliente where cliente " + like << "cliente"
                                      << QVariantList{"!%%"};
        QTest::newRow("lone underscore") << ClientListQuery::Search{Filter::Fantasia, "_"}
                                         << "from cadcliente where fantasia " + like << "fantasia"
                                         << QVariantList{"!_%"};
        // "!" is doubled, as the escape's own escape, and "_" and "%" are escaped. The quote and
        // backslash pass untouched because the text is bound, not spliced in. So "D'A!\\B_1%"
        // becomes "D'A!!\\B!_1!%%".
        QTest::newRow("the escape itself, quotes and backslash")
            << ClientListQuery::Search{Filter::Cliente, "D'A!\\B_1%"}
            << "from cadcliente where cliente " + like << "cliente" << QVariantList{"D'A!!\\B!_1!%%"};
    }

    void build()
    {
        QFETCH(ClientListQuery::Search, search);
        QFETCH(QString, from);
        QFETCH(QString, order);
        QFETCH(QVariantList, values);
        // build returns the from-clause, the order column and the bound values separately, and
        // each is compared on its own.
        const ClientListQuery::Statement s = ClientListQuery::build(search);
        QCOMPARE(s.from, from);
        QCOMPARE(s.order, order);
        QCOMPARE(s.values, values);
    }
};

QTEST_APPLESS_MAIN(TestClientListQuery)
#include "tst_clientlistquery.moc"
