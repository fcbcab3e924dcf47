#pragma once
// Sets up a grid the way every list of the program looks: whole-row selection, read only, titles from the
// model's columns, title click sorting by the model's rule, Enter and double-click reported as activation.
// Enter in a grid opens its row and keeps the focus in the grid, also inside a window whose Enter moves on to
// the next field.
// Its columns fit their content: each is as wide as its title and the rows on screen need (a column's own
// width is its least), the spare width goes to the widest column of free text (the name), and when room is
// short that column alone gives way and elides; a CNPJ, CPF, date, phone or amount is never cut.
#include <QTableView>

class SqlListModel;

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    void setListModel(SqlListModel* model);
    void setModel(QAbstractItemModel* model) override;
    SqlListModel* listModel() const { return model_; }
    // The model row under the cursor, or -1.
    int currentRowIndex() const;
    // Enter in an empty list reports row -1 (a pick that hands empty values over).
    void setActivatesWithoutRows(bool activates) { activatesWithoutRows_ = activates; }

signals:
    void rowActivated(int row);  // double-click or Enter; -1 only as setActivatesWithoutRows() says

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void activateCurrentRow();
    void fitColumns();
    int leastWidth(int column) const;
    bool holdsFreeText(int column) const;

    SqlListModel* model_ = nullptr;
    bool activatesWithoutRows_ = false;
    bool fitting_ = false;
};
