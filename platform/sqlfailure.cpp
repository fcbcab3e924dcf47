#include "platform/sqlfailure.h"

DbError SqlFailure::of(const QSqlError& e) {
    // ER_LOCK_DEADLOCK: the server has rolled the whole transaction back.
    if (e.nativeErrorCode() == "1213") return DbError(kConcurrentChange, e.nativeErrorCode());
    return DbError(e.databaseText().isEmpty() ? e.text() : e.databaseText(), e.nativeErrorCode());
}
