#pragma once
// Builds a window's fields from its field table: each field with its label, laid out on a grid of label and
// field pairs, with its mask, case and length, bound to the record (forms/fieldtable.h).
//
//     FormBuilder form(tblCliente);
//     form.build(kFields, Panel2());                   // or build(kFields, body, {{"Detalhes", page}})
//     form.groups().setEnabled("registro", editing);
//     auto* nome = form.field<QLineEdit>("edtNome");
#include "forms/fieldgroups.h"
#include "forms/fieldtable.h"
#include "platform/listmodel.h"

#include <QHash>
#include <map>
#include <vector>
#include <QWidget>

class QGridLayout;
class QLabel;
class TableRecord;

class FormBuilder {
public:
    // Fields with a column are bound to the record; without a record nothing is bound.
    explicit FormBuilder(TableRecord* record = nullptr);

    // Fields without a page go into the body; the others into the page of their caption.
    void build(const FieldTable& table, QWidget* body, const QHash<QString, QWidget*>& pages = {});

    // A field built here, by its object name; throws when there is none of that type.
    template <class W>
    W* field(const QString& name) const
    {
        auto* w = qobject_cast<W*>(fields_.value(name));
        if (!w) missing(name);
        return w;
    }
    // The label before a field, or nullptr.
    QLabel* label(const QString& name) const { return labels_.value(name); }
    // A list of the record's columns titled as the window's fields are (a caption without its closing ":")
    // and shown in their display format; a column given a title or mask of its own keeps it.
    static QList<ListColumn> listColumns(const FieldTable& table, QList<ListColumn> columns);

    // Every field bound to the record is in this group too.
    static inline const QString kRecordFields = QStringLiteral("record");
    FieldGroups& groups() { return groups_; }

private:
    QWidget* create(const FieldSpec& spec, QWidget* parent);
    static QGridLayout* gridOf(QWidget* container);
    [[noreturn]] static void missing(const QString& name);

    TableRecord* record_;
    QHash<QString, QWidget*> fields_;
    QHash<QString, QLabel*> labels_;
    FieldGroups groups_;
    std::map<Conn, std::vector<LookupCombo*>> listsToRead_;  // during a build
};
