// The prospect rules without a window: the list's search by name, stage and responsible user; the quick
// entry's write that refuses a phone already taken (and never an empty one); the next visit moved off the
// weekend.
#include "clients/nextvisit.h"
#include "clients/prospectsearch.h"
#include "clients/quickentry.h"

#include <QTest>

// Runs under QTEST_APPLESS_MAIN, without any application object, so each rule here is checked
// through plain calls that return SQL text, values or dates.
class TestProspectRules : public QObject {
    Q_OBJECT
private slots:
    // Columns are the typed text, the stage filter, the user code, the expected from clause and
    // the bound values. User "1" sees every row, while any other code adds "codresponsavel = ?"
    // bound as an int (7, 12). Conditions follow the order name, stage, responsible user.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("master, every stage")
            << "PADARIA" << "TODOS" << "1" << "from cadcontatos where nome like ? escape '!'"
            << QVariantList{"%PADARIA%"};
        QTest::newRow("master, one stage")
            << "" << "SEM LIGACAO" << "1"
            << "from cadcontatos where nome like ? escape '!' and status = ?"
            << QVariantList{"%%", "SEM LIGACAO"};
        QTest::newRow("another user sees his own")
            << "" << "TODOS" << "7"
            << "from cadcontatos where nome like ? escape '!' and codresponsavel = ?"
            << QVariantList{"%%", 7};
        QTest::newRow("another user, one stage")
            << "A" << "INTERESSADO" << "12"
            << "from cadcontatos where nome like ? escape '!' and status = ? and codresponsavel = ?"
            << QVariantList{"%A%", "INTERESSADO", 12};
        // '%' and '_' get the '!' escape that the clause declares, so "50%_OFF" is bound as
        // "%50!%!_OFF%" and matches those characters literally.
        QTest::newRow("wildcards typed are plain characters")
            << "50%_OFF" << "TODOS" << "1" << "from cadcontatos where nome like ? escape '!'"
            << QVariantList{"%50!%!_OFF%"};
        // A filter that is not one of the stages adds no condition and no bound value, so its text
        // never reaches the query.
        QTest::newRow("a stage that is none is no condition")
            << "" << "X' OR '1'='1" << "1" << "from cadcontatos where nome like ? escape '!'"
            << QVariantList{"%%"};
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, filter);
        QFETCH(QString, user);
        QFETCH(QString, from);
        QFETCH(QVariantList, values);
        const auto s = ProspectSearch::build(text, filter, user);
        QCOMPARE(s.from, from);
        QCOMPARE(s.values, values);
    }

    void stagesAndFilters()
    {
        QCOMPARE(ProspectSearch::statuses().size(), 12);
        QCOMPARE(ProspectSearch::filters().size(), 13);
        QCOMPARE(ProspectSearch::filters().last(), QString("TODOS"));
        for (const QString& f : ProspectSearch::filters().mid(0, 12)) QVERIFY(ProspectSearch::statuses().contains(f));
        QVERIFY(ProspectSearch::statuses().contains(ProspectSearch::kNewStatus));
    }

    void quickEntryGuardsThePhone()
    {
        // tel1 is the sixth field, which is why the empty-phone case below checks value index 5.
        QuickEntry::Prospect p{"PADARIA", "RUA A", "CENTRO", "CAMPO GRANDE", "MS", "(67)3321-4455", 3, 7, "MARIA"};
        const auto withPhone = QuickEntry::insert(p);
        QVERIFY(withPhone.text.endsWith("where not exists (select 1 from cadcontatos where tel1 = ?)"));
        // The nine fields plus the phone bound a second time for the not-exists guard make 10
        // values, and the count of '?' must match them one for one.
        QCOMPARE(withPhone.values.size(), 10);
        QCOMPARE(withPhone.values.last(), QVariant("(67)3321-4455"));
        QCOMPARE(withPhone.text.count('?'), withPhone.values.size());

        // With the phone cleared, the guard is dropped and tel1 is bound as null, so prospects
        // without a phone never count as duplicates of each other.
        p.tel1.clear();
        const auto withoutPhone = QuickEntry::insert(p);
        QVERIFY(!withoutPhone.text.contains("not exists"));
        QCOMPARE(withoutPhone.values.size(), 9);
        QVERIFY(withoutPhone.values.at(5).isNull());
        QCOMPARE(withoutPhone.text.count('?'), withoutPhone.values.size());
    }

    // Worked cases: Monday 2 June + 5 lands on Saturday the 7th, which moves to Monday the 9th; 28
    // May + 30 gives Friday 27 June and is kept; 0 days from Saturday the 7th still moves to the
    // 9th; an invalid date yields an invalid date.
    void nextVisit_data()
    {
        QTest::addColumn<QDate>("latest");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("visit");
        // 2025-06-02 is a Monday.
        QTest::newRow("lands on a Friday: unchanged") << QDate(2025, 6, 2) << 4 << QDate(2025, 6, 6);
        QTest::newRow("lands on a Saturday: Monday") << QDate(2025, 6, 2) << 5 << QDate(2025, 6, 9);
        QTest::newRow("lands on a Sunday: Monday") << QDate(2025, 6, 2) << 6 << QDate(2025, 6, 9);
        QTest::newRow("a weekday, across a month") << QDate(2025, 5, 28) << 30 << QDate(2025, 6, 27);
        QTest::newRow("no period: the order's own day") << QDate(2025, 6, 7) << 0 << QDate(2025, 6, 9);
        QTest::newRow("no order yet: no visit") << QDate() << 30 << QDate();
    }

    void nextVisit()
    {
        QFETCH(QDate, latest);
        QFETCH(int, days);
        QFETCH(QDate, visit);
        QCOMPARE(NextVisit::from(latest, days), visit);
    }
};

QTEST_APPLESS_MAIN(TestProspectRules)
#include "tst_prospectrules.moc"
