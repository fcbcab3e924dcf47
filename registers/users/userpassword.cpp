/*
 * Stores a user's password as the server's AES_ENCRYPT of its lower-cased text under the
 * installation key, with both values bound.
 */
#include "registers/users/userpassword.h"

#include "platform/settings.h"
#include "platform/sql.h"

QString UserPassword::asTyped(const QString& text)
{
    return text.toLower();
}

void UserPassword::store(const QVariant& codusur, const QString& password)
{
    Sql::exec(Conn::MySqlDatabase1, "update cadusuario set senha = AES_ENCRYPT(?, ?) where codusur = ?",
              {asTyped(password), Settings::passwordKey(), codusur});
}
