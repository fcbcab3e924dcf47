// Times the product query on 200,000 products, 300,000 orders and 1,000,000 order items: a keystroke's search
// in each mode, the available-vehicle and brand filters, each through the window (its background search, from
// the key to the rows in the grid) beside the same statement run bare; the available-vehicle filter also in
// the shape that read the order items for every product. Then ten keys typed in a row: how long the field
// took them, and how long until the list was there. Last, each mode's first page (three keys typed) and count
// beside the whole list read bare.
#include "bench/benchsupport.h"
#include "platform/application.h"
#include "platform/keysetpage.h"
#include "platform/listmodel.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "products/productquery.h"
#include "products/productwindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>

namespace {
using ProductQuery::Mode;

void waitFor(TfrmConsultaProdutos& w)
{
    while (w.isSearching()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The statement a search builds, run through the window beside the same statement drained bare. The mode is
// chosen only when it changes (a new mode lists every product first, which is not the search timed); the runs
// after the first find it chosen.
Bench::Action keystroke(const char* name, TfrmConsultaProdutos& w, const ProductQuery::Search& s, Mode& chosen)
{
    const ProductQuery::Statement built = ProductQuery::build(s);
    return {name,
            [&w, &chosen, s] {
                w.findChild<QCheckBox*>("CheckBox4")->setChecked(s.availableVehiclesOnly);
                w.findChild<QCheckBox*>("CheckBox1")->setChecked(s.stockOnly);
                w.findChild<QCheckBox*>("CheckBox5")->setChecked(bool(s.brand));
                if (s.brand) {
                    auto* brands = w.findChild<QComboBox*>("DBLookupComboBox3");
                    brands->setCurrentIndex(brands->findText(s.brand->name));
                }
                if (chosen != s.mode) {
                    w.findChild<QButtonGroup*>()->button(int(s.mode))->click();
                    chosen = s.mode;
                }
                w.findChild<QLineEdit*>("Edit1")->setText(s.text);
                w.Edit1Change();
                waitFor(w);
            },
            [built] { Bench::drain(built.ordered(), built.values); }};
}

// A search's first page as the window lists it, its count, and the whole list read bare by the plain scan.
Bench::FirstRows firstRows(const char* name, const ProductQuery::Search& s)
{
    ProductQuery::Search plainScan = s;
    plainScan.indexed = false;
    const ProductQuery::Statement built = ProductQuery::build(plainScan);
    const ListQuery list = TfrmConsultaProdutos::listOf(s);
    return {name, Bench::pagedList(Conn::MySqlDatabase1, list),
            [list] {
                const PageStatement count = KeysetPage::count(list);
                Bench::drain(count.text, count.values);
            },
            [built] { Bench::drain(built.ordered(), built.values); }};
}

ProductQuery::Search search(Mode mode, const QString& text, bool vehicles = false)
{
    ProductQuery::Search s;
    s.mode = mode;
    s.text = text;
    s.availableVehiclesOnly = vehicles;
    return s;
}
}  // namespace

int main(int argc, char** argv)
{
    VarnelApplication app(argc, argv);
    const Bench::Arguments args = Bench::arguments(argc, argv);
    std::printf("products: %lld, orders: %lld, items: %lld\n",
                Sql::scalar(Conn::UniConnection1, "select count(*) from cadprod").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from pedido").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from pedidoitens").toLongLong());
    Session::current().codUsuario = "1";
    TfrmConsultaProdutos w(nullptr);
    w.show();  // its grid measures what it shows, as on the user's screen
    waitFor(w);

    ProductQuery::Search brand = search(Mode::Descricao, "PASTILHA FREIO 01");
    brand.brand = ProductQuery::Brand{Sql::scalar(Conn::UniConnection1,
                                                  "select codmarca from cadmarcas where marca = 'MARCA 042'"),
                                      "MARCA 042"};
    ProductQuery::Search allVehicles = search(Mode::Descricao, "", true);
    // The shape that read the order items once for every product.
    const ProductQuery::Statement plain = ProductQuery::build(search(Mode::Descricao, ""));
    QString oldShape = plain.statement();
    oldShape.replace(" and cadprod.excluido",
                     " and cadprod.codprod not in (select distinct(cadprod.codprod) from cadprod, pedido, pedidoitens"
                     " where pedido.numped = pedidoitens.numped and cadprod.codprod = pedidoitens.codprod"
                     " and pedidoitens.Estatistica = 'S' and cadprod.veiculo = 'S') and cadprod.excluido");
    oldShape += " order by cadprod.descricao";

    Mode chosen = Mode::Descricao;  // the window opens on it
    const std::vector<Bench::Action> actions{
        keystroke("Descricao \"PASTILHA FREIO 0123\"", w, search(Mode::Descricao, "PASTILHA FREIO 0123"), chosen),
        keystroke("Descricao \"9BW000000000015\" (chassis)", w, search(Mode::Descricao, "9BW000000000015"), chosen),
        keystroke("Cod. Interno \"12345\"", w, search(Mode::CodInterno, "12345"), chosen),
        keystroke("Cod. Fabricante \"NGK-0123\"", w, search(Mode::CodFabricante, "NGK-0123"), chosen),
        keystroke("Cod. Barras \"7890000123\"", w, search(Mode::CodBarras, "7890000123"), chosen),
        keystroke("Referencia \"REF1234\"", w, search(Mode::Referencia, "REF1234"), chosen),
        keystroke("Aplicacao \"HILUX\" (a sixth of all)", w, search(Mode::Aplicacao, "HILUX"), chosen),
        keystroke("Chassi \"0000001\"", w, search(Mode::Chassi, "0000001"), chosen),
        keystroke("Renavan \"0003100\"", w, search(Mode::Renavan, "0003100"), chosen),
        keystroke("Descricao \"PASTILHA\", available vehicles", w, search(Mode::Descricao, "PASTILHA", true), chosen),
        keystroke("every vehicle available (\"9BW\")", w, search(Mode::Descricao, "9BW", true), chosen),
        keystroke("brand MARCA 042", w, brand, chosen),
        {"every product, available vehicles (bare)", {},
         [&] {
             const ProductQuery::Statement b = ProductQuery::build(allVehicles);
             Bench::drain(b.ordered(), b.values);
         }},
        {"every product, items read per product (bare)", {}, [&] { Bench::drain(oldShape, plain.values); }},
    };
    Bench::runAll(actions, args.local, args.wan, args.controlPort);
    Bench::firstRowsLines({firstRows("product query, opening", search(Mode::Descricao, "")),
                           firstRows("Descricao \"PAS\"", search(Mode::Descricao, "PAS")),
                           firstRows("Cod. Interno \"123\"", search(Mode::CodInterno, "123")),
                           firstRows("Cod. Fabricante \"NGK\"", search(Mode::CodFabricante, "NGK")),
                           firstRows("Cod. Barras \"789\"", search(Mode::CodBarras, "789")),
                           firstRows("Referencia \"REF\"", search(Mode::Referencia, "REF")),
                           firstRows("Aplicacao \"HIL\"", search(Mode::Aplicacao, "HIL")),
                           firstRows("Chassi \"000\"", search(Mode::Chassi, "000")),
                           firstRows("Renavan \"000\"", search(Mode::Renavan, "000")),
                           firstRows("Descricao \"PASTILHA FREIO 0123\"", search(Mode::Descricao, "PASTILHA FREIO 0123")),
                           firstRows("Aplicacao \"HILUX 3\"", search(Mode::Aplicacao, "HILUX 3")),
                           firstRows("Chassi \"9BW000000012\"", search(Mode::Chassi, "9BW000000012"))},
                          args.local, args.wan, args.controlPort);

    // Ten keys in a row, as the user types them.
    Settings::useFile(args.local);
    Bench::openLinks();
    w.findChild<QCheckBox*>("CheckBox4")->setChecked(false);
    w.findChild<QCheckBox*>("CheckBox5")->setChecked(false);
    w.findChild<QButtonGroup*>()->button(int(Mode::Descricao))->click();
    waitFor(w);
    QLineEdit* field = w.findChild<QLineEdit*>("Edit1");
    QElapsedTimer t;
    t.start();
    for (const QChar c : QString("PASTILHA F")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    }
    const double typed = t.nsecsElapsed() / 1e6;
    waitFor(w);
    std::printf("ten keys typed: %.1f ms in the field, %.1f ms until the list (%s)\n", typed, t.nsecsElapsed() / 1e6,
                qPrintable(field->text()));
    return 0;
}
