#pragma once
// The supplier searches; both pick codfornec into the caller's code field and run its exit handler.
//   TfrmProcFornecedor: the text at the start of the CNPJ, company name or trade name (the filter searches
//     again at once); rows in the database's own order.
//   TfrmProcFornecedor2: the text anywhere in the company name, trade name or CNPJ, sorted by it; a new
//     filter takes effect at the next change of the text.
#include "lookups/lookupdialog.h"

class TfrmProcFornecedor : public LookupDialog {
    Q_OBJECT
public:
    TfrmProcFornecedor(QWidget* owner, LookupTarget target);

protected:
    SearchStatement statement(const QString& text, const SearchFilters& filters) const override;
};

class TfrmProcFornecedor2 : public LookupDialog {
    Q_OBJECT
public:
    TfrmProcFornecedor2(QWidget* owner, LookupTarget target);

protected:
    SearchStatement statement(const QString& text, const SearchFilters& filters) const override;
};
