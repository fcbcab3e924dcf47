/*
 * Builds the program's main window: ticket dashboard, client search and receivables tabs, a
 * toolbar and menus whose entries open other windows, and a status bar holding the user's code,
 * login and today's line. It drives the login: the constructor sets the session's exibirLogin to
 * "S", the first activation turns it to "N" and opens TLogin once that activation is handled, and
 * a login that is not accepted closes the window. Once the login is accepted, TLogin calls back
 * setUser, refreshCounters, FormShow, setGreeting and the other setters to fill the window for
 * that user. The window's place is restored before its first show, fitted to the screens, and
 * saved on close along with closing the connections.
 */
#include "app/mainwindow.h"

#include "app/clientsearch.h"
#include "app/commandwindow.h"
#include "app/dashboard.h"
#include "app/login.h"
#include "app/shelltexts.h"
#include "app/updatecheck.h"
#include "clients/birthday.h"
#include "clients/clientregister.h"
#include "finance/cashflowwindow.h"
#include "clients/prospectregister.h"
#include "finance/financelinks.h"
#include "finance/managementaccounts.h"
#include "finance/payableinstallments.h"
#include "finance/receivableinstallments.h"
#include "finance/settlementwindow.h"
#include "forms/programstyle.h"
#include "forms/screenfit.h"
#include "platform/command.h"
#include "platform/connections.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/widgets.h"
#include "platform/windows.h"
#include "registers/employees/employeeregister.h"
#include "registers/payment/paymentmeans.h"
#include "registers/suppliers/supplierregister.h"
#include "registers/users/userregister.h"
#include "tickets/closing.h"
#include "tickets/ticketlinks.h"
#include "tickets/ticketsearch.h"
#include "tickets/ticketwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfrmPincipal::TfrmPincipal(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmPincipal");
    ProgramStyle::install();
    Session& session = Session::current();
    // Preset values for the session; exibirLogin "S" makes the first activation open the login.
    session.cnpjChamado = "11.444.777/0001-61";
    session.exibirLogin = "S";
    // The title is built from the executable's last modification time.
    setWindowTitle(ShellTexts::mainTitle(QFileInfo(QCoreApplication::applicationFilePath()).lastModified()));

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    dashboard_ = new TicketDashboard(pages_);
    clientSearch_ = new ClientQuickSearch(pages_);
    pages_->addTab(dashboard_, "CHAMADOS");
    pages_->addTab(clientSearch_, "CONSULTA DE CLIENTES");
    pages_->addTab(buildReceivablesTab(), "CONTAS A RECEBER");
    pages_->setCurrentIndex(0);
    setCentralWidget(pages_);

    connectTicketWindows();
    // Set here so finance windows can open the client and supplier registers through FinanceLinks.
    FinanceLinks::clients = [](QWidget* owner) { Windows::open<TfrmCadClientes>(owner); };
    FinanceLinks::suppliers = [](QWidget* owner) { Windows::open<TfrmCadastroFornecedores>(owner); };
    buildToolbar();
    buildMenus();
    buildStatusBar();
    // F11 closes from anywhere in the window, whatever field has the focus.
    auto* f11 = new QShortcut(Qt::Key_F11, this);
    connect(f11, &QShortcut::activated, this, Command::guarded([this] { close(); }));
}

void TfrmPincipal::connectTicketWindows()
{
    // Called from inside another window's command, which decides what a failure means there.
    TicketLinks::refreshDashboard = [this] { dashboard_->btnAtualizarClick(); };
    // Each callback reads the dashboard's selected ticket when it runs, not when it is set.
    dashboard_->openSelectedTicket = [this] { Windows::open<TfrmAberturaChamado>(this, dashboard_->selectedTicket()); };
    dashboard_->closeSelectedTicket = [this] { Windows::open<TfrmEncerramento>(this, dashboard_->selectedTicket()); };
    dashboard_->searchTickets = [this] { Windows::open<TfrmPesquisaChamados>(this); };
    auto* f10 = new QShortcut(Qt::Key_F10, this);
    // F10 goes through searchTickets, the same callback the operations menu's search entry calls.
    connect(f10, &QShortcut::activated, this, Command::guarded([this] { dashboard_->searchTickets(); }));
    clientSearch_->Action2 = [this] {
        // The session's cnpjChamado, preset in the constructor, is replaced by the client selected
        // in the search tab.
        Session::current().cnpjChamado = clientSearch_->selectedCnpj();
        Windows::open<TfrmAberturaChamado>(this);
    };
}

QAction* TfrmPincipal::entryAction(const Entry& entry, QObject* parent)
{
    auto* action = new QAction(QString::fromUtf8(entry.caption), parent);
    action->setObjectName(entry.name);
    // An entry without an open callback gives a disabled action with no connection.
    action->setEnabled(bool(entry.open));
    if (entry.open) connect(action, &QAction::triggered, this, Command::guarded(entry.open));
    return action;
}

void TfrmPincipal::buildToolbar()
{
    auto* bar = addToolBar("Ferramentas");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(40, 40));
    const struct {
        Entry entry;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {{"btnCadCli", "Clientes", [this] { Windows::open<TfrmCadClientes>(this); }}, QStyle::SP_DirHomeIcon},
        {{"SpeedButton4", "Chamados", [this] { Windows::open<TfrmAberturaChamado>(this); }},
         QStyle::SP_MessageBoxInformation},
        {{"SpeedButton3", "Contatos", [this] { Windows::open<TfrmCadContatos>(this); }},
         QStyle::SP_FileDialogContentsView},
        {{"AdvGlowButton4", "Pagamentos", [this] { Windows::open<TfrmParcelamentoCPagar>(this); }},
         QStyle::SP_ArrowUp},
        {{"AdvGlowButton7", "Recebíveis", [this] { Windows::open<TfrmLancParcelas>(this); }}, QStyle::SP_ArrowDown},
        {{"SpeedButton1", "Fluxo", [this] { Windows::open<TfrmFluxoCaixaReal>(this); }},
         QStyle::SP_FileDialogDetailedView},
    };
    for (const auto& b : buttons) {
        QAction* action = entryAction(b.entry, bar);
        action->setIcon(style()->standardIcon(b.icon));
        bar->addAction(action);
        // Each button keeps its entry's name on both the action and the tool button the bar makes
        // for it.
        bar->widgetForAction(action)->setObjectName(b.entry.name);
    }
    // The expanding spacer pushes Logoff and Sair to the far end of the bar.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);

    btnLogoff = new QToolButton(bar);
    btnLogoff->setObjectName("btnLogoff");
    btnLogoff->setText("Logoff");
    btnLogoff->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btnLogoff->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->addWidget(btnLogoff);
    auto* btnSair = new QToolButton(bar);
    btnSair->setObjectName("btnSair");
    btnSair->setText("Sair < F11 >");
    btnSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    btnSair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->addWidget(btnSair);
    connect(btnLogoff, &QToolButton::clicked, this, Command::guarded([this] { btnLogoffClick(); }));
    connect(btnSair, &QToolButton::clicked, this, Command::guarded([this] { close(); }));
}

void TfrmPincipal::buildMenus()
{
    QMenu* registers = menuBar()->addMenu("Cadastros");
    const Entry registerEntries[] = {
        {"CadFuncionario", "000 - Funcionários/Revenda", [this] { Windows::open<TfrmCadastroDeFuncionarios>(this); }},
        {"CadUsuario", "018 - Cadastro de Usuários", [this] { TfrmCadastroUsuario::openFor(this); }},
        {"CadContaGerencial", "007 - Contas Gerenciais", [this] { Windows::open<TfrmCadastroContaGerencial>(this); }},
        {"CadForncedor", "004 - Fornecedores", [this] { Windows::open<TfrmCadastroFornecedores>(this); }},
        {"CadMoedas", "010 - Cadastro de Moedas", [this] { Windows::open<TfrmCadastroMoeda>(this); }},
    };
    for (const Entry& e : registerEntries) registers->addAction(entryAction(e, registers));
    // The caption is replaced after each login by setLogoffCaption, which also renames btnLogoff.
    Logoff1 = registers->addAction("Logoff1");
    Logoff1->setObjectName("Logoff1");
    connect(Logoff1, &QAction::triggered, this, Command::guarded([this] { btnLogoffClick(); }));

    QMenu* operations = menuBar()->addMenu("Operações");
    const Entry operationEntries[] = {
        {"OpParcelamentoCPagar", "124 - Lançamento de Parcelas Contas a Pagar",
         [this] { Windows::open<TfrmParcelamentoCPagar>(this); }},
        // Settling payables and receivables, by hand and from the bank's statement file.
        {"OpBaixaTitulos", "Baixa de Títulos", [this] { Windows::open<TfrmBaixaTitulos>(this); }},
        {"Executor", "Executor", [this] { TfrmExceutor::openFor(this); }},
        {"PesquisaChamados", "Pesquisa de Chamados [F10]", [this] { dashboard_->searchTickets(); }},
    };
    for (const Entry& e : operationEntries) operations->addAction(entryAction(e, operations));
}

void TfrmPincipal::buildStatusBar()
{
    QStatusBar* pstatus = statusBar();
    pstatus->setObjectName("pstatus");
    // Panels appear left to right in the order they are created here.
    const auto panel = [pstatus](const QString& text, const char* name) {
        auto* label = new QLabel(text, pstatus);
        label->setObjectName(name);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMargin(2);
        pstatus->addWidget(label);
        return label;
    };
    panel("Varnel", "pstatusSistema");
    userCodePanel = panel("000000", "pstatusCodigo");
    userLoginPanel = panel("USUÁRIO", "pstatusUsuario");

    auto* inner = new QWidget(pstatus);
    inner->setObjectName("StatusBar");
    auto* innerLayout = new QHBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    // Three sunken labels inside one widget; only the second stretches and becomes todayPanel,
    // which FormActivate fills.
    for (int i = 1; i <= 3; ++i) {
        auto* label = new QLabel(inner);
        label->setObjectName(QString("StatusBarPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        innerLayout->addWidget(label, i == 2 ? 1 : 0);
        if (i == 2) todayPanel = label;
    }
    // Stretch 1 gives this group the space left by the fixed panels.
    pstatus->addWidget(inner, 1);
    panel("Sistema de Gerenciamento de Negócio", "pstatusDescricao");
}

QWidget* TfrmPincipal::buildReceivablesTab()
{
    auto* page = new QWidget(pages_);
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    const QDate today = QDate::currentDate();
    row->addWidget(new QLabel("Digite o período a ser pesquisado", page));
    // The period's ends come from ShellTexts, worked out from today's date.
    d1 = datePicker("d1", ShellTexts::periodStart(today), page);
    d2 = datePicker("d2", ShellTexts::periodEnd(today), page);
    row->addWidget(d1);
    row->addWidget(d2);
    auto* search = new QPushButton("Pesquisar [F5]", page);
    search->setObjectName("btnPesquisarReceber");
    row->addWidget(search);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

void TfrmPincipal::FormShow()
{
    // Runs from showEvent at the first show and again from the login once a user is accepted.
    clientSearch_->showAll();
    UpdateCheck::run(QCoreApplication::applicationFilePath());
}

namespace {
// The window's place lives in the workstation's settings: each workstation has its own screens.
const QString kGeometryKey = "main_window/geometry";
const QString kMaximizedKey = "main_window/maximized";

// The available areas of the screens, the primary screen's first.
QList<QRect> availableAreas()
{
    // The primary screen's area is listed first whatever the order of QGuiApplication::screens().
    QList<QRect> areas{QGuiApplication::primaryScreen()->availableGeometry()};
    for (const QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) areas << s->availableGeometry();
    return areas;
}
}  // namespace

void TfrmPincipal::setVisible(bool visible)
{
    // Placed once, before the first show, so the window appears where it belongs instead of moving
    // after it is on screen.
    if (visible && !placed_) {
        placed_ = true;
        placeOnScreen();
    }
    QMainWindow::setVisible(visible);
}

void TfrmPincipal::placeOnScreen()
{
    const QRect saved = Settings::value(kGeometryKey).toRect();
    setGeometry(ScreenFit::restore(saved, availableAreas()));
    // No stored rectangle, as on a workstation's first run, or a window closed maximized: the
    // window opens maximized.
    if (!saved.isValid() || Settings::value(kMaximizedKey).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
}

// The frame is known once the desktop has drawn it: the whole window, frame included, goes inside an area.
void TfrmPincipal::keepFrameOnScreen()
{
    // Maximized and full-screen windows are left as the desktop placed them.
    if (isMaximized() || isFullScreen()) return;
    const QRect outer = frameGeometry();
    const QRect fitted = ScreenFit::restore(outer, availableAreas());
    if (fitted == outer) return;
    // The frame's width on each side comes from the outer and inner rectangles: an outer left of
    // 100 with an inner left of 108 gives 8. setGeometry takes the inner rectangle, so the fitted
    // outer one is shrunk by these widths.
    const QMargins frame(geometry().left() - outer.left(), geometry().top() - outer.top(),
                         outer.right() - geometry().right(), outer.bottom() - geometry().bottom());
    setGeometry(fitted.marginsRemoved(frame));
}

void TfrmPincipal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Shows the window system makes on its own, such as a restore from minimized, repeat none of
    // the start steps.
    if (event->spontaneous()) return;
    keepFrameOnScreen();
    // Some desktops never activate a new window by themselves: the login must come all the same, also when
    // the show step fails (a server that is down at start).
    QTimer::singleShot(0, this, Command::guarded([this] { FormActivate(); }));
    // A failure of FormShow is recorded in startFailed_ rather than stopping the show.
    startFailed_ = !Command::run([this] { FormShow(); });
}

void TfrmPincipal::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Every activation refreshes today's line; exibirLogin keeps the login from opening more than
    // once.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Command::run([this] { FormActivate(); });
}

void TfrmPincipal::FormActivate()
{
    todayPanel->setText(ShellTexts::todayLine(QDate::currentDate()));
    Session& session = Session::current();
    if (session.exibirLogin != "S") return;
    // Turned to "N" before the login opens, so the activations the dialog itself causes do not
    // open another.
    session.exibirLogin = "N";
    // After the activation has been handled, not inside it.
    QTimer::singleShot(0, this, Command::guarded([this] { showLogin(); }));
}

void TfrmPincipal::showLogin()
{
    // Without a login the program ends: a failure that keeps the dialog from showing ends it too.
    int result = QDialog::Rejected;
    // *this goes to TLogin as its MainWindowHost, whose setters the login calls back when a user
    // is accepted.
    Command::run([&] { result = Windows::open<TLogin>(this, *this); });
    if (result != QDialog::Accepted) close();
}

void TfrmPincipal::btnLogoffClick()
{
    // The user is dropped before the login reopens; a login that is cancelled then closes the
    // window.
    Session::current().usuario = QSqlRecord();
    showLogin();
}

void TfrmPincipal::setUser(const QString& codUsuario, const QString& login)
{
    // ShellTexts formats the code for its panel, which shows "000000" until the first login.
    userCodePanel->setText(ShellTexts::userCodePanel(codUsuario));
    userLoginPanel->setText(login);
}

void TfrmPincipal::setGreeting(const QString& text)
{
    QLabel* label = dashboard_->greetingLabel();
    label->setText(text);
    // setGreeting is called by the login once a user is accepted.
    label->setVisible(true);
}

void TfrmPincipal::setLogoffCaption(const QString& text)
{
    Logoff1->setText(text);
    Logoff1->setToolTip(text);
    btnLogoff->setText(text);
}

void TfrmPincipal::setClientCountVisible(bool visible)
{
    clientSearch_->setCountVisible(visible);
}

void TfrmPincipal::refreshCounters()
{
    dashboard_->refreshCounters();
}

void TfrmPincipal::startTimedReload()
{
    dashboard_->startTimedReload();
}

void TfrmPincipal::greetBirthday(QWidget* owner, const QString& name)
{
    Windows::open<TfrmAniversario>(owner, name);
}

void TfrmPincipal::closeEvent(QCloseEvent* event)
{
    // normalGeometry keeps the size the window returns to from maximized, and the maximized flag
    // is saved apart; placeOnScreen reads both back.
    Settings::setValue(kGeometryKey, normalGeometry());
    Settings::setValue(kMaximizedKey, isMaximized());
    // Connections close here, as the window closes, also when closing follows a rejected login.
    Connections::closeAll();
    event->accept();
}
