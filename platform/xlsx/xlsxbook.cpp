/*
 * Writes one worksheet of an .xlsx file through libxlsxwriter behind SheetBook. Cells go in by
 * 1-based row and column, and finish() closes the workbook, which writes the file out. A failed
 * cell write, a failed close, or destruction before finish() leaves no file behind. Each distinct
 * style becomes one format, cached by a key built from all its fields.
 */
#include "platform/spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <xlsxwriter.h>

#include <cmath>
#include <stdexcept>

namespace {
constexpr int kMaxText = 32767;  // characters in one cell

lxw_color_t lxwColor(const QColor& c)
{
    // QRgb holds alpha in its top byte; the mask keeps the 24 colour bits libxlsxwriter reads.
    const lxw_color_t rgb = lxw_color_t(c.rgb() & 0xFFFFFF);
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;  // 0 means "no colour" to libxlsxwriter
}

QString styleKey(const CellStyle& s)
{
    // Each field is written as its value, or "-" when unset, so bold set to false ("0") and bold
    // unset ("-") give different keys. The fields are joined by the 0x1f control character.
    QStringList k;
    k << s.fontName.value_or("-") << (s.fontSize ? QString::number(*s.fontSize) : "-")
      << (s.bold ? QString::number(*s.bold) : "-") << (s.italic ? QString::number(*s.italic) : "-")
      << (s.fontColor ? s.fontColor->name() : "-") << (s.background ? s.background->name() : "-")
      << (s.align ? QString::number(int(*s.align)) : "-") << (s.borders ? QString::number(*s.borders) : "-")
      << s.numberFormat.value_or("-");
    return k.join(QChar(0x1f));
}

bool isDefault(const CellStyle& s)
{
    return s == CellStyle{};
}

// The sheet's name as the spreadsheet accepts it: at most 31 characters, none of []:*?/\.
QString sheetName(const QString& title)
{
    QString name = title;
    // The apostrophe is replaced as well: "Notas [a/b]" becomes "Notas  a b " and then,
    // simplified, "Notas a b".
    name.replace(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\']")), QStringLiteral(" "));
    name = name.simplified().left(31).trimmed();
    // A title made of nothing but replaced characters and spaces ends empty and takes the fallback
    // name.
    return name.isEmpty() ? QStringLiteral("Plan1") : name;
}

// One .xlsx file written with libxlsxwriter.
class XlsxBook : public SheetBook {
public:
    XlsxBook(const QString& fileName, const QString& title, bool constantMemory);
    ~XlsxBook() override;
    void setColumnWidth(int column, double characters) override;
    void write(int row, int column, const QVariant& value, const CellStyle& style) override;
    void finish() override;

private:
    QString file_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    // The formats belong to the workbook; the hash only maps a style key to the format made for
    // it.
    QHash<QString, lxw_format*> formats_;
    // Set once the workbook has been closed, so fail() and the destructor never close it a second
    // time.
    bool finished_ = false;

    lxw_format* formatFor(CellStyle s, const QVariant& value);
    [[noreturn]] void fail(const QString& message);
};

lxw_format* XlsxBook::formatFor(CellStyle s, const QVariant& value)
{
    const int type = value.typeId();
    // Dates and times without a number format of their own get a day-first one, so they show as
    // dates and not serial numbers. A blank cell passes an empty value and gets none.
    if (!s.numberFormat && type == QMetaType::QDate) s.numberFormat = QStringLiteral("dd/mm/yyyy");
    if (!s.numberFormat && type == QMetaType::QDateTime) s.numberFormat = QStringLiteral("dd/mm/yyyy hh:mm:ss");
    if (!s.numberFormat && type == QMetaType::QTime) s.numberFormat = QStringLiteral("hh:mm:ss");
    if (isDefault(s)) return nullptr;
    const QString key = styleKey(s);
    if (lxw_format* f = formats_.value(key)) return f;
    lxw_format* f = workbook_add_format(workbook_);
    if (s.fontName) format_set_font_name(f, s.fontName->toUtf8().constData());
    if (s.fontSize) format_set_font_size(f, *s.fontSize);
    if (s.bold.value_or(false)) format_set_bold(f);
    if (s.italic.value_or(false)) format_set_italic(f);
    if (s.fontColor) format_set_font_color(f, lxwColor(*s.fontColor));
    if (s.background) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, lxwColor(*s.background));
    }
    if (s.align) {
        // Only the horizontal part counts; with several bits set, right wins over centre and
        // centre over left.
        const Qt::Alignment a = *s.align & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignRight) format_set_align(f, LXW_ALIGN_RIGHT);
        else if (a & Qt::AlignHCenter) format_set_align(f, LXW_ALIGN_CENTER);
        else if (a & Qt::AlignLeft) format_set_align(f, LXW_ALIGN_LEFT);
    }
    if (s.borders.value_or(false)) {
        format_set_border(f, LXW_BORDER_THIN);
        format_set_border_color(f, LXW_COLOR_BLACK);
    }
    if (s.numberFormat) format_set_num_format(f, s.numberFormat->toUtf8().constData());
    formats_.insert(key, f);
    return f;
}

void XlsxBook::fail(const QString& message)
{
    // The workbook is closed before its file is removed, and the error goes up to the caller of
    // write().
    if (!finished_) workbook_close(workbook_);
    finished_ = true;
    QFile::remove(file_);
    throw std::runtime_error(message.toStdString());
}

XlsxBook::XlsxBook(const QString& fileName, const QString& title, bool constantMemory) : file_(fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    const QByteArray tmpdir = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    workbook_ = workbook_new_opt(path.constData(), &options);
    if (!workbook_) throw std::runtime_error("Não foi possível criar a planilha " + fileName.toStdString());
    const QByteArray name = sheetName(title).toUtf8();
    sheet_ = workbook_add_worksheet(workbook_, name.constData());
    // A name the library refuses leaves the sheet with its default name.
    if (!sheet_) sheet_ = workbook_add_worksheet(workbook_, nullptr);
}

XlsxBook::~XlsxBook()
{
    // A file left unfinished (a failure on the way) is no export: it goes.
    if (finished_) return;
    workbook_close(workbook_);
    QFile::remove(file_);
}

void XlsxBook::setColumnWidth(int column, double characters)
{
    const lxw_col_t c = lxw_col_t(column - 1);
    worksheet_set_column(sheet_, c, c, characters, nullptr);
}

void XlsxBook::write(int row, int column, const QVariant& v, const CellStyle& style)
{
    const lxw_row_t r = lxw_row_t(row - 1);
    const lxw_col_t c = lxw_col_t(column - 1);
    // A date column's NULL can come as an invalid date: it is an empty cell like any NULL.
    const int type = v.typeId();
    const bool isTime = type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime;
    // Either conversion being valid keeps the value: a date or date-time converts to a valid
    // date-time, and a time to a valid time.
    const bool empty = v.isNull() || !v.isValid() || (isTime && !v.toDateTime().isValid() && !v.toTime().isValid());
    lxw_format* f = formatFor(style, empty ? QVariant() : v);
    lxw_error error = LXW_NO_ERROR;
    if (empty) {
        // An empty cell without a format is not written at all.
        if (f) error = worksheet_write_blank(sheet_, r, c, f);
    } else {
        switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Double:
            case QMetaType::Float: {
                const double number = v.toDouble();
                // NaN and infinities cannot be stored as numbers and leave a blank cell.
                error = std::isfinite(number) ? worksheet_write_number(sheet_, r, c, number, f)
                                              : worksheet_write_blank(sheet_, r, c, f);
                break;
            }
            case QMetaType::Bool: error = worksheet_write_boolean(sheet_, r, c, v.toBool(), f); break;
            case QMetaType::QDate:
            case QMetaType::QDateTime:
            case QMetaType::QTime: {
                const QDateTime dt = v.typeId() == QMetaType::QDate   ? v.toDate().startOfDay()
                                     : v.typeId() == QMetaType::QTime ? QDateTime(QDate(1899, 12, 31), v.toTime())
                                                                      : v.toDateTime();
                // An invalid value, or one dated before 1900, becomes a blank cell, styled when it
                // has a format.
                if (!dt.isValid() || dt.date().year() < 1900) {
                    error = worksheet_write_blank(sheet_, r, c, f);
                    break;
                }
                // Milliseconds go into the fractional seconds: 12 s and 500 ms give 12.5.
                lxw_datetime when{dt.date().year(), dt.date().month(), dt.date().day(),
                                  dt.time().hour(), dt.time().minute(),
                                  dt.time().second() + dt.time().msec() / 1000.0};
                if (v.typeId() == QMetaType::QTime) when.year = when.month = when.day = 0;
                error = worksheet_write_datetime(sheet_, r, c, &when, f);
                break;
            }
            default: {
                QString text = v.toString();
                // A 40000-character text keeps its first 32767 UTF-16 units, since QString counts
                // its size in those.
                if (text.size() > kMaxText) text.truncate(kMaxText);
                error = text.isEmpty() ? worksheet_write_blank(sheet_, r, c, f)
                                       : worksheet_write_string(sheet_, r, c, text.toUtf8().constData(), f);
            }
        }
    }
    // Any libxlsxwriter error ends the book: fail() closes and deletes the file and throws a
    // message naming the cell by its column name and row.
    if (error != LXW_NO_ERROR)
        fail(QStringLiteral("Não foi possível gravar a célula %1%2 da planilha: %3")
                        .arg(Spreadsheet::columnName(column))
                        .arg(row)
                        .arg(QString::fromUtf8(lxw_strerror(error))));
}

void XlsxBook::finish()
{
    // finished_ is set before closing, so a failed close is not repeated by the destructor.
    if (finished_) return;
    finished_ = true;
    const lxw_error closed = workbook_close(workbook_);
    if (closed != LXW_NO_ERROR) {
        QFile::remove(file_);
        throw std::runtime_error(QStringLiteral("Não foi possível gravar a planilha %1: %2")
                                     .arg(file_, QString::fromUtf8(lxw_strerror(closed)))
                                     .toStdString());
    }
}
}  // namespace

extern "C" SheetBook* varnelCreateSheetBook(const QString& file, const QString& title, bool constantMemory)
{
    // The caller owns the returned book. When the file cannot be created, the constructor's
    // exception reaches the caller instead.
    return new XlsxBook(file, title, constantMemory);
}
