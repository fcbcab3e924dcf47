#pragma once
// The widgets that show a record's row, one binding per field. Each binding remembers whether anyone but the
// record changed its widget since the row was shown; a post writes only those, for every kind of field, so a
// NULL stays NULL and a column another user changed meanwhile survives when this window never touched it.
//
//     auto& fields = record->bindings();
//     fields.text(edtNome, "nome", "Nome");          // masks, case and limits are the widget's own
//     fields.number(edtLimite, "limite", "##,##0.00", "Limite");
//     fields.flag(chkAtivo, "ativo");
#include "platform/record.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class CodeRadioGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class RecordBindings : public QObject, public RecordView {
    Q_OBJECT
public:
    explicit RecordBindings(TableRecord* record);
    ~RecordBindings() override;

    // A text field, masked or not (InputMask): a half-filled mask is refused naming the caption.
    void text(QLineEdit* edit, const QString& column, const QString& caption = {});
    // A number shown by a display format; a text that is no number is refused naming the caption.
    void number(QLineEdit* edit, const QString& column, const QString& format, const QString& caption = {});
    void memo(QPlainTextEdit* edit, const QString& column);
    void flag(QCheckBox* box, const QString& column);            // checked is "S", unchecked "N"
    void codes(CodeRadioGroup* group, const QString& column);    // the chosen button's code
    void fixedText(QComboBox* box, const QString& column);       // the chosen item's text
    void lookup(QComboBox* box, const QString& column);          // the items' data hold the codes
    void date(QDateEdit* edit, const QString& column);           // its minimum date stands for no date
    void label(QLabel* label, const QString& column, const QString& format = {});  // shown, never written

    void showRow() override;
    void showColumn(const QString& column) override;
    std::vector<std::pair<QString, QVariant>> edits() const override;

private:
    struct Binding {
        QPointer<QWidget> widget;
        QString column;
        std::function<void(const QVariant&)> show;
        std::function<QVariant()> read;  // empty: shown only
        bool touched = false;
        QString name{};  // as a refusal names the field
    };

    // Adds the binding; the widget's change signal marks it touched unless the record is showing a value.
    template <class W, class Signal>
    void add(W* widget, const QString& column, Signal changed, std::function<void(const QVariant&)> show,
             std::function<QVariant()> read);
    void show(Binding& b);
    QString nameOf(const QWidget* widget, const QString& caption) const;
    QString shownName(const QWidget* widget, const QString& name) const;

    QPointer<TableRecord> record_;
    std::vector<Binding> bindings_;
    bool showing_ = false;
};
