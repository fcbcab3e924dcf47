#pragma once
// A user's password is kept as the login compares it: the server's AES_ENCRYPT of the text as the login
// dialog sends it (lower case) with the installation's password key. The text goes to the server bound and is
// never read back, shown or kept.
#include <QString>
#include <QVariant>

namespace UserPassword {
// The text as the login dialog would send it.
QString asTyped(const QString& text);
void store(const QVariant& codusur, const QString& password);
}  // namespace UserPassword
