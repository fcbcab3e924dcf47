/*
 * Turns an exception that reaches a command's boundary into the matching box. A Refusal brings its
 * field into view and shows in its own icon; a DbError or any other exception shows as an error
 * titled "Erro".
 */
#include "platform/command.h"

#include "platform/dberror.h"
#include "platform/fieldplace.h"
#include "platform/messages.h"
#include "platform/refusal.h"

void showFailure(const std::exception& e)
{
    if (dynamic_cast<const Command::Cancelled*>(&e)) return;  // the user knows
    if (const auto* refusal = dynamic_cast<const Refusal*>(&e)) {
        if (refusal->field()) FieldPlace::bringIntoView(refusal->field());
        switch (refusal->icon()) {
            case MessageIcon::Information: Messages::inform(refusal->message()); break;
            case MessageIcon::Error: Messages::error(refusal->message()); break;
            // Any icon other than Information or Error shows as a warning.
            default: Messages::warn(refusal->message());
        }
    }
    else if (const auto* db = dynamic_cast<const DbError*>(&e))
        Messages::error(db->message(), "Erro");
    else
        Messages::error(QString::fromStdString(e.what()), "Erro");
}

bool Command::run(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        showFailure(e);
        return false;
    }
}
