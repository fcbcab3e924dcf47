/*
 * Lets a page script reach program objects by name through Qt's meta-object system. Get and Set
 * look first among the properties the wrapper's own classes add, then on the wrapped object; Get
 * finally falls back to a named child. Call matches a public, non-signal method by name and
 * argument count, the wrapper's before the wrapped object's. Each value going out passes through
 * crossing, which keeps text, true/false and whole numbers and turns objects into new wrappers
 * chosen by the class map, each parented to the wrapper that made it.
 */
#include "maps/objectwrapper.h"

#include "maps/classmap.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {
// A wrapper's own members are those its classes add; an object's are all of them but QObject's methods (so
// that a page never reaches deleteLater and the like).
int propertyIndex(const QObject* o, const QString& name, bool own = false)
{
    // Example: "objectName" has an index below QObject's property count, so the own lookup refuses
    // it, while ClassName, declared by ObjectWrapper, passes. A null object always gives -1.
    const int index = o ? o->metaObject()->indexOfProperty(name.toUtf8().constData()) : -1;
    return own && index < QObject::staticMetaObject.propertyCount() ? -1 : index;
}

// A public method of that name taking as many arguments, its index; -1 when none.
int methodIndex(const QObject* o, const QString& name, qsizetype count)
{
    if (!o) return -1;
    const QMetaObject* meta = o->metaObject();
    // Counting down from the most derived class finds a subclass's method before a base's of the
    // same name and count. Stopping at QObject's method count leaves out QObject's own methods.
    for (int i = meta->methodCount() - 1; i >= QObject::staticMetaObject.methodCount(); --i) {
        const QMetaMethod m = meta->method(i);
        if (m.access() == QMetaMethod::Public && m.methodType() != QMetaMethod::Signal
            && m.name() == name.toUtf8() && m.parameterCount() == count)
            return i;
    }
    return -1;
}

QVariant invoke(QObject* target, int index, const QVariantList& arguments)
{
    const QMetaMethod m = target->metaObject()->method(index);
    QVariantList args;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QVariant a = arguments[i];
        // Each argument is converted to the method's parameter type; for example, a page's double
        // 2.0 converts to an int parameter as 2. One that will not convert returns an invalid
        // value without invoking.
        if (!a.convert(m.parameterMetaType(int(i)))) return {};
        args << a;
    }
    // A non-void return type gets a default value of that type to be written into. A void method
    // leaves result invalid, so the page gets nothing back even when the call succeeds.
    QVariant result = m.returnMetaType().isValid() && m.returnMetaType().id() != QMetaType::Void
                          ? QVariant(m.returnMetaType())
                          : QVariant();
    // The ten slots match invoke's ten argument parameters, and the slots past the argument count
    // stay empty. Their pointers refer into args, which stays alive until invoke returns.
    QGenericArgument g[10];
    for (qsizetype i = 0; i < args.size() && i < 10; ++i) g[i] = QGenericArgument(args[i].typeName(), args[i].constData());
    const QGenericReturnArgument r = result.isValid() ? QGenericReturnArgument(result.typeName(), result.data())
                                                      : QGenericReturnArgument();
    // The direct connection runs the method at once on the calling thread; a failed invoke gives
    // an invalid value.
    if (!m.invoke(target, Qt::DirectConnection, r, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9]))
        return {};
    return result;
}
}  // namespace

// wrapped_ is a QPointer, so once the wrapped object is deleted every accessor sees null and
// answers empty.
ObjectWrapper::ObjectWrapper(QObject* wrapped, QObject* parent) : QObject(parent), wrapped_(wrapped) {}

QString ObjectWrapper::className() const
{
    return wrapped_ ? wrapped_->metaObject()->className() : QString();
}

QString ObjectWrapper::parentClass() const
{
    const QMetaObject* super = wrapped_ ? wrapped_->metaObject()->superClass() : nullptr;
    return super ? super->className() : QString();
}

bool ObjectWrapper::InheritsFrom(const QString& name) const
{
    // Walks from the object's class up through its bases, so the exact name of any ancestor,
    // QObject included, matches.
    for (const QMetaObject* c = wrapped_ ? wrapped_->metaObject() : nullptr; c; c = c->superClass())
        if (name == c->className()) return true;
    return false;
}

QVariant ObjectWrapper::Get(const QString& name)
{
    // Because the own lookup skips QObject's properties, "objectName" reads the wrapped object's
    // name, not the wrapper's.
    if (const int own = propertyIndex(this, name, true); own >= 0) return crossing(metaObject()->property(own).read(this));
    if (const int index = propertyIndex(wrapped_, name); index >= 0)
        return crossing(wrapped_->metaObject()->property(index).read(wrapped_));
    // The child leaves through crossing like any object, so one with no class map entry reaches
    // the page as nothing.
    if (QObject* child = name.isEmpty() ? nullptr : namedChild(name)) return crossing(QVariant::fromValue(child));
    return {};
}

QObject* ObjectWrapper::namedChild(const QString& name) const
{
    return wrapped_ ? wrapped_->findChild<QObject*>(name) : nullptr;
}

bool ObjectWrapper::Set(const QString& name, const QVariant& value)
{
    // Only a value that could cross is written. Example: 1.5 is refused, while 2.0 is written as
    // the int 2.
    const QVariant plain = crossing(value);
    if (!plain.isValid()) return false;
    if (const int own = propertyIndex(this, name, true); own >= 0) return metaObject()->property(own).write(this, plain);
    if (const int index = propertyIndex(wrapped_, name); index >= 0)
        return wrapped_->metaObject()->property(index).write(wrapped_, plain);
    return false;
}

QVariant ObjectWrapper::Call(const QString& name, const QVariantList& arguments)
{
    // Every argument must be one that could cross, or no call is made; the arguments are then
    // passed as given, not as crossed.
    for (const QVariant& a : arguments)
        if (!crossing(a).isValid()) return {};
    // These three are Q_INVOKABLE on the wrapper itself, so without this check methodIndex would
    // find them and Call could dispatch to itself.
    if (name == "Call" || name == "Get" || name == "Set") return {};
    if (const int own = methodIndex(this, name, arguments.size()); own >= 0)
        return crossing(invoke(this, own, arguments));
    if (const int index = methodIndex(wrapped_, name, arguments.size()); index >= 0)
        return crossing(invoke(wrapped_, index, arguments));
    return {};
}

QVariant ObjectWrapper::crossing(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Bool:
        return value;
    // Every integer type leaves as int, so the page sees one kind of whole number.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toInt();
    case QMetaType::Double:
        // Numbers from the page arrive as doubles; only whole ones are taken.
        return value.toDouble() == double(value.toInt()) ? QVariant(value.toInt()) : QVariant();
    default:
        break;
    }
    // Each crossing makes a fresh wrapper whose parent is this wrapper, so it is deleted along
    // with it. A null pointer, or an object with no class map entry, gives nothing.
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        if (QObject* wrapper = wrapThrough(ClassMap::instance(), value.value<QObject*>(), this))
            return QVariant::fromValue(wrapper);
    return {};
}

QObject* wrapThrough(const ClassMap& map, QObject* object, QObject* parent)
{
    if (!object) return nullptr;
    // The factory may throw, as ApplicationWrapper's does for any object but the application, and
    // the exception passes through here to the caller.
    const ClassMap::Factory make = map.find(object->metaObject());
    if (!make) return nullptr;
    QObject* wrapper = make(object);
    // With a null parent, the caller owns the new wrapper.
    if (wrapper) wrapper->setParent(parent);
    return wrapper;
}
