#include "maps/directionswindow.h"

#include "forms/networkwait.h"
#include "maps/browserhost.h"
#include "maps/directionsscript.h"
#include "maps/mappage.h"
#include "maps/widgetwrappers.h"
#include "platform/command.h"
#include "platform/connections.h"
#include "platform/refusal.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "reports/bandedreport.h"
#include "reports/documentpreview.h"

#include <QDir>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QSplitter>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {
// Joins five consecutive columns from first (endereco, numero, bairro, cidade, uf) through
// RouteText::address and cuts the result to 255 characters.
QString addressOf(const QSqlQuery& row, int first)
{
    QStringList parts;
    for (int i = first; i < first + 5; ++i) parts << row.value(i).toString();
    return RouteText::address(parts).left(255);
}

// The cache is checked by client code and address first. Only a miss waits on the network, with
// cancel wired to the wait, and its answer is stored for the next call.
RouteText::Place place(int client, const QString& address, RouteService& service, QWidget* window)
{
    if (const auto known = GeocodeCache::find(client, address)) return *known;
    const RouteText::Place found = NetworkWait::run<RouteText::Place>(
        window, [&] { return service.geocode(address); }, [&] { service.cancel(); });
    GeocodeCache::store(client, address, found);
    return found;
}
}  // namespace

TfrmDirections::TfrmDirections(QWidget* owner) : QDialog(owner), services_(MapServices::fromSettings())
{
    registerWidgetWrappers();
    setObjectName("frmDirections");
    setWindowTitle("Vizualizar Rota");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* layout = new QHBoxLayout(this);
    splitter_ = new QSplitter(this);
    layout->addWidget(splitter_);

    WebBrowser1 = new QWebEngineView(splitter_);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setMinimumWidth(400);
    // The host is the view's child, so it goes with the view.
    host_ = new BrowserHost(WebBrowser1);
    host_->BorderVisible = false;
    host_->ScrollBarsVisible = false;
    host_->allow({MapPage::libraryFolder()}, {services_.tileOrigin()});
    script_ = new DirectionsScript(directions_, services_.tiles, services_.attribution, this);
    script_->pageReady = [this] {
        // From here on btnDirectionsClick proceeds; before this it returns without doing anything.
        pageReady_ = true;
        // Out of the page's call, so that the route's waits do not run inside it.
        QTimer::singleShot(0, this, Command::guarded([this] { routeOrSayWhy(); }));
    };
    // The attribution the page sends becomes the list's last, dimmed line.
    script_->listed = [this](const QString& attribution) { fillList(attribution); };
    host_->setExternal(script_);

    pnlRight = new QWidget(splitter_);
    pnlRight->setObjectName("pnlRight");
    auto* right = new QVBoxLayout(pnlRight);
    right->setContentsMargins(6, 0, 0, 0);
    auto* caption = new QLabel("Como Chegar:", pnlRight);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    right->addWidget(caption);
    ListBox1 = new QListWidget(pnlRight);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setWordWrap(true);
    right->addWidget(ListBox1, 1);
    lblTotais = new QLabel(pnlRight);
    lblTotais->setObjectName("lblTotais");
    lblTotais->setWordWrap(true);
    right->addWidget(lblTotais);
    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, pnlRight);
        b->setObjectName(name);
        b->setAutoDefault(false);
        right->addWidget(b);
        return b;
    };
    btnDirections = button("btnDirections", "Atualizar [F5]");
    btnImprimir = button("btnImprimir", "Imprimir [F3]");
    btnSAIR = button("btnSAIR", "Sair [ESC]");
    // The map takes what the window gains; the list keeps a reading width.
    pnlRight->setMinimumWidth(300);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setSizes({880, 360});

    // routeOrSayWhy rethrows after writing the reason, leaving the error to Command::guarded.
    connect(btnDirections, &QPushButton::clicked, this, Command::guarded([this] { routeOrSayWhy(); }));
    connect(btnImprimir, &QPushButton::clicked, this, Command::guarded([this] { btnImprimirClick(); }));
    // Esc reaches the same reject through QDialog's own key handling.
    connect(btnSAIR, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemClicked, this, Command::guarded([this](QListWidgetItem* item) {
                ListBox1Click(item);
            }));
    resize(1200, 680);
    // Loaded after setExternal, so the channel the injected script opens already carries the
    // external object.
    host_->loadHtml(MapPage::html(), MapPage::baseUrl());
}

TfrmDirections::~TfrmDirections() = default;

// F5 and F3 count only without modifiers. click() runs the same guarded handlers as the buttons,
// and every other key, Esc included, goes to QDialog.
void TfrmDirections::keyPressEvent(QKeyEvent* event)
{
    // The keys reach the window from the list, the buttons and the map alike.
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) btnDirections->click();
    else if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) btnImprimir->click();
    else QDialog::keyPressEvent(event);
}

void TfrmDirections::btnDirectionsClick()
{
    // Before the page is ready the route waits for it: the page asks for it when it is.
    if (!pageReady_) return;
    // The last route goes first: nothing of it stays beside a new one that fails or has no steps.
    ListBox1->clear();
    lblTotais->clear();
    directions_.clear();
    origin_.clear();
    destination_.clear();
    distance_.clear();
    duration_.clear();
    Session& session = Session::current();
    // The first company row by codempresa is the route's start.
    QSqlQuery house = Sql::exec(Conn::UniConnection1,
                                "select endereco, numero, bairro, cidade, uf from cadempresa order by codempresa limit 1");
    if (!house.next()) throw std::runtime_error("O endereço da empresa não está cadastrado.");
    // toInt gives 0 for text that is not a number, so the query then looks for client 0.
    const int client = session.routeClientCode.toInt();
    QSqlQuery row = Sql::exec(Conn::UniConnection1,
                              "select codcli, endereco, numero, bairro, cidade, uf from cadcliente where codcli = ?",
                              {client});
    // A session without a single client and a missing row are both reported as client not found.
    if (!session.routeSingleClient || !row.next()) throw std::runtime_error("O cliente não foi encontrado.");
    const QString from = addressOf(house, 0);
    const QString to = addressOf(row, 1);
    // The joined text decides, not the row: an address RouteText::address joins to empty is
    // refused.
    if (from.isEmpty()) throw std::runtime_error("O endereço da empresa não está cadastrado.");
    if (to.isEmpty()) throw std::runtime_error("O cliente não tem endereço cadastrado.");

    // The services' addresses as the settings have them now.
    RouteService service(MapServices::fromSettings());
    // The company is cached under code 0 and the client under its own code.
    const RouteText::Place start = place(0, from, service, this);
    const RouteText::Place end = place(client, to, service, this);
    // Each of the three waits can be cancelled through the same local service.
    const QByteArray answer = NetworkWait::run<QByteArray>(this, [&] { return service.route(start, end); },
                                                          [&] { service.cancel(); });
    const QJsonObject route = RouteText::pageRoute(answer, from, to, services_.attribution);
    // These fields are set only after every call above has succeeded, so after a failure they stay
    // empty from the clearing at the start.
    origin_ = from;
    destination_ = to;
    distance_ = route["distance"].toString();
    duration_ = route["duration"].toString();
    // script_ is a QPointer: if the page deleted it, nothing is sent.
    if (script_) emit script_->routeReady(QString::fromUtf8(QJsonDocument(route).toJson(QJsonDocument::Compact)));
}

void TfrmDirections::routeOrSayWhy()
{
    try {
        btnDirectionsClick();
    } catch (const std::exception& e) {
        // The map stays without a route: the view says why, after the box has.
        directions_.clear();
        ListBox1->clear();
        lblTotais->setText("Rota não traçada: " + QString::fromStdString(e.what()));
        // Rethrown so the caller's guard still reports the error.
        throw;
    }
}

void TfrmDirections::fillList(const QString& attribution)
{
    // The totals come from the fields btnDirectionsClick kept, not from the model.
    lblTotais->setText(QString("Distância: %1    Duração: %2").arg(distance_, duration_));
    ListBox1->clear();
    for (const RouteLine& line : directions_.lines(attribution)) {
        auto* item = new QListWidgetItem(line.text, ListBox1);
        item->setData(Qt::UserRole, line.value);
        if (line.value == SimpleDirections::kAttribution) item->setForeground(palette().placeholderText());
    }
}

void TfrmDirections::ListBox1Click(QListWidgetItem* item)
{
    // fillList stored the value in UserRole: 3 zooms to step 3, 0 to the last waypoint, and
    // kAttribution (-2) to nothing.
    const QString target = directions_.zoomTarget(item->data(Qt::UserRole).toInt());
    if (!target.isEmpty() && script_) emit script_->zoomTo(target);
}

QString TfrmDirections::pictureFolder()
{
    // A blank or whitespace-only setting falls back to the program's data folder.
    const QString configured = Settings::value("maps/picture_folder").toString().trimmed();
    return configured.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) : configured;
}

QString TfrmDirections::WebBrowserScreenShot()
{
    const QString folder = pictureFolder();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) throw std::runtime_error(QString("Não foi possível criar a pasta %1.").arg(folder).toStdString());
    // The file name is fixed, so each print overwrites the previous picture.
    const QString file = QDir(folder).filePath("MAPA_ROTA.bmp");
    // The image format follows the .bmp suffix, and grab takes the view as it is shown now.
    if (!WebBrowser1->grab().save(file))
        throw std::runtime_error(QString("Não foi possível gravar a imagem do mapa em %1.").arg(file).toStdString());
    return file;
}

PageDocument TfrmDirections::routeReport(const QImage& map) const
{
    // One 190 mm wrapping column holds every line.
    BandedReport report({.title = "Rota de Venda", .caption = "Rota de Venda"}, {{.title = "", .widthMm = 190, .wrap = true}});
    report.picture(map, 120);
    const auto line = [&](const QString& caption, const QString& value) {
        // Empty fields print no line.
        if (!value.isEmpty()) report.detail({caption + ": " + value});
    };
    line("Origem", origin_);
    line("Destino", destination_);
    line("Distância", distance_);
    line("Duração", duration_);
    // The same lines as the list, with the attribution last.
    for (const RouteLine& l : directions_.lines(services_.attribution)) report.detail({l.text});
    PageDocument document = report.finish();
    document.printCaption = "Opções de Impressão";
    document.progressCaption = "Status da Impressão";
    document.showProgress = true;
    return document;
}

void TfrmDirections::btnImprimirClick()
{
    // Refused before any file is written when no waypoint has arrived.
    if (directions_.waypoints().isEmpty()) throw Refusal("Não há rota traçada para imprimir.");
    const QString file = WebBrowserScreenShot();
    // The picture is read back from the saved file, not from the grab in memory.
    DocumentPreview::present(routeReport(QImage(file)));
}
