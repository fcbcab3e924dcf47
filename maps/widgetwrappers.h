#pragma once
// The wrappers a page script meets program widgets in, registered once in the class map: any object, the
// application, a widget (with its child widgets) and a list box.
#include "maps/objectwrapper.h"

class ControlWrapper : public ObjectWrapper {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QObject* Parent READ parentControl)
    Q_PROPERTY(int ControlCount READ controlCount)
public:
    using ObjectWrapper::ObjectWrapper;
    bool enabled() const;
    void setEnabled(bool on);
    bool visible() const;
    void setVisible(bool on);
    // The widget's "text" property where it has one, else its window title.
    QString text() const;
    void setText(const QString& text);
    QObject* parentControl();
    int controlCount() const;
    Q_INVOKABLE QObject* GetControls(int index);
    Q_INVOKABLE QObject* ControlAtPos(int x, int y);
};

class ApplicationWrapper : public ObjectWrapper {
    Q_OBJECT
    Q_PROPERTY(QString ExeName READ exeName)
    Q_PROPERTY(int FormCount READ formCount)
public:
    // Throws ClassMapError for any object but the application.
    explicit ApplicationWrapper(QObject* application);
    QString exeName() const;
    int formCount() const;
    Q_INVOKABLE QObject* GetForm(int index);

protected:
    // The application's windows are its own.
    QObject* namedChild(const QString& name) const override;
};

class ListBoxWrapper : public ControlWrapper {
    Q_OBJECT
    Q_PROPERTY(int Count READ count)
public:
    using ControlWrapper::ControlWrapper;
    int count() const;
    Q_INVOKABLE QString GetStrings(int index) const;
};

// Fills the program's class map once.
void registerWidgetWrappers();
