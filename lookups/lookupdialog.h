#pragma once
// The search-and-pick dialogs. Each lists the rows of one table on the MySqlDatabase1 connection in a search
// panel, narrows them as the user types in its upper-case search box (some also by a filter group choosing
// the searched column), and on a pick (double-click, or Enter in the grid; an empty list hands empty values
// over) writes the row into the caller's LookupTarget and closes. "Sair" closes without writing anything.
//
// A member describes itself in a LookupSetup, turns the typed text and filters into its statement, and runs
// its first search at the end of its constructor.
#include "forms/baseform.h"
#include "forms/searchpanel.h"
#include "lookups/lookuptarget.h"

class QPushButton;

struct LookupSetup {
    QString caption;
    SearchPanelSetup panel;
    QString pickedField;  // the value written into the caller, unless the member overrides pick()
    bool runsExitHandler = false;
    bool escapeCloses = false;  // a "Sair [ESC]" button that Esc clicks; otherwise a plain "Sair"
    bool downFromWindow = false;  // Down arrow goes to the grid from any control of the window
};

class LookupDialog : public TfrmModelo {
    Q_OBJECT
public:
    LookupDialog(QWidget* owner, LookupTarget target, LookupSetup setup);

protected:
    virtual SearchStatement statement(const QString& text, const SearchFilters& filters) const = 0;
    // Writes the picked row (empty for an empty list) into the caller.
    virtual void pick(const QSqlRecord& row);
    SearchPanel* panel() const { return panel_; }
    const LookupTarget& target() const { return target_; }
    static QString text(const QSqlRecord& row, const QString& field) { return row.value(field).toString(); }

    bool FormKeyDown(QKeyEvent* event) override;

private:
    LookupTarget target_;
    LookupSetup setup_;
    SearchPanel* panel_;
    QPushButton* btnSair_;
};
