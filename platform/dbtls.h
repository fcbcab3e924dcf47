#pragma once
// Verified TLS for the database connections. The Qt MySQL driver of Debian 12 (Qt 6.4) hands the CA file to
// the client library (libmariadb), which then checks the certificate's chain, but the driver has no option
// for the library's MYSQL_OPT_SSL_VERIFY_SERVER_CERT: without it the server's host name is never compared
// with its certificate, and a server (or a man in the middle) that does not offer TLS is talked to in clear
// text, password exchange included. This program therefore defines the library's connect function itself
// (platform/dbclient/, loaded with its symbols seen by all before the driver, so the driver calls it): it
// turns that option on on connections that ask for TLS, and hands over to the library's own.
#include <QString>

namespace DbTls {
// True when the driver's connections pass through this program's connect, so that TLS is verified; a TLS
// connection is never opened otherwise.
bool verifiedConnect();
// The user's message for a connection refused for TLS reasons, naming the server; empty for other failures.
QString refusal(const QString& nativeCode, const QString& libraryText, const QString& host);
}  // namespace DbTls
