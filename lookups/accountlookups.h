#pragma once
// The account searches.
//   TfrmProcConta, TfrmProcContaG: management accounts, the text anywhere in the description; pick codconta
//     into the caller's code field and run its exit handler. TfrmProcContaG also searches on Enter, closes
//     on Esc and goes down to the grid from the search box.
//   TfrmPesquisaContaContabil: ledger accounts whose description starts with the text; picks CodContaN4
//     into the caller (the management account record), without an exit handler.
#include "lookups/lookupdialog.h"

class TfrmProcConta : public LookupDialog {
    Q_OBJECT
public:
    TfrmProcConta(QWidget* owner, LookupTarget target);

protected:
    TfrmProcConta(QWidget* owner, LookupTarget target, LookupSetup setup);
    SearchStatement statement(const QString& text, const SearchFilters& filters) const override;
};

class TfrmProcContaG : public TfrmProcConta {
    Q_OBJECT
public:
    TfrmProcContaG(QWidget* owner, LookupTarget target);
};

class TfrmPesquisaContaContabil : public LookupDialog {
    Q_OBJECT
public:
    TfrmPesquisaContaContabil(QWidget* owner, LookupTarget target);

protected:
    SearchStatement statement(const QString& text, const SearchFilters& filters) const override;
};
