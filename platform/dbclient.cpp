#include "platform/dbclient.h"

#include "platform/extension.h"

#include <QMutex>
#include <QSqlDriver>
#include <QVariant>
#include <dlfcn.h>

namespace {
const QString kLibrary = "varnel_dbclient";
bool cameFirst = false;  // the program's library was loaded before the client library

void loadFirst()
{
    static QMutex mutex;
    static bool loaded = false;
    const QMutexLocker lock(&mutex);
    if (loaded) return;
    // A client library already here was loaded by the driver (a connection added elsewhere): the driver's
    // calls are bound to it, and the stand-in would not be reached.
    void* client = dlopen("libmariadb.so.3", RTLD_NOW | RTLD_NOLOAD);
    cameFirst = client == nullptr;
    if (client) dlclose(client);
    Extension::loadGlobal(kLibrary);
    loaded = true;
}

// The client library's handle of an open connection, as the driver holds it.
void* handleOf(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver()) return nullptr;
    // The driver hands out its client library handle under the structure's name or the library's.
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0) return nullptr;
    return *static_cast<void* const*>(handle.constData());
}
}  // namespace

QSqlDatabase DbClient::addConnection(const QString& name)
{
    loadFirst();
    return QSqlDatabase::addDatabase("QMYSQL", name);
}

bool DbClient::connectStoodIn()
{
    loadFirst();
    return cameFirst && Extension::function<bool (*)()>(kLibrary, "varnelConnectStoodIn")();
}

unsigned long DbClient::sessionId(const QSqlDatabase& db)
{
    void* mysql = handleOf(db);
    return mysql ? Extension::function<unsigned long (*)(void*)>(kLibrary, "varnelSessionId")(mysql) : 0;
}

bool DbClient::inTransaction(const QSqlDatabase& db)
{
    void* mysql = handleOf(db);
    return mysql && Extension::function<bool (*)(void*)>(kLibrary, "varnelInTransaction")(mysql);
}

int DbClient::socket(const QSqlDatabase& db)
{
    void* mysql = handleOf(db);
    return mysql ? Extension::function<int (*)(void*)>(kLibrary, "varnelSocket")(mysql) : -1;
}
