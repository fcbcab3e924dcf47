/*
 * Creates each field of a FieldTable, places it with its label on its container's grid and binds
 * it to the record through RecordBindings when the field has a column. build walks the table in
 * order and registers every widget by object name, its label and its groups for field(), label()
 * and groups(). Lookup lists that have a query are only collected while the fields are created; at
 * the end of the same build they are read together, one call per connection, and the collection is
 * emptied. listColumns is static and takes list titles and masks from the table.
 */
#include "forms/formbuilder.h"

#include "platform/coderadiogroup.h"
#include "platform/inputmask.h"
#include "platform/lookupcombo.h"
#include "platform/record.h"
#include "platform/recordbindings.h"
#include "platform/textcase.h"
#include "platform/valuelabel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <stdexcept>

namespace {
bool showsOwnCaption(FieldKind kind)
{
    // These kinds draw their caption themselves, so build gives them no QLabel and lets them take
    // the label cell too.
    return kind == FieldKind::FlagCheck || kind == FieldKind::FlagRadio || kind == FieldKind::CodeRadio;
}

// The characters a filled mask shows: its first section without the case and blank-keeping signs.
int maskLength(const QString& mask)
{
    // Only the part before the first ';' is counted; for "!\(99\)9;1;_" the '!' is skipped and
    // each escaped bracket counts once, giving 5.
    const QString shown = mask.section(';', 0, 0);
    int length = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == '!' || shown[i] == '<' || shown[i] == '>') continue;
        // The escaped character is counted once and its backslash not at all.
        if (shown[i] == '\\') ++i;
        ++length;
    }
    return length;
}

QLineEdit* lineEdit(const FieldSpec& spec, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // 0 keeps Qt's own maximum length.
    if (spec.maxLength > 0) edit->setMaxLength(spec.maxLength);
    if (spec.textCase == FieldCase::Upper) TextCase::forceUpper(edit);
    if (spec.textCase == FieldCase::Lower) TextCase::forceLower(edit);
    if (!spec.mask.isEmpty()) {
        InputMask::apply(edit, spec.mask);
        // As wide as a filled mask, and a digit more for the phone masks that take one.
        const int characters = maskLength(spec.mask) + 1;
        const QMargins m = edit->textMargins();
        // Never narrower either, however little room the row has.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(characters, '0')) + m.left() + m.right() +
                            2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 8);
    }
    edit->setReadOnly(spec.readOnly);
    // A value put in while the field is not the one typed in is shown from its start, not scrolled to its end.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        // Only while another widget has focus, so the user's own typing keeps its cursor.
        if (edit->window()->focusWidget() != edit) edit->setCursorPosition(0);
    });
    return edit;
}
}  // namespace

FormBuilder::FormBuilder(TableRecord* record) : record_(record)
{
}

QGridLayout* FormBuilder::gridOf(QWidget* container)
{
    // The first field placed in a container creates its grid; later fields and later builds reuse
    // it.
    if (auto* grid = qobject_cast<QGridLayout*>(container->layout())) return grid;
    return new QGridLayout(container);
}

void FormBuilder::missing(const QString& name)
{
    // Reached from field() when the name is unknown or the widget is of another type.
    throw std::logic_error(("no field " + name).toStdString());
}

QWidget* FormBuilder::create(const FieldSpec& spec, QWidget* parent)
{
    // Null when there is no record or the field has no column; every case below then creates the
    // widget unbound.
    RecordBindings* fields = record_ && !spec.column.isEmpty() ? &record_->bindings() : nullptr;
    switch (spec.kind) {
        case FieldKind::Text:
        case FieldKind::Masked: {
            QLineEdit* edit = lineEdit(spec, parent);
            if (fields) fields->text(edit, spec.column, spec.caption);
            return edit;
        }
        case FieldKind::Number: {
            QLineEdit* edit = lineEdit(spec, parent);
            edit->setAlignment(Qt::AlignRight);
            if (fields) fields->number(edit, spec.column, spec.format, spec.caption);
            return edit;
        }
        case FieldKind::Memo: {
            auto* memo = new QPlainTextEdit(parent);
            if (fields) fields->memo(memo, spec.column);
            return memo;
        }
        case FieldKind::FlagCheck: {
            auto* box = new QCheckBox(spec.caption, parent);
            if (fields) fields->flag(box, spec.column);
            return box;
        }
        case FieldKind::FlagRadio:
        case FieldKind::CodeRadio: {
            // Only FlagRadio gets the default pair; a CodeRadio without items gets an empty list.
            const QStringList items = spec.items.isEmpty() && spec.kind == FieldKind::FlagRadio
                                          ? QStringList{"S=Sim", "N=Não"}
                                          : spec.items;
            auto* group = new CodeRadioGroup(spec.caption, items, parent);
            if (fields) fields->codes(group, spec.column);
            return group;
        }
        case FieldKind::FixedCombo: {
            auto* box = new QComboBox(parent);
            box->addItems(spec.items);
            // No item is chosen until the binding sets one.
            box->setCurrentIndex(-1);
            if (fields) fields->fixedText(box, spec.column);
            return box;
        }
        case FieldKind::Lookup: {
            auto* box = new LookupCombo(parent);
            // An empty query "from" means the statement source, read at once; otherwise the list
            // waits for the end of build.
            if (spec.lookup.query.from.isEmpty()) {
                box->setSource(spec.lookup.conn, spec.lookup.statement, spec.lookup.keyField, spec.lookup.textField);
                box->reload();
            } else {
                box->setSource(spec.lookup.conn, spec.lookup.query);
                listsToRead_[spec.lookup.conn].push_back(box);  // read together when the table is built
            }
            if (fields) fields->lookup(box, spec.column);
            return box;
        }
        case FieldKind::Date: {
            auto* edit = new QDateEdit(parent);
            edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            edit->setDisplayFormat("dd/MM/yyyy");
            edit->setCalendarPopup(true);
            edit->setMinimumDate(QDate(1900, 1, 1));
            if (fields) fields->date(edit, spec.column);
            return edit;
        }
        case FieldKind::Label: {
            // For labels maxLength gives the room; 0 falls back to ValueLabel::kDefaultRoom.
            auto* label = new ValueLabel(parent, spec.maxLength > 0 ? spec.maxLength : ValueLabel::kDefaultRoom);
            if (fields) fields->label(label, spec.column, spec.format);
            return label;
        }
    }
    // Reached only for a kind no case handles.
    return nullptr;
}

void FormBuilder::build(const FieldTable& table, QWidget* body, const QHash<QString, QWidget*>& pages)
{
    for (const FieldSpec& spec : table) {
        // An unknown page caption yields null and throws on the next line.
        QWidget* container = spec.page.isEmpty() ? body : pages.value(spec.page);
        if (!container) throw std::logic_error(("no page " + spec.page + " for " + spec.name).toStdString());
        QGridLayout* grid = gridOf(container);
        QWidget* widget = create(spec, container);
        widget->setObjectName(spec.name);
        if (!spec.hint.isEmpty()) widget->setToolTip(spec.hint);
        // Each grid column pair holds a label at 2*col and the field from 2*col+1; with col 1 and
        // span 2 the label is in column 2 and the field spans columns 3 to 5.
        const int at = spec.col * 2;
        // A field narrower than its place keeps to the left of it, beside its label.
        const Qt::Alignment align =
            widget->maximumWidth() < QWIDGETSIZE_MAX || widget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed
                ? Qt::AlignLeft
                : Qt::Alignment();
        if (showsOwnCaption(spec.kind)) {
            grid->addWidget(widget, spec.row, at, 1, spec.span * 2);
        } else if (spec.caption.isEmpty()) {
            // No caption: the label cell stays empty.
            grid->addWidget(widget, spec.row, at + 1, 1, spec.span * 2 - 1, align);
        } else {
            auto* label = new QLabel(spec.caption, container);
            label->setBuddy(widget);
            grid->addWidget(label, spec.row, at);
            grid->addWidget(widget, spec.row, at + 1, 1, spec.span * 2 - 1, align);
            // Only captioned fields that do not draw their own caption get an entry, so label()
            // returns null for the others.
            labels_.insert(spec.name, label);
        }
        // A later field with the same name replaces the earlier one here.
        fields_.insert(spec.name, widget);
        if (!spec.group.isEmpty()) groups_.add(spec.group, widget);
        // RegisterWindow::showState enables and disables this group with the editing state.
        if (record_ && !spec.column.isEmpty()) groups_.add(kRecordFields, widget);
    }
    // All lookup widgets exist by now, so each connection's lists are read in one go; clearing
    // lets the next build start empty.
    for (const auto& [conn, lists] : listsToRead_) LookupCombo::reloadTogether(lists);
    listsToRead_.clear();
}

QList<ListColumn> FormBuilder::listColumns(const FieldTable& table, QList<ListColumn> columns)
{
    for (ListColumn& c : columns)
        for (const FieldSpec& spec : table) {
            // The first field whose column matches, ignoring case, decides; columns without a
            // field are returned as given.
            if (spec.column.compare(c.field, Qt::CaseInsensitive) != 0) continue;
            if (c.title.isEmpty()) {
                // "  Nome:: " becomes "Nome" after trimming and chopping every closing colon.
                c.title = spec.caption.trimmed();
                while (c.title.endsWith(':')) c.title.chop(1);
            }
            // Only Number fields pass their display format on as the column's mask.
            if (c.mask.isEmpty() && spec.kind == FieldKind::Number) c.mask = spec.format;
            break;
        }
    return columns;
}
