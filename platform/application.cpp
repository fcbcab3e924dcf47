#include "platform/application.h"

#include "platform/dberror.h"
#include "platform/messages.h"

void showFailure(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const DbError*>(&e))
        Messages::error(db->message(), "Erro");
    else
        Messages::error(QString::fromStdString(e.what()), "Erro");
}

bool VarnelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showFailure(e);
    }
    return false;
}
