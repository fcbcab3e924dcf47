#pragma once
// Which wrapper a program object reaches the map page in: the entries stand most specific first, a class
// before its ancestors, so the first entry the object's class is or descends from is the closest wrapper.
#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>

class QObject;
struct QMetaObject;

class ClassMapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ClassMap {
public:
    // Makes the wrapper around an object; the wrapper is owned by the caller.
    using Factory = std::function<QObject*(QObject* wrapped)>;

    // Throws ClassMapError when the class is already there.
    void add(const QMetaObject* cls, Factory make);
    // The factory of the closest entry; empty when none fits.
    Factory find(const QMetaObject* cls) const;
    // Class names in the order they are searched.
    QStringList order() const;

    // The program's map, filled once.
    static ClassMap& instance();

private:
    struct Entry {
        const QMetaObject* cls;
        Factory make;
    };
    QList<Entry> entries_;
};
