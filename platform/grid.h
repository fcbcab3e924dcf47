#pragma once
// Sets up a grid the way every list of the program looks: whole-row selection, read only, titles from the
// model's columns, title click sorting by the model's rule, Enter and double-click reported as activation.
// Enter in a grid opens its row and keeps the focus in the grid, also inside a window whose Enter moves on to
// the next field.
#include <QTableView>

class SqlListModel;

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    void setListModel(SqlListModel* model);
    SqlListModel* listModel() const { return model_; }
    // The model row under the cursor, or -1.
    int currentRowIndex() const;
    // Enter in an empty list reports row -1 (a pick that hands empty values over).
    void setActivatesWithoutRows(bool activates) { activatesWithoutRows_ = activates; }

signals:
    void rowActivated(int row);  // double-click or Enter; -1 only as setActivatesWithoutRows() says

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void activateCurrentRow();

    SqlListModel* model_ = nullptr;
    bool activatesWithoutRows_ = false;
};
