#pragma once
// The ticket's follow-up notes: the list, the note being written, and one note in detail.
#include <QVariant>
#include <QWidget>

class DataGrid;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class SqlListModel;
class TableRecord;

class FollowUps : public QObject {
    Q_OBJECT
public:
    // Builds the "Listagem" and "Detalhes" pages into the page control.
    explicit FollowUps(QTabWidget* pages);

    // Lists the ticket's notes (no ticket: an empty list).
    void load(const QVariant& ticket);

    void btnNovoDetClick();
    void btnSalvarDetClick();
    void btnCancelarDetClick();
    void btnRefreshClick();
    void showNote(int row);

private:
    void setWriting(bool writing);

    QTabWidget* pages_;
    QWidget* listPage_;
    QWidget* detailPage_;
    SqlListModel* qryListaDet;
    TableRecord* tblDetallhes;
    DataGrid* DBGrid1;
    QPlainTextEdit* memNota;
    QToolButton* btnNovoDet;
    QToolButton* btnSalvarDet;
    QToolButton* btnCancelarDet;
    QLineEdit* edtData;
    QLineEdit* edtHora;
    QLineEdit* edtUsuario;
    QPlainTextEdit* memDetalhe;
    QVariant ticket_;
};
