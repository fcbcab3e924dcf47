#pragma once
// What the payable and receivable installment windows share: the fields both have (party and management
// account codes with their searches, amount, day count, count, mode, history, dates, company), their two
// states, and the generation of the series. Everything typed is read and checked before anything is written;
// the series is written in one transaction (finance/installmentwriter.h); the generate button is disabled
// while it writes and a second press meanwhile does nothing, so a series is never written twice.
//
// A window gives its field table (it must hold the shared fields by their names), its buttons, and the row of
// each installment:
//
//     class TfrmParcelamentoCPagar : public InstallmentWindow {
//         TfrmParcelamentoCPagar(QWidget* owner) : InstallmentWindow(owner, setup()) { ...; setButtons(...); }
//         SeriesTable seriesTable() const override;
//         QVariantList row(const Installment& i) const override;
//     };
#include "finance/codefield.h"
#include "finance/installmentwriter.h"
#include "finance/installments.h"
#include "forms/baseform.h"
#include "forms/formbuilder.h"
#include "platform/refusal.h"

#include <memory>
#include <optional>

class CodeRadioGroup;
class LookupCombo;
class QLabel;
class QLineEdit;
class QTabWidget;

class InstallmentWindow : public TfrmModelo {
    Q_OBJECT
public:
    enum class State { Idle, Entry };
    State state() const { return state_; }

    void btnNovoClick();
    void btnCancelarClick();
    void btnSairClick();
    // Reads and checks every field, asks, and writes the whole series or nothing.
    void generate();

protected:
    struct Setup {
        QString caption;
        const char* objectName;
        FieldTable fields;       // with edtConta, edtValor, edtDias, edtParcela, RadioGroup1, edtHistorico,
                                 // edtDtEmissao, edtVencimento, lcbFilial, DBText1, DBText8 and the party's field
        const char* partyField;  // edtCodFornec or edtCodCli, with DBText2 and DBText3 beside it
        QString partyCaption;
        QString partySearchHint;  // of the search button beside the party's field
        CodeFieldSpec party;
        CodeFieldSpec account;
        bool exitInEntry;        // whether Sair stays enabled while a series is typed
    };
    struct Buttons {
        QAbstractButton* novo;
        QAbstractButton* cancelar;
        QAbstractButton* sair;
        QAbstractButton* generate;
    };

    InstallmentWindow(QWidget* owner, Setup setup);

    // Connects the buttons and puts the window in the idle state.
    void setButtons(Buttons buttons);
    void showState(State state);

    FormBuilder& form() { return form_; }
    QTabWidget* pages() const { return pages_; }
    QWidget* page() const { return page_; }
    template <class W>
    W* field(const char* name) const
    {
        return form_.field<W>(name);
    }
    CodeField& party() const { return *party_; }
    CodeField& account() const { return *account_; }
    // The page's context menu: the party's register (disabled when there is none) and the management accounts.
    void addContextEntries(const QString& partyCaption, const char* partyName,
                           const std::function<void(QWidget*)>& openParty);
    // Puts widgets on the grid row of a field, after it.
    void placeBeside(const char* fieldName, const QList<QWidget*>& widgets);

    // A window's own checks after the shared ones: throws FieldRefusal naming the control.
    virtual void checkOwnFields() const {}
    // Bound sub-selects counting the rows of codes that must exist, each with its value and the field's
    // control and caption; the shared ones come first.
    struct RequiredCode {
        QString countStatement;
        QVariant value;
        const char* fieldName;
        QString caption;
        bool mayMatchNothing;  // stands, once the user says so, when no row has the code
    };
    virtual QList<RequiredCode> ownRequiredCodes() const { return {}; }
    // Before Novo enters the entry state.
    virtual void resetForNew() {}
    virtual SeriesTable seriesTable() const = 0;
    virtual QVariantList row(const Installment& installment) const = 0;

    // The chosen company's code, or an invalid QVariant.
    QVariant companyCode() const;

private:
    std::optional<InstallmentPlan> checkedPlan();
    QList<RequiredCode> requiredCodes() const;
    void refuse(const char* fieldName, const QString& message);

    State state_ = State::Idle;
    bool exitInEntry_;
    const char* partyField_;
    bool writing_ = false;
    // The series Processar writes, kept until it is stored or Novo starts another: a press after a lost link
    // finds the series there rather than writing it twice.
    InstallmentSeries series_;
    Buttons buttons_{};
    QTabWidget* pages_;
    QWidget* page_;
    FormBuilder form_;
    std::unique_ptr<CodeField> party_;
    std::unique_ptr<CodeField> account_;
    QString partyCaption_;
};

// A typed field refused before anything is written: the message names it, the focus goes to it.
class FieldRefusal : public Refusal {
public:
    FieldRefusal(const char* fieldName, const QString& message) : Refusal(message), fieldName_(fieldName) {}
    const char* fieldName() const { return fieldName_; }

private:
    const char* fieldName_;
};
