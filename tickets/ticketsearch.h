#pragma once
// "Pesquisa de Chamados": every ticket, open or closed, searched by the words of its subject, description,
// solution and follow-up notes, best first, with the line of text around the first match; narrowed by
// situation, period of opening, client and responsible. Enter or a double click opens the ticket.
//
// The search runs as the user types, on a connection of its own away from the window
// (platform/backgroundquery.h): a new key stops the running statement on the server.
#include "forms/baseform.h"
#include "tickets/ticketsearchquery.h"

#include <QSqlRecord>
#include <QTimer>

class BackgroundQuery;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class SearchPanel;

class TfrmPesquisaChamados : public TfrmModelo {
    Q_OBJECT
public:
    explicit TfrmPesquisaChamados(QWidget* owner);
    ~TfrmPesquisaChamados() override;

    // The most rows listed; the count says how many matched in all.
    static constexpr int kMostRows = 500;

    // A search is waiting for the typing to pause or for its rows.
    bool isSearching() const;
    // Runs the search now (the typing's pause is not waited for).
    void edtPesquisaChange();
    void openTicket(const QSqlRecord& row);

    TicketSearch::Filters currentFilters() const;

private:
    QWidget* buildFilters();
    void listAnswer(std::vector<QSqlRecord> rows);

    SearchPanel* panel_;
    QLineEdit* edtPesquisa_;
    QCheckBox* chkPeriodo_;
    QDateEdit* edtDe_;
    QDateEdit* edtAte_;
    QLineEdit* edtCliente_;
    QLabel* lblTotal_;
    QLabel* searching_;
    QPushButton* btnSair_;
    QTimer typingPause_;
    BackgroundQuery* search_;
    QList<TicketSearch::Term> submitted_;  // the terms of the newest search sent
};
