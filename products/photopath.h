#pragma once
// Where a product's photo is: its stored name inside the photo folder of the parameters. A name that would
// lead out of that folder (an absolute path, a "..", a link pointing elsewhere) is never followed.
#include <QString>

namespace PhotoPath {
enum class Status { Blank, NotFound, Found };

struct Result {
    Status status;
    QString file;  // when found: the picture's file
};

Result resolve(const QString& folder, const QString& storedName);
}  // namespace PhotoPath
