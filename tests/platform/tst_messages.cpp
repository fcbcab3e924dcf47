// The boxes on screen: a text from the data or from a service (an address that begins with a link, a name
// with markup) is shown as it stands, never read as markup, in every kind of box.
#include "platform/messages.h"
#include "tests/support/testmain.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

class TestMessages : public QObject {
    Q_OBJECT
    MessageService* scripted_ = nullptr;

    // What the box on screen showed: its text format and the text of its label.
    struct Seen {
        Qt::TextFormat format = Qt::AutoText;
        QString label;
    };
    // Runs the call, which opens a box, and answers the box once it is up.
    static Seen look(const std::function<void()>& call)
    {
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen.format = box->textFormat();
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) seen.label = label->text();
            box->done(QMessageBox::No);
        });
        call();
        return seen;
    }

private slots:
    void initTestCase() { scripted_ = Messages::install(nullptr); }  // the boxes on screen
    void cleanupTestCase() { Messages::install(scripted_); }

    void outsideTextIsPlainText_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < 5; ++kind) QTest::newRow(qPrintable(QString::number(kind))) << kind;
    }
    void outsideTextIsPlainText()
    {
        QFETCH(int, kind);
        const QString text = "O endereço não foi encontrado no mapa: <a href=\"http://x.example\">Rua <b>1</b></a>";
        const Seen seen = look([&] {
            switch (kind) {
                case 0: Messages::warn(text); break;
                case 1: Messages::inform(text); break;
                case 2: Messages::error(text); break;
                case 3: Messages::ask(text); break;
                default: Messages::askDefaultNo(text);
            }
        });
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.label, text);
    }
};

VARNEL_TEST_MAIN(TestMessages)
#include "tst_messages.moc"
