// The fields a client's save requires, in the order they are asked for, read as the fields show them (an
// empty mask keeps its punctuation), and the look for another client holding a tax id.
#include "clients/clientchecks.h"
#include "parties/taxidowners.h"

#include <QTest>

using ClientChecks::RequiredFields;

// Lets RequiredFields be a column of QTest's data tables.
Q_DECLARE_METATYPE(ClientChecks::RequiredFields)

namespace {
RequiredFields complete()
{
    // A client that passes every rule. An empty date is given as its field shows it, "/  /",
    // punctuation and all.
    return {"RUA DA PAZ", "455", "79.100-617", "5002704", "COLEGIO NOVO SABER", "VILA CARLOTA", "", "/  /", ""};
}

// Copies complete() and applies one change. It takes a plain function pointer, so the lambdas in
// the table must capture nothing.
RequiredFields with(void (*change)(RequiredFields&))
{
    RequiredFields f = complete();
    change(f);
    return f;
}
}  // namespace

class TestClientChecks : public QObject {
    Q_OBJECT

private slots:
    void firstMissing_data()
    {
        QTest::addColumn<RequiredFields>("fields");
        QTest::addColumn<QString>("field");  // empty: the save goes on
        QTest::newRow("all given") << complete() << "";
        // Four characters of address are too few; five are enough.
        QTest::newRow("address of four") << with([](RequiredFields& f) { f.endereco = "RUA"; }) << "edtEndereco";
        QTest::newRow("address of five") << with([](RequiredFields& f) { f.endereco = "RUA A"; }) << "";
        QTest::newRow("no number") << with([](RequiredFields& f) { f.numero = ""; }) << "edtNum";
        // A CEP holding only its mask's punctuation counts as empty; one digit among it is enough.
        QTest::newRow("empty CEP mask") << with([](RequiredFields& f) { f.cep = ".   -"; }) << "edtCep";
        QTest::newRow("CEP with one digit") << with([](RequiredFields& f) { f.cep = "7 .   -"; }) << "";
        // A municipality code of four characters is refused, while the seven of complete() pass.
        QTest::newRow("municipality of four") << with([](RequiredFields& f) { f.codMunicipio = "5002"; })
                                              << "edtCodMunicipio";
        QTest::newRow("no name") << with([](RequiredFields& f) { f.nome = ""; }) << "edtNome";
        QTest::newRow("no district") << with([](RequiredFields& f) { f.bairro = ""; }) << "edtBairro";
        // An RG of six characters asks for nothing more. One of seven needs its issue date and an
        // issuing body: "SSP" is refused where "SSP/MS" passes.
        QTest::newRow("RG of six needs nothing") << with([](RequiredFields& f) { f.rg = "123456"; }) << "";
        QTest::newRow("RG of seven needs its issue date") << with([](RequiredFields& f) {
            f.rg = "1234567";
            f.orgExp = "SSP/MS";
        }) << "edtEmissRG";
        QTest::newRow("RG of seven, three-letter issuing body") << with([](RequiredFields& f) {
            f.rg = "1234567";
            f.emissaoRg = "10/02/2010";
            f.orgExp = "SSP";
        }) << "edtOrgExp";
        QTest::newRow("RG of seven, both given") << with([](RequiredFields& f) {
            f.rg = "1234567";
            f.emissaoRg = "10/02/2010";
            f.orgExp = "SSP/MS";
        }) << "";
        // With several fields missing, only the first rule in order is reported: the address comes
        // before the name.
        QTest::newRow("first rule first") << with([](RequiredFields& f) {
            f.endereco = "";
            f.nome = "";
        }) << "edtEndereco";
    }

    void firstMissing()
    {
        QFETCH(RequiredFields, fields);
        QFETCH(QString, field);
        const auto missing = ClientChecks::firstMissing(fields);
        // No missing field compares as an empty field name.
        QCOMPARE(missing ? missing->field : QString(), field);
    }

    void messagesAreTheRegistersOwn()
    {
        RequiredFields f = complete();
        f.cep = ".   -";
        QCOMPARE(ClientChecks::firstMissing(f)->message, QString("Campo de Cep não está preenchido"));
        f = complete();
        f.rg = "1234567";
        f.emissaoRg = "10/02/2010";
        QCOMPARE(ClientChecks::firstMissing(f)->message, QString("Campo de Orgão Emissor do RG não está preenchido"));
        // The duplicate message names the kind of tax id and the register, client or supplier.
        QCOMPARE(TaxIdOwners::duplicateMessage(TaxIdOwners::kClients, TaxIdColumn::Cpf),
                 QString("Este CPF já está cadastrado em outro cliente, não posso permitir a gravação."));
        QCOMPARE(TaxIdOwners::duplicateMessage(TaxIdOwners::kSuppliers, TaxIdColumn::Cnpj),
                 QString("Este CNPJ já está cadastrado em outro fornecedor, não posso permitir a gravação."));
    }

    void duplicateLookupBindsAndSkipsAnEmptyTaxId()
    {
        using TaxIdOwners::duplicateLookup;
        // An empty or blank tax id gives no lookup at all, so nothing is searched for.
        QVERIFY(!duplicateLookup(TaxIdOwners::kClients, TaxIdColumn::Cpf, "", 0));
        QVERIFY(!duplicateLookup(TaxIdOwners::kSuppliers, TaxIdColumn::Cpf, "  ", 7));
        const auto l = duplicateLookup(TaxIdOwners::kClients, TaxIdColumn::Cnpj, "12.ABC.345/01DE-35", 7);
        QVERIFY(l);
        // The own code is excluded with "<>", so a client being edited does not find itself. The
        // code is bound as a 64-bit integer.
        QCOMPARE(l->statement, QString("select codcli from cadcliente where cnpj = ? and codcli <> ? limit 1"));
        QCOMPARE(l->values, (QVariantList{"12.ABC.345/01DE-35", qint64(7)}));
        // The last argument appends "for update", locking any row found inside the running
        // transaction. Suppliers keep their CNPJ in the "cgc" column.
        const auto s = duplicateLookup(TaxIdOwners::kSuppliers, TaxIdColumn::Cnpj, "12.ABC.345/01DE-35", 0, true);
        QCOMPARE(s->statement,
                 QString("select codfornec from cadfornec where cgc = ? and codfornec <> ? limit 1 for update"));
    }
};

QTEST_APPLESS_MAIN(TestClientChecks)
#include "tst_clientchecks.moc"
