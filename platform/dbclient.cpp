#include "platform/dbclient.h"

#include "platform/extension.h"

#include <QSqlDriver>
#include <QVariant>
#include <dlfcn.h>

namespace {
const QString kLibrary = "varnel_dbclient";

// The program's client library, loaded once with its symbols global, its functions resolved once: a statement
// asks whether a transaction is open before it runs.
struct Client {
    bool cameFirst;  // loaded before the client library: the driver's connect reaches the stand-in
    bool (*connectStoodIn)();
    unsigned long (*sessionId)(void*);
    bool (*inTransaction)(void*);
    int (*socket)(void*);
};

const Client& client()
{
    static const Client loaded = [] {
        // A client library already here was loaded by the driver (a connection added elsewhere): the driver's
        // calls are bound to it, and the stand-in would not be reached.
        void* already = dlopen("libmariadb.so.3", RTLD_NOW | RTLD_NOLOAD);
        if (already) dlclose(already);
        Extension::loadGlobal(kLibrary);
        return Client{already == nullptr, Extension::function<bool (*)()>(kLibrary, "varnelConnectStoodIn"),
                      Extension::function<unsigned long (*)(void*)>(kLibrary, "varnelSessionId"),
                      Extension::function<bool (*)(void*)>(kLibrary, "varnelInTransaction"),
                      Extension::function<int (*)(void*)>(kLibrary, "varnelSocket")};
    }();
    return loaded;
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
    client();
    return QSqlDatabase::addDatabase("QMYSQL", name);
}

bool DbClient::connectStoodIn()
{
    return client().cameFirst && client().connectStoodIn();
}

unsigned long DbClient::sessionId(const QSqlDatabase& db)
{
    void* mysql = handleOf(db);
    return mysql ? client().sessionId(mysql) : 0;
}

bool DbClient::inTransaction(const QSqlDatabase& db)
{
    void* mysql = handleOf(db);
    return mysql && client().inTransaction(mysql);
}

int DbClient::socket(const QSqlDatabase& db)
{
    void* mysql = handleOf(db);
    return mysql ? client().socket(mysql) : -1;
}
