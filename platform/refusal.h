#pragma once
// A command turned down for a reason the user can mend (a field left half-filled, a number that is no number):
// the command stops and its message is shown as a warning, not as a failure. A window whose refusal carries
// another icon (a required field told as information, a forbidden deletion as an error) names it. A refusal
// about one field names the field: the pages that hold it are turned to it and it gets the focus.
#include "platform/messages.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <stdexcept>

class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message, MessageIcon icon = MessageIcon::Warning)
        : std::runtime_error(message.toStdString()), message_(message), icon_(icon)
    {
    }
    Refusal(const QString& message, QWidget* field, MessageIcon icon = MessageIcon::Warning)
        : Refusal(message, icon)
    {
        field_ = field;
    }
    const QString& message() const { return message_; }
    MessageIcon icon() const { return icon_; }
    QWidget* field() const { return field_; }

private:
    QString message_;
    MessageIcon icon_;
    QPointer<QWidget> field_;
};
