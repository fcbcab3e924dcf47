// The program's start: the login is drawn before the main window exists (the main window's library is not
// even loaded then); the main window comes behind it, makes its reads, and takes the user the login
// identified; a cancelled login ends the start; a server that is down is told once.
#include "app/startup.h"
#include "platform/connections.h"
#include "platform/session.h"
#include "tests/support/privateserver.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <dlfcn.h>
#include <functional>

namespace {
QWidget* topLevel(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible()) return w;
    return nullptr;
}

bool shellLoaded()
{
    void* handle = dlopen("libvarnel_shell.so", RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// Runs the step once the start is back in the program's own loop (the login's loop has ended).
void inTheProgramsLoop(QObject* context, std::function<void()> step)
{
    QTimer::singleShot(10, context, [context, step] {
        if (QThread::currentThread()->loopLevel() == 1)
            step();
        else
            inTheProgramsLoop(context, step);
    });
}

// Watches the start from inside its event loops: records what was there when the login was first drawn, then
// works the windows as a user does once both are on the screen.
class StartWatcher : public QObject {
public:
    std::function<void(QWidget* login, QWidget* main)> onBothShown;
    bool loginDrawn = false;
    bool mainExistedAtFirstDraw = true;
    bool shellLoadedAtFirstDraw = true;

    StartWatcher()
    {
        qApp->installEventFilter(this);
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget* login = topLevel("TLogin");
            QWidget* main = topLevel("TfrmPincipal");
            if (login && main && onBothShown) {
                poll_.stop();
                std::exchange(onBothShown, {})(login, main);
            }
        });
        poll_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !loginDrawn && watched->inherits("TLogin")) {
            loginDrawn = true;
            mainExistedAtFirstDraw = topLevel("TfrmPincipal") != nullptr;
            shellLoadedAtFirstDraw = shellLoaded();
        }
        return false;
    }

private:
    QTimer poll_;
};
}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private slots:
    void initTestCase() { db = std::make_unique<TestDatabase>("startup", true); }

    void theLoginComesFirstAndTheMainWindowTakesItsUser()
    {
        ScriptedMessages messages;
        StartWatcher watch;
        QString userPanel;
        bool clientsListed = false;
        watch.onBothShown = [&](QWidget* login, QWidget* main) {
            // Typed as a user types: small letters in the name (the field makes them capitals), Enter between.
            auto* name = login->findChild<QLineEdit*>("ValorNome");
            QTest::keyClicks(name, "admin");
            QTest::keyClick(name, Qt::Key_Return);
            auto* password = login->findChild<QLineEdit*>("ValorSenha");
            QTest::keyClicks(password, "admin");
            QTest::keyClick(password, Qt::Key_Return);
            // The login is gone, the main window took the user.
            inTheProgramsLoop(main, [&, main] {
                userPanel = main->findChild<QLabel*>("pstatusUsuario")->text();
                clientsListed = Connections::isOpen(Conn::UniConnection1);
                main->close();
            });
        };
        QCOMPARE(StartUp::run(), 0);
        QVERIFY(watch.loginDrawn);
        QVERIFY(!watch.mainExistedAtFirstDraw);
        QVERIFY(!watch.shellLoadedAtFirstDraw);
        QVERIFY(shellLoaded());
        QCOMPARE(userPanel, QString("ADMIN"));
        QVERIFY(clientsListed);
        QCOMPARE(Session::current().loginUsuario, QString("ADMIN"));
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(topLevel("TfrmPincipal"), nullptr);
    }

    void cancellingTheLoginEndsTheStart()
    {
        StartWatcher watch;
        watch.onBothShown = [](QWidget* login, QWidget*) {
            QTest::mouseClick(login->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
        };
        QCOMPARE(StartUp::run(), 0);
        QCOMPARE(topLevel("TfrmPincipal"), nullptr);
        QCOMPARE(topLevel("TLogin"), nullptr);
        QVERIFY(!Connections::isOpen(Conn::UniConnection1));
    }

    // The main window's first read fails: one box, and the login stays to try again once the server is back.
    void aServerThatIsDownIsToldOnceAndTheLoginStays()
    {
        PrivateServer server(db->settingsFile(), "own", true);
        server.stop();
        Connections::closeAll();
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, "");
        StartWatcher watch;
        bool loginStayed = false;
        watch.onBothShown = [&](QWidget* login, QWidget*) {
            loginStayed = login->isVisible();
            QTest::mouseClick(login->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
        };
        QCOMPARE(StartUp::run(), 0);
        QVERIFY(loginStayed);
        QCOMPARE(messages.shown().size(), 1);
        server.start();
    }
};

VARNEL_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
