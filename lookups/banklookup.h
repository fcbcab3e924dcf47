#pragma once
// TfrmProcBanco4: banks and cash accounts whose name starts with the text; picks codbanco into the caller
// (the currency record) and runs its exit handler.
#include "lookups/lookupdialog.h"

class TfrmProcBanco4 : public LookupDialog {
    Q_OBJECT
public:
    TfrmProcBanco4(QWidget* owner, LookupTarget target);

protected:
    SearchStatement statement(const QString& text, const SearchFilters& filters) const override;
};
