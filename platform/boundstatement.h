#pragma once
// A statement and the values it binds, built in one place and run in another (a page of a list, a count, a
// worker's statement).
#include <QString>
#include <QVariantList>

struct BoundStatement {
    QString text;
    QVariantList values;
};
