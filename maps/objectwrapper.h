#pragma once
// What a page script holds of a program object: a wrapper publishing a few members of its own, and reaching
// the wrapped object's properties, methods and named children by name when it has no member of that name.
// Only text, whole numbers, true/false and wrapped objects cross; any other value reaches the page as nothing.
#include <QObject>
#include <QPointer>
#include <QVariant>

class ClassMap;

class ObjectWrapper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ClassName READ className CONSTANT)
    Q_PROPERTY(QString ParentClass READ parentClass CONSTANT)
public:
    explicit ObjectWrapper(QObject* wrapped, QObject* parent = nullptr);

    QObject* wrapped() const { return wrapped_; }
    QString className() const;
    QString parentClass() const;
    Q_INVOKABLE bool InheritsFrom(const QString& name) const;

    // A property by name: the wrapper's own, then the wrapped object's, then a child of the wrapped object
    // with that object name.
    Q_INVOKABLE QVariant Get(const QString& name);
    Q_INVOKABLE bool Set(const QString& name, const QVariant& value);
    // A method by name, the wrapper's own before the wrapped object's.
    Q_INVOKABLE QVariant Call(const QString& name, const QVariantList& arguments = {});

    // A value as it may cross to the page: objects wrapped through the class map (the wrapper a child of
    // this one), anything but text, whole numbers and true/false dropped.
    QVariant crossing(const QVariant& value);

protected:
    // The wrapped object's own object of that name, for Get.
    virtual QObject* namedChild(const QString& name) const;

    QPointer<QObject> wrapped_;
};

// A wrapper around an object of the class map's choice; nullptr when no entry fits.
QObject* wrapThrough(const ClassMap& map, QObject* object, QObject* parent);
