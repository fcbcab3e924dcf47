/*
 * Binds form widgets to columns of a TableRecord. Each bind method registers a Binding with a show
 * function that puts the record's value into the widget and, except for labels, a read function
 * that turns the widget's content back into a column value. The constructor attaches this object
 * to the record, and showRow and showColumn refresh the bound widgets. While a value is being
 * shown, showing_ keeps the widget's change signal from marking its binding touched. edits() reads
 * only touched bindings and rethrows a refused read naming its widget.
 */
#include "platform/recordbindings.h"

#include "platform/coderadiogroup.h"
#include "platform/fieldplace.h"
#include "platform/format.h"
#include "platform/inputmask.h"
#include "platform/numbertext.h"
#include "platform/refusal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// True for the integer and floating column types that numberFor parses; every other type, dates
// included, goes through Format::fromDisplay in text().
bool isNumber(QMetaType type)
{
    switch (type.id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float: return true;
        default: return false;
    }
}

// Whole means a number type other than Double and Float: Int, UInt, LongLong and ULongLong.
bool isWhole(QMetaType type)
{
    return isNumber(type) && type.id() != QMetaType::Double && type.id() != QMetaType::Float;
}

// A number read for a column of the type: whole columns take whole numbers only.
QVariant numberFor(const QString& text, const QString& format, QMetaType type, const QString& name)
{
    // Blank or space-only text gives a null QVariant, so clearing a numeric field writes NULL
    // rather than zero.
    if (text.trimmed().isEmpty()) return QVariant();
    const auto value = NumberText::read(text, format);
    // A whole column accepts a value only if casting it to qint64 and back gives the same double:
    // 12.0 passes as 12, while 12.5 becomes 12 and is refused. Text that NumberText::read cannot
    // parse is refused too.
    if (!value || (isWhole(type) && *value != double(qint64(*value))))
        throw Refusal(QString("Valor inválido no campo %1").arg(name));
    // Whole columns get a qint64 variant whatever their exact integer type.
    if (isWhole(type)) return QVariant(qint64(*value));
    return QVariant(*value);
}
}  // namespace

// The record is the QObject parent, so the bindings are deleted with it; attach registers this
// object as one of the record's views.
RecordBindings::RecordBindings(TableRecord* record) : QObject(record), record_(record)
{
    record->attach(this);
}

RecordBindings::~RecordBindings()
{
    // record_ is a QPointer, so detach is skipped once the record has been destroyed.
    if (record_) record_->detach(this);
}

QString RecordBindings::nameOf(const QWidget* widget, const QString& caption) const
{
    // The caption wins over the object name; trailing colons and dots are chopped, so "Limite.:"
    // becomes "Limite".
    QString name = caption.isEmpty() ? widget->objectName() : caption;
    while (name.endsWith(':') || name.endsWith('.')) name.chop(1);
    return name.trimmed();
}

template <class W, class Signal>
void RecordBindings::add(W* widget, const QString& column, Signal changed, std::function<void(const QVariant&)> show,
                         std::function<QVariant()> read)
{
    // The lambda captures the index, not a reference, because later push_back calls may move the
    // vector's elements; bindings are only ever appended.
    const size_t index = bindings_.size();
    bindings_.push_back({widget, column, std::move(show), std::move(read), false, {}});
    connect(widget, changed, this, [this, index] {
        // Any change not made inside show() marks the binding touched, whether the user typed or
        // other code set the widget.
        if (!showing_) bindings_[index].touched = true;
    });
    // The widget is filled from the record at once, which also leaves the binding untouched.
    this->show(bindings_.back());
}

void RecordBindings::text(QLineEdit* edit, const QString& column, const QString& caption)
{
    const QString name = nameOf(edit, caption);
    add(
        edit, column, &QLineEdit::textChanged, [edit](const QVariant& v) { edit->setText(Format::display(v)); },
        [this, edit, column, name]() -> QVariant {
            // The name is resolved when the value is read, so every binding registered by then is
            // compared.
            const QString shown = shownName(edit, name);
            InputMask::requireComplete(edit, shown);
            const QString typed = InputMask::stored(edit);
            const QMetaType type = record_->columnType(column);
            // Numeric columns parse the stored text with no display format.
            if (isNumber(type)) return numberFor(typed, {}, type, shown);
            const QVariant value = Format::fromDisplay(typed, type);
            // Non-empty text that Format::fromDisplay does not turn into a valid date is refused;
            // empty text is returned as fromDisplay gives it.
            if (type.id() == QMetaType::QDate && !typed.trimmed().isEmpty() && !value.toDate().isValid())
                throw Refusal(QString("Data inválida no campo %1").arg(shown));
            return value;
        });
    // The name is set after add because add builds the Binding without one; shownName compares
    // these names.
    bindings_.back().name = name;
}

void RecordBindings::number(QLineEdit* edit, const QString& column, const QString& format, const QString& caption)
{
    const QString name = nameOf(edit, caption);
    add(
        edit, column, &QLineEdit::textChanged,
        [edit, format](const QVariant& v) { edit->setText(v.isNull() ? QString() : Format::number(v.toDouble(), format)); },
        [this, edit, column, format, name] {
            return numberFor(edit->text(), format, record_->columnType(column), shownName(edit, name));
        });
    bindings_.back().name = name;
}

void RecordBindings::memo(QPlainTextEdit* edit, const QString& column)
{
    // The text is stored as typed, so an empty editor writes an empty string, not NULL.
    add(
        edit, column, &QPlainTextEdit::textChanged, [edit](const QVariant& v) { edit->setPlainText(v.toString()); },
        [edit] { return QVariant(edit->toPlainText()); });
}

void RecordBindings::flag(QCheckBox* box, const QString& column)
{
    // Any value other than "S", NULL included, shows unchecked. Reading always gives "S" or "N",
    // so a touched box never writes NULL.
    add(
        box, column, &QCheckBox::toggled, [box](const QVariant& v) { box->setChecked(v.toString() == "S"); },
        [box] { return QVariant(box->isChecked() ? "S" : "N"); });
}

void RecordBindings::codes(CodeRadioGroup* group, const QString& column)
{
    // No chosen code reads as NULL.
    add(
        group, column, &CodeRadioGroup::codeChanged, [group](const QVariant& v) { group->setCode(v.toString()); },
        [group] { return group->code().isEmpty() ? QVariant() : QVariant(group->code()); });
}

void RecordBindings::fixedText(QComboBox* box, const QString& column)
{
    add(
        box, column, &QComboBox::currentIndexChanged,
        [box](const QVariant& v) { box->setCurrentIndex(v.isNull() ? -1 : box->findText(v.toString())); },
        [box] { return box->currentIndex() < 0 ? QVariant() : QVariant(box->currentText()); });
}

void RecordBindings::lookup(QComboBox* box, const QString& column)
{
    add(
        box, column, &QComboBox::currentIndexChanged,
        [box](const QVariant& v) { box->setCurrentIndex(v.isNull() ? -1 : box->findData(v)); },
        [box] { return box->currentIndex() < 0 ? QVariant() : box->currentData(); });
}

void RecordBindings::date(QDateEdit* edit, const QString& column)
{
    // A single space shown at the minimum date makes it look empty, because the minimum date
    // stands for NULL both ways.
    edit->setSpecialValueText(" ");
    add(
        edit, column, &QDateEdit::dateChanged,
        [edit](const QVariant& v) {
            const QDate d = v.toDate();
            // A null or invalid date shows as the minimum date.
            edit->setDate(d.isValid() ? d : edit->minimumDate());
        },
        [edit] { return edit->date() == edit->minimumDate() ? QVariant() : QVariant(edit->date()); });
}

void RecordBindings::label(QLabel* label, const QString& column, const QString& format)
{
    // A label gets no read function and no change signal, so it is never touched and edits() skips
    // it.
    bindings_.push_back({label, column, [label, format](const QVariant& v) { label->setText(Format::display(v, format)); }, {},
                         false, {}});
    show(bindings_.back());
}

void RecordBindings::show(Binding& b)
{
    // A deleted widget or record leaves nothing to show.
    if (!b.widget || !record_) return;
    // The widget's signals go out as usual (a requester chosen by the record shows its phones); only the
    // binding knows the change is the record's.
    showing_ = true;
    b.show(record_->value(b.column));
    showing_ = false;
    // Reset afterwards, so a refreshed widget counts as unedited even if the user had changed it.
    b.touched = false;
}

void RecordBindings::showRow()
{
    for (Binding& b : bindings_) show(b);
}

void RecordBindings::showColumn(const QString& column)
{
    // Column names match regardless of case.
    for (Binding& b : bindings_)
        if (b.column.compare(column, Qt::CaseInsensitive) == 0) show(b);
}

std::vector<std::pair<QString, QVariant>> RecordBindings::edits() const
{
    std::vector<std::pair<QString, QVariant>> out;
    for (const Binding& b : bindings_) {
        // Deleted widgets, untouched bindings and shown-only labels are skipped.
        if (!b.widget || !b.touched || !b.read) continue;
        try {
            // The first refused read stops the loop, so nothing is returned.
            out.emplace_back(b.column, b.read());
        } catch (const Refusal& r) {
            // The refusal names the field it is about, so that the window turns to it.
            throw Refusal(r.message(), b.widget.data(), r.icon());
        }
    }
    return out;
}

QString RecordBindings::shownName(const QWidget* widget, const QString& name) const
{
    // Fields of one caption (the client's CPF and each parent's) are told apart by the page that holds them.
    for (const Binding& b : bindings_)
        if (b.widget && b.widget != widget && b.name == name) {
            // Another live binding has the same name, so the tab holding this widget is added, as
            // in "Nome em \"Pai\""; with no tab the plain name stands.
            const QString page = FieldPlace::tabOf(widget);
            return page.isEmpty() ? name : QString("%1 em \"%2\"").arg(name, page);
        }
    return name;
}
