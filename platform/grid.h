#pragma once
// Sets up a grid the way every list of the program looks: whole-row selection, read only, titles from the
// model's columns, title click sorting by the model's rule, Enter and double-click reported as activation.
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

signals:
    void rowActivated(int row);  // double-click or Enter

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    SqlListModel* model_ = nullptr;
};
