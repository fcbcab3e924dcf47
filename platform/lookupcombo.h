#pragma once
// A drop-down list over a query: shows one field, holds another as each item's code, and reads its source
// again every time it is opened, keeping the chosen code.
#include "platform/connections.h"

#include <QComboBox>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <utility>
#include <vector>

// A list given by its parts, so that several lists can be read in one statement (one round trip instead of one
// per list, which counts over a remote link). It lists key, text and the extra fields, ordered by the text
// unless another order is given.
// Lists read together share each place's type, as a union does: their keys must be of one kind (all numbers or
// all texts), or the keys come back as texts.
struct LookupQuery {
    QString from;  // the table, with its condition: "cadusuario where status = 'S'"
    QString keyField;
    QString textField;
    QStringList extraFields = {};  // further fields the window reads from the chosen row
    QVariantList values = {};      // bound to the condition's marks
    QString orderBy = {};          // empty: the text field

    QString statement() const;
    QString order() const;
    // One statement listing several queries' rows: a part number, the row's place in its own list's order, key,
    // text and extras in shared places (lookup_part, lookup_pos, lookup_key, lookup_text, lookup_extra0...),
    // ordered by part and place. Returns the statement and its values.
    static std::pair<QString, QVariantList> together(const std::vector<LookupQuery>& queries);
};

class LookupCombo : public QComboBox {
    Q_OBJECT
public:
    explicit LookupCombo(QWidget* parent = nullptr);

    void setSource(Conn conn, QString statement, QString keyField, QString textField, QVariantList values = {});
    void setSource(Conn conn, const LookupQuery& query);
    void setValues(const QVariantList& values);
    // Reads the source again; the code chosen before stays chosen when it is still listed.
    void reload();
    // Reads the lists of several drop-downs in one statement, with the same rule. Each must have a source
    // given as a LookupQuery, all on one connection.
    static void reloadTogether(const std::vector<LookupCombo*>& combos);
    // The row of the chosen item, or an empty record.
    QSqlRecord currentRow() const;
    // The text the list shows for a code, when the list holds it.
    std::optional<QString> textOf(const QVariant& code) const;

    void showPopup() override;

private:
    void fill(std::vector<QSqlRecord> rows);

    Conn conn_ = Conn::UniConnection1;
    QString statement_;
    QString keyField_;
    QString textField_;
    QVariantList values_;
    std::optional<LookupQuery> query_;
    std::vector<QSqlRecord> rows_;
};
