#pragma once
// The window every data-entry, lookup and report window derives from: fixed frame without title-bar buttons,
// Enter as Tab, the yellow focused field, the function keys, a position that never leaves the screen, its
// datasets closed when it closes, and the spare query qryEu.
//
// Every window fits the smallest screen the office has (a 1366 x 768 laptop less its task bar): a window whose
// content is larger than the screen's available area opens at that area's size with its page (Panel2) in a
// scroll area, the button bar (Panel1) staying in view. Every window class is listed in the test catalog
// (tests/support/windowcatalog.cpp), whose screen and layout tests open each one on that screen.
//
// Every window looks the same (forms/programstyle.h): values not open for editing in the normal text colour
// on a quiet tint, grids fitted to their content (platform/grid.h), values beside fields in a fixed room
// (platform/valuelabel.h, the form builder's labels), Qt's own texts in Portuguese.
#include "platform/sql.h"

#include <QDialog>
#include <QAbstractButton>
#include <QPalette>
#include <QPointer>
#include <functional>

class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QScrollArea;

// Windows that the function keys open; a subsystem registers its window at start-up.
struct FunctionKeyWindows {
    static inline std::function<void(QWidget* owner)> productQuery;      // F7
    static inline std::function<void(QWidget* owner)> changeCalculator;  // F9
};

class TfrmModelo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmModelo(QWidget* owner);
    ~TfrmModelo() override;

    // The ruling line of the text reports, and the line counter they share.
    static const QString kSeparatorLine;
    static inline int printLine = 0;

    // Keeps a window rectangle on a screen of the given size (left and top first, then right and bottom).
    static QPoint keepOnScreen(const QRect& window, const QRect& screen);

    void setVisible(bool visible) override;

protected:
    QFrame* Panel1() const { return panel1_; }
    QFrame* Panel2() const { return panel2_; }
    // The scroll area Panel2 sits in once the window was fitted to a screen smaller than it; nullptr before.
    QScrollArea* pageScroll() const { return pageScroll_; }
    // The room the window's contents have on its screen: the available area less the frame the desktop will
    // draw around it (its own where the platform tells it before showing, else its owner's).
    QSize roomOnScreen();

    // The button bar across the top: buttons (Enter on them, as on any push button, is their click) and a gap,
    // left to right.
    QPushButton* addBarButton(const QString& caption, const char* name);
    void addBarStretch();

    // The window's exit button ("Sair [ESC]"): Esc and the desktop's close request (title-bar button, Alt+F4)
    // click it while it is enabled, and are refused while it is not. Without one the window is left only
    // through its own buttons.
    void setEscapeButton(QAbstractButton* button) { escapeButton_ = button; }
    // Windows whose fields take line breaks keep Enter in the field.
    void setEnterMovesFocus(bool moves) { enterMovesFocus_ = moves; }

    // Returns true when the key is consumed. The base moves the focus on Enter without consuming it.
    virtual bool FormKeyPress(QKeyEvent* event);
    // Function keys; returns true when handled.
    virtual bool FormKeyDown(QKeyEvent* event);
    // Closes the window's open datasets; runs when the window closes.
    virtual void FormClose();

    QSqlQuery qryEu(const QString& statement, const QVariantList& values = {});

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    static bool editingACell();
    void highlightFocused(QWidget* now);
    void fitIntoScreen();
    void scrollPage();
    QHBoxLayout* barLayout();

    QFrame* panel1_;
    QFrame* panel2_;
    QPointer<QAbstractButton> escapeButton_;
    bool enterMovesFocus_ = true;
    bool leaving_ = false;
    QPointer<QLineEdit> highlighted_;
    QPalette highlightedOwnPalette_;
    bool highlightedHadPalette_ = false;
    QScrollArea* pageScroll_ = nullptr;
};
