#pragma once
// What a library or the database client says when the network or a server fails, in the user's words. The
// library's own text (English, often technical) goes to the program's log, where whoever looks further finds
// it; the box says what happened in Portuguese.
#include <QString>

namespace ErrorWords {
// A failed HTTP or FTP call, by its libcurl result code.
QString network(int curlCode, const QString& original);
// A failure of the database client library (codes 2000 to 2999: the server not reached, the link lost);
// the server's own refusals of a statement keep the server's text.
QString database(const QString& nativeCode, const QString& original);
}  // namespace ErrorWords
