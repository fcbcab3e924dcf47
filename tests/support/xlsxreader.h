#pragma once
// Reads back an .xlsx file that an export wrote, for the tests: the first sheet's cells (shared strings, inline
// strings, numbers, booleans), its column widths, and each cell's font, fill, alignment, borders and number
// format. The file is unzipped with the `unzip` command-line tool.
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct XlsxFont {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    QString color;  // "FFRRGGBB" as written, or empty
};

struct XlsxCellLook {
    XlsxFont font;
    QString fill;      // the solid fill's "FFRRGGBB", or empty
    QString align;     // "left", "center", "right" or empty
    QStringList borders;  // the four sides' styles (left, right, top, bottom), "" where none
    QStringList borderColors;
    QString numberFormat;  // the format code, or empty for General
};

class XlsxReader {
public:
    explicit XlsxReader(const QString& file);

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    QString sheetName() const { return sheetName_; }
    QStringList cells() const { return cells_.keys(); }  // "A1", "B1", ... of every cell written
    bool has(const QString& ref) const { return cells_.contains(ref); }
    // "s" shared string, "inlineStr", "str", "n" number, "b" boolean, "" blank.
    QString type(const QString& ref) const;
    // The cell's text: the string itself, or a number or boolean as written in the file.
    QString text(const QString& ref) const;
    double number(const QString& ref) const;
    // The column's width as written (Excel stores 12 as 12.7109375); -1 when the column has none.
    double columnWidth(int column) const;
    XlsxCellLook look(const QString& ref) const;
    // The raw XML of a part of the package, "xl/styles.xml".
    QByteArray part(const QString& name) const;

private:
    struct Cell {
        QString type;
        QString value;
        int style = 0;
    };
    QByteArray unzip(const QString& member);
    void readSharedStrings(const QByteArray& xml);
    void readSheet(const QByteArray& xml);
    void readStyles(const QByteArray& xml);

    QString file_;
    QString error_;
    QString sheetName_;
    QStringList shared_;
    QMap<QString, Cell> cells_;
    QList<QPair<QPair<int, int>, double>> widths_;
    QList<XlsxFont> fonts_;
    QStringList fills_;
    QList<QPair<QStringList, QStringList>> borders_;
    QHash<int, QString> numberFormats_;
    struct Xf {
        int font = 0, fill = 0, border = 0, numFmt = 0;
        QString align;
    };
    QList<Xf> xfs_;
};
