#pragma once
// The municipality searches. Both write five values into the caller's record (cidade, codpais, uf, pais,
// codmunicipio) and run no exit handler.
//   TfrmProcMunicipios (client register): the text anywhere in the name, searched only on Enter; the list
//     is empty until then. The name is written in upper case.
//   TfrmProcMunicipiosFornec (supplier register): every municipality at first, then the names that start
//     with the text. The name is written without accents and in upper case.
#include "lookups/lookupdialog.h"

class TfrmProcMunicipios : public LookupDialog {
    Q_OBJECT
public:
    TfrmProcMunicipios(QWidget* owner, LookupTarget target);

protected:
    SearchStatement statement(const QString& text, const SearchFilters& filters) const override;
    void pick(const QSqlRecord& row) override;
};

class TfrmProcMunicipiosFornec : public LookupDialog {
    Q_OBJECT
public:
    TfrmProcMunicipiosFornec(QWidget* owner, LookupTarget target);

protected:
    SearchStatement statement(const QString& text, const SearchFilters& filters) const override;
    void pick(const QSqlRecord& row) override;
};
