// The route's rules without a browser: the list made from the route, markup removed, Portuguese steps,
// Brazilian units, the services' answers, the geocoder's pace, and the script bridge's class map and look-ups.
#include "maps/classmap.h"
#include "maps/directions.h"
#include "maps/objectwrapper.h"
#include "maps/pacer.h"
#include "maps/routetext.h"

#include <QAbstractListModel>
#include <QIdentityProxyModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTest>
#include <QTimer>

// Registers the list of route lines with Qt's meta-type system.
Q_DECLARE_METATYPE(QList<RouteLine>)

namespace {
// A program object with a property, a method and named children, as the page may reach it.
class Counter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Value MEMBER value)
    Q_PROPERTY(double Ratio MEMBER ratio)
public:
    // The Value property, which CounterWrapper shadows, so lookUps can tell which one Get reaches.
    int value = 7;
    // A double property; lookUps expects Get to give an invalid QVariant for it.
    double ratio = 0.5;
    // Takes an int, so lookUps can check how numbers arriving as doubles are converted.
    Q_INVOKABLE int Twice(int n) const { return 2 * n; }
    Q_INVOKABLE QString Name() const { return objectName(); }
    // Returns the object itself, so a QObject returned by a call can be checked to come back
    // wrapped.
    Q_INVOKABLE QObject* Self() { return this; }
};

// Its own read-only Value returns -1 while the counter's holds 7, so a lookup that gives -1 proves
// the wrapper is read first.
class CounterWrapper : public ObjectWrapper {
    Q_OBJECT
    Q_PROPERTY(int Value READ shadow CONSTANT)
public:
    using ObjectWrapper::ObjectWrapper;
    int shadow() const { return -1; }
};

// Two waypoints, with both steps on the first one. The first address keeps its markup in the list,
// while &nbsp; in its distance and the tags in the steps are taken out; "&agrave;" shows how other
// entities fare.
void fill(SimpleDirections& d)
{
    d.addWaypoint("-23.5,-46.6", "Rua A, 10 <b>São Paulo</b>", "12,3&nbsp;km", "25 min");
    d.addStep("-23.5,-46.6", "Siga para o <b>leste</b>", "850 m");
    d.addStep("-23.6,-46.7", "Vire &agrave; esquerda", "11 km");
    d.addWaypoint("-23.7,-46.8", "Rua B, 20", "", "");
}
}  // namespace

class TestMapsLogic : public QObject {
    Q_OBJECT
private slots:
    // Tags are dropped and &nbsp; in any letter case becomes a space. Any other entity loses only
    // its ampersand, and a '<' with no closing '>' drops the rest of the text.
    void markupIsRemoved_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("tags") << "Vire à <b>direita</b> na <span class=\"x\">Rua</span>" << "Vire à direita na Rua";
        QTest::newRow("nbsp any case") << "1,2&nbsp;km&NBSP;" << "1,2 km ";
        QTest::newRow("other entity keeps its rest") << "a &amp; b" << "a amp; b";
        QTest::newRow("open tag to the end") << "texto <b" << "texto ";
        // Quotes stay; the unclosed "</ok" is dropped to the end.
        QTest::newRow("plain") << "Rua \"X\" </ok" << "Rua \"X\" ";
    }
    void markupIsRemoved()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(withoutMarkup(html), text);
    }

    void theListShowsWaypointsStepsAndCredit()
    {
        SimpleDirections d;
        fill(d);
        // The A line carries the first step's value 1, each step its number, the last waypoint 0
        // and the credit kAttribution. The credit's markup goes, &#169; becomes the © sign, and "
        // ** " frames it.
        const QList<RouteLine> expected{{"A: Rua A, 10 <b>São Paulo</b> [12,3 km]", 1},
                                        {"  1: Siga para o leste", 1},
                                        {"  2: Vire agrave; esquerda", 2},
                                        {"B: Rua B, 20", 0},
                                        {" ** \u00a9 OSM ** ", SimpleDirections::kAttribution}};
        QCOMPARE(d.lines("&#169; <a href=\"x\">OSM</a>"), expected);
    }

    // Line values as zoomTarget reads them: a step number gives that step's position and 0 the
    // last waypoint's. The credit value or an unknown number gives an empty string.
    void zoomTargets_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("target");
        QTest::newRow("a step") << 2 << "-23.6,-46.7";
        QTest::newRow("the last waypoint") << 0 << "-23.7,-46.8";
        QTest::newRow("the credit") << int(SimpleDirections::kAttribution) << "";
        QTest::newRow("no such step") << 9 << "";
    }
    void zoomTargets()
    {
        QFETCH(int, value);
        QFETCH(QString, target);
        SimpleDirections d;
        fill(d);
        QCOMPARE(d.zoomTarget(value), target);
    }

    // After clear there is no waypoint, so even 0 gives an empty target. A step added before any
    // waypoint has nowhere to go and is dropped, and numbering starts again at 1.
    void aNewRouteRestartsTheNumbering()
    {
        SimpleDirections d;
        fill(d);
        d.clear();
        QCOMPARE(d.zoomTarget(0), QString());
        d.addStep("1,1", "sem parada", "");  // no waypoint yet: dropped
        d.addWaypoint("1,1", "X", "", "");
        d.addStep("2,2", "primeiro", "");
        QCOMPARE(d.waypoints().first().steps.first().id, 1);
        // Three lines, with the dropped step not among them.
        QCOMPARE(d.lines({}).size(), 3);
    }

    // Traced examples: 42.4 m shows as 42 m and 856 m rounds to 860 m. 998 m rounds up to 1000 and
    // so shows as 1 km, 12345 m shows as 12,3 km with a decimal comma, and 1234567 m shows as
    // 1.235 km, whole, with a thousands dot.
    void distances_data()
    {
        QTest::addColumn<double>("meters");
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << 42.4 << "42 m";
        QTest::newRow("tens") << 856.0 << "860 m";
        QTest::newRow("rounds up to a km") << 998.0 << "1 km";
        QTest::newRow("km with decimal comma") << 12345.0 << "12,3 km";
        QTest::newRow("long with thousands dot") << 1234567.0 << "1.235 km";
    }
    void distances()
    {
        QFETCH(double, meters);
        QFETCH(QString, text);
        QCOMPARE(RouteText::distance(meters), text);
    }

    // Under a minute still shows 1 min. 3900 s is 65 minutes, written 1 h 05 min with two-digit
    // minutes, and 36000 s is 10 h 00 min.
    void durations_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a minute") << 20.0 << "1 min";
        QTest::newRow("minutes") << 1500.0 << "25 min";
        QTest::newRow("hours") << 3900.0 << "1 h 05 min";
        QTest::newRow("long") << 36000.0 << "10 h 00 min";
    }
    void durations()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(RouteText::duration(seconds), text);
    }

    // Each row is one OSRM step object. Depart uses bearing_after for the compass word (88 gives
    // leste). Name and ref together read "name (ref)", and ref alone stands in for a missing name.
    // A roundabout's exit number becomes an ordinal, no name drops the "na" ending, and an unknown
    // type falls back to continuing straight ahead.
    void instructions_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("text");
        QTest::newRow("depart") << R"({"maneuver":{"type":"depart","bearing_after":88},"name":"Rua A"})"
                                << "Siga para o leste na Rua A";
        QTest::newRow("turn left") << R"({"maneuver":{"type":"turn","modifier":"left"},"name":"Av. B"})"
                                   << "Vire à esquerda na Av. B";
        QTest::newRow("slight right, ref") << R"({"maneuver":{"type":"turn","modifier":"slight right"},"ref":"SP-55"})"
                                           << "Vire levemente à direita na SP-55";
        QTest::newRow("name and ref") << R"({"maneuver":{"type":"new name"},"name":"Rod. X","ref":"BR-116"})"
                                      << "Continue na Rod. X (BR-116)";
        QTest::newRow("roundabout") << R"({"maneuver":{"type":"roundabout","exit":2},"name":"Rua C"})"
                                    << "Entre na rotatória e pegue a 2ª saída para Rua C";
        QTest::newRow("uturn") << R"({"maneuver":{"type":"turn","modifier":"uturn"}})" << "Faça o retorno";
        QTest::newRow("fork") << R"({"maneuver":{"type":"fork","modifier":"right"},"name":"Marginal"})"
                              << "Na bifurcação, mantenha-se à direita para Marginal";
        QTest::newRow("arrive") << R"({"maneuver":{"type":"arrive"}})" << "Você chegou ao destino";
        QTest::newRow("arrive right") << R"({"maneuver":{"type":"arrive","modifier":"right"}})"
                                      << "Você chegou ao destino, à direita";
        QTest::newRow("unknown type") << R"({"maneuver":{"type":"notification"},"name":"Rua D"})"
                                      << "Continue em frente na Rua D";
    }
    void instructions()
    {
        QFETCH(QString, step);
        QFETCH(QString, text);
        // The step text is parsed into a JSON object before it reaches instruction.
        QCOMPARE(RouteText::instruction(QJsonDocument::fromJson(step.toUtf8()).object()), text);
    }

    void geocoderAnswers()
    {
        // Geocoder answers carry lat and lon as strings; latLng writes them with six decimals.
        const RouteText::Place p = RouteText::geocoded(R"([{"lat":"-23.55","lon":"-46.63"}])", "x");
        QCOMPARE(RouteText::latLng(p.latitude, p.longitude), QString("-23.550000,-46.630000"));
        // An empty answer list and a body that is not JSON both throw RouteText::Error.
        QVERIFY_THROWS_EXCEPTION(RouteText::Error, RouteText::geocoded("[]", "Rua Nenhuma"));
        QVERIFY_THROWS_EXCEPTION(RouteText::Error, RouteText::geocoded("<html>", "x"));
    }

    void routeAnswers()
    {
        // OSRM coordinates come as [longitude, latitude].
        const QByteArray answer = R"({"code":"Ok","routes":[{"distance":12300,"duration":1500,
            "geometry":{"coordinates":[[-46.6,-23.5],[-46.7,-23.6]]},
            "legs":[{"distance":12300,"duration":1500,"steps":[
              {"maneuver":{"type":"depart","bearing_after":0,"location":[-46.6,-23.5]},"name":"Rua A","distance":300},
              {"maneuver":{"type":"arrive","location":[-46.7,-23.6]},"distance":0}]}]}],
            "waypoints":[{"location":[-46.6,-23.5]},{"location":[-46.7,-23.6]}]})";
        // pageRoute turns the route answer into the object the page draws. That object holds the
        // first leg with the start address, formatted totals and steps; the end with its address
        // and position; and the path.
        const QJsonObject r = RouteText::pageRoute(answer, "Casa \"1\"", "</script>", "credit");
        const QJsonObject leg = r["legs"].toArray().first().toObject();
        // Both addresses come back as the given text, quotes and script tag included.
        QCOMPARE(leg["address"].toString(), QString("Casa \"1\""));
        QCOMPARE(leg["distance"].toString(), QString("12,3 km"));
        QCOMPARE(leg["duration"].toString(), QString("25 min"));
        QCOMPARE(leg["steps"].toArray().size(), 2);
        QCOMPARE(leg["steps"].toArray().at(0)["description"].toString(), QString("Siga para o norte na Rua A"));
        // The arriving step's distance of 0 gives an empty string rather than "0 m".
        QCOMPARE(leg["steps"].toArray().at(1)["distance"].toString(), QString());
        QCOMPARE(r["end"].toObject()["address"].toString(), QString("</script>"));
        // The end point is flipped to latitude first, as is every path point below.
        QCOMPARE(r["end"].toObject()["latLng"].toString(), QString("-23.600000,-46.700000"));
        QCOMPARE(r["path"].toArray().at(1).toArray().at(0).toDouble(), -23.6);
        // A code other than Ok throws, and so does a route with no legs or with no steps.
        QVERIFY_THROWS_EXCEPTION(RouteText::Error, RouteText::pageRoute(R"({"code":"NoRoute"})", "a", "b", {}));
        // A route without legs, or whose legs have no steps, is no way there.
        for (const char* empty : {R"({"code":"Ok","routes":[{"legs":[]}]})",
                                  R"({"code":"Ok","routes":[{"legs":[{"steps":[]}]}]})"})
            QVERIFY_THROWS_EXCEPTION(RouteText::Error, RouteText::pageRoute(empty, "a", "b", {}));
    }

    void addressesJoinTheirParts()
    {
        // Each part is trimmed and inner runs of spaces shrink to one. Empty parts are skipped,
        // and the rest are joined with single spaces.
        QCOMPARE(RouteText::address({" Rua  A ", "", "10", "Centro", "São Paulo", "SP"}), QString("Rua A 10 Centro São Paulo SP"));
    }

    void theGeocoderIsPaced_data()
    {
        // Each call is made at the given time in milliseconds; the expected value is what wait
        // returns.
        QTest::addColumn<QList<qint64>>("calls");
        QTest::addColumn<QList<qint64>>("waits");
        // The first call never waits, whatever its time.
        QTest::newRow("first at once") << QList<qint64>{5000} << QList<qint64>{0};
        // With a gap of 1000 ms, the call at 100 waits 900 to reach 1000. The call at 200 waits
        // 1800, because the slot at 1000 is taken and the next is at 2000.
        QTest::newRow("close together") << QList<qint64>{0, 100, 200} << QList<qint64>{0, 900, 1800};
        QTest::newRow("far apart") << QList<qint64>{0, 1500, 2600} << QList<qint64>{0, 0, 0};
        // A call exactly one gap after the last needs no wait.
        QTest::newRow("just after") << QList<qint64>{0, 1000} << QList<qint64>{0, 0};
    }
    void theGeocoderIsPaced()
    {
        QFETCH(QList<qint64>, calls);
        QFETCH(QList<qint64>, waits);
        // Pacer keeps at least 1000 ms between the moments it lets calls go.
        Pacer pacer(1000);
        QList<qint64> got;
        for (qint64 now : calls) got << pacer.wait(now);
        QCOMPARE(got, waits);
    }

    // order lists each registered class before every registered ancestor; classes that do not
    // descend from one another keep their registration order.
    void classMapOrder_data()
    {
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("ancestor first") << QStringList{"QObject", "QAbstractItemModel", "QAbstractListModel"}
                                        << QStringList{"QAbstractListModel", "QAbstractItemModel", "QObject"};
        QTest::newRow("descendant first")
            << QStringList{"QAbstractListModel", "QAbstractItemModel", "QObject"}
            << QStringList{"QAbstractListModel", "QAbstractItemModel", "QObject"};
        QTest::newRow("unrelated appended") << QStringList{"QTimer", "QAbstractItemModel", "QObject"}
                                            << QStringList{"QTimer", "QAbstractItemModel", "QObject"};
        // The two models descend from QAbstractItemModel independently, so both come before it in
        // registration order, and QObject goes last.
        QTest::newRow("sibling branches") << QStringList{"QObject", "QStringListModel", "QSortFilterProxyModel",
                                                         "QAbstractItemModel"}
                                          << QStringList{"QStringListModel", "QSortFilterProxyModel",
                                                         "QAbstractItemModel", "QObject"};
    }
    void classMapOrder()
    {
        QFETCH(QStringList, registered);
        QFETCH(QStringList, order);
        ClassMap map;
        // meta turns each name into its static meta-object.
        for (const QString& name : registered) map.add(meta(name), [](QObject* o) { return new ObjectWrapper(o); });
        QCOMPARE(map.order(), order);
    }

    // find returns the factory of the closest registered class on the way up the hierarchy.
    // QStringListModel derives from QAbstractListModel, QTimer derives straight from QObject, and
    // QIdentityProxyModel reaches QAbstractItemModel through QAbstractProxyModel.
    void theClosestWrapperIsFound_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("wrapper");
        QTest::newRow("own entry") << "QAbstractListModel" << "QAbstractListModel";
        QTest::newRow("through its ancestor") << "QStringListModel" << "QAbstractListModel";
        QTest::newRow("root") << "QTimer" << "QObject";
        QTest::newRow("proxy reaches the model") << "QIdentityProxyModel" << "QAbstractItemModel";
    }
    void theClosestWrapperIsFound()
    {
        QFETCH(QString, cls);
        QFETCH(QString, wrapper);
        ClassMap map;
        for (const char* name : {"QObject", "QAbstractItemModel", "QAbstractListModel"}) {
            const QString tag = name;
            // Each factory names its product after the class it was registered for, so the test
            // can tell which entry find chose.
            map.add(meta(name), [tag](QObject*) {
                auto* o = new QObject;
                o->setObjectName(tag);
                return o;
            });
        }
        // The factory is called with nullptr, and the unique_ptr deletes what it made.
        std::unique_ptr<QObject> made(map.find(meta(cls))(nullptr));
        QCOMPARE(made->objectName(), wrapper);
    }

    void aDuplicateIsRefused()
    {
        ClassMap map;
        // An empty factory is accepted; only the class itself counts for duplicates.
        map.add(&QObject::staticMetaObject, {});
        map.add(&QAbstractItemModel::staticMetaObject, {});
        try {
            // A second registration of the same class throws ClassMapError naming it.
            map.add(&QAbstractItemModel::staticMetaObject, {});
            QFAIL("a class registered twice");
        } catch (const ClassMapError& e) {
            QCOMPARE(QString(e.what()), QString("Class 'QAbstractItemModel', already in class map"));
        }
        // A fresh map has no entries, so find gives an empty factory, which tests false.
        QVERIFY(!ClassMap().find(&QObject::staticMetaObject));
    }

    void wrapperPublishesItsClass()
    {
        QStringListModel model;
        ObjectWrapper w(&model);
        // ClassName is the wrapped object's class and ParentClass its direct superclass;
        // InheritsFrom checks the whole chain of ancestors.
        QCOMPARE(w.Get("ClassName").toString(), QString("QStringListModel"));
        QCOMPARE(w.Get("ParentClass").toString(), QString("QAbstractListModel"));
        QVERIFY(w.InheritsFrom("QAbstractItemModel"));
        QVERIFY(w.InheritsFrom("QObject"));
        QVERIFY(!w.InheritsFrom("QTimer"));
    }

    void lookUps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<bool>("call");
        QTest::addColumn<QVariant>("result");
        // Get looks at the wrapper's own properties before the wrapped object's, so Value gives
        // -1, not 7.
        QTest::newRow("own property first") << "Value" << QVariantList{} << false << QVariant(-1);
        QTest::newRow("wrapped object's property") << "objectName" << QVariantList{} << false << QVariant("contador");
        // A double property yields an invalid QVariant.
        QTest::newRow("a double is not a value that crosses") << "Ratio" << QVariantList{} << false << QVariant();
        QTest::newRow("wrapped object's method") << "Twice" << QVariantList{21} << true << QVariant(42);
        // A double with no fraction passes as the int Twice takes, while 4.5 is refused with an
        // invalid result.
        QTest::newRow("a whole number from the page") << "Twice" << QVariantList{4.0} << true << QVariant(8);
        QTest::newRow("a fraction is refused") << "Twice" << QVariantList{4.5} << true << QVariant();
        // Call reaches the wrapper's own methods too.
        QTest::newRow("own method") << "InheritsFrom" << QVariantList{"QObject"} << true << QVariant(true);
        QTest::newRow("unknown") << "Nothing" << QVariantList{} << false << QVariant();
        // An unknown name gives an invalid QVariant for both Get and Call.
        QTest::newRow("unknown method") << "Nothing" << QVariantList{} << true << QVariant();
    }
    void lookUps()
    {
        QFETCH(QString, name);
        QFETCH(QVariantList, arguments);
        QFETCH(bool, call);
        QFETCH(QVariant, result);
        Counter counter;
        counter.setObjectName("contador");
        CounterWrapper w(&counter);
        // Each row chooses between Call and Get.
        QCOMPARE(call ? w.Call(name, arguments) : w.Get(name), result);
    }

    void namedChildrenAndObjectsAreWrapped()
    {
        // The global map may already hold a QObject entry, and adding it twice would throw, so it
        // is added only when missing.
        ClassMap& map = ClassMap::instance();
        if (!map.find(&QObject::staticMetaObject)) map.add(&QObject::staticMetaObject, [](QObject* o) { return new ObjectWrapper(o); });
        QObject owner;
        // Declared after owner, so it is destroyed first and leaves its parent before owner
        // deletes its children.
        QTimer timer(&owner);
        timer.setObjectName("tmrAtualiza");
        ObjectWrapper w(&owner);
        // Get with a child's object name reaches that child, and the child comes back wrapped.
        auto* child = qobject_cast<ObjectWrapper*>(w.Get("tmrAtualiza").value<QObject*>());
        QVERIFY(child);
        QCOMPARE(child->wrapped(), &timer);
        QCOMPARE(child->Get("ClassName").toString(), QString("QTimer"));
        QCOMPARE(child->parent(), &w);  // freed with the wrapper that handed it out
        // Set writes a property of the wrapped object and reports success.
        QVERIFY(child->Set("interval", 250));
        QCOMPARE(timer.interval(), 250);

        Counter counter;
        ObjectWrapper cw(&counter);
        // A QObject returned by a call comes back wrapped too.
        auto* self = qobject_cast<ObjectWrapper*>(cw.Call("Self").value<QObject*>());
        QVERIFY(self && self->wrapped() == &counter);
    }

private:
    // Known classes by name; an unknown name gives nullptr.
    static const QMetaObject* meta(const QString& name)
    {
        static const QHash<QString, const QMetaObject*> known{
            {"QObject", &QObject::staticMetaObject},
            {"QTimer", &QTimer::staticMetaObject},
            {"QAbstractItemModel", &QAbstractItemModel::staticMetaObject},
            {"QAbstractListModel", &QAbstractListModel::staticMetaObject},
            {"QStringListModel", &QStringListModel::staticMetaObject},
            {"QSortFilterProxyModel", &QSortFilterProxyModel::staticMetaObject},
            {"QIdentityProxyModel", &QIdentityProxyModel::staticMetaObject}};
        return known.value(name);
    }
};

// No widgets or browser are used, so a core application is enough.
QTEST_GUILESS_MAIN(TestMapsLogic)
#include "tst_mapslogic.moc"
