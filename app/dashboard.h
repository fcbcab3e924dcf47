#pragma once
// The first tab of the main window: the open tickets coloured by lateness, the counters, the summary by
// type and the selected ticket's details.
#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

class DataGrid;
class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QTimer;
class SqlListModel;

class TicketDashboard : public QWidget {
    Q_OBJECT
public:
    explicit TicketDashboard(QWidget* parent = nullptr);

    // Colour of a row against today: yellow on the forecast day, red once it has passed, white while ahead.
    static std::optional<QColor> rowColour(const QDate& forecast, const QDate& today);

    void refreshCounters();
    // The 30-minute reload; started by the login.
    void startTimedReload();
    void btnAtualizarClick();
    void btnMeusChamadosClick();
    void Timer1Timer();
    void ASSUMIRCHAMADO1Click();

    QLabel* greetingLabel() const { return Label3; }
    SqlListModel* qryChamados() const { return qryChamados_; }
    DataGrid* ticketGrid() const { return DBGrid2; }
    QPushButton* btnAtualizar() const { return btnAtualizar_; }
    // The codchamado of the selected row, or an invalid value.
    QVariant selectedTicket() const;

    // Set by the ticket windows once they exist.
    std::function<void()> openSelectedTicket;
    std::function<void()> closeSelectedTicket;
    // The search across all tickets (F10).
    std::function<void()> searchTickets;

private:
    void buildHeader(class QVBoxLayout* page);
    void showDetails();
    void openList(const QString& rows, const QVariantList& values);

    QLabel* lblAtraso;
    QLabel* lblHoje;
    QLabel* lblAbertos;
    QLabel* Label3;
    QLabel* Label8;
    DataGrid* DBGrid2;
    DataGrid* DBGrid3;
    SqlListModel* qryChamados_;
    SqlListModel* qrySintetico_;
    QPushButton* btnAtualizar_;
    QPushButton* btnMeusChamados;
    QPushButton* btnPesquisarChamados;
    QLineEdit* edtTipo;
    QPlainTextEdit* memComplemento;
    QLineEdit* edtTel[3];
    QTimer* Timer1;
};
