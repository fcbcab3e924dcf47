#pragma once
// The search panel of the lookup dialogs and of every "Listagem" page: a search box under its label, an
// optional filter group choosing what the text is matched against, optional check boxes (each may enable a
// drop-down of its own), the grid of the rows found and their count. The window turns the text and the
// filters into the statement's from-clause with its bound values; the panel selects exactly the listed
// columns (and the extra fields it is told to read), never every column of a table. A pick (double-click or
// Enter on a row) is the picked() signal.
//
//     SearchPanelSetup s;                                        // a "Listagem" page of clients
//     s.label = "PESQUISAR [ENTER]", s.searchBoxName = "edtLocaliza", s.searchesOnEnter = true;
//     s.columns = {{"codcli", "Código"}, {"cliente", "Cliente"}}, s.countName = "Label40";
//     auto* panel = new SearchPanel(s, [](const QString& text, const SearchFilters&) {
//         return SearchStatement{"from cadcliente where cliente like ? order by cliente", {text + '%'}}; }, page);
//     connect(panel, &SearchPanel::picked, this, Command::guarded([this](const QSqlRecord& row) { open(row); }));
//     connect(SpeedButton10, &QPushButton::clicked, this, Command::guarded([panel] {
//         panel->exportList("Clientes", {{"cnpj", "CNPJ", 12}, {"cpf", "CPF", 12}, {"cliente", "CLIENTE", 42}}); }));
#include "platform/connections.h"
#include "platform/listexport.h"
#include "platform/listmodel.h"

#include <QHash>
#include <QSqlRecord>
#include <QWidget>
#include <functional>
#include <optional>

class DataGrid;
class LookupCombo;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;

// Radio items choosing the searched column.
struct SearchFilterGroup {
    QString name;
    QString title;
    QStringList items;
    int columns = 1;
    int selected = 0;
    bool searchesOnClick = true;  // otherwise the new item counts from the next search on
};

// A check box; with a drop-down name it enables that drop-down and loads its list when ticked.
struct SearchOption {
    QString name;
    QString caption;
    QString comboName = {};
    QString listStatement = {};  // the drop-down's rows: its key field and its shown field
    QString keyField = {};
    QString textField = {};
    bool searchesOnChange = false;
};

// The filters as the statement function reads them.
struct SearchFilters {
    int group = -1;  // the filter group's item, -1 without a group
    QHash<QString, bool> checked;  // by check box name
    // By check box name: the key of the drop-down's row while the box is ticked and the list has rows (the
    // first row when none was chosen).
    QHash<QString, QVariant> chosen;
};

// What follows "select <the listed fields> ". With a key, the list is read by pages: the from-clause then
// has no order by, the order (and the key, unique, last) says it.
struct SearchStatement {
    QString from;
    QVariantList values = {};
    QList<SortKey> order = {};
    QStringList key = {};
    // The from-clause with its order, for a statement read whole.
    QString orderedFrom() const;
};

struct SearchPanelSetup {
    QString label;  // over the search box
    QString labelName = {};    QString searchBoxName;
    QString gridName = "DBGrid1";
    QList<ListColumn> columns;
    QStringList alsoRead = {};  // fields the window reads from a picked row besides the grid's columns
    Conn conn = Conn::MySqlDatabase1;
    bool searchesOnTyping = true;
    bool searchesOnEnter = false;
    bool downFromSearchBox = false;  // Down arrow in the search box goes to the grid
    std::optional<SearchFilterGroup> group = {};
    QList<SearchOption> options = {};
    QString countName = {};  // the count beside "Quantidade:"; no count without a name
    QString countMask = {};  // the count's display mask ("00": two digits at least); none: the plain number
    QString gaugeName = "Gauge1";  // the export's progress bar, shown while an export runs
    // What an export lists before any search (e.g. every client); none: the current text and filters.
    std::optional<SearchStatement> beforeSearch = {};
};

class SearchPanel : public QWidget {
    Q_OBJECT
public:
    using StatementFunction = std::function<SearchStatement(const QString& text, const SearchFilters& filters)>;

    SearchPanel(SearchPanelSetup setup, StatementFunction statement, QWidget* parent = nullptr);

    // Lists the rows for the current text and filters. A refused statement shows the standard error box and
    // leaves the list empty.
    void search();
    // Lists a statement of the window's own (an opening list that is not a search), with the same rules.
    void run(const SearchStatement& statement);

    QString text() const;
    SearchFilters filters() const;
    // "select <fields> " + the statement: what a search runs.
    QString selectOf(const SearchStatement& statement) const;

    // Writes the rows the grid lists, in its order (the rows of the last search streamed, before any search
    // those of beforeSearch, else of the current text and filters) into a spreadsheet with the export's own columns and opens it; the gauge shows the progress.
    // Returns the file.
    // A refusal throws and leaves no file: call it from the window's guarded handler.
    // A title line goes over the headings (ExportList::titleLine).
    QString exportList(const QString& title, const QList<ExportColumn>& columns, const QString& titleLine = {});

    QLineEdit* searchBox() const { return searchBox_; }
    DataGrid* grid() const { return grid_; }
    SqlListModel* rows() const { return rows_; }
    // Room beside the filters for a window's own controls (a page's buttons).
    QGridLayout* controlsLayout() const { return top_; }
    // An empty list picks too, with an empty row (the lookups hand empty values over).
    void setPicksWithoutRows(bool picks);

signals:
    void picked(const QSqlRecord& row);
    // After every statement the panel ran, with the number of rows listed (0 after a refusal).
    void searched(int rows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addGroup(const SearchFilterGroup& group);
    void addOption(const SearchOption& option, int row);
    void showCount();
    void showProgress(int done, int total);
    // Whether the listed rows carry every one of the fields.
    bool holdsFields(const QStringList& fields) const;

    SearchPanelSetup setup_;
    StatementFunction statement_;
    QGridLayout* top_;
    QLineEdit* searchBox_;
    QButtonGroup* group_ = nullptr;
    QHash<QString, QCheckBox*> checks_;
    QHash<QString, LookupCombo*> combos_;
    SqlListModel* rows_;
    DataGrid* grid_;
    QLabel* count_ = nullptr;
    QProgressBar* gauge_;
    std::optional<SearchStatement> listed_;
};
