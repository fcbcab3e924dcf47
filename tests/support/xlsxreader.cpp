/*
 * Reads an .xlsx package by running `unzip -p` once per member and parsing each member with
 * QXmlStreamReader into flat tables: the shared strings, a cell map keyed by reference, column
 * width ranges, and the style tables (fonts, fills, borders, cellXfs, custom number formats). The
 * constructor fixes the order: the workbook for the sheet name, then the shared strings, then the
 * styles, then the first sheet. The first failing unzip stops it with error_ set, which ok()
 * reports. The accessors resolve a cell through these tables: text through its shared-string
 * index, look through its style index into xfs_ and from there into the font, fill, border and
 * format tables.
 */
#include "tests/support/xlsxreader.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace {
// A missing attribute gives an empty string, which callers rely on: toInt() then gives 0, so for
// example an xf without fontId uses the first font.
QString attr(const QXmlStreamReader& x, const char* name)
{
    return x.attributes().value(QLatin1String(name)).toString();
}

// Number-format ids that a styles part may use without defining them; look falls back to this
// table only when the file has no numFmt of its own for the id, and an id listed nowhere gives an
// empty format, as General does.
const QHash<int, QString>& builtinFormats()
{
    static const QHash<int, QString> f{{0, ""},          {1, "0"},           {2, "0.00"},     {3, "#,##0"},
                                       {4, "#,##0.00"},  {9, "0%"},          {10, "0.00%"},   {14, "mm-dd-yy"},
                                       {20, "h:mm"},     {21, "h:mm:ss"},    {22, "m/d/yy h:mm"}, {49, "@"}};
    return f;
}
}  // namespace

XlsxReader::XlsxReader(const QString& file) : file_(file)
{
    // The workbook is read only for the name attribute of its first sheet element.
    const QByteArray workbook = unzip("xl/workbook.xml");
    if (!ok()) return;
    QXmlStreamReader w(workbook);
    while (!w.atEnd())
        if (w.readNext() == QXmlStreamReader::StartElement && w.name() == QLatin1String("sheet")) {
            sheetName_ = attr(w, "name");
            break;
        }
    // An empty result parses to no items, so shared_ simply stays empty.
    const QByteArray strings = unzip("xl/sharedStrings.xml");
    error_.clear();  // a sheet without texts has no shared strings
    readSharedStrings(strings);
    const QByteArray styles = unzip("xl/styles.xml");
    if (!ok()) return;
    readStyles(styles);
    // The cell data always comes from this fixed member path.
    const QByteArray sheet = unzip("xl/worksheets/sheet1.xml");
    if (!ok()) return;
    readSheet(sheet);
}

// Runs the same command as unzip but never touches error_, which lets it stay const; a failure
// just yields whatever output there was, possibly none.
QByteArray XlsxReader::part(const QString& name) const
{
    QProcess p;
    p.start("unzip", {"-p", file_, name});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// A failure is a timeout after 30 seconds, a crash or a nonzero exit; each one records a message
// and returns an empty array.
QByteArray XlsxReader::unzip(const QString& member)
{
    QProcess p;
    p.start("unzip", {"-p", file_, member});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error_ = QStringLiteral("unzip -p %1 %2 failed: %3").arg(file_, member, QString::fromLocal8Bit(p.readAllStandardError()));
        // When the process could not start at all, this message replaces the one built from
        // stderr.
        if (p.error() == QProcess::FailedToStart) error_ = "the unzip command is missing";
        return {};
    }
    return p.readAllStandardOutput();
}

// Each si element is appended once, at its end tag, with the text of every t inside it joined, so
// rich-text runs come out as one string. The position in shared_ follows the order of the si
// elements, which is the index an "s" cell stores.
void XlsxReader::readSharedStrings(const QByteArray& xml)
{
    QXmlStreamReader x(xml);
    QString current;
    bool inItem = false;
    while (!x.atEnd()) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (x.name() == QLatin1String("si")) {
                inItem = true;
                current.clear();
            } else if (x.name() == QLatin1String("t") && inItem) {
                current += x.readElementText();
            }
        } else if (token == QXmlStreamReader::EndElement && x.name() == QLatin1String("si")) {
            shared_.append(current);
            inItem = false;
        }
    }
}

// A single pass in which section names the container being read and routes each child element to
// it. Entries are appended at their end tags, so a table's index is the element's order: the third
// font closed becomes fonts_[2], the index an xf's fontId refers to.
void XlsxReader::readStyles(const QByteArray& xml)
{
    QXmlStreamReader x(xml);
    QString section;
    XlsxFont font;
    QString fill;
    QStringList borderStyles, borderColors;
    QString side;
    while (!x.atEnd()) {
        const auto token = x.readNext();
        const auto name = x.name();
        if (token == QXmlStreamReader::StartElement) {
            if (name == QLatin1String("numFmt")) {
                numberFormats_.insert(attr(x, "numFmtId").toInt(), attr(x, "formatCode"));
            } else if (name == QLatin1String("fonts") || name == QLatin1String("fills") ||
                       name == QLatin1String("borders") || name == QLatin1String("cellXfs") ||
                       name == QLatin1String("cellStyleXfs")) {
                // cellStyleXfs is tracked as a section so that its xf elements fall outside the
                // cellXfs branch and are not appended to xfs_.
                section = name.toString();
            } else if (section == "fonts") {
                if (name == QLatin1String("font")) font = XlsxFont{};
                else if (name == QLatin1String("b")) font.bold = attr(x, "val") != "0";
                else if (name == QLatin1String("i")) font.italic = attr(x, "val") != "0";
                else if (name == QLatin1String("sz")) font.size = attr(x, "val").toDouble();
                else if (name == QLatin1String("name")) font.name = attr(x, "val");
                else if (name == QLatin1String("color")) font.color = attr(x, "rgb");
            } else if (section == "fills") {
                if (name == QLatin1String("fill")) fill.clear();
                else if (name == QLatin1String("fgColor")) fill = attr(x, "rgb");
            } else if (section == "borders") {
                if (name == QLatin1String("border")) {
                    // Four empty sides per border, in left, right, top, bottom order, so a side
                    // the file leaves out reads as "".
                    borderStyles = QStringList{"", "", "", ""};
                    borderColors = QStringList{"", "", "", ""};
                } else if (name == QLatin1String("left") || name == QLatin1String("right") ||
                           name == QLatin1String("top") || name == QLatin1String("bottom")) {
                    side = name.toString();
                    const int i = QStringList{"left", "right", "top", "bottom"}.indexOf(side);
                    // side is remembered so that the color element nested inside the side lands on
                    // the same index; it is cleared at the side's end tag, so a color outside any
                    // side is ignored.
                    borderStyles[i] = attr(x, "style");
                } else if (name == QLatin1String("color") && !side.isEmpty()) {
                    const int i = QStringList{"left", "right", "top", "bottom"}.indexOf(side);
                    // The rgb value is used when present; otherwise the indexed color number is
                    // stored as written.
                    borderColors[i] = attr(x, "rgb").isEmpty() ? attr(x, "indexed") : attr(x, "rgb");
                }
            } else if (section == "cellXfs") {
                if (name == QLatin1String("xf")) {
                    Xf xf;
                    xf.font = attr(x, "fontId").toInt();
                    xf.fill = attr(x, "fillId").toInt();
                    xf.border = attr(x, "borderId").toInt();
                    xf.numFmt = attr(x, "numFmtId").toInt();
                    xfs_.append(xf);
                } else if (name == QLatin1String("alignment") && !xfs_.isEmpty()) {
                    xfs_.last().align = attr(x, "horizontal");
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The section's own end tag is checked first; after it, elements fall outside every
            // section until the next container begins.
            if (name == section) section.clear();
            else if (section == "fonts" && name == QLatin1String("font")) fonts_.append(font);
            else if (section == "fills" && name == QLatin1String("fill")) fills_.append(fill);
            else if (section == "borders" && name == QLatin1String("border")) borders_.append({borderStyles, borderColors});
            else if (section == "borders" && name == side) side.clear();
        }
    }
}

// A c element inserts its cell at once, with type "n" when t is absent and style 0 when s is
// absent; v sets its value and t (an inline string) appends to it. At the cell's end tag, a number
// cell that got no value becomes blank: <c r="B2" s="3"/> ends with type "" and style 3.
void XlsxReader::readSheet(const QByteArray& xml)
{
    QXmlStreamReader x(xml);
    QString ref;
    Cell cell;
    while (!x.atEnd()) {
        const auto token = x.readNext();
        const auto name = x.name();
        if (token == QXmlStreamReader::StartElement) {
            if (name == QLatin1String("col")) {
                widths_.append({{attr(x, "min").toInt(), attr(x, "max").toInt()}, attr(x, "width").toDouble()});
            } else if (name == QLatin1String("c")) {
                ref = attr(x, "r");
                cell = Cell{};
                cell.type = attr(x, "t");
                if (cell.type.isEmpty()) cell.type = "n";
                cell.style = attr(x, "s").toInt();
                cells_.insert(ref, cell);
            } else if (name == QLatin1String("v") && !ref.isEmpty()) {
                cells_[ref].value = x.readElementText();
            } else if (name == QLatin1String("t") && !ref.isEmpty()) {  // inline string
                cells_[ref].value += x.readElementText();
            }
        } else if (token == QXmlStreamReader::EndElement && name == QLatin1String("c")) {
            if (cells_.value(ref).value.isNull() && cells_[ref].type == "n") cells_[ref].type.clear();  // blank
            // Clearing ref makes any v or t outside a cell ignored.
            ref.clear();
        }
    }
}

// An unknown reference also gives "", the same as a blank cell; has() tells the two apart.
QString XlsxReader::type(const QString& ref) const
{
    return cells_.value(ref).type;
}

QString XlsxReader::text(const QString& ref) const
{
    const Cell c = cells_.value(ref);
    // A shared index that is out of range gives an empty string, because QStringList::value
    // returns a default value.
    if (c.type == "s") return shared_.value(c.value.toInt());
    return c.value;
}

double XlsxReader::number(const QString& ref) const
{
    // Text that is not a number, and any unknown cell, gives 0.
    return cells_.value(ref).value.toDouble();
}

// Ranges are checked in file order and the first that covers the column wins; column numbers are
// 1-based, as the file's min and max are.
double XlsxReader::columnWidth(int column) const
{
    for (const auto& w : widths_)
        if (column >= w.first.first && column <= w.first.second) return w.second;
    return -1;
}

XlsxCellLook XlsxReader::look(const QString& ref) const
{
    XlsxCellLook l;
    const int s = cells_.value(ref).style;
    // A style index with no xf leaves every field of the look at its default.
    if (s < 0 || s >= xfs_.size()) return l;
    const Xf& xf = xfs_.at(s);
    l.font = fonts_.value(xf.font);
    l.fill = fills_.value(xf.fill);
    l.align = xf.align;
    // A border index beyond the table leaves both border lists empty.
    if (xf.border < borders_.size()) {
        l.borders = borders_.at(xf.border).first;
        l.borderColors = borders_.at(xf.border).second;
    }
    // A format defined in the file comes first, then the built-in code for that id, else empty.
    l.numberFormat = numberFormats_.contains(xf.numFmt) ? numberFormats_.value(xf.numFmt)
                                                        : builtinFormats().value(xf.numFmt);
    return l;
}
