#pragma once
// Spreadsheet exports (the client, supplier and product lists): a sheet is filled in memory, written as a real
// .xlsx file (with libxlsxwriter) into a temporary file and opened with the workstation's spreadsheet program.
// Long lists do not fill a sheet in memory: they stream their rows through a SheetWriter (platform/listexport.h).
//
//     Spreadsheet sheet("Clientes");
//     sheet.writeRow(1, {"CNPJ", "CPF", "CLIENTE"});              // row 1, from column A
//     sheet.setColumnWidths({12, 12, 42});                       // A, B, C, in characters
//     sheet.setStyle("A1:C1", CellStyle::header());              // Verdana 10, bold, italic, yellow on black
//     sheet.beginRows(q.size());                                 // a progress box while the rows are written
//     for (int row = 2; q.next(); ++row) sheet.writeRow(row, {q.value("cnpj"), q.value("cpf"), ...});
//     sheet.open();                                              // writes the file and opens it
//
// Rows and columns count from 1 (row 1, column 1 is A1), as the spreadsheet program's own cells do. A QString
// is written as text (leading zeros and punctuation kept), a number as a number, a date as a date shown
// dd/mm/yyyy, a null value as an empty cell. Styles given to a range merge into its cells' styles. The
// opening goes through a process-wide opener: the desktop's default application for .xlsx files, or the
// command of the setting tools/spreadsheet; tests install an opener that only keeps the file name.
#include <QColor>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class QProgressDialog;
class QWidget;

// What a range of cells looks like; what is left unset keeps the cell's earlier look or the program's default.
struct CellStyle {
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<QColor> fontColor;
    std::optional<QColor> background;  // a solid fill
    std::optional<Qt::Alignment> align;  // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter
    std::optional<bool> borders;  // thin continuous black lines on the four sides of every cell
    std::optional<QString> numberFormat;  // the spreadsheet's own format code, "#,##0.00", "dd/mm/yyyy"

    // The other style's set properties over this one's.
    CellStyle mergedWith(const CellStyle& over) const;
    // The exports' heading: Verdana 10, bold, italic, yellow characters (65535) on black (0).
    static CellStyle header();
    static CellStyle rightAligned();
    static CellStyle thinBorders();
    bool operator==(const CellStyle&) const = default;
};

// The .xlsx file behind a SheetWriter: libxlsxwriter's, in a library loaded on the first export
// (platform/xlsx/), so that the program starts without it. Cells come checked and in order.
class SheetBook {
public:
    using Create = SheetBook* (*)(const QString& file, const QString& title, bool constantMemory);
    static constexpr char kLibrary[] = "varnel_xlsx";
    static constexpr char kCreate[] = "varnelCreateSheetBook";

    virtual ~SheetBook() = default;
    virtual void setColumnWidth(int column, double characters) = 0;
    virtual void write(int row, int column, const QVariant& value, const CellStyle& style) = 0;
    virtual void finish() = 0;
};

// Writes an .xlsx file cell by cell, rows in ascending order (the cells of one row in any order). In constant
// memory each row goes to disk when the next one starts, texts are written in their cells, and nothing but
// the current row is held, whatever the length of the list. A writer destroyed before finish() removes its
// file: a failed export leaves nothing behind.
class SheetWriter {
public:
    enum class Memory { Constant, SharedStrings };
    // Throws std::runtime_error when the file can not be created.
    SheetWriter(const QString& file, const QString& title, Memory memory = Memory::Constant);
    ~SheetWriter();
    SheetWriter(const SheetWriter&) = delete;
    SheetWriter& operator=(const SheetWriter&) = delete;

    void setColumnWidth(int column, double characters);
    // Values are written as Spreadsheet::setCell describes; a row before one already written throws.
    void write(int row, int column, const QVariant& value, const CellStyle& style = {});
    void writeRow(int row, const QVariantList& values, const CellStyle& style = {}, int firstColumn = 1);
    // Completes the file; throws std::runtime_error (and removes the file) when it can not be written.
    void finish();

private:
    std::unique_ptr<SheetBook> book_;
    int row_ = 0;
};

class Spreadsheet {
public:
    // Opens the written file; false when it could not be opened.
    using Opener = std::function<bool(const QString& file)>;

    // The title names the sheet's file and the progress box.
    explicit Spreadsheet(QString title = {});
    ~Spreadsheet();
    Spreadsheet(const Spreadsheet&) = delete;
    Spreadsheet& operator=(const Spreadsheet&) = delete;

    void setCell(int row, int column, const QVariant& value);
    // The values into the row from the column on; advances the progress box once begun.
    void writeRow(int row, const QVariantList& values, int firstColumn = 1);
    QVariant cell(int row, int column) const;
    int lastRow() const;
    int lastColumn() const;

    void setColumnWidth(int column, double characters);
    void setColumnWidths(const QList<double>& characters, int firstColumn = 1);
    double columnWidth(int column) const;  // 0 when not set

    // A range as the spreadsheet writes it ("A1:G1", "E5"), or by its corners.
    void setStyle(const QString& range, const CellStyle& style);
    void setStyle(int firstRow, int firstColumn, int lastRow, int lastColumn, const CellStyle& style);
    CellStyle style(int row, int column) const;

    // Shows a progress box over the given number of rows; each writeRow() advances it. The box closes when the
    // file is written.
    void beginRows(int count, QWidget* parent = nullptr);

    // Writes the .xlsx file. Throws std::runtime_error with the reason when it can not be written.
    void save(const QString& file);
    // A new file name in the export folder, named after the title and the time.
    static QString newExportFile(const QString& title);
    // Makes a written export read-only for its owner and opens it with the opener; throws when it can not be
    // opened.
    static void openExport(const QString& file);
    // Writes the sheet into a new file of the temporary folder, kept readable by its owner only and read-only
    // (the spreadsheet program asks where to save a changed copy), and opens it with the opener. Returns the
    // file. Throws std::runtime_error when the file can not be written or opened.
    QString open();

    // The process-wide opener; returns the one it replaces. An empty one restores the default.
    static Opener setOpener(Opener opener);
    // The folder the exports are written into.
    static QString exportFolder();

    // "A" for 1, "Z" for 26, "AA" for 27.
    static QString columnName(int column);
    // A range's corners from "A1:G1" (or "B3"); throws std::invalid_argument for anything else.
    static void parseRange(const QString& range, int* firstRow, int* firstColumn, int* lastRow, int* lastColumn);
    // A colour as the spreadsheet program's automation gives it: 0xBBGGRR (65535 is yellow).
    static QColor oleColor(int bgr);
    // A database value as the text the program shows for it (dates dd/mm/yyyy): for exports "as text".
    static QString text(const QVariant& value);

private:
    struct Cell {
        QVariant value;
        CellStyle style;
    };
    void advanceProgress();
    void finishProgress();

    QString title_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> widths_;
    std::unique_ptr<QProgressDialog> progress_;
    int progressValue_ = 0;
};
