#include "products/productquery.h"

#include "platform/likepattern.h"

#include <utility>

namespace ProductQuery {
namespace {
// What the mode compares the text with, and whether the text may stand anywhere or only at the start.
struct Compared {
    const char* expression;
    bool anywhere;
};

Compared comparedIn(Mode mode)
{
    switch (mode) {
        case Mode::Descricao:
            return {"concat(cadprod.descricao,ifnull(trim(cadprod.TWchassi),' '),ifnull(trim(cadprod.TWxCor),' '))",
                    true};
        case Mode::CodInterno: return {"cast(cadprod.codprod as char)", false};
        case Mode::CodFabricante: return {"cadprod.codfabricante", false};
        case Mode::CodBarras: return {"cadprod.ean13", true};
        case Mode::Referencia: return {"cadprod.referencia", true};
        case Mode::Aplicacao: return {"cadprod.aplicacao", true};
        case Mode::Chassi: return {"cadprod.TWchassi", true};
        case Mode::Renavan: return {"cadprod.TWrenavam", true};
    }
    return {"cadprod.descricao", true};
}

// The internal codes whose digits start with the typed ones, as ranges of the key: "12" is 12, 120-129,
// 1200-1299... up to the largest code a key holds. Empty when the text is no code's start that ranges can
// tell (a sign, a leading zero, anything but digits), where the code's text is compared instead.
QList<std::pair<qint64, qint64>> codeRanges(const QString& text)
{
    constexpr qint64 kLargestCode = 2147483647;
    QList<std::pair<qint64, qint64>> ranges;
    bool digits = !text.isEmpty() && text.size() <= 10 && text[0] != '0';
    for (QChar c : text) digits = digits && c >= '0' && c <= '9';
    if (!digits) return ranges;
    const qint64 start = text.toLongLong();
    for (qint64 scale = 1; start * scale <= kLargestCode; scale *= 10)
        ranges << std::pair{start * scale, std::min((start + 1) * scale - 1, kLargestCode)};
    return ranges;
}

// The field's number in the index of triples (the schema's prodtrigramas.campo); 0: the mode has none (its
// search reads a key or a prefix's index).
int triplesField(Mode mode)
{
    switch (mode) {
        case Mode::Descricao: return 1;
        case Mode::CodBarras: return 2;
        case Mode::Referencia: return 3;
        case Mode::Aplicacao: return 4;
        case Mode::Chassi: return 5;
        case Mode::Renavan: return 6;
        case Mode::CodInterno:
        case Mode::CodFabricante: return 0;
    }
    return 0;
}

// The text's last three characters (as the server counts characters); empty for a shorter text.
QString lastTriple(const QString& text)
{
    const QList<uint> chars = text.toUcs4();
    if (chars.size() < 3) return {};
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData() + chars.size() - 3), 3);
}

// The index of triples' entry that leads a search: none for a code mode, a short text or the plain scan.
struct Lead {
    int field = 0;
    QString triple;
};

std::optional<Lead> leadOf(const Search& search)
{
    const Compared compared = comparedIn(search.mode);
    const int field = compared.anywhere && search.indexed ? triplesField(search.mode) : 0;
    const QString triple = field > 0 ? lastTriple(search.text) : QString();
    if (triple.isEmpty()) return std::nullopt;
    return Lead{field, triple};
}

// A product looked up through the index of triples costs about as much as this many read in the catalogue's
// order: a count reads the catalogue instead once more than that share of it holds the leading triple.
constexpr int kLookupCost = 6;

// A vehicle in a counted order item is sold. Looked up through the items' product index for the vehicles
// alone, so the items are never read once per product.
const QString kAvailableVehicle =
    " and (ifnull(cadprod.Veiculo,'') <> ? or not exists (select 1 from pedidoitens"
    " join pedido on pedido.numped = pedidoitens.numped"
    " where pedidoitens.codprod = cadprod.codprod and pedidoitens.Estatistica = ?))";

// The list reads its section and brand; a count reads neither: the section's existence is a lookup the server
// keeps for each section it met (a join looks it up again for every product).
enum class Form { List, Count };

Statement compose(const Search& search, Form form)
{
    // Section and brand are keys of their tables, so each product comes once without grouping. The products
    // are read first (straight_join), in the description's index order, so that a page stops early; the small
    // section table read first would sort every product found in a temporary table.
    Statement s;
    const Compared compared = comparedIn(search.mode);
    const std::optional<Lead> lead = leadOf(search);
    if (!lead) {
        s.from = "from cadprod";
    } else {
        // A text anywhere in the field: the products holding its last triple (the likeliest to be rare: the
        // general word comes first), read from the index of triples in the description's order, so a page
        // stops early; the field itself then decides, so the rows are the comparison's alone. Further triples
        // looked up in the index cost more than the product's own row.
        s.codeColumn = "tri.codproduto";
        s.descriptionColumn = "tri.descprod";
        s.from = "from prodtrigramas tri straight_join cadprod on cadprod.codprod = tri.codproduto";
    }
    if (form == Form::List)
        s.from += " straight_join cadsecao on cadsecao.codsecao = cadprod.codsecao"
                  " left join cadmarcas on cadmarcas.codmarca = cadprod.codmarca";
    s.from += " where ";
    if (lead) {
        s.from += "tri.campo = ? and tri.trigrama = ? and ";
        s.values << lead->field << lead->triple;
    }
    const auto ranges =
        search.mode == Mode::CodInterno && search.indexed ? codeRanges(search.text) : decltype(codeRanges({})){};
    if (!ranges.isEmpty()) {
        // The key read by ranges of its index, never turned into text row by row.
        QStringList between;
        for (const auto& [low, high] : ranges) {
            between << "cadprod.codprod between ? and ?";
            s.values << low << high;
        }
        s.from += "(" + between.join(" or ") + ")";
    } else {
        s.from += QString(compared.expression) + " like ?" + LikePattern::kEscape;
        s.values << (compared.anywhere ? LikePattern::contains(search.text) : LikePattern::startsWith(search.text));
    }
    if (search.availableVehiclesOnly) {
        s.from += kAvailableVehicle;
        s.values << "S" << "S";
    }
    if (search.brand) {
        // A product without a brand has code 0, none, or the "SEM MARCA" row's own code.
        if (search.brand->name == kNoBrand) {
            s.from += " and (cadprod.codmarca = 0 or cadprod.codmarca is null or cadprod.codmarca = ?)";
        } else {
            s.from += " and cadprod.codmarca = ?";
        }
        s.values << search.brand->code;
    }
    s.from += " and cadprod.excluido = ? and cadprod.materiaprima = ? and cadprod.TabPreco = ?"
              " and cadprod.descricao is not null";
    s.values << "N" << "N" << "S";
    if (search.stockOnly) s.from += " and cadprod.qtestoque <> 0";
    if (search.section) {
        s.from += " and cadprod.codsecao = ?";
        s.values << *search.section;
    }
    const bool byDepartment = !search.section && search.department;
    if (form == Form::Count)
        s.from += QString(" and (select 1 from cadsecao where cadsecao.codsecao = cadprod.codsecao") +
                  (byDepartment ? " and cadsecao.coddepto = ?" : "") + ") = 1";
    else if (byDepartment)
        s.from += " and cadsecao.coddepto = ?";
    if (byDepartment) s.values << *search.department;
    return s;
}
}  // namespace

QString Statement::ordered() const
{
    return statement() + " order by " + kOrderField + ", " + kKeyField;
}

QString Statement::statement() const
{
    return "select " + codeColumn + " codprod, cadprod.codfabricante,"
           " if(cadprod.Veiculo = 'N', cadprod.referencia, cadprod.TWchassi) referencia, cadprod.ean13, " +
           descriptionColumn +
           " descricao, cadprod.EndProd, cadprod.aplicacao, cadprod.qtestoque, cadprod.punit,"
           " cadmarcas.marca, cadprod.vlmenorpreco, cadprod.TWxCor, cadsecao.secao, cadprod.codsecao,"
           " datediff(current_date, cadprod.dtcadastro) Diferenca " +
           from;
}

Statement build(const Search& search)
{
    return compose(search, Form::List);
}

std::optional<BoundStatement> count(const Search& search)
{
    const std::optional<Lead> lead = leadOf(search);
    if (!lead) return std::nullopt;
    Search plainScan = search;
    plainScan.indexed = false;
    const Statement indexed = compose(search, Form::Count);
    const Statement scanned = compose(plainScan, Form::Count);
    // The server decides, by the triple's entries counted in the index alone against its own estimate of the
    // catalogue's size; only the chosen count runs.
    return BoundStatement{
        "select if((select count(*) from prodtrigramas where campo = ? and trigrama = ?) * ? <"
        " (select table_rows from information_schema.tables where table_schema = database()"
        " and table_name = 'cadprod'), (select count(*) " +
            indexed.from + "), (select count(*) " + scanned.from + "))",
        QVariantList{lead->field, lead->triple, kLookupCost} + indexed.values + scanned.values};
}

QStringList modeTitles()
{
    return {"Descrição", "Cód. Interno", "Cód. Fabricante", "Cód. Barras", "Referência", "Aplicação", "Chassi",
            "Renavan"};
}

QString prompt(Mode mode)
{
    switch (mode) {
        case Mode::Descricao: return "Digite a Descrição do Produto desejado:";
        case Mode::CodInterno: return "Digite o Código Inteno do Produto desejado:";
        case Mode::CodFabricante: return "Digite o Código do Fabricante do Produto desejado:";
        case Mode::CodBarras: return "Digite o Código de Barras do Produto desejado:";
        case Mode::Referencia: return "Digite a Referência do Produto desejado:";
        case Mode::Aplicacao: return "Digite a Aplicação do Produto desejado:";
        case Mode::Chassi: return "Digite o Chassi do Veículo desejado:";
        case Mode::Renavan: return "Digite o Renavan do Veículo desejado:";
    }
    return {};
}

bool isNew(const QVariant& daysSinceRegistration)
{
    return daysSinceRegistration.isNull() || daysSinceRegistration.toInt() <= 30;
}
}  // namespace ProductQuery
