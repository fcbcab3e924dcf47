/*
 * Keeps the wrapper factories in a list ordered most specific first. Add keeps that order as it
 * inserts, find takes the first match, and one shared instance holds them all.
 */
#include "maps/classmap.h"

#include <QMetaObject>

namespace {
bool isOrDescends(const QMetaObject* cls, const QMetaObject* ancestor)
{
    for (const QMetaObject* c = cls; c; c = c->superClass())
        if (c == ancestor) return true;
    return false;
}
}  // namespace

void ClassMap::add(const QMetaObject* cls, Factory make)
{
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        // An entry goes before the first that is its class or an ancestor, and an unrelated class
        // goes last. For example, QWidget added after QObject lands at index 0.
        if (!isOrDescends(cls, entries_[i].cls)) continue;
        if (entries_[i].cls == cls)
            throw ClassMapError(QString("Class '%1', already in class map").arg(cls->className()).toStdString());
        entries_.insert(i, {cls, std::move(make)});
        return;
    }
    entries_.append({cls, std::move(make)});
}

ClassMap::Factory ClassMap::find(const QMetaObject* cls) const
{
    for (const Entry& e : entries_)
        if (isOrDescends(cls, e.cls)) return e.make;
    return {};
}

QStringList ClassMap::order() const
{
    QStringList names;
    for (const Entry& e : entries_) names << e.cls->className();
    return names;
}

ClassMap& ClassMap::instance()
{
    static ClassMap map;
    return map;
}
