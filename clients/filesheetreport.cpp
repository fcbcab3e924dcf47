#include "clients/filesheetreport.h"

#include "platform/format.h"

#include <QHash>
#include <cmath>

namespace {
const int kLastLine = 60;
const int kFirstLineAfterBreak = 3;

// The body's line counter. An item printed past line 60 gets "Continua" beside it and the sheet goes on at
// line 3 of a new page; an order's heading, its total and the closing lines are never printed past line 60:
// the break ("Continua" on that line, still empty) comes before them, never on top of them.
class Lines {
public:
    explicit Lines(TextReport& r) : r_(r) {}
    // The line to print a heading, a total or the closing lines on.
    int take()
    {
        if (line_ > kLastLine) breakPage();
        return line_;
    }
    // The line to print an item on.
    int line() const { return line_; }
    void next() { ++line_; }
    // After an item.
    void nextAfterItem()
    {
        if (line_ > kLastLine) breakPage();
        else ++line_;
    }

private:
    void breakPage()
    {
        r_.print(line_, 2, "Continua");
        r_.newPage();
        line_ = kFirstLineAfterBreak;
    }

    TextReport& r_;
    int line_ = 11;
};

void head(TextReport& r, const FileSheetReport::Printed& printed)
{
    r.printRight(1, 100, "Página 1 de " + TextReport::kPageToken, TextStyle::cpi(17));
    r.printCentered(2, 46, FileSheetReport::kTitle, TextStyle{}.expanded());
    // A long login is cut where the title ends.
    r.printRight(2, 96, r.fit("  Impresso por: " + printed.login, 62, 96, TextStyle::cpi(20)), TextStyle::cpi(20));
    r.printRight(3, 96, "    Impresso em: " + printed.at.toString("dd/MM/yyyy hh:mm:ss"), TextStyle::cpi(20));
}

void clientBlock(TextReport& r, const FileSheetReport::Client& c)
{
    // A long value is cut where the field beside it begins.
    const TextStyle s = TextStyle::cpi(17);
    r.print(4, 1, r.fit("Nome....: " + c.cliente, 1, 60, s), s);
    r.print(4, 60, "Fantasia: " + c.fantasia, s);
    r.print(5, 1, "Endereco: " + c.endereco, s);
    r.print(5, 60, "Cep.....: " + c.cep, s);
    // The state beside the CEP: beside the district it would run into a long one.
    r.print(5, 80, "Estado..: " + c.uf, s);
    r.print(6, 1, "Cidade..: " + c.cidade, s);
    r.print(6, 60, r.fit("Bairro..: " + c.bairro, 60, 97, s), s);
    r.print(7, 80, "Prox. Visita: " + Format::date(c.nextVisit), s.bold());
    if (c.tipofj != "F") {
        r.print(7, 1, "CNPJ....: " + c.cnpj, s);
        r.print(7, 60, r.fit("IE....: " + c.ie, 60, 80, s), s);
    } else {
        r.print(7, 1, "CPF.....: " + c.cpf, s);
        r.print(7, 60, r.fit("RG....: " + c.rg, 60, 80, s), s);
    }
}

void columnTitles(TextReport& r)
{
    const TextStyle s = TextStyle::cpi(12);
    r.print(9, 1, "Data Visita", s);
    r.print(9, 15, "Descricao", s);
    r.print(9, 75, "Qnt", s);
    r.printRight(9, 96, "Valor liq.", s);
    r.printSeparator(10);
}

QString points(const QVariant& value)
{
    bool readable = false;
    const double v = value.toDouble(&readable);
    return readable && !value.isNull() ? FileSheetReport::quantity(v) : QString();
}
}  // namespace

ReportSettings FileSheetReport::settings()
{
    ReportSettings s;
    s.previewCaption = kTitle;
    s.title = kTitle;
    return s;
}

QString FileSheetReport::quantity(double value)
{
    if (std::fabs(value - std::round(value)) < 1e-9) return QString::number(qint64(std::llround(value)));
    return Format::number(value, "0.00");
}

void FileSheetReport::compose(TextReport& r, const Client& client, const QList<Order>& orders,
                              const QList<Item>& items, const Printed& printed)
{
    QHash<qint64, QList<const Item*>> itemsOf;
    for (const Item& i : items) itemsOf[i.numped].append(&i);

    head(r, printed);
    clientBlock(r, client);
    columnTitles(r);

    const QString money = "##,##0.00";
    const TextStyle plain = TextStyle::cpi(12);
    const TextStyle total = TextStyle::cpi(12).bold();
    Lines at(r);
    double sum = 0;
    for (const Order& o : orders) {
        int line = at.take();
        r.print(line, 1, Format::date(o.dtpedido) + "   Pedido Nº: " + Format::number(double(o.numped), "00000"),
                TextStyle{}.bold());
        if (const QString p = points(o.pontos); !p.isEmpty()) r.print(line, 80, "Pontos: " + p, TextStyle::cpi(17));
        at.next();
        for (const Item* i : itemsOf.value(o.numped)) {
            line = at.line();
            r.print(line, 15, i->descricao, plain);
            r.print(line, 75, quantity(i->qt), plain);
            r.printRight(line, 94, Format::number(i->vlliq, money), plain);
            at.nextAfterItem();
        }
        line = at.take();
        r.printRight(line, 85, "Total Pedido:", total);
        r.printRight(line, 94, Format::number(o.vlliquido, money), total);
        at.next();
        sum += o.vlliquido;
    }
    r.printSeparator(at.take());
    at.next();
    const int line = at.take();
    const TextStyle bold = TextStyle{}.bold();
    r.print(line, 1, "Quantidade de Pontos: " + points(client.pontos), bold);
    r.print(line, 50, "Qtde de Pedidos: " + Format::number(double(orders.size()), "00"), bold);
    r.print(line, 80, "Total: " + Format::number(sum, "#,##0.00"), bold);
}
