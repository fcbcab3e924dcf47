#pragma once
// A statement the server refused, or a connection that could not be made. Carries the server's message,
// which the application-level handler shows in the standard error box.
#include <QString>
#include <stdexcept>

class DbError : public std::runtime_error {
public:
    DbError(const QString& serverMessage, const QString& nativeCode = {})
        : std::runtime_error(serverMessage.toStdString()), message_(serverMessage), code_(nativeCode)
    {
    }
    const QString& message() const { return message_; }
    const QString& nativeCode() const { return code_; }

private:
    QString message_;
    QString code_;
};
