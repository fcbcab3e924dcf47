#pragma once
// A field that holds the code of a row of another table (supplier, client, management account): when it is
// left, a blank becomes "0" and the row is looked up, its names shown beside the field; a code that matches
// nothing either asks whether to search a list or opens the search at once. The search writes its pick back
// into the field and leaves it again.
//
//     CodeField supplier(edtCodFornec, {DBText2, DBText3}, {
//         .table = "cadfornec", .key = "codfornec", .shown = {"fantasia", "fornecedor"},
//         .notFoundQuestion = "Não foi encontrada esse fornecedor ...",
//         .openSearch = [this](LookupTarget t) { Windows::open<TfrmProcFornecedor>(this, std::move(t)); }});
#include "lookups/lookuptarget.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

struct CodeFieldSpec {
    QString table;
    QString key;
    QStringList shown;             // columns shown beside the field, one label each
    QString notFoundQuestion{};    // empty: the search opens without asking
    std::function<void(LookupTarget)> openSearch;
};

class CodeField {
public:
    CodeField(QLineEdit* edit, QList<QLabel*> names, CodeFieldSpec spec);

    QLineEdit* edit() const { return edit_; }
    // The field's exit handler.
    void exit();
    // The search button: the search writes its pick into the field and runs the exit handler.
    void search();
    // The names beside the field disappear.
    void clearNames();
    // The typed code as a number, or nothing when it is not a plain number.
    std::optional<qint64> code() const;
    // A bound sub-select counting the rows of this code ("(select count(*) from t where k = ?)").
    QString countStatement() const;

private:
    QPointer<QLineEdit> edit_;
    QList<QPointer<QLabel>> names_;
    CodeFieldSpec spec_;
};
