// The route view in a real browser, offscreen, against the map's services played on loopback: the route from
// the house to a client fills the list, a click zooms, a second route replaces the list, an address with
// quotes and markup is just an address, the geocoder is asked once per address, a dead route service is told,
// and the map's picture is saved and printed.
#include "forms/networkwait.h"
#include "maps/browserhost.h"
#include "maps/classmap.h"
#include "maps/directionswindow.h"
#include "maps/widgetwrappers.h"
#include "platform/connections.h"
#include "platform/http.h"
#include "platform/messages.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/windows.h"
#include "reports/documentpreview.h"
#include "tests/support/freeport.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testdb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <memory>

namespace {
// The company row from initTestCase joined by single spaces (street, number, district, city,
// state). The A line, the printout and the geocoder's first question all have to carry exactly
// this text.
const QString kHouse = "Rua das Acácias 100 Centro São Paulo SP";
// A street holding a double quote, a backslash, a closing script tag and bold markup. The later
// tests expect it back unchanged in the list, the waypoint and the geocoder's log.
const QString kTricky = "Rua \"Aspas\" \\ </script><b>x</b>";
// Code of the client row. initTestCase also puts it into the session, so the window routes from
// the house to this client alone.
constexpr int kClient = 10;

// Runs the script and spins the event loop until the callback has stored its value, for at most 20
// seconds. On timeout it returns an invalid QVariant, so the caller's comparison fails instead of
// the test hanging. Scripts that need no result end with a plain value such as 0.
QVariant evaluate(QWebEngineView* view, const QString& script)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 20000)) return {};
    return result;
}

// Texts of all rows, top to bottom, so the whole list can be compared with one QStringList.
QStringList lines(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}
}  // namespace

// Qt Test runs the private slots in the order they are declared, and they share the one window
// made by the first test. The click, refresh, address, print and wrapper tests read the route that
// test drew, and the last test closes the window.
class TestDirections : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // Runs mapservices.py on a free port. It answers tiles, routes and geocoding, and at /asked it
    // gives the list of addresses geocoded so far.
    std::unique_ptr<LoopbackServer> server;
    // Picture folder for the saved map, and also the base folder of the page loaded by the plain
    // host.
    QTemporaryDir pictures;
    QString base;
    std::unique_ptr<TfrmDirections> window;
    // Expected message boxes are queued with expect. Any other box is kept as unexpected and fails
    // the test in cleanup.
    ScriptedMessages messages;

    // Reads the server's log of geocoder questions, oldest first. A body that is not a JSON array
    // gives an empty list.
    QStringList asked()
    {
        Http::Client http;
        const Http::Response r = http.get(base + "/asked");
        QStringList out;
        for (const QJsonValue& v : QJsonDocument::fromJson(r.body).array()) out << v.toString();
        return out;
    }
    // Looked up by object name on each call, so these finders keep working after
    // aDeadRouteServiceIsTold builds a new window.
    QListWidget* list() const { return window->findChild<QListWidget*>("ListBox1"); }
    QWebEngineView* view() const { return window->findChild<QWebEngineView*>("WebBrowser1"); }
    // Only the street column changes; number, district, city and state stay. The looked-up address
    // therefore becomes the street followed by " 2000 Jardins São Paulo SP".
    void clientAddress(const QString& street)
    {
        db->exec("update cadcliente set endereco = ? where codcli = ?", {street, kClient});
    }
    // Waits for the list to show the route to the street.
    bool routedTo(const QString& street)
    {
        // Row 4 is the B line in the served route's layout: A, three steps, B, credit. Waits up to
        // 30 seconds.
        return QTest::qWaitFor([&] { return list()->count() > 0 && list()->item(4)->text().startsWith("B: " + street); },
                               30000);
    }

private slots:
    // Points every map service at the loopback server, keeps connection waits short and puts the
    // session in single-client mode, all before the first window reads them.
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("directions");
        db->exec("insert into cadempresa (codempresa, fantasia, endereco, numero, bairro, cidade, uf) "
                 "values (1, 'VARNEL', 'Rua das Acácias', '100', 'Centro', 'São Paulo', 'SP')");
        db->exec("insert into cadcliente (codcli, cliente, endereco, numero, bairro, cidade, uf) "
                 "values (?, 'CLIENTE TESTE', 'Avenida Brasil', '2000', 'Jardins', 'São Paulo', 'SP')",
                 {kClient});
        // The port is picked before the server starts, so the same number goes both to the
        // script's arguments and to base.
        const int port = freeLocalPort();
        server = std::make_unique<LoopbackServer>("mapservices.py", QStringList{QString::number(port)});
        base = QString("http://127.0.0.1:%1").arg(port);
        // The placeholders {z}, {x} and {y} are left for the map library to fill for each tile.
        Settings::setValue("services/map_tiles", base + "/tiles/{z}/{x}/{y}.png");
        Settings::setValue("services/route", base);
        Settings::setValue("services/geocoder", base);
        Settings::setValue("maps/picture_folder", pictures.path());
        Settings::setValue("network/connect_timeout", 2);
        Session::current().routeSingleClient = true;
        Session::current().routeClientCode = QString::number(kClient);
    }

    // Each test starts with an empty queue of expected boxes.
    void init() { messages.clear(); }
    // Fails the test when a box appeared that was not expected, listing the texts joined by " | ".
    void cleanup() { QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join(" | "))); }

    void theRouteFillsTheListOnceThePageIsReady()
    {
        // This window outlives the test; the tests that follow keep using it.
        window = std::make_unique<TfrmDirections>(nullptr);
        window->resize(1366, 728);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(routedTo("Avenida Brasil"));
        const QStringList expected{
            "A: " + kHouse + " [12,3 km]",
            "  1: Siga para o leste na Rua das Flores",
            "  2: Vire à esquerda na Avenida Paulista",
            "  3: Você chegou ao destino",
            "B: Avenida Brasil 2000 Jardins São Paulo SP",
            " ** \u00a9 colaboradores do OpenStreetMap | Rotas: OSRM ** "};
        // The whole list in order: the A line with the total distance, the steps numbered from 1
        // and indented, the B line, and the credit framed by " ** ".
        QCOMPARE(lines(list()), expected);
        // The A line carries 1, the same value as the first step. The B line carries 0, the value
        // that zooms to the last waypoint, as zoomTargets in the logic tests shows.
        QCOMPARE(list()->item(0)->data(Qt::UserRole).toInt(), 1);
        QCOMPARE(window->findChild<QLabel*>("lblTotais")->text(), QString("Distância: 12,3 km    Duração: 25 min"));
        QCOMPARE(list()->item(4)->data(Qt::UserRole).toInt(), 0);
        // The leg's duration sits on the starting waypoint, matching the totals label.
        const RouteWaypoint& start = window->directions().waypoints().first();
        QCOMPARE(start.duration, QString("25 min"));
        QCOMPARE(window->directions().waypoints().size(), 2);
        // One question per address, house first; both are asked on this first route.
        QCOMPARE(asked(), (QStringList{kHouse, "Avenida Brasil 2000 Jardins São Paulo SP"}));
        // The credit the services require is on the map too.
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(view(), "document.querySelector('.leaflet-control-attribution').textContent")
                                     .toString()
                                     .contains("OpenStreetMap"),
                                 10000);
        // Kept next to the test binary as a picture of the finished view.
        window->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("tst_directions.png"));
    }

    // The tile service and the map library's own file load. The same server under another host
    // name, another file, and a path that climbs out of the library folder are refused.
    void thePageReachesOnlyItsOwnFilesAndTheMap_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("answer");
        QTest::newRow("the tile service") << base + "/tiles/1/1/1.png" << "ok";
        QTest::newRow("the library's own file") << "file:///usr/share/javascript/leaflet/leaflet.css" << "ok";
        // Only the host name differs from the tile service's address, so the refusal goes by host
        // and not by port.
        QTest::newRow("another web address") << QString(base).replace("127.0.0.1", "localhost") + "/asked" << "blocked";
        QTest::newRow("another file") << "file:///etc/hostname" << "blocked";
        QTest::newRow("beside the library") << "file:///usr/share/javascript/leaflet/../../../../etc/hostname" << "blocked";
    }
    void thePageReachesOnlyItsOwnFilesAndTheMap()
    {
        QFETCH(QString, address);
        QFETCH(QString, answer);
        // The address crosses as JSON text.
        const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{address}).toJson(QJsonDocument::Compact));
        // probe starts at 'wait', and the request's load or error handler sets it. The trailing 0
        // gives runJavaScript a plain value to return.
        evaluate(view(), "window.probe = 'wait'; var x = new XMLHttpRequest(); x.open('GET', " + literal +
                             "[0]); x.onload = function () { window.probe = 'ok'; };"
                             " x.onerror = function () { window.probe = 'blocked'; }; x.send(); 0");
        // Polls for up to 10 seconds until one of the handlers has run.
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(view(), "window.probe").toString() != "wait", 10000);
        QCOMPARE(evaluate(view(), "window.probe").toString(), answer);
    }

    void aScriptErrorStaysInThePage()
    {
        // An unknown method on window.external, and an error thrown later from a timer, must
        // neither close the window nor stop the map.
        evaluate(view(), "window.external.NoSuchMethod(); 0");
        evaluate(view(), "setTimeout(function () { throw new Error('no page error reaches the program'); }, 0); 0");
        // Gives the timer time to fire before the map is checked.
        QTest::qWait(200);
        QCOMPARE(evaluate(view(), "map.getZoom() > 0").toBool(), true);
        QVERIFY(window->isVisible());
    }

    void aClickedStepZooms()
    {
        // Row 2 shows step 2, whose position is the second step of the first waypoint. Positions
        // are written with six decimals, the same form the check below builds from the map centre.
        const QString step = window->directions().waypoints().first().steps.at(1).latLng;
        list()->setCurrentRow(2);
        // Emitted by hand, as a mouse click on the row would, so the window's handler runs.
        emit list()->itemClicked(list()->item(2));
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view(), "map.getZoom()").toInt(), 17, 10000);
        const QString center = evaluate(view(), "map.getCenter().lat.toFixed(6) + ',' + map.getCenter().lng.toFixed(6)").toString();
        QCOMPARE(center, step);
    }

    void theCreditLineIsInert()
    {
        // Zoom 5 differs from the step zoom of 17, so a click that zoomed would show.
        evaluate(view(), "map.setZoom(5)");
        // The last row is the credit line, whose value has no zoom target.
        emit list()->itemClicked(list()->item(list()->count() - 1));
        QTest::qWait(200);
        QCOMPARE(evaluate(view(), "map.getZoom()").toInt(), 5);
    }

    void aSecondRouteReplacesTheList()
    {
        const QStringList before = lines(list());
        // With the list emptied first, routedTo can only succeed once the new route has arrived.
        list()->clear();
        QTest::keyClick(list(), Qt::Key_F5);  // from inside the list: the key is the window's
        QVERIFY(routedTo("Avenida Brasil"));
        QCOMPARE(lines(list()), before);
        // Step numbering starts again at 1 for the new route.
        QCOMPARE(window->directions().waypoints().first().steps.first().id, 1);
        QCOMPARE(asked().size(), 2);  // both addresses known: the geocoder is not asked again
    }

    void anAddressWithQuotesAndMarkupIsJustAnAddress()
    {
        // Only the street changes to kTricky, so routedTo looks for it at the start of the B line.
        clientAddress(kTricky);
        window->findChild<QPushButton*>("btnDirections")->click();
        QVERIFY(routedTo(kTricky));
        QCOMPARE(window->directions().waypoints().last().address, kTricky + " 2000 Jardins São Paulo SP");
        // The geocoder is asked about the changed address and nothing else.
        QCOMPARE(asked().size(), 3);  // the changed address is looked up
        QCOMPARE(asked().last(), kTricky + " 2000 Jardins São Paulo SP");
        // Still one stored row for this client after its address changed.
        QCOMPARE(db->scalar("select count(*) from geocodigos where codcli = ?", {kClient}).toInt(), 1);
        clientAddress("Avenida Brasil");
        window->findChild<QPushButton*>("btnDirections")->click();
        QVERIFY(routedTo("Avenida Brasil"));
        // Going back to Avenida Brasil asks the geocoder once more, taking the count from 3 to 4.
        QCOMPARE(asked().size(), 4);
    }

    // A route without steps empties the list and the totals of the one before and says so; a wait the user
    // cancels ends without a box.
    void aRouteWithoutStepsLeavesNothingOfTheLastOne()
    {
        // Starts from a drawn route, so the checks below can show that none of it is left.
        QVERIFY(routedTo("Avenida Brasil"));
        // The expected box below is the error the window shows for the route answer to this
        // street.
        clientAddress("Rua Sem Caminho");
        messages.expect(MessageIcon::Error, "O serviço de rotas respondeu um caminho sem trechos entre os endereços.");
        window->findChild<QPushButton*>("btnDirections")->click();
        // allAnswered confirms the queued error box was shown during the click.
        QVERIFY(messages.allAnswered());
        QCOMPARE(list()->count(), 0);
        // The totals line says why there is no route; nothing of the last one stays.
        QCOMPARE(window->findChild<QLabel*>("lblTotais")->text(),
                 QString("Rota não traçada: O serviço de rotas respondeu um caminho sem trechos entre os endereços."));
        QVERIFY(window->directions().waypoints().isEmpty());

        clientAddress("Rua Lenta");
        // The hook clicks the wait dialog's push button as soon as the dialog shows, cancelling
        // the wait on Rua Lenta.
        NetworkWait::shown = [](QProgressDialog* box) { box->findChild<QPushButton*>()->click(); };
        window->findChild<QPushButton*>("btnDirections")->click();
        // Cleared so later waits in the window are not cancelled.
        NetworkWait::shown = {};
        // The error from Rua Sem Caminho is the one box shown; cancelling adds none.
        QVERIFY(messages.shown().size() == 1);  // the one above alone
        QVERIFY(window->isVisible());
        // Leaves the window on a normal route for the tests that follow.
        clientAddress("Avenida Brasil");
        window->findChild<QPushButton*>("btnDirections")->click();
        QVERIFY(routedTo("Avenida Brasil"));
    }

    void thePictureIsSavedAndPrinted()
    {
        std::optional<PageDocument> printed;
        // The driver answers every dialog in place of the user. It keeps the document of the print
        // preview and accepts.
        Windows::setDriver([&](QDialog* d) {
            if (auto* preview = qobject_cast<DocumentPreview*>(d)) printed = preview->document();
            return int(QDialog::Accepted);
        });
        // F3 on the window saves the map picture into the configured folder and opens the preview.
        QTest::keyClick(window.get(), Qt::Key_F3);
        Windows::setDriver({});
        const QImage picture(QDir(pictures.path()).filePath("MAPA_ROTA.bmp"));
        QVERIFY(!picture.isNull());
        // The saved picture has the browser view's size.
        QCOMPARE(picture.size(), view()->size());
        QVERIFY(printed);
        QCOMPARE(printed->title, QString("Rota de Venda"));
        QCOMPARE(printed->printCaption, QString("Opções de Impressão"));
        QCOMPARE(printed->progressCaption, QString("Status da Impressão"));
        QVERIFY(printed->findText("Origem: " + kHouse));
        QVERIFY(printed->findText("Destino: Avenida Brasil 2000"));
        QVERIFY(printed->findText("Distância: 12,3 km"));
        QVERIFY(printed->findText("Duração: 25 min"));
        QVERIFY(printed->findText("2: Vire à esquerda na Avenida Paulista"));
        QVERIFY(printed->findText("OpenStreetMap"));
        // Exactly one picture on the first page.
        QCOMPARE(printed->pages.first().all<PagePicture>().size(), 1);
    }

    void aPlainHostPublishesNothing()
    {
        // A bare view with its own host, apart from the route window, used to check the host's
        // defaults.
        QWebEngineView plain;
        auto* host = new BrowserHost(&plain);
        host->SelectionAllowed = false;
        host->HostStyleSheet = "body { background: rgb(1, 2, 3); }";
        QSignalSpy loaded(host, &BrowserHost::loadFinished);
        // The page's base is the picture folder, a local file folder.
        host->loadHtml("<html><body><p>texto</p></body></html>", QUrl::fromLocalFile(pictures.path() + "/"));
        QVERIFY(loaded.wait(20000));
        QVERIFY(host->pageLoaded());
        // With no object published, the page sees window.external as null.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(&plain, "String(window.external)").toString(), QString("null"), 10000);
        // SelectionAllowed set to false shows up as user-select none on the body, and
        // HostStyleSheet is applied to the page.
        QCOMPARE(evaluate(&plain, "getComputedStyle(document.body).userSelect").toString(), QString("none"));
        QCOMPARE(evaluate(&plain, "getComputedStyle(document.body).backgroundColor").toString(), QString("rgb(1, 2, 3)"));
        // Left alone, the body keeps visible overflow and the view keeps the default context menu;
        // the route window's host below differs.
        QCOMPARE(evaluate(&plain, "getComputedStyle(document.body).overflow").toString(), QString("visible"));
        QCOMPARE(plain.contextMenuPolicy(), Qt::DefaultContextMenu);
        // The route view's host: no scroll bars, no border.
        QCOMPARE(evaluate(view(), "getComputedStyle(document.body).overflow").toString(), QString("hidden"));
    }

    void widgetsReachScriptsThroughTheirWrappers()
    {
        // Wrapping qApp through the global class map must give an application wrapper. From it the
        // form is reached by its object name, and the controls by theirs.
        auto* app = qobject_cast<ObjectWrapper*>(wrapThrough(ClassMap::instance(), qApp, window.get()));
        QVERIFY(qobject_cast<ApplicationWrapper*>(app));
        auto* form = qobject_cast<ObjectWrapper*>(app->Get("frmDirections").value<QObject*>());
        QVERIFY(qobject_cast<ControlWrapper*>(form));
        QCOMPARE(form->Get("Text").toString(), QString("Vizualizar Rota"));
        auto* listBox = qobject_cast<ListBoxWrapper*>(form->Get("ListBox1").value<QObject*>());
        QVERIFY(listBox);
        QCOMPARE(listBox->Get("Count").toInt(), list()->count());
        // GetStrings takes a row index and returns that row's text, here the B line.
        QCOMPARE(listBox->Call("GetStrings", {4}).toString(), list()->item(4)->text());
        auto* button = qobject_cast<ControlWrapper*>(form->Get("btnDirections").value<QObject*>());
        QCOMPARE(button->Get("Text").toString(), QString("Atualizar [F5]"));
        QCOMPARE(button->Get("ClassName").toString(), QString("QPushButton"));
        // Building an application wrapper around anything but the application throws ClassMapError
        // with this text.
        try {
            ApplicationWrapper wrong(window.get());
            QFAIL("an application wrapper around a window");
        } catch (const ClassMapError& e) {
            QCOMPARE(QString(e.what()),
                     QString("Automation wrapper for the Application can only be created with a TApplication"));
        }
    }

    // Builds a fresh window against a route address on a free port where nothing listens, so the
    // first route fails; the box names only the host.
    void aDeadRouteServiceIsTold()
    {
        // The old window goes first, so the new one is built with the dead route address.
        window.reset();
        Settings::setValue("services/route", QString("http://127.0.0.1:%1").arg(freeLocalPort()));
        messages.expect(MessageIcon::Error, "O serviço de rotas não respondeu (127.0.0.1)");
        window = std::make_unique<TfrmDirections>(nullptr);
        window->show();
        // The first route starts when the window is shown; the box is awaited for up to 30
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(messages.allAnswered(), 30000);
        QCOMPARE(list()->count(), 0);
        QVERIFY(window->isVisible());
        // The refresh button stays usable after the failure, so the user can try again.
        QVERIFY(window->findChild<QPushButton*>("btnDirections")->isEnabled());
        // The empty view says why, and an empty route is not printed.
        QVERIFY2(window->findChild<QLabel*>("lblTotais")->text().startsWith(
                     "Rota não traçada: O serviço de rotas não respondeu (127.0.0.1)"),
                 qPrintable(window->findChild<QLabel*>("lblTotais")->text()));
        // F3 without a route warns instead of opening a preview, which the driver would record.
        messages.expect(MessageIcon::Warning, "Não há rota traçada para imprimir.");
        bool previewed = false;
        Windows::setDriver([&](QDialog*) {
            previewed = true;
            return int(QDialog::Rejected);
        });
        QTest::keyClick(window.get(), Qt::Key_F3);
        Windows::setDriver({});
        QVERIFY(messages.allAnswered());
        QVERIFY(!previewed);
        // The live service is restored and one route drawn again, then the window is closed at the
        // end of the last test.
        Settings::setValue("services/route", base);
        window->findChild<QPushButton*>("btnDirections")->click();
        QVERIFY(routedTo("Avenida Brasil"));
        window.reset();
    }
};

int main(int argc, char** argv)
{
    // Chromium's sandbox cannot start as root or without a display's GPU; the tests run offscreen.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The Chromium flags must be in the environment before the application and the browser start.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox --disable-logging");
    // Qt WebEngine needs shared OpenGL contexts set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    StrictApplication app(argc, argv);
    // The expected texts use Brazilian formats, such as 12,3 km.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TestDirections test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int failed = QTest::qExec(&test, argc, argv);
    // Exits with the failed test count; when none failed, exits with 1 if
    // StrictApplication::escaped holds anything.
    return failed ? failed : (StrictApplication::escaped.isEmpty() ? 0 : 1);
}

#include "tst_directions.moc"
