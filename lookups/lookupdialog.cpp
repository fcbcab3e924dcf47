/*
 * The base of the search-and-pick dialogs. The constructor builds the exit button from the setup
 * and embeds a SearchPanel whose statement callback forwards to the member's virtual statement. It
 * also connects a pick to pick followed by accept. pick writes the picked field through the
 * LookupTarget and, when the setup asks, runs the exit handler. FormKeyDown adds the Down-arrow
 * jump to the grid.
 */
#include "lookups/lookupdialog.h"

#include "platform/command.h"
#include "platform/grid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LookupDialog::LookupDialog(QWidget* owner, LookupTarget target, LookupSetup setup)
    : TfrmModelo(owner), target_(std::move(target)), setup_(std::move(setup))
{
    setWindowTitle(setup_.caption);

    if (setup_.escapeCloses) {
        btnSair_ = addBarButton("Sair [ESC]", "btnSair");
        btnSair_->setToolTip("SAIR [ESC]");
        setEscapeButton(btnSair_);
    } else {
        btnSair_ = addBarButton("Sair", "SpeedButton3");
        btnSair_->setFlat(true);
    }
    addBarStretch();
    connect(btnSair_, &QPushButton::clicked, this, &QDialog::reject);

    // The lambda calls statement only later, when a search runs; calling it here, in the base
    // constructor, would reach the pure virtual.
    panel_ = new SearchPanel(setup_.panel, [this](const QString& text, const SearchFilters& filters) {
        return statement(text, filters);
    }, Panel2());
    panel_->grid()->setMinimumSize(720, 320);
    // A pick can happen on an empty list, and pick then writes empty values.
    panel_->setPicksWithoutRows(true);
    auto* body = new QVBoxLayout(Panel2());
    body->addWidget(panel_);
    // pick runs before accept, so the caller's field is written and its exit handler has run
    // before the dialog closes.
    connect(panel_, &SearchPanel::picked, this, Command::guarded([this](const QSqlRecord& row) {
                pick(row);
                accept();
            }));
    panel_->searchBox()->setFocus();
}

void LookupDialog::pick(const QSqlRecord& row)
{
    target_.write(setup_.pickedField, text(row, setup_.pickedField));
    if (setup_.runsExitHandler) target_.runExitHandler();
}

bool LookupDialog::FormKeyDown(QKeyEvent* event)
{
    // Only when the grid lacks focus, so Down inside the grid still moves between its rows.
    if (setup_.downFromWindow && event->key() == Qt::Key_Down && !panel_->grid()->hasFocus()) {
        panel_->grid()->setFocus();
        return true;
    }
    return TfrmModelo::FormKeyDown(event);
}
