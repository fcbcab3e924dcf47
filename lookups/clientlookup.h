#pragma once
// TfrmProcCli9: active clients, the text found anywhere in the name, trade name, CPF or CNPJ; picks codcli
// into the caller's code field and runs its exit handler.
#include "lookups/lookupdialog.h"

class TfrmProcCli9 : public LookupDialog {
    Q_OBJECT
public:
    TfrmProcCli9(QWidget* owner, LookupTarget target);

protected:
    SearchStatement statement(const QString& text, const SearchFilters& filters) const override;
};
