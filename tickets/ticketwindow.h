#pragma once
// The ticket window: a support ticket opened for a client, described, assigned, followed up with notes and
// sent to closing.
#include "forms/baseform.h"
#include "tickets/ticketstate.h"

#include <utility>
#include <vector>

class FollowUps;
class LookupCombo;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class RequesterPanel;
class TableRecord;

class TfrmAberturaChamado : public TfrmModelo {
    Q_OBJECT
public:
    // dashboardTicket: the ticket selected on the dashboard, opened when AbrirChamadoSelecionado is "S".
    explicit TfrmAberturaChamado(QWidget* owner, const QVariant& dashboardTicket = {});

    TableRecord* tblChamado() const { return tblChamado_; }
    TicketState state() const { return state_; }

    void btnNovoClick();
    void btnAlterarClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnExcluirClick();
    void btnSairClick();
    void btnEncerrarClick();
    void btnHistoricoClick();
    void btnAssumirClick();
    void btnAtualizaClienteClick();
    void edtCNPJExit();
    void edtCodCliExit();
    void typeChosen();

private:
    void buildTopBar();
    void buildBody();
    void setState(TicketState state);
    void openLists();
    void showClient(const std::optional<QSqlRecord>& client);
    void showResponsible();
    void loadTicket(const QVariant& ticket);
    void foldAccentsAndPost();
    bool editing() const;

    TableRecord* tblChamado_;
    TicketState state_ = TicketState::Empty;
    QSqlRecord client_;

    std::vector<std::pair<QPushButton*, bool TicketButtons::*>> stateButtons_;  // the bar's buttons by state

    LookupCombo* DBLookupComboBox1;  // type
    LookupCombo* DBLookupComboBox2;  // technician
    LookupCombo* DBLookupComboBox4;  // product
    QLineEdit* edtPrevisaoTexto;
    QDateEdit* edtPrevisao;
    QLineEdit* edtCNPJ;
    QLineEdit* edtCodCli;
    QLineEdit* edtCliente;
    QLineEdit* edtFantasia;
    QLineEdit* edtTelefones;
    QLineEdit* edtResponsavel;
    QLineEdit* DBEdit1;
    QPlainTextEdit* DBMemo1;
    QPlainTextEdit* memSolucao;
    RequesterPanel* requesters_;
    QTabWidget* pages_;
    FollowUps* followUps_;
};
