#include "platform/sqlfailure.h"

#include "platform/errorwords.h"

DbError SqlFailure::of(const QSqlError& e) {
    // ER_LOCK_DEADLOCK: the server has rolled the whole transaction back.
    if (e.nativeErrorCode() == "1213") return DbError(kConcurrentChange, e.nativeErrorCode());
    const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return DbError(ErrorWords::database(e.nativeErrorCode(), text), e.nativeErrorCode());
}
