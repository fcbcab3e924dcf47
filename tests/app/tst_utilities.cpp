// Pure helpers: text folding, digits, month ends, display masks, the main window's texts, keeping a window
// on the screen and the dashboard's row colours.
#include "forms/baseform.h"
#include "app/dashboard.h"
#include "app/shelltexts.h"
#include "forms/textutils.h"
#include "platform/format.h"

#include <QTest>

// Each test feeds fixed inputs to a pure function and compares the result. Today's date, the time
// and the screen are passed in as arguments, so nothing depends on the clock or the display.
class TestUtilities : public QObject {
    Q_OBJECT
private slots:
    void removerAcentos_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("sao joao") << "São João" << "Sao Joao";
        // The upper and lower sets map each accented vowel, Ç and Ñ to its bare letter, one for
        // one.
        QTest::newRow("upper set") << "ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜ" << "AAAAACEEEEIIIINOOOOOUUUU";
        QTest::newRow("lower set") << "àáâãäçèéêëìíîïñòóôõöùúûü" << "aaaaaceeeeiiiinooooouuuu";
        // "#", "'" and "|" each become one blank.
        QTest::newRow("marks to one blank") << "A#B'C|D" << "A B C D";
        // Letters outside the sets above are left as they are.
        QTest::newRow("untouched letters") << "ÅÆØÝýÿ" << "ÅÆØÝýÿ";
        QTest::newRow("empty") << "" << "";
    }
    void removerAcentos()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        const QString folded = TextUtils::RemoverAcentos(in);
        QCOMPARE(folded, out);
        // Folding keeps the length: each character becomes exactly one character, so positions in
        // the input and output line up.
        QCOMPARE(folded.size(), in.size());
    }

    void somenteNumeros_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // With no digit at all the result is eleven zeros. Any digit yields just the digits,
        // unpadded: "12.345-6" gives "123456", six characters, not eleven.
        QTest::newRow("empty") << "" << "00000000000";
        QTest::newRow("no digits") << "abc-./" << "00000000000";
        QTest::newRow("mixed") << "12.345-6" << "123456";
        QTest::newRow("cnpj") << "11.444.777/0001-61" << "11444777000161";
    }
    void somenteNumeros()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(TextUtils::SomenteNumeros(in), out);
    }

    void pointsAndCommas()
    {
        // RemoverPontos drops every dot and keeps the comma. VirgulaParaPonto turns every comma
        // into a dot, not only the first.
        QCOMPARE(TextUtils::RemoverPontos("1.234.567,89"), QString("1234567,89"));
        QCOMPARE(TextUtils::VirgulaParaPonto("1,5,2"), QString("1.5.2"));
    }

    void ultimoDiaDoMes_data()
    {
        QTest::addColumn<QDate>("in");
        QTest::addColumn<QDate>("out");
        // February follows the leap year: 29 days in 2024, 28 in 2025. A date already on the
        // month's last day maps to itself.
        QTest::newRow("leap february") << QDate(2024, 2, 15) << QDate(2024, 2, 29);
        QTest::newRow("plain february") << QDate(2025, 2, 1) << QDate(2025, 2, 28);
        QTest::newRow("december end") << QDate(2025, 12, 31) << QDate(2025, 12, 31);
        QTest::newRow("april first") << QDate(2025, 4, 1) << QDate(2025, 4, 30);
        QTest::newRow("january 31") << QDate(2026, 1, 31) << QDate(2026, 1, 31);
    }
    void ultimoDiaDoMes()
    {
        QFETCH(QDate, in);
        QFETCH(QDate, out);
        QCOMPARE(TextUtils::UltimoDiaDoMes(in), out);
    }

    void receivablesPeriod_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // The period runs from the first to the last day of today's month, as Format::date writes
        // them, day/month/year. For example, 10 February 2028 gives 01/02/2028 to 29/02/2028.
        QTest::newRow("31 january") << QDate(2026, 1, 31) << "01/01/2026" << "31/01/2026";
        QTest::newRow("leap february") << QDate(2028, 2, 10) << "01/02/2028" << "29/02/2028";
    }
    void receivablesPeriod()
    {
        QFETCH(QDate, today);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QCOMPARE(Format::date(ShellTexts::periodStart(today)), start);
        QCOMPARE(Format::date(ShellTexts::periodEnd(today)), end);
    }

    void numberMasks_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("out");
        // In these masks "#" is an optional digit, "0" a required one, "," groups thousands and
        // "." marks the decimals. The output puts "." between groups and "," before the decimals,
        // so 1234567.891 with "##,##0.00" gives "1.234.567,89".
        QTest::newRow("money") << 1234567.891 << "##,##0.00" << "1.234.567,89";
        QTest::newRow("small money") << 0.5 << "##,##0.00" << "0,50";
        QTest::newRow("negative") << -1234.5 << "#,##0.00" << "-1.234,50";
        // -0.001 rounds to zero and loses its sign: "0,00", never "-0,00".
        QTest::newRow("negative zero") << -0.001 << "#,##0.00" << "0,00";
        QTest::newRow("two digits 0") << 0.0 << "00" << "00";
        QTest::newRow("two digits 9") << 9.0 << "00" << "09";
        // Required digits pad but never cut: 100 with "00" stays "100".
        QTest::newRow("two digits 100") << 100.0 << "00" << "100";
        QTest::newRow("five digits") << 12.0 << "00000" << "00012";
        QTest::newRow("three") << 7.0 << "000" << "007";
        // Halves away from zero, on the value's decimal digits (12.345 is stored as 12.3449999...).
        QTest::newRow("half up") << 12.345 << "##,##0.00" << "12,35";
        QTest::newRow("half up negative") << -2.675 << "#,##0.00" << "-2,68";
        QTest::newRow("half to whole") << 0.5 << "00" << "01";
        // Rounding can carry into a new group: 999.995 becomes 1000.00 and is grouped as
        // "1.000,00".
        QTest::newRow("carry") << 999.995 << "#,##0.00" << "1.000,00";
        QTest::newRow("three decimals") << 1234.5 << "##,##0.000" << "1.234,500";
        // With every digit optional, a zero prints nothing at all.
        QTest::newRow("all optional zero") << 0.0 << "##,##" << "";
        QTest::newRow("grouped no decimals") << 1234567.0 << "##,##" << "1.234.567";
        // Text around the digits stays; quoted text too.
        QTest::newRow("suffix") << 15.0 << "##,## dias" << "15 dias";
        QTest::newRow("prefix") << 1234.5 << "R$ #,##0.00" << "R$ 1.234,50";
        // The quotes are dropped from the output, and the ";" inside them does not start a new
        // section.
        QTest::newRow("quoted") << 3.0 << "0 'itens;'" << "3 itens;";
        // Optional decimals drop their trailing zeros.
        QTest::newRow("optional decimals") << 1.5 << "#,##0.##" << "1,5";
        QTest::newRow("optional decimals whole") << 2.0 << "#,##0.##" << "2";
        // Sections: positive;negative;zero, the negative one without its minus sign.
        QTest::newRow("negative section") << -5.0 << "#,##0.00;(#,##0.00)" << "(5,00)";
        QTest::newRow("zero section") << 0.0 << "#,##0.00;-#,##0.00;zero" << "zero";
        // An empty negative section falls back to the first one, which then shows the minus: -5
        // gives "-5".
        QTest::newRow("empty negative section") << -5.0 << "0;;" << "-5";
    }
    void numberMasks()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, out);
        QCOMPARE(Format::number(value, mask), out);
    }

    void greeting_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // The boundaries: before noon is morning; 12:00:00 up to and including 18:00:00 is
        // afternoon; from 18:00:01 it is night; midnight counts as morning. The login goes in as
        // given, between the greeting and " !!!".
        QTest::newRow("morning") << QTime(11, 59, 59) << "BOM DIA ADMIN !!!";
        QTest::newRow("noon") << QTime(12, 0, 0) << "BOA TARDE ADMIN !!!";
        QTest::newRow("six exactly") << QTime(18, 0, 0) << "BOA TARDE ADMIN !!!";
        QTest::newRow("after six") << QTime(18, 0, 1) << "BOA NOITE ADMIN !!!";
        QTest::newRow("midnight") << QTime(0, 0, 0) << "BOM DIA ADMIN !!!";
    }
    void greeting()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(ShellTexts::greeting(time, "ADMIN"), text);
    }

    void mainWindowTexts()
    {
        // The title shows the time unless it is exactly midnight; then only the date follows "em".
        QCOMPARE(ShellTexts::mainTitle(QDateTime(QDate(2025, 3, 5), QTime(14, 30, 12))),
                 QString("Varnel Sistemas - Versão Atualizada em 05/03/2025 14:30:12"));
        QCOMPARE(ShellTexts::mainTitle(QDateTime(QDate(2025, 3, 5), QTime(0, 0))),
                 QString("Varnel Sistemas - Versão Atualizada em 05/03/2025"));
        QCOMPARE(ShellTexts::todayLine(QDate(2026, 12, 13)), QString(" Hoje é domingo , 13 de dezembro de 2026"));
        // The user code is zero-padded to five digits.
        QCOMPARE(ShellTexts::userCodePanel("1"), QString("00001"));
        QCOMPARE(ShellTexts::userCodePanel("12"), QString("00012"));
        // The backup name puts _ddMMyyyy_HHmmss before the extension: 5 March 2025 at 14:30:12
        // gives Varnel_05032025_143012.exe. This is the pattern the update check test looks for.
        QCOMPARE(ShellTexts::backupName("Varnel.exe", QDateTime(QDate(2025, 3, 5), QTime(14, 30, 12))),
                 QString("Varnel_05032025_143012.exe"));
    }

    void birthday()
    {
        // A 29 February birth counts only on a 29 February, neither on 28 February nor on 1 March
        // of a common year. A null birth date is never a birthday.
        const QDate leapBirth(1988, 2, 29);
        QVERIFY(ShellTexts::isBirthday(leapBirth, QDate(2028, 2, 29)));
        QVERIFY(!ShellTexts::isBirthday(leapBirth, QDate(2027, 2, 28)));
        QVERIFY(!ShellTexts::isBirthday(leapBirth, QDate(2027, 3, 1)));
        QVERIFY(!ShellTexts::isBirthday(QDate(), QDate(2027, 3, 1)));
        QVERIFY(ShellTexts::isBirthday(QDate(1990, 12, 13), QDate(2026, 12, 13)));
    }

    void keepOnScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("kept");
        // On a 1024 by 768 screen, a 300 by 200 window is moved so that it ends inside. Past the
        // right edge, x becomes 1024 - 300 = 724. Past the bottom, y becomes 768 - 200 = 568. A
        // negative corner goes to 0.
        QTest::newRow("inside") << QRect(100, 100, 300, 200) << QPoint(100, 100);
        QTest::newRow("left and top") << QRect(-40, -10, 300, 200) << QPoint(0, 0);
        QTest::newRow("past right") << QRect(900, 50, 300, 200) << QPoint(724, 50);
        QTest::newRow("past bottom") << QRect(10, 700, 300, 200) << QPoint(10, 568);
        // A window taller than the screen is pinned to the top, y = 0, rather than placed at 768 -
        // 900.
        QTest::newRow("taller than the screen") << QRect(10, 100, 300, 900) << QPoint(10, 0);
    }
    void keepOnScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QPoint, kept);
        QCOMPARE(TfrmModelo::keepOnScreen(window, QRect(0, 0, 1024, 768)), kept);
    }

    void dashboardRowColour_data()
    {
        QTest::addColumn<QDate>("forecast");
        QTest::addColumn<QColor>("colour");
        // Against a fixed today: a forecast already past gives red, today's gives yellow, and a
        // later one or none at all gives white.
        const QDate today(2026, 12, 13);
        QTest::newRow("yesterday") << today.addDays(-1) << QColor(0xFF, 0, 0);
        QTest::newRow("today") << today << QColor(0xFF, 0xFF, 0);
        QTest::newRow("tomorrow") << today.addDays(1) << QColor(Qt::white);
        QTest::newRow("no forecast") << QDate() << QColor(Qt::white);
    }
    void dashboardRowColour()
    {
        QFETCH(QDate, forecast);
        QFETCH(QColor, colour);
        QCOMPARE(TicketDashboard::rowColour(forecast, QDate(2026, 12, 13)).value(), colour);
    }

    // The separator line is exactly 96 dashes.
    void separatorLine() { QCOMPARE(TfrmModelo::kSeparatorLine, QString(96, '-')); }
};

QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
