#pragma once
// A statement or commit the server refused, in the words the user reads: the server's own message, except
// for a change that met another workstation's change to the same rows at the same time (a deadlock, or on a
// cluster a commit that lost to a write on another node), which the user can simply try again.
#include "platform/dberror.h"

#include <QSqlError>

namespace SqlFailure {
inline const QString kConcurrentChange =
    QStringLiteral("Outro usuário alterou os mesmos dados ao mesmo tempo. Tente novamente.");
DbError of(const QSqlError& e);
}  // namespace SqlFailure
