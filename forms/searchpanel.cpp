/*
 * Builds and runs the search panel. The constructor lays out the label and box, the grid over a
 * SqlListModel, the optional filter group and check boxes, a hidden export gauge and the optional
 * count line, and it wires typing, Enter, clicks and ticks to search(). search() asks the window's
 * statement function for a SearchStatement built from the text and filters(), and run() opens the
 * model with it. run() keeps that statement in listed_ so that exportList() later writes the same
 * rows. Grid activation emits picked() with the model's row, and each run emits searched().
 */
#include "forms/searchpanel.h"

#include "platform/command.h"
#include "platform/format.h"
#include "platform/grid.h"
#include "platform/keysetpage.h"
#include "platform/lookupcombo.h"
#include "platform/textcase.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

SearchPanel::SearchPanel(SearchPanelSetup setup, StatementFunction statement, QWidget* parent)
    : QWidget(parent), setup_(std::move(setup)), statement_(std::move(statement))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    top_ = new QGridLayout;
    layout->addLayout(top_);

    auto* label = new QLabel(setup_.label, this);
    label->setObjectName(setup_.labelName);
    searchBox_ = new QLineEdit(this);
    searchBox_->setObjectName(setup_.searchBoxName);
    searchBox_->setMinimumWidth(360);
    label->setBuddy(searchBox_);
    // The caption right above its box, however tall the filters beside them make the rows.
    top_->addWidget(label, 0, 0, Qt::AlignBottom);
    top_->addWidget(searchBox_, 1, 0, Qt::AlignTop);
    // The fold to capitals runs first, so each keystroke is searched once, already folded: typing is
    // textEdited, and the fold's own setText() is not.
    TextCase::forceUpper(searchBox_);
    const auto searches = Command::guarded([this] { search(); });
    if (setup_.searchesOnTyping) connect(searchBox_, &QLineEdit::textEdited, this, searches);
    if (setup_.searchesOnEnter) connect(searchBox_, &QLineEdit::returnPressed, this, searches);
    searchBox_->installEventFilter(this);

    rows_ = new SqlListModel(setup_.columns, this);
    // A list read by pages shows its first page before its count.
    rows_->setCountsApart(true);
    grid_ = new DataGrid(this);
    grid_->setObjectName(setup_.gridName);
    grid_->setListModel(rows_);
    layout->addWidget(grid_, 1);
    // The grid reports a row index, and the model turns it into the QSqlRecord that picked()
    // carries.
    connect(grid_, &DataGrid::rowActivated, this, [this](int row) { emit picked(rows_->row(row)); });
    setTabOrder(searchBox_, grid_);

    if (setup_.group) addGroup(*setup_.group);
    for (int i = 0; i < setup_.options.size(); ++i) addOption(setup_.options[i], i);
    // columnCount() is one past the last used column, so the stretch goes to an empty column and
    // keeps the box, group and check boxes packed to the left.
    top_->setColumnStretch(top_->columnCount(), 1);

    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(setup_.gaugeName);
    gauge_->hide();
    layout->addWidget(gauge_);

    if (!setup_.countName.isEmpty()) {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel("Quantidade:", this));
        count_ = new QLabel(this);
        count_->setObjectName(setup_.countName);
        line->addWidget(count_);
        line->addStretch();
        layout->addLayout(line);
        // Both signals are needed: the reset that comes with each open or close, and counted for a
        // list counted apart whose total arrives later.
        connect(rows_, &QAbstractItemModel::modelReset, this, &SearchPanel::showCount);
        connect(rows_, &SqlListModel::counted, this, &SearchPanel::showCount);
    }
}

void SearchPanel::addGroup(const SearchFilterGroup& group)
{
    auto* box = new QGroupBox(group.title, this);
    box->setObjectName(group.name);
    auto* layout = new QGridLayout(box);
    group_ = new QButtonGroup(box);
    // This is ceiling division: 5 items in 2 columns give 3 rows, with items 0–2 in column 0 and
    // items 3–4 in column 1.
    const int rowsPerColumn = int((group.items.size() + group.columns - 1) / group.columns);
    for (int i = 0; i < group.items.size(); ++i) {
        auto* item = new QRadioButton(group.items[i], box);
        group_->addButton(item, i);
        layout->addWidget(item, i % rowsPerColumn, i / rowsPerColumn);
    }
    group_->button(group.selected)->setChecked(true);
    // The group spans both rows of column 1, beside the label and box in column 0.
    top_->addWidget(box, 0, 1, 2, 1);
    setTabOrder(grid_, box);
    if (group.searchesOnClick)
        connect(group_, &QButtonGroup::idClicked, this, Command::guarded([this] { search(); }));
}

void SearchPanel::addOption(const SearchOption& option, int row)
{
    // Options fill the columns from 2 on, two per column, so option 3 sits in row 1 of column 3.
    const int column = 2 + row / 2;
    auto* check = new QCheckBox(option.caption, this);
    check->setObjectName(option.name);
    checks_.insert(option.name, check);
    auto* place = new QVBoxLayout;
    place->addWidget(check);
    top_->addLayout(place, row % 2, column);
    if (!option.comboName.isEmpty()) {
        auto* combo = new LookupCombo(this);
        combo->setObjectName(option.comboName);
        combo->setSource(setup_.conn, option.listStatement, option.keyField, option.textField);
        combo->setEnabled(false);
        combos_.insert(option.name, combo);
        place->addWidget(combo);
        // Ticked without a choice, the filter takes the list's first row, and the box shows it.
        connect(check, &QCheckBox::toggled, this, Command::guarded([combo](bool on) {
                    combo->setEnabled(on);
                    if (!on) return;
                    combo->reload();
                    if (combo->currentIndex() < 0 && combo->count() > 0) combo->setCurrentIndex(0);
                }));
        if (option.searchesOnChange)
            connect(combo, &QComboBox::activated, this, Command::guarded([this] { search(); }));
    }
    // This connection is made after the combo's toggled handler, and Qt calls slots in connection
    // order. The drop-down is therefore reloaded and given its first row before the search reads
    // filters().
    if (option.searchesOnChange)
        connect(check, &QCheckBox::toggled, this, Command::guarded([this] { search(); }));
}

QString SearchStatement::orderedFrom() const
{
    // Without a key, the from-clause carries its own order by and is returned as is. With a key,
    // the order is written out from KeysetPage::withKey(order, key), adding desc to each
    // descending field.
    if (key.isEmpty()) return from;
    QStringList terms;
    for (const SortKey& k : KeysetPage::withKey(order, key)) terms << (k.descending ? k.field + " desc" : k.field);
    return from + " order by " + terms.join(", ");
}

QString SearchPanel::selectOf(const SearchStatement& statement) const
{
    QStringList fields;
    for (const ListColumn& c : setup_.columns) fields << c.field;
    // Extra fields are compared case-insensitively, so a field already listed as a column is not
    // selected twice.
    for (const QString& f : setup_.alsoRead)
        if (!fields.contains(f, Qt::CaseInsensitive)) fields << f;
    return "select " + fields.join(", ") + ' ' + statement.from;
}

void SearchPanel::search()
{
    run(statement_(text(), filters()));
}

void SearchPanel::run(const SearchStatement& statement)
{
    // Emptied first, so that a refused search leaves an empty list behind. The refusal is shown here rather
    // than thrown back through the typing, and the window stays as it was.
    rows_->close();
    // listed_ is set before the open, so even a refused statement is what a later export lists.
    listed_ = statement;
    // Without a key the whole result is opened. With a key, the model gets a ListQuery carrying
    // the order and key and reads it by pages.
    Command::run([&] {
        if (statement.key.isEmpty())
            rows_->open(setup_.conn, selectOf(statement), statement.values);
        else
            rows_->open(setup_.conn, ListQuery{{{selectOf(statement), statement.values}}, statement.order, statement.key});
    });
    // For a list counted apart, this total can still be below 0, the case in which showCount()
    // leaves the count blank.
    emit searched(rows_->totalRows());
}

QString SearchPanel::exportList(const QString& title, const QList<ExportColumn>& columns, const QString& titleLine)
{
    const SearchStatement statement = listed_                ? *listed_
                                      : setup_.beforeSearch ? *setup_.beforeSearch
                                                            : statement_(text(), filters());
    QStringList fields;
    for (const ExportColumn& c : columns) fields << c.field;
    // The export selects its own columns over the same from-clause and values. The order is
    // written out because a paged statement carries none in its from-clause.
    ExportList list{title, columns, setup_.conn, "select " + fields.join(", ") + ' ' + statement.orderedFrom(),
                    statement.values};
    list.titleLine = titleLine;
    // The grid's own rows when the window listed them (a background search) or a title click sorted them;
    // otherwise the statement that listed them streams in their order, however many they are.
    if (rows_->isActive() && (!listed_ || (rows_->sortColumn() >= 0 && holdsFields(fields)))) list.rows = rows_;
    // The destructor hides the bar both when the export returns and when ListExport::open throws,
    // so a refused export does not leave the gauge shown.
    struct HideGauge {
        QProgressBar* gauge;
        ~HideGauge() { gauge->hide(); }
    } hide{gauge_};
    gauge_->setValue(0);
    gauge_->show();
    return ListExport::open(list, [this](int done, int total) { showProgress(done, total); });
}

bool SearchPanel::holdsFields(const QStringList& fields) const
{
    QStringList held;
    for (const ListColumn& c : setup_.columns) held << c.field;
    held += setup_.alsoRead;
    for (const QString& f : fields)
        if (!held.contains(f, Qt::CaseInsensitive)) return false;
    return true;
}

void SearchPanel::showProgress(int done, int total)
{
    // Repainted at each whole percent, so that a long export moves without being slowed by its gauge.
    const int percent = total > 0 ? int(qint64(done) * 100 / total) : 100;
    if (done > 0 && percent == gauge_->value()) return;
    gauge_->setRange(0, 100);
    gauge_->setValue(percent);
    // Events are processed so the bar repaints during the export, while user input is excluded so
    // that no click or key starts another command midway.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString SearchPanel::text() const
{
    return searchBox_->text();
}

SearchFilters SearchPanel::filters() const
{
    SearchFilters f;
    f.group = group_ ? group_->checkedId() : -1;
    for (auto it = checks_.cbegin(); it != checks_.cend(); ++it) {
        const bool on = it.value()->isChecked();
        f.checked.insert(it.key(), on);
        const LookupCombo* combo = combos_.value(it.key());
        // A ticked box whose drop-down has no rows adds nothing to chosen, so checked can be true
        // for a name that chosen does not hold.
        if (!on || !combo || combo->count() == 0) continue;
        f.chosen.insert(it.key(), combo->currentData());
    }
    return f;
}

void SearchPanel::setPicksWithoutRows(bool picks)
{
    grid_->setActivatesWithoutRows(picks);
}

void SearchPanel::showCount()
{
    const int rows = rows_->totalRows();
    // A list counted apart shows its count when it comes.
    if (rows < 0) return count_->clear();
    count_->setText(setup_.countMask.isEmpty() ? QString::number(rows) : Format::number(rows, setup_.countMask));
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only Down is taken, and only when the setup asks for it. Returning true keeps the key from
    // the line edit, and every other event goes on as usual.
    if (watched == searchBox_ && setup_.downFromSearchBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        grid_->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
