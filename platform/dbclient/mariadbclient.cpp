// The program's side of the MariaDB client library, loaded with the first connection (platform/dbclient.h):
// the library's connect function stood in for (see platform/dbtls.h), and what the library knows of a
// session without asking the server.
#include <dlfcn.h>
#include <initializer_list>
#include <mysql.h>

namespace {
// The driver hands the library its TLS files only when the settings ask for TLS.
bool tlsAsked(MYSQL* mysql)
{
    for (const mysql_option option : {MYSQL_OPT_SSL_CA, MYSQL_OPT_SSL_CAPATH, MYSQL_OPT_SSL_CERT, MYSQL_OPT_SSL_KEY}) {
        const char* file = nullptr;
        if (mysql_get_optionv(mysql, option, &file) == 0 && file && *file) return true;
    }
    return false;
}
}  // namespace

extern "C" MYSQL* STDCALL mysql_real_connect(MYSQL* mysql, const char* host, const char* user, const char* passwd,
                                             const char* db, unsigned int port, const char* unixSocket,
                                             unsigned long clientFlag)
{
    using Connect = MYSQL* (*)(MYSQL*, const char*, const char*, const char*, const char*, unsigned int,
                               const char*, unsigned long);
    static const auto libraryConnect = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "mysql_real_connect"));
    if (!libraryConnect) return nullptr;
    // The option also makes TLS compulsory, so it is given only where TLS was asked for: the local server's
    // socket stays in clear.
    const my_bool verify = 1;
    if (tlsAsked(mysql) && mysql_optionsv(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &verify) != 0) return nullptr;
    return libraryConnect(mysql, host, user, passwd, db, port, unixSocket, clientFlag);
}

extern "C" bool varnelConnectStoodIn()
{
    return dlsym(RTLD_DEFAULT, "mysql_real_connect") == reinterpret_cast<void*>(&mysql_real_connect) &&
           dlsym(RTLD_NEXT, "mysql_real_connect") != nullptr;
}

extern "C" unsigned long varnelSessionId(void* mysql)
{
    return mysql_thread_id(static_cast<MYSQL*>(mysql));
}

extern "C" bool varnelInTransaction(void* mysql)
{
    unsigned int status = 0;
    if (mariadb_get_infov(static_cast<MYSQL*>(mysql), MARIADB_CONNECTION_SERVER_STATUS, &status) != 0) return false;
    return (status & SERVER_STATUS_IN_TRANS) != 0;
}

extern "C" int varnelSocket(void* mysql)
{
    return int(mysql_get_socket(static_cast<MYSQL*>(mysql)));
}
