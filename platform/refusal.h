#pragma once
// A command turned down for a reason the user can mend (a field left half-filled, a number that is no number):
// the command stops and its message is shown as a warning, not as a failure. A window whose refusal carries
// another icon (a required field told as information, a forbidden deletion as an error) names it.
#include "platform/messages.h"

#include <QString>
#include <stdexcept>

class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message, MessageIcon icon = MessageIcon::Warning)
        : std::runtime_error(message.toStdString()), message_(message), icon_(icon)
    {
    }
    const QString& message() const { return message_; }
    MessageIcon icon() const { return icon_; }

private:
    QString message_;
    MessageIcon icon_;
};
