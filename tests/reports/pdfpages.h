#pragma once
// What the report tests read back from a PDF file: its pages and their sizes in points.
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QSizeF>

inline int pdfPageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(R"(/Type\s*/Page(?![s\w]))");
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
    return n;
}

inline QList<QSizeF> pdfMediaBoxes(const QByteArray& pdf)
{
    static const QRegularExpression box(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])");
    QList<QSizeF> sizes;
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return sizes;
}
