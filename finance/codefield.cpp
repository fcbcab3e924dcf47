/*
 * Binds a line edit that holds a foreign code to a lookup. exit turns the text into a number and
 * reads the spec's shown columns of the matching row into the labels, by position. With no match
 * it either asks or goes straight to the search, whose pick runs exit again.
 */
#include "finance/codefield.h"

#include "platform/messages.h"
#include "platform/sql.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

CodeField::CodeField(QLineEdit* edit, QList<QLabel*> names, CodeFieldSpec spec) : edit_(edit), spec_(std::move(spec))
{
    for (QLabel* name : names) names_ << name;
}

std::optional<qint64> CodeField::code() const
{
    // Up to 18 digits always fits a qint64, whose largest value has 19.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    const QString text = edit_->text().trimmed();
    if (!digits.match(text).hasMatch()) return std::nullopt;
    return text.toLongLong();
}

QString CodeField::countStatement() const
{
    return "(select count(*) from " + spec_.table + " where " + spec_.key + " = ?)";
}

void CodeField::clearNames()
{
    for (const QPointer<QLabel>& name : names_)
        if (name) name->clear();
}

void CodeField::exit()
{
    if (edit_->text().trimmed().isEmpty()) edit_->setText("0");
    std::optional<QSqlRecord> row;
    // Text that is no number matches no row; it is never handed to the server to be read as one.
    if (const std::optional<qint64> typed = code())
        row = Sql::firstRow(Conn::MySqlDatabase1,
                            "select " + spec_.shown.join(',') + " from " + spec_.table + " where " + spec_.key + " = ?",
                            {*typed});
    clearNames();
    if (row) {
        // The i-th label gets the i-th shown column, and a label that has already been destroyed
        // is skipped.
        for (qsizetype i = 0; i < names_.size(); ++i)
            if (names_[i]) names_[i]->setText(row->value(int(i)).toString());
        return;
    }
    if (spec_.notFoundQuestion.isEmpty() || Messages::ask(spec_.notFoundQuestion)) search();
}

void CodeField::search()
{
    // The callback runs exit again on the picked code.
    spec_.openSearch(LookupTarget::codeField(edit_, [this] { exit(); }));
}
