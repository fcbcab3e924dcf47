#include "lookups/lookuptarget.h"

#include "platform/record.h"

#include <QLineEdit>
#include <QPointer>

namespace {
// A value for the column: NULL for an empty pick (an empty text is no number), else the text converted to
// the column's type where it converts.
QVariant columnValue(const QVariant& current, const QString& text)
{
    const QMetaType type = current.metaType();
    if (text.isEmpty()) return QVariant(type);
    QVariant converted(text);
    if (type.isValid() && converted.convert(type)) return converted;
    return text;
}
}  // namespace

LookupTarget::LookupTarget(Writer writer, ExitHandler exitHandler)
    : writer_(std::move(writer)), exitHandler_(std::move(exitHandler))
{
}

LookupTarget LookupTarget::codeField(QLineEdit* edit, ExitHandler exitHandler)
{
    QPointer<QLineEdit> field = edit;
    return LookupTarget(
        [field](const QString&, const QString& text) {
            if (field) field->setText(text);
        },
        std::move(exitHandler));
}

LookupTarget LookupTarget::record(TableRecord* record, ExitHandler exitHandler)
{
    QPointer<TableRecord> target = record;
    return LookupTarget(
        [target](const QString& column, const QString& text) {
            if (target) target->setValue(column, columnValue(target->value(column), text));
        },
        std::move(exitHandler));
}
