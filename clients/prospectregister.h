#pragma once
// The prospects of the sales staff (cadcontatos): the list searched by a part of the company's name and the
// sales stage, each user seeing only the prospects he is responsible for (the master user sees all), the
// interested ones on red rows; the record on "Detalhes" with its stage, products of interest and notes. The
// fields are never disabled: a change in one starts editing the shown prospect. The quick entry and the
// business lines open from here.
#include "forms/editonchange.h"
#include "forms/registerwindow.h"

class LookupCombo;
class QLabel;
class SearchPanel;

class TfrmCadContatos : public RegisterWindow {
    Q_OBJECT
public:
    explicit TfrmCadContatos(QWidget* owner);

    SearchPanel* list() const { return panel_; }

    void btnCancelarClick() override;
    void DBGrid1DblClick(const QSqlRecord& row);
    void AdvGlowButton1Click();
    void AdvGlowButton2Click();
    void cbResponsavelCloseUp();
    void edtCNPJChange();

protected:
    QVariantMap defaults() override;
    void afterSave() override;
    void stateShown() override;

private:
    void buildDetails();
    void buildList();

    SearchPanel* panel_ = nullptr;
    EditOnChange alwaysEnabled_;
    LookupCombo* cbResponsavel_ = nullptr;
    QLabel* lblDocumento_ = nullptr;
};
