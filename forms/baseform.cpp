#include "forms/baseform.h"

#include "platform/windows.h"

#include "forms/programstyle.h"
#include "forms/remotesupport.h"
#include "forms/shellutils.h"
#include "forms/workstation.h"
#include "platform/command.h"
#include "platform/dataset.h"
#include "platform/settings.h"
#include "platform/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

const QString TfrmModelo::kSeparatorLine = QString(96, '-');

TfrmModelo::TfrmModelo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    Workstation::cleanTempFoldersIfServer();
    ProgramStyle::install();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    panel1_ = new QFrame(this);
    panel1_->setObjectName("Panel1");
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel2_ = new QFrame(this);
    panel2_->setObjectName("Panel2");
    panel2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(panel1_);
    layout->addWidget(panel2_, 1);

    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            Command::guarded([this](QWidget*, QWidget* now) { highlightFocused(now); }));
}

TfrmModelo::~TfrmModelo()
{
    qApp->removeEventFilter(this);
    // The children go after this destructor, and the focus with them: the highlight must not follow it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

QHBoxLayout* TfrmModelo::barLayout()
{
    if (!panel1_->layout()) new QHBoxLayout(panel1_);
    return static_cast<QHBoxLayout*>(panel1_->layout());
}

QPushButton* TfrmModelo::addBarButton(const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, panel1_);
    button->setObjectName(name);
    button->setAutoDefault(false);
    barLayout()->addWidget(button);
    return button;
}

void TfrmModelo::addBarStretch()
{
    barLayout()->addStretch();
}

QPoint TfrmModelo::keepOnScreen(const QRect& window, const QRect& screen)
{
    return Windows::keptInside(window, screen);
}

bool TfrmModelo::FormKeyPress(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    QWidget* focused = QApplication::focusWidget();
    // A push button takes Enter as its click (Qt's own Enter clicks only a dialog's default button).
    if (auto* button = qobject_cast<QPushButton*>(focused)) {
        if (button->isEnabled()) button->click();
        return true;
    }
    // A multi-line field keeps Enter as a new line; a check box or a radio button passes the focus on as a
    // field does.
    if (!enterMovesFocus_ || qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
        return false;
    focusNextChild();
    return false;
}

// A cell editor (or a part of one) has the focus: a grid puts its editors on its viewport.
bool TfrmModelo::editingACell()
{
    for (const QWidget* w = QApplication::focusWidget(); w && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* holder = w->parentWidget();
        const auto* view = qobject_cast<const QAbstractItemView*>(holder->parentWidget());
        if (view && holder == view->viewport()) return true;
    }
    return false;
}

bool TfrmModelo::FormKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Escape:
            // Esc in a grid's cell editor takes back what was typed in the cell, as grids do.
            if (!escapeButton_ || editingACell()) return false;
            if (escapeButton_->isEnabled()) escapeButton_->click();
            return true;
        case Qt::Key_F3: ShellUtils::StartCommand(Settings::calculatorCommand()); return true;
        case Qt::Key_F7:
            if (FunctionKeyWindows::productQuery) FunctionKeyWindows::productQuery(this);
            return true;
        case Qt::Key_F9:
            if (FunctionKeyWindows::changeCalculator) FunctionKeyWindows::changeCalculator(this);
            return true;
        case Qt::Key_F12: RemoteSupport::run(); return true;
        default: return false;
    }
}

void TfrmModelo::FormClose()
{
    for (QObject* child : findChildren<QObject*>())
        if (auto* dataset = dynamic_cast<Dataset*>(child); dataset && dataset->isActive()) dataset->close();
}

QSqlQuery TfrmModelo::qryEu(const QString& statement, const QVariantList& values)
{
    return Sql::exec(Conn::UniConnection1, statement, values);
}

bool TfrmModelo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // Seen once, at the widget that has the focus, before that widget handles it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (watched != target || target->window() != this) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The window's key commands start here; a failed one has used its key.
    bool consumed = true;
    Command::run([&] { consumed = FormKeyDown(key) || FormKeyPress(key); });
    return consumed;
}

void TfrmModelo::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc do not close the window: it is left through its own exit button.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: event->accept(); return;
        default: QDialog::keyPressEvent(event);
    }
}

void TfrmModelo::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    const QScreen* s = screen();
    if (!s) return;
    const QPoint kept = keepOnScreen(frameGeometry(), s->availableGeometry());
    if (kept != frameGeometry().topLeft()) move(kept);
}

void TfrmModelo::setVisible(bool visible)
{
    if (visible && !isVisible()) fitIntoScreen();
    QDialog::setVisible(visible);
}

namespace {
// The frame the desktop draws around a window, as measured on one it has framed already; none otherwise.
QMargins frameAround(const QWidget* window)
{
    if (!window || !window->isVisible()) return {};
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}
}  // namespace

QSize TfrmModelo::roomOnScreen()
{
    create();
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) frame = frameAround(parentWidget() ? parentWidget()->window() : nullptr);
    return screen()->availableGeometry().size().shrunkBy(frame);
}

void TfrmModelo::fitIntoScreen()
{
    const QScreen* s = screen();
    if (!s || pageScroll_) return;
    const QSize room = roomOnScreen();
    layout()->activate();
    const QSize wanted = sizeHint();
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) return;
    QSize fitted = wanted;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (wanted.height() > room.height()) fitted.rwidth() += scrollBar;
    if (fitted.width() > room.width()) fitted.rheight() += scrollBar;
    scrollPage();
    setFixedSize(fitted.boundedTo(room));
}

void TfrmModelo::scrollPage()
{
    pageScroll_ = new QScrollArea(this);
    pageScroll_->setObjectName("Panel2Scroll");
    pageScroll_->setFrameShape(QFrame::NoFrame);
    pageScroll_->setWidgetResizable(true);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    delete layout()->replaceWidget(panel2_, pageScroll_);
    pageScroll_->setWidget(panel2_);
}

void TfrmModelo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ProgramStyle::applyTo(this);
}

void TfrmModelo::closeEvent(QCloseEvent* event)
{
    // The window's own way out is closing it now; anything else asks the exit button, whose command decides.
    if (leaving_) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    if (escapeButton_ && escapeButton_->isEnabled()) escapeButton_->click();
}

void TfrmModelo::done(int result)
{
    leaving_ = true;
    FormClose();
    QDialog::done(result);
    leaving_ = false;
}

void TfrmModelo::highlightFocused(QWidget* now)
{
    // Only the field with the focus is yellow, and it gets its own palette back when it loses it (read-only
    // fields keep the colour their window gave them, a field disabled later the program's tint).
    const QColor focusColour(Qt::yellow);
    if (highlighted_ && highlighted_ != now) {
        if (highlighted_->palette().color(QPalette::Base) == focusColour) {
            highlighted_->setPalette(highlightedHadPalette_ ? highlightedOwnPalette_ : QPalette());
        }
        highlighted_ = nullptr;
    }
    auto* edit = qobject_cast<QLineEdit*>(now);
    if (!edit || edit == highlighted_ || edit->window() != this) return;
    highlightedOwnPalette_ = edit->palette();
    highlightedHadPalette_ = edit->testAttribute(Qt::WA_SetPalette);
    highlighted_ = edit;
    paintBase(edit, focusColour);
}
