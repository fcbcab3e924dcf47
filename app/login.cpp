/*
 * Shows a frameless navy login dialog and, on each attempt, looks the typed name up in the user
 * and profile tables. It first checks the password encrypted by the server under the settings key,
 * then the plain text. A found user goes into the current session: a status of "N" rejects the
 * dialog, and any other status fills the main window joined through attach and accepts. There is
 * no visible OK button: Enter in the password field, or leaving it for another control, clicks the
 * hidden BitBtn1. attempting_ keeps a second attempt from starting while one runs.
 */
#include "app/login.h"

#include "app/clock.h"
#include "app/mainwindowhost.h"
#include "app/shelltexts.h"
#include "platform/command.h"
#include "platform/connections.h"
#include "platform/messages.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "platform/textcase.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>

namespace {
// Ends in "and " so findUser can append the password test; its single placeholder takes the login
// name, bound before the password values.
const QString kLoginQuery =
    "select * from cadusuario, cadperfil where cadusuario.perfil = cadperfil.codperfil and login = ? and ";

}  // namespace

TLogin::TLogin(QWidget* owner, MainWindowHost& main) : TLogin(owner)
{
    attach(main);
}

TLogin::TLogin(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("Login");
    setWindowTitle("Varnel - Sistema de Gerenciamento de Negócio");
    setWindowOpacity(220.0 / 255.0);
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    navy.setColor(QPalette::WindowText, Qt::white);
    setPalette(navy);

    auto* title = new QLabel("Login do Sistema", this);
    title->setObjectName("lfuncao");
    QFont big = title->font();
    big.setPointSize(16);
    big.setBold(true);
    title->setFont(big);

    ValorNome = new QLineEdit(this);
    ValorNome->setObjectName("ValorNome");
    ValorNome->setMaxLength(15);
    ValorNome->setToolTip("Digite seu nome de login");
    TextCase::forceUpper(ValorNome);
    ValorSenha = new QLineEdit(this);
    ValorSenha->setObjectName("ValorSenha");
    ValorSenha->setMaxLength(7);
    ValorSenha->setEchoMode(QLineEdit::Password);
    ValorSenha->setToolTip("Digete a sua senha (máximo de 7 dígitos");
    TextCase::forceLower(ValorSenha);

    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setVisible(false);  // reached only by leaving the password field
    BitBtn2 = new QPushButton("Cancelar", this);
    BitBtn2->setObjectName("BitBtn2");
    // With auto-default off, Enter does not click Cancel even while it holds the focus.
    BitBtn2->setAutoDefault(false);

    Label1 = new QLabel(Settings::webAddress(), this);
    Label1->setObjectName("Label1");
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    auto* phone = new QLabel(Settings::supportPhone(), this);
    phone->setObjectName("Label5");

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(32, 24, 32, 24);
    grid->addWidget(title, 0, 0, 1, 2);
    auto* nameLabel = new QLabel("Usuário:", this);
    nameLabel->setObjectName("Label2");
    auto* passwordLabel = new QLabel("Senha:", this);
    passwordLabel->setObjectName("Label3");
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(ValorNome, 1, 1);
    grid->addWidget(passwordLabel, 2, 0);
    grid->addWidget(ValorSenha, 2, 1);
    grid->addWidget(BitBtn2, 3, 1, Qt::AlignRight);
    grid->addWidget(Label1, 4, 0, 1, 2);
    grid->addWidget(phone, 5, 0, 1, 2);
    setTabOrder(ValorNome, ValorSenha);
    // BitBtn1 is hidden and left out of the chain, so Tab from the password goes to Cancel, which
    // counts as leaving the field and starts an attempt.
    setTabOrder(ValorSenha, BitBtn2);

    for (QLineEdit* e : {ValorNome, ValorSenha}) e->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, Command::guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Command::guarded([this] { BitBtn2Click(); }));
}

void TLogin::attach(MainWindowHost& main)
{
    // Stored before the clock query: the failure branch below asks this window whether the start
    // already failed.
    main_ = &main;
    // A server that cannot be reached now is reported, once: a start that failed has told it already. The
    // dialog stays, to try again once the server is back.
    try {
        setClockFromServer();
    } catch (const std::exception& e) {
        if (!main_->startFailed()) showFailure(e);
    }
}

// The dialog's picture: the navy field with the program's name across it.
void TLogin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient sky(rect().topLeft(), rect().bottomRight());
    sky.setColorAt(0, QColor(0x00, 0x00, 0x80));
    sky.setColorAt(1, QColor(0x10, 0x30, 0xA0));
    painter.fillRect(rect(), sky);
    QFont mark = font();
    // The letters are a third of the dialog's height, e.g. 100 pixels for a 300-pixel-high dialog,
    // and drawn at alpha 28 of 255 so they stay faint behind the fields.
    mark.setPixelSize(height() / 3);
    mark.setBold(true);
    painter.setFont(mark);
    painter.setPen(QColor(255, 255, 255, 28));
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignBottom, "VARNEL");
    // paintEvent runs on every repaint; painted_ lets the probe line and firstPainted happen once
    // per dialog.
    if (painted_) return;
    painted_ = true;
    // The start bench's mark (bench/startup_bench.cpp): the time to here is the program's start.
    if (qEnvironmentVariableIsSet("VARNEL_START_PROBE")) {
        std::puts("login shown");
        std::fflush(stdout);
    }
    emit firstPainted();
}

void TLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ValorNome->setFocus();
}

bool TLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1) {
        QFont f = Label1->font();
        QPalette p = Label1->palette();
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            const bool over = event->type() == QEvent::Enter;
            f.setUnderline(over);
            p.setColor(QPalette::WindowText, over ? QColor(Qt::blue) : QColor(Qt::white));
            Label1->setFont(f);
            Label1->setPalette(p);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            QDesktopServices::openUrl(QUrl(Settings::webAddress()));
        }
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn: paintBase(edit, Qt::yellow); break;
        case QEvent::FocusOut: {
            paintBase(edit, Qt::white);
            // Leaving the password field for another control is the login attempt; switching to another
            // application is not.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Tab, Backtab, mouse and program moves count; activating another window or opening a
            // popup such as a context menu does not.
            const bool leftForControl = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
            // attempting_ matters here: wrongLogin moves the focus from the password to the name
            // while the failed attempt is still running, and that move must not queue another
            // attempt. isVisible skips the focus loss when the dialog closes.
            if (edit == ValorSenha && leftForControl && isVisible() && !attempting_)
                QMetaObject::invokeMethod(BitBtn1, "click", Qt::QueuedConnection);
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter in the name field moves on to the password; in the password field it attempts
            // at once. Returning true keeps the key from the dialog's own Enter handling.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (edit == ValorSenha)
                    BitBtn1->click();
                else
                    focusNextChild();
                return true;
            }
            break;
        }
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void TLogin::setClockFromServer()
{
    // With the database on this same machine the server's time is the workstation's own, so
    // nothing is read.
    if (Settings::database().host == "localhost") return;
    const auto row = Sql::firstRow(Conn::UniConnection1, "Select Current_Time, Current_date");
    if (!row) return;
    // Column 0 is Current_Time and column 1 Current_date, in the order of the select.
    const QDateTime server(row->value(1).toDate(), row->value(0).toTime());
    Clock::setter().setLocalDateTime(server);  // a refusal is of no consequence
}

void TLogin::BitBtn1Click()
{
    // At start-up, a click that comes before the main window has joined waits for it to be clicked again.
    if (attempting_ || !main_) return;
    attempting_ = true;
    // Done clears attempting_ on every way out: the early returns, accept and any exception thrown
    // by a query.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{attempting_};

    // Parameters are read again on each attempt; a table with no row leaves an empty record in the
    // session.
    Session::current().parametros = Sql::firstRow(Conn::UniConnection1, "select * from cadparametos").value_or(QSqlRecord());
    if (!findUser()) {
        wrongLogin();
        return;
    }
    // A refused account is turned away before anything is prepared for it.
    if (refused()) return;
    prepareMainWindow();
    // Accepted is the result the main window's showLogin waits for; anything else closes it.
    accept();
}

bool TLogin::findUser()
{
    Session& session = Session::current();
    const QString name = ValorNome->text();
    const QString password = ValorSenha->text();
    // The first lookup binds the name, the typed password and the settings key, and compares the
    // stored password with the typed one encrypted by the server. Only when that finds no row does
    // the second compare the stored value with the typed text, name and password both trimmed.
    auto row = Sql::firstRow(Conn::UniConnection1, kLoginQuery + "senha = AES_ENCRYPT(?, ?)",
                             {name, password, Settings::passwordKey()});
    if (!row)
        row = Sql::firstRow(Conn::UniConnection1, kLoginQuery + "senha = ?", {name.trimmed(), password.trimmed()});
    if (!row) return false;
    // The row carries the columns of both joined tables; refused and prepareMainWindow read
    // status, login and codusur from it.
    session.usuario = *row;
    return true;
}

void TLogin::wrongLogin()
{
    Messages::warn("Senha ou login incorreto!", "Informação");
    ValorSenha->clear();
    ValorNome->setFocus();
    // Result 0 is QDialog::Rejected, but the dialog stays open for another try with the password
    // cleared.
    setResult(0);
}

bool TLogin::refused()
{
    // Only the exact value "N" refuses; any other status, empty included, lets the user in.
    if (Session::current().usuario.value("status").toString() != "N") return false;
    Session::current().usuario = QSqlRecord();
    Messages::error(
        "Você está cadastrado no sistema, mas, não \npossui autorização para usá-lo neste momento. \n\n"
        "Consulte o administrador do sistema.",
        "Login não autorizado");
    // A rejected login makes the main window's showLogin close the program.
    reject();
    return true;
}

void TLogin::prepareMainWindow()
{
    Session& session = Session::current();
    // The stored name, never the typed one: the server matches a name typed with trailing blanks too.
    session.loginUsuario = session.usuario.value("login").toString();
    session.codUsuario = session.usuario.value("codusur").toString();
    Connections::signAll();
    main_->setUser(session.codUsuario, session.loginUsuario);
    main_->refreshCounters();
    greetBirthday();
    main_->FormShow();
    main_->setGreeting(ShellTexts::greeting(QTime::currentTime(), session.loginUsuario));
    main_->setClientCountVisible(session.isMaster());
    main_->setLogoffCaption("Logoff de: " + session.loginUsuario);
    main_->startTimedReload();
    Sql::exec(Conn::UniConnection1, "update cadempresa set cnpj = '00.000.000/0000-00' where cnpj is null");
}

void TLogin::greetBirthday()
{
    const QVariant employee = Session::current().usuario.value("codfunc");
    // A user with no employee code, null or blank, gets no greeting.
    if (employee.isNull() || employee.toString().trimmed().isEmpty()) return;
    const auto row = Sql::firstRow(Conn::UniConnection1, "select * from cadfunc where codfunc = ?", {employee});
    if (!row || !ShellTexts::isBirthday(row->value("dtnascimento").toDate(), QDate::currentDate())) return;
    // The nickname, trimmed, is preferred; one of only blanks falls back to the full name.
    const QString apelido = row->value("Apelido").toString().trimmed();
    main_->greetBirthday(this, apelido.isEmpty() ? row->value("nome").toString() : apelido);
}

void TLogin::BitBtn2Click()
{
    reject();
}
