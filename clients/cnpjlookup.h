#pragma once
// "CONSULTA CNPJ": a company's data fetched by its CNPJ from the registry the settings choose and written
// into the client being entered or edited (the record the register hands over). With the revenue service's
// query the user reads its captcha picture and types it ("Atualizar Captcha" fetches another); with the open
// registry there is no captcha and the window queries at once. Every call shows that the program waits and
// can be cancelled; a failure is told and the window stays, the record untouched.
#include "forms/baseform.h"

#include <memory>

class CompanyRegistry;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TableRecord;

class TfrmConsultaCNPJ : public TfrmModelo {
    Q_OBJECT
public:
    TfrmConsultaCNPJ(QWidget* owner, const QString& cnpj, TableRecord* client);
    ~TfrmConsultaCNPJ() override;

    void Timer1Timer();
    void LabAtualizarCaptchaClick();
    void ButBuscarClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<CompanyRegistry> registry_;
    TableRecord* client_;
    QLineEdit* EditCNPJ;
    QLabel* Image1;
    QPushButton* LabAtualizarCaptcha;
    QLineEdit* EditCaptcha;
    QCheckBox* ckRemoverEspacosDuplos;
    QPushButton* ButBuscar;
    QPushButton* btnSair;
    QTimer* Timer1;
};
