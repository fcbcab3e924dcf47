#pragma once
// The text report printer: a report laid out on a character grid of lines and columns.
//
//     TextReport r({.previewCaption = "Lista de Produtos", .title = "Lista de Produtos", .showProgress = true});
//     r.onNewPage = [&](int page) { r.printRight(1, 96, "Página: " + QString::number(page) + " de &page&",
//                                                TextStyle::cpi(20)); };
//     r.open();                                          // raises onNewPage(1)
//     r.print(8, 1, "Código", TextStyle::cpi(17));       // left-aligned from column 1
//     r.printNumber(8, 52, 1234.5, "##,##0.00");         // right-aligned in the mask's nine characters
//     if (r.advanceLine(1, 63, 6)) { /* a new page was started; its heading is printed */ }
//     r.close();                                         // composes the pages and shows the preview
//
// Lines and columns count from 1. A column is a cell of the page's grid at the default pitch (96 columns of
// 1/12 inch), whatever pitch the text itself is printed in: a text at 17 characters per inch starts at the
// same place as one at 12 and is narrower. Right-aligned texts end at the right edge of their column,
// centred ones have their middle on the middle of their column. Nothing is drawn here: close() composes the
// pages into the grid model below (ComposedReport), which tests read, lays the grid out on paper as a page
// document (reports/textreportpage.h) and hands both to the presenter, by default the document preview of
// reports/documentpreview.h.
// The reports keep their current line in the base form's shared counter TfrmModelo::printLine;
// advanceLine() and printSeparator() work with it and with TfrmModelo::kSeparatorLine.
#include "reports/pagedocument.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>

// Text style, combinable: pitch 10, 12, 17 or 20 characters per inch (0: the report's default pitch), bold,
// expanded (double width), and a colour (an invalid colour is the default black).
struct TextStyle {
    int pitch = 0;
    bool isBold = false;
    bool isExpanded = false;
    QColor color;

    static TextStyle cpi(int charactersPerInch) { return TextStyle{}.withPitch(charactersPerInch); }
    TextStyle withPitch(int charactersPerInch) const;
    TextStyle bold() const;
    TextStyle expanded() const;
    TextStyle colored(const QColor& c) const;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

enum class TextAlign { Left, Right, Center };

// Report settings, given before open(). The defaults are those every report of the program asks for.
struct ReportSettings {
    int pageLines = 66;
    int pageColumns = 96;
    int linesPerInch = 6;
    int defaultPitch = 12;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copies = 1;
    QMarginsF marginsMm{10, 10, 10, 10};  // left, top, right, bottom, in millimetres
    QPageSize::PageSizeId paper = QPageSize::A4;
    QString previewCaption{};  // the preview window's caption (the title when empty)
    QString title{};           // the document's name for the printer and the PDF
    bool showProgress = false;
    bool stripAccents = true;  // accented letters printed as plain ones
    // What the report is about ("Cliente: 123 - EMPRESA LTDA"). When given, the printer heads every page with
    // the title (line 2), the subject and, at the right, the moment it was printed (line 3); the report's own
    // lines start below them.
    QString subject{};
    QDateTime printedAt{};  // none: when the report is opened

    // Width of one character of the pitch, in columns of the default pitch (doubled when expanded).
    double charWidth(int pitch, bool expanded = false) const;
};

// One text as composed on a page.
struct ReportPiece {
    int line = 1;          // 1 to pageLines
    double column = 1;     // where the text's first character starts, in grid columns (1 = the left edge)
    double width = 0;      // in grid columns
    QString text;          // as printed: "&page&" replaced, accents folded
    int pitch = 12;        // resolved: never 0
    bool bold = false;
    bool expanded = false;
    QColor color;          // invalid: the default colour
    // What the report asked for.
    int requestedColumn = 1;
    TextAlign align = TextAlign::Left;

    double endColumn() const { return column + width; }  // the grid position just past the last character
    // Where its printed characters begin and end, the blanks around them left out (a blank prints nothing).
    double inkStart() const;
    double inkEnd() const;
};

struct ReportPage {
    QList<ReportPiece> pieces;  // in the order they were printed

    QList<ReportPiece> onLine(int line) const;
    // The line as plain text on the grid (approximate for pitches other than the default): for checks and logs.
    QString lineText(int line) const;
};

struct ComposedReport {
    ReportSettings settings;
    QList<ReportPage> pages;
    PageDocument document;  // the same pages laid out on paper: what is previewed, printed and saved

    int pageCount() const { return int(pages.size()); }
    // The first piece whose text contains the given text, with its page (1-based) or nullptr.
    const ReportPiece* find(const QString& text, int* page = nullptr) const;
    // Every two pieces of one line whose printed characters run into each other, told as
    // "page 1, line 61: "Continua" runs into "03/03/2025 ...""; empty when every field ends before the next.
    QStringList overprints() const;
};

class TextReport {
public:
    using Presenter = std::function<void(const ComposedReport&)>;

    explicit TextReport(ReportSettings settings = {});

    ReportSettings& settings() { return settings_; }
    const ReportSettings& settings() const { return settings_; }

    // Raised with the new page's number by open() (page 1) and newPage(); the report prints its heading here.
    std::function<void(int page)> onNewPage;

    // Starts the report: page 1 and its new-page event. Printing before open() opens it first.
    void open();
    bool isOpen() const { return open_; }
    // The page being printed, 1-based (0 before open()).
    int page() const { return page_; }

    void print(int line, int column, const QString& text, TextAlign align, const TextStyle& style = {});
    void print(int line, int column, const QString& text, const TextStyle& style = {})
    {
        print(line, column, text, TextAlign::Left, style);
    }
    void printRight(int line, int column, const QString& text, const TextStyle& style = {})
    {
        print(line, column, text, TextAlign::Right, style);
    }
    void printCentered(int line, int column, const QString& text, const TextStyle& style = {})
    {
        print(line, column, text, TextAlign::Center, style);
    }
    // The value formatted by the mask (Format::number), right-aligned in a field as wide as the mask that
    // starts at the column. A text longer than the mask keeps its right edge and grows to the left.
    void printNumber(int line, int column, double value, const QString& mask, const TextStyle& style = {});
    // As much of the text as fits from the column up to the next field's column at the style's pitch: a value
    // cut where the next field begins instead of running into it.
    QString fit(const QString& text, int column, int nextColumn, const TextStyle& style = {}) const;
    // The shared separator line (TfrmModelo::kSeparatorLine) from column 1, at the default pitch.
    void printSeparator(int line);

    // Starts the next page and raises its new-page event.
    void newPage();

    // Advances the shared line counter TfrmModelo::printLine by the given lines; when it passes lastBodyLine,
    // starts a new page and sets the counter to firstBodyLine. True when a page was started.
    bool advanceLine(int lines, int lastBodyLine, int firstBodyLine);

    // Composes the pages (the token "&page&", in any case, becomes the page count; accents are folded) and
    // hands them to the presenter. The report can not be printed on after this.
    void close();
    bool isClosed() const { return closed_; }
    const ComposedReport& composed() const { return composed_; }

    // Composition alone, without presenting; close() uses it.
    ComposedReport compose() const;

    // The process-wide presenter that close() calls; returns the one it replaces. Tests install one that keeps
    // the composed report instead of opening the preview. Without one, the preview window is shown.
    static Presenter setPresenter(Presenter presenter);

    // The token that becomes the page count.
    static const QString kPageToken;
    // Accented letters folded to plain ones ("São João" → "Sao Joao"); every other character unchanged.
    static QString foldAccents(const QString& text);

private:
    struct Raw {
        int page;
        int line;
        double anchor;  // grid position (0-based): left edge, right edge or middle, by align
        QString text;
        TextStyle style;
        int requestedColumn;
        TextAlign align;
    };
    void add(int line, int requestedColumn, double anchor, const QString& text, TextAlign align,
             const TextStyle& style);
    void ensureOpen();
    void startPage(int page);

    ReportSettings settings_;
    QList<Raw> raw_;
    int page_ = 0;
    int lastPage_ = 0;
    bool open_ = false;
    bool closed_ = false;
    ComposedReport composed_;
};
