#pragma once
// The ticket's requester: the client's requesters to choose from, and a requester registered or corrected in
// place of the list.
#include <QWidget>

class LookupCombo;
class QCheckBox;
class QLineEdit;
class QStackedWidget;
class QToolButton;

class RequesterPanel : public QWidget {
    Q_OBJECT
public:
    explicit RequesterPanel(QWidget* parent = nullptr);

    LookupCombo* list() const { return lcbSolicitante; }
    // Lists the client's requesters.
    void load(const QVariant& codcli);

    void btnCadastrarClick();
    void btnEditarClick();
    void btnSalvarClick();

signals:
    // A requester was written; the ticket takes it.
    void saved(const QVariant& codsolicitante);

private:
    void showChosen();
    void setEditing(bool editing);

    LookupCombo* lcbSolicitante;
    QLineEdit* edtSolicitante;
    QLineEdit* edtTel[3];
    QLineEdit* edtEmail;
    QCheckBox* chkAtivo;
    QStackedWidget* nameStack;
    QVariant client_;
    QVariant editingCode_;  // invalid while registering a new requester
    bool editing_ = false;
};
