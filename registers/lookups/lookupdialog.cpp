/*
 * The search-and-pick dialog. Panel1 holds the search label, box, optional filter group and exit
 * button; Panel2 holds the grid over an SqlListModel. A search goes from the member's search() to
 * list(), which runs the query into the model. A pick from the grid, by activation or by Enter,
 * writes the row's picked field into the target, runs the target's exit handler when asked, and
 * accepts the dialog.
 */
#include "registers/lookups/lookupdialog.h"

#include "platform/command.h"
#include "platform/grid.h"
#include "platform/textcase.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

LookupDialog::LookupDialog(QWidget* owner, LookupTarget target, LookupSetup setup)
    : TfrmModelo(owner), target_(std::move(target)), setup_(std::move(setup))
{
    setWindowTitle(setup_.caption);

    auto* top = new QGridLayout(Panel1());
    auto* label = new QLabel(setup_.label, Panel1());
    searchBox_ = new QLineEdit(Panel1());
    searchBox_->setObjectName(setup_.searchBoxName);
    searchBox_->setMinimumWidth(360);
    TextCase::forceUpper(searchBox_);
    label->setBuddy(searchBox_);
    top->addWidget(label, 0, 0);
    top->addWidget(searchBox_, 1, 0);
    // Stretching the empty column 2 pushes the exit button in column 3 to the right. The filter
    // box takes column 1.
    top->setColumnStretch(2, 1);

    btnSair_ = new QPushButton(Panel1());
    if (setup_.escapeCloses) {
        btnSair_->setObjectName("btnSair");
        btnSair_->setText("Sair [ESC]");
        btnSair_->setToolTip("SAIR [ESC]");
        // Esc clicks this button.
        setEscapeButton(btnSair_);
    } else {
        btnSair_->setObjectName("SpeedButton3");
        btnSair_->setText("Sair");
        btnSair_->setFlat(true);
    }
    top->addWidget(btnSair_, 0, 3, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    // Rejecting closes without writing into the target.
    connect(btnSair_, &QPushButton::clicked, this, &QDialog::reject);

    rows_ = new SqlListModel(setup_.columns, this);
    grid_ = new DataGrid(Panel2());
    grid_->setObjectName(setup_.gridName);
    grid_->setListModel(rows_);
    grid_->setMinimumSize(720, 320);
    auto* body = new QVBoxLayout(Panel2());
    body->addWidget(grid_);
    connect(grid_, &DataGrid::rowActivated, this, &LookupDialog::pickRow);

    // addFilter puts the filter after the grid in the tab order. With the next line the order
    // becomes search box, grid, filter.
    if (setup_.filter) addFilter(*setup_.filter);
    setTabOrder(searchBox_, grid_);
    if (setup_.searchesOnTyping) connect(searchBox_, &QLineEdit::textChanged, this, &LookupDialog::searchChangedText);
    searchBox_->setFocus();
}

void LookupDialog::addFilter(const LookupFilter& filter)
{
    auto* box = new QGroupBox(filter.title, Panel1());
    box->setObjectName(filter.name);
    auto* layout = new QGridLayout(box);
    filter_ = new QButtonGroup(box);
    // The item count is divided by the column count, rounding up. Three items in one column give 3
    // rows; four in two columns give 2, so item 3 sits at row 1, column 1.
    const int rowsPerColumn = int((filter.items.size() + filter.columns - 1) / filter.columns);
    for (int i = 0; i < filter.items.size(); ++i) {
        auto* item = new QRadioButton(filter.items[i], box);
        filter_->addButton(item, i);
        layout->addWidget(item, i % rowsPerColumn, i / rowsPerColumn);
    }
    // The default item is checked before any search reads filterIndex.
    filter_->button(filter.selected)->setChecked(true);
    static_cast<QGridLayout*>(Panel1()->layout())->addWidget(box, 0, 1, 2, 1);
    setTabOrder(grid_, box);
    if (filter.searchesOnClick) connect(filter_, &QButtonGroup::idClicked, this, [this] { search(); });
}

void LookupDialog::list(const QString& fromClause, const QVariantList& values)
{
    QStringList fields;
    // The query reads the grid's columns first, then each alsoRead field not already there,
    // compared without regard to case.
    for (const ListColumn& c : setup_.columns) fields << c.field;
    for (const QString& f : setup_.alsoRead)
        if (!fields.contains(f, Qt::CaseInsensitive)) fields << f;
    // Emptied first, so that a refused search leaves an empty list behind. The refusal is shown here, in
    // the standard error box, rather than thrown back through the search box's typing.
    rows_->close();
    try {
        rows_->open(Conn::MySqlDatabase1, "select " + fields.join(", ") + ' ' + fromClause, values);
    } catch (const std::exception& e) {
        showFailure(e);
    }
}

QString LookupDialog::searchText() const
{
    return searchBox_->text();
}

int LookupDialog::filterIndex() const
{
    // -1 when the dialog has no filter group.
    return filter_ ? filter_->checkedId() : -1;
}

void LookupDialog::searchChangedText()
{
    // The upper-case folding sets the text a second time; one search per text is enough.
    if (searchBox_->text() == searchedText_) return;
    // Storing the text before searching makes the second textChanged from the upper-case folding a
    // no-op.
    searchedText_ = searchBox_->text();
    search();
}

void LookupDialog::pick(const QSqlRecord& row)
{
    // The picked field's value, as text, goes to the target.
    target_.write(setup_.pickedField, text(row, setup_.pickedField));
    if (setup_.runsExitHandler) target_.runExitHandler();
}

void LookupDialog::pickRow(int row)
{
    pick(rows_->row(row));
    accept();
}

bool LookupDialog::FormKeyPress(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && grid_->hasFocus()) {
        // Enter in the grid picks the current row and is consumed.
        pickRow(grid_->currentRowIndex());
        return true;
    }
    // Enter in the search box searches, and the key still goes on to the base handler.
    if (enter && setup_.searchesOnEnter && searchBox_->hasFocus()) search();
    return TfrmModelo::FormKeyPress(event);
}

bool LookupDialog::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down && !grid_->hasFocus()) {
        // FromWindow moves focus to the grid from any widget; FromSearchBox moves it only from the
        // search box. With None the key goes to the base.
        const bool moves = setup_.downToGrid == LookupSetup::Down::FromWindow ||
                           (setup_.downToGrid == LookupSetup::Down::FromSearchBox && searchBox_->hasFocus());
        if (moves) {
            grid_->setFocus();
            return true;
        }
    }
    return TfrmModelo::FormKeyDown(event);
}
