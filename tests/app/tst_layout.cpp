// Every window looks finished on the office's smallest screen (1366 x 728 available), with long, realistic
// values: each window of the catalog, and the main window, is opened on every page and tab, and
// - every label's and button's text fits its widget (a value label elides by design and is left out),
// - no two visible widgets of one parent overlap,
// - every grid column is at least as wide as its title, a title is never a database column name, no CNPJ,
//   CPF, date, phone or amount on screen is cut, and only the name column is wider than its content,
// - the window keeps the size it was shown at when its value labels fill up.
// A picture of every page goes into the build folder (layout-pictures/) to be looked at.
#include "app/mainwindow.h"
#include "app/pleasewait.h"
#include "forms/searchpanel.h"
#include "platform/listmodel.h"
#include "platform/qttranslations.h"
#include "platform/session.h"
#include "platform/valuelabel.h"
#include "platform/wholevalue.h"
#include "platform/windows.h"
#include "tests/support/laptopmain.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testdb.h"
#include "tests/support/windowcatalog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <functional>

namespace {
const QString kLongName = "COMERCIO DE MATERIAIS DE CONSTRUCAO E FERRAGENS BOA VISTA LTDA";  // 60 characters
const QString kLongAmount = "9.876.543,21";

QString where(const QWidget* w)
{
    return QString("%1 '%2' %3x%4 in %5")
        .arg(w->metaObject()->className(), w->objectName())
        .arg(w->width())
        .arg(w->height())
        .arg(w->parentWidget() ? w->parentWidget()->objectName() : QString());
}

QString plain(QString text)
{
    return text.remove('&');
}

// Qt's composite widgets place their own parts, some of them over each other by design.
bool placesItsOwnParts(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabWidget*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QStatusBar*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QMainWindow*>(w);
}

class Checks {
public:
    QStringList faults;

    void run(QWidget* window)
    {
        labelsAndButtons(window);
        overlaps(window);
        for (QTableView* grid : window->findChildren<QTableView*>())
            if (grid->isVisibleTo(window) && grid->window() == window) columns(grid);
    }

private:
    void fault(const QString& text)
    {
        if (!faults.contains(text)) faults << text;
    }

    void labelsAndButtons(QWidget* window)
    {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || qobject_cast<ValueLabel*>(label) || label->text().isEmpty()) continue;
            if (label->window() != window) continue;
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->minimumSizeHint().width() <= label->width();
            if (!fits) fault("label cut: \"" + label->text() + "\" " + where(label));
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window) || button->text().isEmpty() || button->window() != window) continue;
            if (qobject_cast<QTabBar*>(button->parentWidget())) continue;
            const QStyle* s = button->style();
            int need = button->fontMetrics().horizontalAdvance(plain(button->text()));
            const auto* tool = qobject_cast<QToolButton*>(button);
            if (qobject_cast<QCheckBox*>(button))
                need += s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                        s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            else if (qobject_cast<QRadioButton*>(button))
                need += s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                        s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            else if (tool && tool->toolButtonStyle() != Qt::ToolButtonTextBesideIcon)
                need += 4;  // the text under the picture, or alone
            else
                need += s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                        (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            if (need > button->width()) fault("button cut: \"" + button->text() + "\" " + where(button));
        }
    }

    void overlaps(QWidget* window)
    {
        QList<QWidget*> parents{window};
        parents += window->findChildren<QWidget*>();
        for (QWidget* parent : parents) {
            if (!parent->isVisibleTo(window) || placesItsOwnParts(parent) || parent->window() != window) continue;
            QList<QWidget*> shown;
            for (QObject* o : parent->children())
                if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(window)) shown << w;
            for (int i = 0; i < shown.size(); ++i)
                for (int j = i + 1; j < shown.size(); ++j)
                    if (shown[i]->geometry().intersects(shown[j]->geometry()))
                        fault("overlap: " + where(shown[i]) + " and " + where(shown[j]));
        }
    }

    void columns(QTableView* grid)
    {
        QAbstractItemModel* model = grid->model();
        if (!model) return;
        const auto* list = qobject_cast<SqlListModel*>(model);
        const QHeaderView* header = grid->horizontalHeader();
        const QString name = grid->objectName();
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        const int first = std::max(0, grid->rowAt(0));
        int last = grid->rowAt(grid->viewport()->height() - 1);
        if (last < 0) last = model->rowCount() - 1;
        int wider = 0;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (grid->isColumnHidden(c)) continue;
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            const int width = grid->columnWidth(c);
            if (list && c < list->columns().size() && title == list->columns().at(c).field && title == title.toLower())
                fault(QString("%1: title is a column name: %2").arg(name, title));
            if (header->sectionSizeHint(c) > width) fault(QString("%1: title cut: %2").arg(name, title));
            int need = header->sectionSizeHint(c);
            if (list && c < list->columns().size()) need = std::max(need, list->columns().at(c).width);
            for (int r = first; r <= last; ++r) {
                const QModelIndex index = model->index(r, c);
                const QString shown = index.data().toString();
                // A row drawn in its own type (bold) is measured in it.
                const QVariant font = index.data(Qt::FontRole);
                const QFontMetrics metrics = font.isValid() ? QFontMetrics(qvariant_cast<QFont>(font)) : grid->fontMetrics();
                const int cell = metrics.horizontalAdvance(shown) + margins;
                need = std::max(need, cell);
                if (WholeValue::isWhole(shown) && cell > width)
                    fault(QString("%1: %2 cut in column %3 (%4 < %5)").arg(name, shown, title).arg(width).arg(cell));
            }
            if (width > need + 16) ++wider;
        }
        if (wider > 1) fault(QString("%1: %2 columns wider than their content").arg(name).arg(wider));
    }
};

// Named labels the window fills (empty when it opens; a picture's label aside) get long values: an amount when they line up on their
// right, else a long company name.
void fillValueLabels(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->objectName().isEmpty() || !label->text().isEmpty() || !label->pixmap().isNull() ||
            label->window() != window)
            continue;
        label->setText(label->alignment() & Qt::AlignRight ? kLongAmount : kLongName);
    }
}

QString pictureFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + "/layout-pictures";
    QDir().mkpath(folder);
    return folder;
}

QString fileName(QString text)
{
    return text.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
}

// Every combination of the visible tab widgets' pages, the outer ones first.
void onEveryPage(QWidget* window, const std::function<void(const QString& page)>& check)
{
    QList<QTabWidget*> tabs;
    for (QTabWidget* t : window->findChildren<QTabWidget*>())
        if (t->window() == window) tabs << t;
    std::function<void(int, QString)> walk = [&](int at, QString page) {
        if (at == tabs.size()) {
            check(page);
            return;
        }
        QTabWidget* t = tabs[at];
        if (!t->isVisibleTo(window)) {
            walk(at + 1, page);
            return;
        }
        const int shown = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabEnabled(i)) continue;
            t->setCurrentIndex(i);
            walk(at + 1, page + '-' + t->tabText(i));
        }
        t->setCurrentIndex(shown);
    };
    walk(0, {});
}

// A dialog's named labels fill up before the pages are walked; the main window's status panels keep theirs.
QStringList checkWindow(QWidget* window, const QString& title, bool fillLabels = true)
{
    // Lists show their rows: every search panel lists what an empty search finds.
    for (SearchPanel* panel : window->findChildren<SearchPanel*>()) panel->search();
    QCoreApplication::processEvents();
    const QSize shownAt = window->size();
    if (fillLabels) fillValueLabels(window);
    QStringList faults;
    onEveryPage(window, [&](const QString& page) {
        QCoreApplication::processEvents();
        window->grab().save(pictureFolder() + '/' + fileName(title + page) + ".png");
        Checks checks;
        checks.run(window);
        for (const QString& f : checks.faults) faults << page + ": " + f;
    });
    QCoreApplication::processEvents();
    if (window->size() != shownAt)
        faults << QString("grew from %1x%2 to %3x%4")
                      .arg(shownAt.width())
                      .arg(shownAt.height())
                      .arg(window->width())
                      .arg(window->height());
    return faults;
}
}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<TfrmPincipal> main;

    void openMain() { main = showMainWindow(); }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), kLaptopArea);
        QVERIFY(QtTranslations::install());
        db = std::make_unique<TestDatabase>("layout", true);
        Session::current().codUsuario = "1";
        Session::current().loginUsuario = "ADMIN";
        TF_Captcha::create();
        // The longest values the lists meet: a 60-character company name, the longest municipality name, an
        // alphanumeric CNPJ, amounts in the millions.
        const QVariant client = db->scalar("select min(codcli) from CadChamados where DtEncerrado is null");
        const QVariant city = db->scalar("select nome from u_nfe_municipios order by char_length(nome) desc limit 1");
        db->exec("update cadcliente set cliente = ?, fantasia = ?, cidade = ?, bairro = ?, cnpj = ? where codcli = ?",
                 {kLongName, kLongName.left(40), city, kLongName.left(30), "12.ABC.345/01DE-35", client});
        db->exec("update CadChamados set CNPJ = ? where codcli = ?", {"12.ABC.345/01DE-35", client});
        db->exec("update contasreceber set vlliq = vlliq + 9876543.21");
        db->exec("update contaspagar set valor = valor + 9876543.21");
        db->exec("update cadfornec set fornecedor = ?, fantasia = ? where codfornec = (select min(codfornec) from "
                 "(select codfornec from cadfornec) f)",
                 {kLongName, kLongName.left(40)});
        db->exec("update cadmoeda set txfixa = 9876543.21, saldoatual = 9876543.21");
    }
    void cleanupTestCase() { delete TF_Captcha::instance(); }

    void cleanup()
    {
        Windows::setDriver({});
        main.reset();
    }

    void qtTextsInPortuguese()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Sim"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QString("&Não"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QString("&Copiar"));
    }

    void mainWindowLooksFinished()
    {
        openMain();
        QTRY_COMPARE(main->frameGeometry().size(), kLaptopArea.size());
        // The dashboard's tickets and the quick search's clients on screen.
        main->findChild<QPushButton*>("btnAtualizar")->click();
        QTest::keyClick(main->findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
        const QStringList faults = checkWindow(main.get(), "TfrmPincipal", false);
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults").arg(faults.size())));
    }

    void everyWindowLooksFinished_data()
    {
        addCatalogRows();
    }
    void everyWindowLooksFinished()
    {
        QFETCH(int, entry);
        openMain();
        QStringList faults;
        const QString title = windowCatalog()[entry].className;
        QVERIFY(openCatalogWindow(entry, *main, *db, [&](QDialog* d) {
            const QString name = d->metaObject()->className() == title ? title : title + "-" + d->metaObject()->className();
            faults += checkWindow(d, name);
        }));
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults").arg(faults.size())));
        QVERIFY2(StrictApplication::escaped.isEmpty(), qPrintable(StrictApplication::escaped.join('|')));
    }
};

VARNEL_LAPTOP_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
