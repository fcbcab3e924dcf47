/*
 * Measures text in a PageFont's metrics against a width in millimetres, converted with
 * PageFont::kUnitsPerMm. cut leaves the elision to QFontMetricsF. wrap fills lines greedily word
 * by word and breaks inside only those words that are wider than a whole line.
 */
#include "reports/textfit.h"

#include <QFontMetricsF>

namespace {
// The longest start of the word that fits (at least one character, so that wrapping always advances).
qsizetype fittingPrefix(const QFontMetricsF& metrics, const QString& word, double width)
{
    qsizetype n = 1;
    while (n < word.size() && metrics.horizontalAdvance(word.left(n + 1)) <= width) ++n;
    return n;
}
}  // namespace

QString TextFit::cut(const PageFont& font, const QString& text, double widthMm)
{
    const QFontMetricsF metrics(font.toQFont());
    return metrics.elidedText(text, Qt::ElideRight, widthMm * PageFont::kUnitsPerMm);
}

QStringList TextFit::wrap(const PageFont& font, const QString& text, double widthMm)
{
    const QFontMetricsF metrics(font.toQFont());
    const double width = widthMm * PageFont::kUnitsPerMm;
    QStringList lines;
    QString line;
    // Runs of spaces collapse: empty pieces are skipped, and words are rejoined with single
    // spaces.
    for (QString word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + ' ' + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) lines.append(line);
        // A word wider than the line is emitted in fitting slices. Its last slice, which fits,
        // becomes the current line so that following words can join it.
        while (metrics.horizontalAdvance(word) > width) {
            const qsizetype n = fittingPrefix(metrics, word, width);
            lines.append(word.left(n));
            word = word.mid(n);
        }
        line = word;
    }
    // The last line is kept. A text with no words yields one empty line.
    if (!line.isEmpty() || lines.isEmpty()) lines.append(line);
    return lines;
}
