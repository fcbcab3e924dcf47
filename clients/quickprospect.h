#pragma once
// The quick entry of prospects ("CONTATOS RÁPIDO"): name, address, phone and business line typed one after
// the other and written at once; a phone that another prospect has is refused. After each one it shows how
// many prospects its city has.
#include "forms/baseform.h"
#include "clients/quickentry.h"
#include "forms/formbuilder.h"

class LookupCombo;
class QLabel;

class TfrmContatosRapido : public TfrmModelo {
    Q_OBJECT
public:
    explicit TfrmContatosRapido(QWidget* owner);

    void btnNovoClick();
    void btnAlterarClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void AdvGlowButton1Click();

protected:
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void setButtons(bool entering, bool saveOn);
    QString typed(const char* name) const;
    bool write(const QuickEntry::Prospect& p);

    FormBuilder form_;
    QPushButton* btnNovo_;
    QPushButton* btnAlterar_;
    QPushButton* btnSalvar_;
    QPushButton* btnCancelar_;
    QPushButton* btnSair_;
    LookupCombo* cbRamo_;
    QVariant saved_;  // the prospect the last save wrote, which Editar edits; none after Novo
    QLabel* lblQuantidade_;
};
