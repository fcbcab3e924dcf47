#pragma once
// The search-and-pick dialogs. Each lists the rows of one table on the MySqlDatabase1 connection in a grid,
// narrows them as the user types in its upper-case search box (some also by a filter group choosing the
// searched column), and on a pick (double-click, or Enter in the grid; an empty list hands empty values over)
// writes the row into the caller's LookupTarget and closes. "Sair" closes without writing anything.
//
// A member describes itself in a LookupSetup, runs its own search through list() with the typed text bound,
// and runs its first search at the end of its constructor.
#include "forms/baseform.h"
#include "platform/listmodel.h"
#include "registers/lookups/lookuptarget.h"

#include <optional>

class DataGrid;
class QButtonGroup;
class QLineEdit;
class QPushButton;

struct LookupFilter {
    QString name;
    QString title;
    QStringList items;
    int columns = 1;
    int selected = 0;
    bool searchesOnClick = true;  // otherwise the new column waits for the next change of the text
};

struct LookupSetup {
    QString caption;
    QString label;  // over the search box
    QString searchBoxName;
    QString gridName = "DBGrid1";
    QList<ListColumn> columns;
    QStringList alsoRead;        // fields a pick reads besides the grid's columns
    QString pickedField;         // the value written into the caller, unless the member overrides pick()
    bool runsExitHandler = false;
    bool searchesOnTyping = true;
    bool searchesOnEnter = false;
    bool escapeCloses = false;   // a "Sair [ESC]" button that Esc clicks; otherwise a plain "Sair"
    enum class Down { None, FromSearchBox, FromWindow } downToGrid = Down::None;
    std::optional<LookupFilter> filter;
};

class LookupDialog : public TfrmModelo {
    Q_OBJECT
public:
    LookupDialog(QWidget* owner, LookupTarget target, LookupSetup setup);

protected:
    virtual void search() = 0;
    // Writes the picked row (empty for an empty list) into the caller.
    virtual void pick(const QSqlRecord& row);
    // Lists "select <the fields shown and read> " + fromClause, with the values bound.
    void list(const QString& fromClause, const QVariantList& values = {});
    QString searchText() const;
    int filterIndex() const;
    const LookupTarget& target() const { return target_; }
    static QString text(const QSqlRecord& row, const QString& field) { return row.value(field).toString(); }

    bool FormKeyPress(QKeyEvent* event) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void addFilter(const LookupFilter& filter);
    void searchChangedText();
    void pickRow(int row);

    LookupTarget target_;
    LookupSetup setup_;
    QString searchedText_;
    QLineEdit* searchBox_;
    QButtonGroup* filter_ = nullptr;
    SqlListModel* rows_;
    DataGrid* grid_;
    QPushButton* btnSair_;
};
