// Drives the real program from inside, as a person would: loaded into it as a generic plug-in, it logs in,
// opens the client register, picks a client, presses "Como Chegar" and waits until the route view's map page
// runs; then it ends the program. Every box that comes up is written to the error output and closed. It links
// none of the program's own code: it finds the windows by their object names.
#include <QApplication>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>

namespace {
// Returns the first visible top-level widget with that object name, or null while none is shown.
QWidget* shown(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
}

void report(const QString& line)
{
    std::fprintf(stderr, "driver: %s\n", qPrintable(line));
    // Flushed at once so that each line is written before the program ends.
    std::fflush(stderr);
}
}  // namespace

class RouteViewDriver : public QObject {
public:
    RouteViewDriver()
    {
        connect(&timer_, &QTimer::timeout, this, &RouteViewDriver::step);
        // Polls every 100 ms; each tick carries out at most one stage, so a stage whose window is
        // not up yet is simply tried again.
        timer_.start(100);
    }

private:
    void step()
    {
        // Any visible message box takes priority: it is reported and rejected, and the tick ends
        // without advancing the stage.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                report("caixa: " + box->text());
                box->reject();
                return;
            }
        switch (stage_) {
        case 0:
            if (QWidget* login = shown("Login")) {
                login->findChild<QLineEdit*>("ValorNome")->setText("ADMIN");
                login->findChild<QLineEdit*>("ValorSenha")->setText("admin");
                // The click is queued rather than made here, so next() moves the stage on before
                // the click's handler runs, and ticks that fire while that handler waits see the
                // new stage.
                later(login->findChild<QPushButton*>("BitBtn1"));
                next("login");
            }
            break;
        case 1:
            // Goes on only once the main window is up and the login window is gone.
            if (QWidget* main = shown("frmPincipal"); main && !shown("Login")) {
                QAction* clients = main->findChild<QAction*>("btnCadCli");
                QTimer::singleShot(0, clients, &QAction::trigger);
                next("clientes");
            }
            break;
        case 2:
            if (QWidget* w = shown("frmCadClientes")) {
                auto* search = w->findChild<QLineEdit*>("edtLocaliza");
                search->setFocus();
                QTest::keyClicks(search, "SUPERMERCADO");
                QTest::keyClick(search, Qt::Key_Return);
                next("pesquisa");
            }
            break;
        case 3:
            if (QWidget* w = shown("frmCadClientes"))
                for (QTableView* grid : w->findChildren<QTableView*>())
                    if (grid->isVisible() && grid->model() && grid->model()->rowCount() > 0) {
                        grid->setFocus();
                        grid->setCurrentIndex(grid->model()->index(0, 0));
                        QTest::keyClick(grid, Qt::Key_Return);
                        next("cliente escolhido");
                        // Leaves the grid loop after the first visible grid with rows has been
                        // used.
                        break;
                    }
            break;
        case 4:
            if (QWidget* w = shown("frmCadClientes"))
                if (auto* route = w->findChild<QPushButton*>("bntVer"); route->isEnabled()) {
                    later(route);
                    next("Como Chegar");
                }
            break;
        case 5:
            // asking_ keeps a second script request from starting while one is still pending.
            if (QWidget* w = shown("frmDirections"); w && !asking_) {
                asking_ = true;
                w->findChild<QWebEngineView*>("WebBrowser1")->page()->runJavaScript(
                    "typeof map", [this](const QVariant& answer) {
                        asking_ = false;
                        // typeof map yields "object" once the page has defined map; checking
                        // stage_ makes a late answer advance the stage only once.
                        if (answer.toString() == "object" && stage_ == 5) next("mapa no ar");
                    });
            }
            break;
        default:
            // Stage 6 and above stops polling and ends the program with exit code 0.
            timer_.stop();
            QCoreApplication::exit(0);
        }
    }

    void later(QPushButton* button) { QTimer::singleShot(0, button, &QPushButton::click); }
    void next(const QString& done)
    {
        report(done);
        ++stage_;
    }

    QTimer timer_;
    int stage_ = 0;
    bool asking_ = false;
};

class RouteViewDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "routeviewdriver.json")
public:
    QObject* create(const QString& key, const QString&) override
    {
        // Only the key "routeviewdriver" creates a driver; any other key gets null.
        return key == "routeviewdriver" ? new RouteViewDriver : nullptr;
    }
};

#include "routeviewdriver.moc"
