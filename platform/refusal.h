#pragma once
// A command turned down for a reason the user can mend (a field left half-filled, a number that is no number):
// the command stops and its message is shown as a warning, not as a failure.
#include <QString>
#include <stdexcept>

class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};
