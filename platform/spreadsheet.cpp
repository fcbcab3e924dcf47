/*
 * Builds a worksheet in memory and writes it out through SheetWriter, a streaming writer over a
 * book created by a function looked up in an extension library. Spreadsheet keeps its cells in a
 * map ordered by row and then column, together with styles and column widths. save replays the
 * widths and then the cells in that order, which the writer needs because it refuses a row earlier
 * than the last one written. open() picks a fresh file in the temporary export folder, saves to it
 * and opens it through a replaceable Opener, the configured command or the desktop. A progress
 * dialog started by beginRows advances on each writeRow and closes when save ends.
 */
#include "platform/spreadsheet.h"

#include "platform/extension.h"
#include "platform/format.h"
#include "platform/settings.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace {
// The upper bounds of the 1-based cell coordinates that checkCell accepts.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// Exports older than this are deleted each time a new export file is chosen.
constexpr int kKeepExportsDays = 7;

Spreadsheet::Opener& opener()
{
    // A function-local static, so an Opener set through setOpener stays for the whole process; it
    // is empty until then.
    static Spreadsheet::Opener o;
    return o;
}

bool openWithDesktop(const QString& file)
{
    const QString command = Settings::spreadsheetCommand();
    // With no configured command, the desktop's default handler opens the file.
    if (command.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    // splitCommand honours quotes, so a quoted program path with spaces stays one part; the file
    // is appended as the last argument.
    QStringList parts = QProcess::splitCommand(command);
    if (parts.isEmpty()) return false;
    const QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts << file);
}

void checkCell(int row, int column)
{
    // Coordinates are 1-based on both axes.
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        throw std::out_of_range(QStringLiteral("planilha: a célula (%1, %2) está fora da planilha")
                                    .arg(row)
                                    .arg(column)
                                    .toStdString());
}

QString fileNamePart(const QString& title)
{
    // Form D splits accented letters into a base letter and a mark, and the filter then drops the
    // mark: "Relatório de Vendas" becomes "Relatorio_de_Vendas".
    QString name = title.normalized(QString::NormalizationForm_D);
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9 _-]")));
    name = name.simplified().replace(' ', '_').left(40);
    // A title with no usable character falls back to a fixed name.
    return name.isEmpty() ? QStringLiteral("planilha") : name;
}

void removeOldExports(const QString& folder)
{
    const QDateTime limit = QDateTime::currentDateTime().addDays(-kKeepExportsDays);
    for (const QFileInfo& f : QDir(folder).entryInfoList({"*.xlsx"}, QDir::Files)) {
        if (f.lastModified() >= limit) continue;
        // Write permission is restored first, because openExport leaves each export readable by
        // its owner only.
        QFile::setPermissions(f.absoluteFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(f.absoluteFilePath());
    }
}
}  // namespace

CellStyle CellStyle::mergedWith(const CellStyle& o) const
{
    // Each field of o that tests true replaces this style's field and the others stay, so merging
    // a bold style into a right-aligned one keeps both.
    CellStyle s = *this;
    if (o.fontName) s.fontName = o.fontName;
    if (o.fontSize) s.fontSize = o.fontSize;
    if (o.bold) s.bold = o.bold;
    if (o.italic) s.italic = o.italic;
    if (o.fontColor) s.fontColor = o.fontColor;
    if (o.background) s.background = o.background;
    if (o.align) s.align = o.align;
    if (o.borders) s.borders = o.borders;
    if (o.numberFormat) s.numberFormat = o.numberFormat;
    return s;
}

CellStyle CellStyle::header()
{
    CellStyle s;
    s.fontName = QStringLiteral("Verdana");
    s.fontSize = 10;
    s.bold = true;
    s.italic = true;
    s.fontColor = Spreadsheet::oleColor(65535);
    s.background = Spreadsheet::oleColor(0);
    return s;
}

CellStyle CellStyle::rightAligned()
{
    CellStyle s;
    s.align = Qt::AlignRight;
    return s;
}

CellStyle CellStyle::thinBorders()
{
    CellStyle s;
    s.borders = true;
    return s;
}

Spreadsheet::Spreadsheet(QString title) : title_(std::move(title)) {}

Spreadsheet::~Spreadsheet() = default;

void Spreadsheet::setCell(int row, int column, const QVariant& value)
{
    checkCell(row, column);
    // Setting a value keeps any style the cell already has.
    cells_[{row, column}].value = value;
}

void Spreadsheet::writeRow(int row, const QVariantList& values, int firstColumn)
{
    for (qsizetype i = 0; i < values.size(); ++i) setCell(row, firstColumn + int(i), values.at(i));
    // The progress advances once per row, whatever the number of cells.
    advanceProgress();
}

QVariant Spreadsheet::cell(int row, int column) const
{
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? QVariant() : it->second.value;
}

int Spreadsheet::lastRow() const
{
    // The map is ordered by row first, so its last key holds the largest row; an empty sheet gives
    // 0.
    return cells_.empty() ? 0 : cells_.rbegin()->first.first;
}

int Spreadsheet::lastColumn() const
{
    int last = 0;
    // Columns need a full scan, because the map is not ordered by column alone.
    for (const auto& [at, c] : cells_) last = std::max(last, at.second);
    return last;
}

void Spreadsheet::setColumnWidth(int column, double characters)
{
    // The column is checked as if in row 1; the width is clamped to 0..255 characters.
    checkCell(1, column);
    widths_[column] = std::clamp(characters, 0.0, 255.0);
}

void Spreadsheet::setColumnWidths(const QList<double>& characters, int firstColumn)
{
    for (qsizetype i = 0; i < characters.size(); ++i) setColumnWidth(firstColumn + int(i), characters.at(i));
}

double Spreadsheet::columnWidth(int column) const
{
    const auto it = widths_.find(column);
    // 0 means no width was set.
    return it == widths_.end() ? 0 : it->second;
}

void Spreadsheet::setStyle(const QString& range, const CellStyle& style)
{
    int r1, c1, r2, c2;
    parseRange(range, &r1, &c1, &r2, &c2);
    setStyle(r1, c1, r2, c2, style);
}

void Spreadsheet::setStyle(int firstRow, int firstColumn, int lastRow, int lastColumn, const CellStyle& style)
{
    // The corners may come in either order.
    if (firstRow > lastRow) std::swap(firstRow, lastRow);
    if (firstColumn > lastColumn) std::swap(firstColumn, lastColumn);
    checkCell(firstRow, firstColumn);
    checkCell(lastRow, lastColumn);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c) {
            // Styling creates cells that have no value, so a styled empty range is written with
            // null values and lastRow() counts it.
            Cell& cell = cells_[{r, c}];
            cell.style = cell.style.mergedWith(style);
        }
}

CellStyle Spreadsheet::style(int row, int column) const
{
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? CellStyle{} : it->second.style;
}

void Spreadsheet::beginRows(int count, QWidget* parent)
{
    // With no parent the active window is used; if that is null too, the dialog becomes
    // application modal.
    if (!parent) parent = QApplication::activeWindow();
    progress_ = std::make_unique<QProgressDialog>(parent);
    progress_->setWindowTitle(title_.isEmpty() ? QStringLiteral("Planilha") : title_);
    progress_->setLabelText(QStringLiteral("Exportando para a planilha..."));
    // No cancel button, so an export cannot be stopped halfway.
    progress_->setCancelButton(nullptr);
    progress_->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // The dialog only appears if the work lasts longer than 400 ms.
    progress_->setMinimumDuration(400);
    // At least 1, so a count of zero still gives a valid range.
    progress_->setRange(0, std::max(1, count));
    progress_->setValue(0);
    progressValue_ = 0;
}

void Spreadsheet::advanceProgress()
{
    if (!progress_) return;
    // Capped at the maximum, so more rows than announced leave the bar full.
    progressValue_ = std::min(progressValue_ + 1, progress_->maximum());
    progress_->setValue(progressValue_);
}

void Spreadsheet::finishProgress()
{
    if (!progress_) return;
    progress_->setValue(progress_->maximum());
    progress_.reset();
}

void Spreadsheet::save(const QString& file)
{
    if (progress_) progress_->setLabelText(QStringLiteral("Gravando a planilha..."));
    // The guard closes the progress dialog both on return and when the writer throws.
    struct Finish {
        Spreadsheet* s;
        ~Finish() { s->finishProgress(); }
    } finish{this};

    // The cells are already held here, so the writer may keep them too and share repeated texts.
    SheetWriter out(file, title_, SheetWriter::Memory::SharedStrings);
    for (const auto& [column, width] : widths_) out.setColumnWidth(column, width);
    // The map runs row by row, the order the writer takes.
    for (const auto& [at, cell] : cells_) out.write(at.first, at.second, cell.value, cell.style);
    out.finish();
}

SheetWriter::SheetWriter(const QString& file, const QString& title, Memory memory)
    : book_(Extension::function<SheetBook::Create>(SheetBook::kLibrary, SheetBook::kCreate)(
          file, title, memory == Memory::Constant))
{
}

SheetWriter::~SheetWriter() = default;

void SheetWriter::setColumnWidth(int column, double characters)
{
    checkCell(1, column);
    book_->setColumnWidth(column, std::clamp(characters, 0.0, 255.0));
}

void SheetWriter::write(int row, int column, const QVariant& value, const CellStyle& style)
{
    checkCell(row, column);
    // row_ holds the last row written; the same row may come again, so cells of one row may be
    // written in any column order.
    if (row < row_)
        throw std::logic_error(
            QStringLiteral("planilha: a linha %1 vem depois da linha %2").arg(row).arg(row_).toStdString());
    row_ = row;
    book_->write(row, column, value, style);
}

void SheetWriter::writeRow(int row, const QVariantList& values, const CellStyle& style, int firstColumn)
{
    for (qsizetype i = 0; i < values.size(); ++i) write(row, firstColumn + int(i), values.at(i), style);
}

void SheetWriter::finish()
{
    book_->finish();
}

QString Spreadsheet::exportFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath("varnel-planilhas");
}

QString Spreadsheet::newExportFile(const QString& title)
{
    const QString folder = exportFolder();
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Não foi possível criar a pasta " + folder.toStdString());
    // Owner-only read, write and traverse on the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    removeOldExports(folder);

    const QString stem = fileNamePart(title) + "-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString file = QDir(folder).filePath(stem + ".xlsx");
    // A second export in the same second gets "-2" before the extension, then "-3", and so on.
    for (int n = 2; QFileInfo::exists(file); ++n) file = QDir(folder).filePath(stem + "-" + QString::number(n) + ".xlsx");
    return file;
}

void Spreadsheet::openExport(const QString& file)
{
    // Left readable by its owner only; removeOldExports restores write permission before deleting
    // it.
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    // A set Opener takes the place of the configured command and the desktop.
    const bool opened = opener() ? opener()(file) : openWithDesktop(file);
    if (!opened)
        throw std::runtime_error("A planilha foi gravada em " + file.toStdString() +
                                 ", mas o programa de planilhas não pôde ser aberto.");
}

QString Spreadsheet::open()
{
    const QString file = newExportFile(title_);
    save(file);
    openExport(file);
    return file;
}

Spreadsheet::Opener Spreadsheet::setOpener(Opener o)
{
    Opener previous = std::move(opener());
    // The previous Opener is returned, so the caller can put it back.
    opener() = std::move(o);
    return previous;
}

QString Spreadsheet::columnName(int column)
{
    QString name;
    // Bijective base 26: 1 gives A, 26 gives Z, and 28 gives (27 % 26)=1 for "B", then n=27/26=1
    // for "A", so "AB".
    for (int n = column; n > 0; n = (n - 1) / 26) name.prepend(QChar('A' + (n - 1) % 26));
    return name;
}

void Spreadsheet::parseRange(const QString& range, int* firstRow, int* firstColumn, int* lastRow, int* lastColumn)
{
    // An optional "$" before the letters or the digits accepts absolute references.
    static const QRegularExpression cellRef(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    const QStringList corners = range.trimmed().split(':');
    if (corners.isEmpty() || corners.size() > 2)
        throw std::invalid_argument("planilha: faixa inválida " + range.toStdString());
    int rows[2], columns[2];
    for (int i = 0; i < 2; ++i) {
        // A single corner serves as both ends, so "B3" is read as B3:B3.
        const auto m = cellRef.match(corners.at(std::min<qsizetype>(i, corners.size() - 1)).trimmed());
        if (!m.hasMatch()) throw std::invalid_argument("planilha: faixa inválida " + range.toStdString());
        int column = 0;
        // For "AB": 0*26+1 = 1, then 1*26+2 = 28.
        for (const QChar ch : m.captured(1).toUpper()) column = column * 26 + (ch.unicode() - 'A' + 1);
        columns[i] = column;
        rows[i] = m.captured(2).toInt();
        checkCell(rows[i], columns[i]);
    }
    *firstRow = std::min(rows[0], rows[1]);
    *lastRow = std::max(rows[0], rows[1]);
    *firstColumn = std::min(columns[0], columns[1]);
    *lastColumn = std::max(columns[0], columns[1]);
}

QColor Spreadsheet::oleColor(int bgr)
{
    // The low byte is red, the next green and the third blue: 0x0000FF gives pure red.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QString Spreadsheet::text(const QVariant& value)
{
    return Format::display(value);
}
