#pragma once
// Named groups of fields enabled and disabled as one ("the record's fields", "the address").
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class FieldGroups {
public:
    void add(const QString& group, QWidget* field) { groups_[group].append(field); }
    void setEnabled(const QString& group, bool enabled) const
    {
        for (const QPointer<QWidget>& field : groups_.value(group))
            if (field) field->setEnabled(enabled);
    }
    QList<QPointer<QWidget>> fields(const QString& group) const { return groups_.value(group); }

private:
    QHash<QString, QList<QPointer<QWidget>>> groups_;
};
