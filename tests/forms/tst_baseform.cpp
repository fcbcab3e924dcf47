// The base window: Enter as Tab, the yellow focused field, keeping on the screen, the window opener, datasets
// closed on close, the remote-support key and the temporary-folder cleaning.
#include "forms/baseform.h"
#include "forms/programstyle.h"
#include "forms/shellutils.h"
#include "platform/coderadiogroup.h"
#include "platform/command.h"
#include "platform/listmodel.h"
#include "platform/record.h"
#include "platform/settings.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

class SampleWindow : public TfrmModelo {
public:
    explicit SampleWindow(QWidget* owner) : TfrmModelo(owner)
    {
        auto* layout = new QVBoxLayout(Panel2());
        for (const char* name : {"edt1", "edt2"}) {
            auto* e = new QLineEdit(Panel2());
            e->setObjectName(name);
            layout->addWidget(e);
        }
        memo = new QPlainTextEdit(Panel2());
        layout->addWidget(memo);
        auto* e3 = new QLineEdit(Panel2());
        e3->setObjectName("edt3");
        layout->addWidget(e3);
        check = new QCheckBox("Ativo", Panel2());
        layout->addWidget(check);
        auto* e4 = new QLineEdit(Panel2());
        e4->setObjectName("edt4");
        layout->addWidget(e4);
        record = new TableRecord(Conn::MySqlDatabase1, "CadSistemas", "codsis", {"sistema"}, this);
        list = new SqlListModel({{"sistema", "Sistema"}}, this);
    }
    QLineEdit* edit(const char* name) { return findChild<QLineEdit*>(name); }
    QWidget* page() const { return Panel2(); }
    QPlainTextEdit* memo;
    QCheckBox* check;
    TableRecord* record;
    SqlListModel* list;
};

// Fields with colours of their own, as windows paint their read-only and their required fields.
class ColouredWindow : public TfrmModelo {
public:
    explicit ColouredWindow(QWidget* owner) : TfrmModelo(owner)
    {
        auto* layout = new QVBoxLayout(Panel2());
        plain = new QLineEdit(Panel2());
        pink = readOnlyField("edtPink", Panel2(), QColor(0xFF, 0xDD, 0xDD));
        cream = new QLineEdit(Panel2());
        paintBase(cream, QColor(0xFF, 0xFF, 0xC0));
        other = new QLineEdit(Panel2());
        for (QLineEdit* e : {plain, pink, cream, other}) layout->addWidget(e);
    }
    static QColor base(const QLineEdit* e) { return e->palette().color(QPalette::Base); }
    QLineEdit *plain, *pink, *cream, *other;
};

// A window whose page holds more than a screen, with a button at its far end.
class LargeWindow : public TfrmModelo {
public:
    LargeWindow(QWidget* owner, QSize page) : TfrmModelo(owner)
    {
        btnSair = addBarButton("Sair [ESC]", "btnSair");
        auto* layout = new QVBoxLayout(Panel2());
        auto* fields = new QWidget(Panel2());
        fields->setMinimumSize(page);
        layout->addWidget(fields);
        btnFim = new QPushButton("Fim", Panel2());
        layout->addWidget(btnFim, 0, Qt::AlignRight);  // the far corner
    }
    QPushButton* btnSair;
    QPushButton* btnFim;
};

// A window whose exit button runs the exit steps and, when its command allows, leaves the window.
class ExitWindow : public TfrmModelo {
public:
    ExitWindow(QWidget* owner, bool leaves) : TfrmModelo(owner)
    {
        btnSair = addBarButton("Sair [ESC]", "btnSair");
        setEscapeButton(btnSair);
        edit = new QLineEdit(Panel2());
        (new QVBoxLayout(Panel2()))->addWidget(edit);
        connect(btnSair, &QPushButton::clicked, this, Command::guarded([this, leaves] {
                    ++exits;
                    if (leaves) reject();
                }));
    }
    QPushButton* btnSair;
    QLineEdit* edit;
    int exits = 0;
};

// The exit window with a grid whose cells are typed in.
class GridWindow : public ExitWindow {
public:
    GridWindow() : ExitWindow(nullptr, true)
    {
        grid = new QTableWidget(1, 1, Panel2());
        grid->setItem(0, 0, new QTableWidgetItem("100,00"));
        Panel2()->layout()->addWidget(grid);
    }
    QTableWidget* grid;
};

class TestBaseForm : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    QTemporaryDir scratch;

    void setSetting(const QString& key, const QVariant& value)
    {
        QSettings(db->settingsFile(), QSettings::IniFormat).setValue(key, value);
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("baseform");
        setSetting("paths/sys_txt_fallback", scratch.filePath("sys.txt"));
    }

    void enterMovesToNextFieldAndFocusedFieldIsYellow()
    {
        SampleWindow w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.edit("edt1")->setFocus();
        QTRY_VERIFY(w.edit("edt1")->hasFocus());
        QCOMPARE(w.edit("edt1")->palette().color(QPalette::Base), QColor(Qt::yellow));

        QTest::keyClick(w.edit("edt1"), Qt::Key_Return);
        QTRY_VERIFY(w.edit("edt2")->hasFocus());
        QCOMPARE(w.edit("edt2")->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(w.edit("edt1")->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(w.isVisible());  // Enter never closes the window

        // A multi-line field keeps Enter as a new line.
        QTest::keyClick(w.edit("edt2"), Qt::Key_Return);
        QTRY_VERIFY(w.memo->hasFocus());
        QTest::keyClicks(w.memo, "a");
        QTest::keyClick(w.memo, Qt::Key_Return);
        QTest::keyClicks(w.memo, "b");
        QCOMPARE(w.memo->toPlainText(), QString("a\nb"));
        QVERIFY(w.memo->hasFocus());

        // A check box passes Enter on as a field does.
        w.edit("edt3")->setFocus();
        QTRY_VERIFY(w.edit("edt3")->hasFocus());
        QTest::keyClick(w.edit("edt3"), Qt::Key_Return);
        QTRY_VERIFY(w.check->hasFocus());
        QTest::keyClick(w.check, Qt::Key_Return);
        QTRY_VERIFY(w.edit("edt4")->hasFocus());
        QVERIFY(!w.check->isChecked());

        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
    }

    // Enter on a focused push button is its click.
    void enterOnAButtonClicksIt()
    {
        ExitWindow w(nullptr, false);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.btnSair->setFocus();
        QTRY_VERIFY(w.btnSair->hasFocus());
        QTest::keyClick(w.btnSair, Qt::Key_Return);
        QCOMPARE(w.exits, 1);
    }

    // The focus colour passes from field to field and each field gets its own colour back.
    void focusColourKeepsEachFieldsOwnColour()
    {
        ColouredWindow w(nullptr);
        const QColor plainOwn = ColouredWindow::base(w.plain);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QColor yellow(Qt::yellow), pink(0xFF, 0xDD, 0xDD), cream(0xFF, 0xFF, 0xC0);
        for (QLineEdit* field : {w.plain, w.pink, w.cream, w.other}) {
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            QCOMPARE(ColouredWindow::base(field), yellow);
            if (field != w.plain) QCOMPARE(ColouredWindow::base(w.plain), plainOwn);
            if (field != w.pink) QCOMPARE(ColouredWindow::base(w.pink), pink);
            if (field != w.cream) QCOMPARE(ColouredWindow::base(w.cream), cream);
        }
    }

    // A value that is not open for editing is read in the normal text colour on the program's tint, whether its
    // field is disabled or read only; an editable field stays white, and a colour of the window's own stays.
    // A field that had the focus and is disabled afterwards takes the tint too.
    void valuesNotOpenForEditingAreReadable()
    {
        ColouredWindow w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const auto middle = [](QLineEdit* e) { return e->grab().toImage().pixelColor(e->width() / 2, 3); };
        w.plain->setFocus();
        QTRY_VERIFY(w.plain->hasFocus());
        w.other->setFocus();
        QTRY_VERIFY(w.other->hasFocus());
        QCOMPARE(middle(w.plain), QColor(Qt::white));
        w.plain->setEnabled(false);
        QCOMPARE(middle(w.plain), ProgramStyle::kReadOnlyTint);
        QCOMPARE(w.plain->palette().color(QPalette::Disabled, QPalette::Text),
                 w.plain->palette().color(QPalette::Active, QPalette::Text));
        w.plain->setEnabled(true);
        w.plain->setReadOnly(true);
        QCOMPARE(middle(w.plain), ProgramStyle::kReadOnlyTint);
        w.pink->setEnabled(false);
        QCOMPARE(middle(w.pink), QColor(0xFF, 0xDD, 0xDD));
    }

    // The captions of choices shown read only (the title of a group of radio items, the items, a check box)
    // are read in the normal text colour, not in the grey of what cannot be used.
    void captionsOfChoicesShownReadOnlyAreReadable()
    {
        SampleWindow w(nullptr);
        auto* group = new CodeRadioGroup("Classificação:", {"A=Ótimo", "B=Bom"}, w.page());
        auto* box = new QCheckBox("Ativo", w.page());
        w.page()->layout()->addWidget(group);
        w.page()->layout()->addWidget(box);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        group->setEnabled(false);
        box->setEnabled(false);
        const int normal = w.palette().color(QPalette::Active, QPalette::WindowText).lightness();
        const int grey = w.palette().color(QPalette::Disabled, QPalette::WindowText).lightness();
        QVERIFY(grey - normal > 60);
        // The darkest ink of the caption, right of any indicator.
        const auto ink = [](QWidget* widget, const QRect& area) {
            const QImage picture = widget->grab(area).toImage();
            int darkest = 255;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) darkest = std::min(darkest, picture.pixelColor(x, y).lightness());
            return darkest;
        };
        const int indicator = w.style()->pixelMetric(QStyle::PM_IndicatorWidth) + 2;
        const QRect title(0, 0, group->width(), group->fontMetrics().height());
        QVERIFY2(ink(group, title) <= normal + 30, "group title");
        for (QWidget* item : QList<QWidget*>{group->button("A"), box}) {
            const QRect caption(indicator, 0, item->width() - indicator, item->height());
            QVERIFY2(ink(item, caption) <= normal + 30, qPrintable(item->objectName()));
        }
    }

    // A page larger than the available area scrolls inside a window of that area's size; the button bar stays
    // in view and every button can be reached. A page that fits is not touched.
    void largePageScrollsInsideTheScreen_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("fits") << QSize(300, 200) << false;
        QTest::newRow("too tall") << QSize(300, 2000) << true;
        QTest::newRow("too wide") << QSize(3000, 200) << true;
        QTest::newRow("both") << QSize(3000, 2000) << true;
    }
    void largePageScrollsInsideTheScreen()
    {
        QFETCH(QSize, page);
        QFETCH(bool, scrolls);
        LargeWindow w(nullptr, page);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect area = w.screen()->availableGeometry();
        const auto onScreen = [](const QWidget* b) { return QRect(b->mapToGlobal(QPoint(0, 0)), b->size()); };
        QVERIFY(area.contains(w.frameGeometry()));
        QCOMPARE(w.findChild<QScrollArea*>("Panel2Scroll") != nullptr, scrolls);
        QVERIFY(area.contains(onScreen(w.btnSair)));
        if (auto* scroll = w.findChild<QScrollArea*>("Panel2Scroll")) scroll->ensureWidgetVisible(w.btnFim, 0, 0);
        QVERIFY(area.contains(onScreen(w.btnFim)));
        QVERIFY(area.contains(onScreen(w.btnSair)));
        if (!scrolls) QCOMPARE(w.size(), w.sizeHint());
    }

    // The desktop's close request (title-bar button, Alt+F4) is the window's exit button: refused while it is
    // disabled, its command once while it is enabled, and the window stays when that command keeps it.
    void desktopCloseIsTheExitButton_data()
    {
        QTest::addColumn<bool>("exitEnabled");
        QTest::addColumn<bool>("commandLeaves");
        QTest::addColumn<int>("exits");
        QTest::addColumn<bool>("closed");
        QTest::newRow("mid-edit, exit disabled: refused") << false << true << 0 << false;
        QTest::newRow("exit enabled: its steps, then closed") << true << true << 1 << true;
        QTest::newRow("exit enabled, its command keeps the window") << true << false << 1 << false;
    }
    void desktopCloseIsTheExitButton()
    {
        QFETCH(bool, exitEnabled);
        QFETCH(bool, commandLeaves);
        QFETCH(int, exits);
        QFETCH(bool, closed);
        ExitWindow w(nullptr, commandLeaves);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(w.edit, "TEXTO");
        w.btnSair->setEnabled(exitEnabled);
        w.close();
        QCoreApplication::processEvents();
        QCOMPARE(w.exits, exits);
        QCOMPARE(w.isVisible(), !closed);
        QCOMPARE(w.edit->text(), QString("TEXTO"));
        if (!closed) {
            // A close from the window's own command still works.
            w.btnSair->setEnabled(true);
            w.reject();
            QVERIFY(!w.isVisible());
        }
    }

    // Esc in a grid's cell editor takes back what was typed there and leaves the window open; the next Esc
    // leaves.
    void escInACellEditorTakesBackTheCell()
    {
        GridWindow w;
        QTableWidget* grid = w.grid;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        grid->editItem(grid->item(0, 0));
        QTRY_VERIFY(QApplication::focusWidget() != grid);
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(w.exits, 0);
        QVERIFY(w.isVisible());
        QCOMPARE(grid->item(0, 0)->text(), QString("100,00"));
        QTRY_VERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Escape);
        QCOMPARE(w.exits, 1);
    }

    void hintsShowQuicklyAndStaySevenSeconds()
    {
        ProgramStyle style;
        QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, nullptr, nullptr), 100);
        SampleWindow w(nullptr);
        w.edit("edt1")->setToolTip("Digite o nome");
        w.show();
        QCOMPARE(w.edit("edt1")->toolTipDuration(), 7000);
    }

    void windowStaysOnScreen()
    {
        SampleWindow w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.move(-50, -30);
        QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(0, 0));
        const QRect screen = w.screen()->geometry();
        w.move(screen.width() - 10, 0);
        QTRY_COMPARE(w.frameGeometry().right() + 1, screen.width());
    }

    void openerHoldsReferenceAndFreesWindowAndClosesDatasets()
    {
        QPointer<SampleWindow> seen;
        bool referenced = false, openWhileShown = false, closedAfter = false;
        Windows::setDriver([&](QDialog* d) {
            seen = static_cast<SampleWindow*>(d);
            referenced = Windows::current<SampleWindow>() == seen;
            seen->record->open();
            seen->list->open(Conn::UniConnection1, "select sistema from CadSistemas");
            openWhileShown = seen->record->isActive() && seen->list->isActive();
            d->accept();
            closedAfter = !seen->record->isActive() && !seen->list->isActive();
            return d->result();
        });
        QCOMPARE(Windows::open<SampleWindow>(nullptr), int(QDialog::Accepted));
        QVERIFY(referenced && openWhileShown && closedAfter);
        QVERIFY(seen.isNull());
        QCOMPARE(Windows::current<SampleWindow>(), nullptr);

        // Also when the window fails.
        Windows::setDriver([&](QDialog* d) -> int {
            seen = static_cast<SampleWindow*>(d);
            throw std::runtime_error("falha");
        });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Windows::open<SampleWindow>(nullptr));
        QVERIFY(seen.isNull());
        QCOMPARE(Windows::current<SampleWindow>(), nullptr);
        Windows::setDriver({});
    }

    void remoteSupportToolPresentStartsWithoutQuestion()
    {
        const QString marker = scratch.filePath("started.txt");
        const QString tool = scratch.filePath("tools/AA_v3");
        QDir().mkpath(scratch.filePath("tools"));
        QFile f(tool);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QString("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setSetting("remote_support/file", tool);

        ScriptedMessages messages;
        SampleWindow w(nullptr);
        w.show();
        QTest::keyClick(&w, Qt::Key_F12);
        QTRY_VERIFY(QFile::exists(marker));
        QVERIFY(messages.shown().isEmpty());
    }

    void remoteSupportToolMissing()
    {
        const QString tool = scratch.filePath("missing/AA_v3");
        setSetting("remote_support/file", tool);
        ScriptedMessages messages;
        SampleWindow w(nullptr);
        w.show();

        messages.expectQuestion("Deseja baixar o programa Ammy Admin?", false);
        QTest::keyClick(&w, Qt::Key_F12);
        QVERIFY(messages.unexpected().isEmpty());
        QVERIFY(messages.allAnswered());
        QVERIFY(QDir(scratch.filePath("missing")).exists());  // the folder is made all the same
        QVERIFY(!QFile::exists(tool));

        // A download that is not the published program is never kept nor started.
        setSetting("remote_support/url", "file://" + scratch.filePath("tools/AA_v3"));
        setSetting("remote_support/sha256", QString(64, '0'));
        messages.expectQuestion("Deseja baixar o programa Ammy Admin?", true);
        if (!ShellUtils::TemInternet()) messages.expect(MessageIcon::Information, "Não há conectividade com a internet");
        QTest::keyClick(&w, Qt::Key_F12);
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(!QFile::exists(tool));
    }

    void temporaryFoldersCleanedOnlyOnServerWorkstation()
    {
        const QString temp = scratch.filePath("temp");
        QDir().mkpath(temp + "/sub");
        const auto touch = [](const QString& path) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        touch(temp + "/a.tmp");
        touch(temp + "/sub/b.tmp");
        setSetting("cleanup/temp_folders", QStringList{temp});

        const auto writeSys = [&](const QByteArray& firstLine) {
            QFile f(scratch.filePath("sys.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(firstLine + "\nsegunda linha\n");
        };
        writeSys("servidor.varnel.com.br");
        { SampleWindow w(nullptr); }
        QVERIFY(QFile::exists(temp + "/a.tmp"));

        writeSys("localhost");
        { SampleWindow w(nullptr); }
        QVERIFY(!QFile::exists(temp + "/a.tmp"));
        QVERIFY(QFile::exists(temp + "/sub/b.tmp"));  // sub-folders are left alone

        // No folders configured: nothing is touched even on the server workstation.
        touch(temp + "/c.tmp");
        setSetting("cleanup/temp_folders", QStringList{});
        { SampleWindow w(nullptr); }
        QVERIFY(QFile::exists(temp + "/c.tmp"));
        QFile::remove(scratch.filePath("sys.txt"));
    }
};

VARNEL_TEST_MAIN(TestBaseForm)
#include "tst_baseform.moc"
