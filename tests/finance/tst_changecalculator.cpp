// The change calculator window: opened by F9 from a base-form window, the change and its breakdown shown
// when "Valor Pago:" is left, the refusals, and the clock.
#include "forms/baseform.h"
#include "finance/changecalculator.h"
#include "platform/settings.h"
#include "platform/windows.h"
#include "tests/support/functionkey.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

// Drives the change calculator window through the keyboard and its widgets. Settings go to a
// scratch file, and a fresh window is built for every test.
class TestChangeCalculator : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    // Built in init and destroyed in cleanup, so each test starts from 0,00 with no previous
    // payment.
    std::unique_ptr<TfrmCalculaTroco> window;

    QLineEdit* edit(const char* name) const { return window->findChild<QLineEdit*>(name); }
    QString troco() const { return window->findChild<QLabel*>("lblTroco")->text(); }
    // An empty memo gives an empty list, because splitting "" would give one empty string.
    QStringList lines() const
    {
        const QString text = window->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
        return text.isEmpty() ? QStringList{} : text.split('\n');
    }

    // Types into the field and leaves it with Enter, as the user does.
    void type(const char* name, const QString& text)
    {
        QLineEdit* field = edit(name);
        field->setFocus();
        // Focus has to be gained first. The change is computed on leaving the field, which needs
        // focus to move away afterwards.
        QTRY_VERIFY(field->hasFocus());
        // Selecting all makes the typed text replace the formatted value, such as "0,00", instead
        // of being added to it.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        // Waiting for focus to leave confirms Enter moved on to the next field. That departure is
        // what reformats the field and, for the payment, computes the change.
        QTRY_VERIFY(!field->hasFocus());
        // Lets handlers queued by the focus change run before the caller checks the labels.
        QCoreApplication::processEvents();
    }

private slots:
    // The settings file lives in the QTemporaryDir, which is removed when the test object is
    // destroyed.
    void initTestCase() { Settings::useFile(scratch.filePath("varnel.ini")); }

    void init()
    {
        window = std::make_unique<TfrmCalculaTroco>(nullptr);
        window->show();
        // The window must be active, or the focus moves in type() would not happen.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void f9OpensTheCalculatorFromABaseFormWindow()
    {
        // The window from init is dropped so that F9 builds its own calculator. FunctionKey::press
        // then reports its caption, its owner and whether the reference was cleared.
        window.reset();
        const auto opened = FunctionKey::press<TfrmCalculaTroco>(Qt::Key_F9, FunctionKeyWindows::changeCalculator);
        QCOMPARE(opened.caption, QString("Varnel - Cálculo de Troco"));
        QVERIFY(opened.ownedByTheWindow);
        QVERIFY(opened.referenceCleared);
    }

    void startsAtZero()
    {
        QCOMPARE(edit("edtVlDivida")->text(), QString("0,00"));
        QCOMPARE(edit("edtVlPago")->text(), QString("0,00"));
        QCOMPARE(troco(), QString("0,00"));
        QVERIFY(lines().isEmpty());
    }

    void leavingThePaymentShowsChangeAndBreakdown()
    {
        ScriptedMessages messages;
        type("edtVlDivida", "37,4");
        QCOMPARE(edit("edtVlDivida")->text(), QString("37,40"));
        QCOMPARE(troco(), QString("0,00"));  // only leaving the payment computes
        type("edtVlPago", "50");
        QCOMPARE(edit("edtVlPago")->text(), QString("50,00"));
        QCOMPARE(troco(), QString("12,60"));
        QCOMPARE(lines(), (QStringList{"1 Cédula de Dez Reais", "1 Cédula de Dois Reais",
                                       "1 Moeda de Cinquenta Centavos", "1 Moeda de Dez Centavos"}));

        // A new debt waits until the payment is left again.
        type("edtVlDivida", "30");
        // Leaving the debt alone does not recompute, so the previous 12,60 stays.
        QCOMPARE(troco(), QString("12,60"));
        edit("edtVlPago")->setFocus();
        QTRY_VERIFY(edit("edtVlPago")->hasFocus());
        // Tab leaves the payment just as Enter does, and the change becomes 50,00 minus 30,00,
        // that is 20,00.
        QTest::keyClick(edit("edtVlPago"), Qt::Key_Tab);
        QTRY_COMPARE(troco(), QString("20,00"));
        QCOMPARE(lines(), QStringList{"1 Cédula de Vinte Reais"});
        QVERIFY(messages.shown().isEmpty());
    }

    void thousandsAndShortPayment()
    {
        ScriptedMessages messages;
        type("edtVlDivida", "");
        QCOMPARE(edit("edtVlDivida")->text(), QString("0,00"));  // an empty field counts as zero
        // Thousands dots are accepted when typed. With a debt of 0,00 the change is 1000,00, which
        // is ten hundred-real notes.
        type("edtVlPago", "1.000,00");
        QCOMPARE(edit("edtVlPago")->text(), QString("1.000,00"));
        QCOMPARE(lines(), QStringList{"10 Cédulas de Cem Reais"});

        type("edtVlDivida", "1.200,5");
        type("edtVlPago", "1.000,00");
        // A debt of 1200,50 against 1000,00 paid gives -200,50. The negative change is shown with
        // no breakdown lines and no message.
        QCOMPARE(troco(), QString("-200,50"));
        QVERIFY(lines().isEmpty());
        QVERIFY(messages.shown().isEmpty());
    }

    void textThatIsNoNumberKeepsThePreviousState()
    {
        ScriptedMessages messages;
        type("edtVlDivida", "10");
        type("edtVlPago", "15");
        QCOMPARE(troco(), QString("5,00"));

        // The letter O in place of a zero makes the text invalid. The error quotes the text as
        // typed, and the change and lines stay as before.
        messages.expect(MessageIcon::Error, "'1O' não é um valor válido.");
        type("edtVlPago", "1O");
        QVERIFY2(messages.allAnswered() && messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QCOMPARE(troco(), QString("5,00"));
        QCOMPARE(lines(), QStringList{"1 Cédula de Cinco Reais"});

        // The refused payment was not kept: leaving the debt and the payment again still uses 15,00.
        type("edtVlDivida", "12");
        type("edtVlPago", "15");
        // The payment still counts as 15,00, so 15 minus 12 is 3,00.
        QCOMPARE(troco(), QString("3,00"));
    }

    void changeBeyondTheBreakdownIsRefused()
    {
        ScriptedMessages messages;
        messages.expect(MessageIcon::Warning, "Valor invalido");
        // With the debt at 0,00 the change equals the payment. The change is displayed, but the
        // breakdown is refused with a warning and left empty.
        type("edtVlPago", "300.000.000.000,00");
        QVERIFY(messages.allAnswered() && messages.unexpected().isEmpty());
        QCOMPARE(troco(), QString("300.000.000.000,00"));
        QVERIFY(lines().isEmpty());
    }

    void clockShowsTheTimeEverySecond()
    {
        auto* clock = window->findChild<QLabel*>("lblHora");
        const QTime shown = QTime::fromString(clock->text(), "HH:mm:ss");
        QVERIFY(shown.isValid());
        // The clock must show HH:mm:ss within two seconds of now. A difference of 86398 or more
        // covers a reading taken just before midnight.
        QVERIFY(qAbs(shown.secsTo(QTime::currentTime())) <= 2 || qAbs(shown.secsTo(QTime::currentTime())) >= 86398);
        const QString first = clock->text();
        // A new text within 2,5 seconds shows the label is refreshed about every second.
        QTRY_VERIFY_WITH_TIMEOUT(clock->text() != first, 2500);
    }

    // "Sair", Esc and the desktop's close request all leave through the exit button.
    void sairCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("desktop close") << "close";
    }
    // Each way out must hide the window and finish it as Rejected.
    void sairCloses()
    {
        QFETCH(QString, how);
        if (how == "click")
            window->findChild<QPushButton*>("btnSair")->click();
        else if (how == "Esc")
            QTest::keyClick(edit("edtVlDivida"), Qt::Key_Escape);
        else
            window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Rejected));
    }
};

VARNEL_TEST_MAIN(TestChangeCalculator)
#include "tst_changecalculator.moc"
