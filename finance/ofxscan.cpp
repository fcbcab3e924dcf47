/*
 * Checks an OFX file before it is parsed: the header gives the format and character set, every
 * line is decoded in that set, and a tag scanner follows each STMTTRN to collect its FITID, amount
 * and posting date with the line it starts on. The first problem stops the scan and becomes a
 * message naming the line. The scan's transaction list is what OfxReader compares LibOFX's reading
 * against, and asUtf8 rewrites an XML file declared in another set for LibOFX.
 */
#include "finance/ofxscan.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>

namespace {
// Windows-1252 where it differs from Latin-1 (0x80..0x9F); 0 marks the five bytes it leaves undefined.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

enum class Charset { Utf8, Cp1252, Unknown };

// Case, hyphens, underscores and outer blanks are ignored, so "windows-1252" and "CP_1252" both
// give Cp1252; an empty name counts as Cp1252 and an unlisted one such as "ISO-8859-15" as
// Unknown.
Charset charsetNamed(QString name)
{
    name = name.trimmed().toUpper().remove('-').remove('_');
    // OFX 1.x calls UTF-8 "UNICODE" (ENCODING) and "CSUNICODE" (CHARSET).
    if (name == "UTF8" || name == "UNICODE" || name == "CSUNICODE") return Charset::Utf8;
    if (name == "1252" || name == "WINDOWS1252" || name == "CP1252" || name == "ISO88591" || name == "88591" ||
        name == "LATIN1" || name == "NONE" || name == "USASCII" || name.isEmpty())
        return Charset::Cp1252;
    return Charset::Unknown;
}

QString fromCp1252(const QByteArray& bytes, bool* ok)
{
    // Most lines are plain: Latin-1 reads them as 1252 does.
    if (std::none_of(bytes.begin(), bytes.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b >= 0x80 && b < 0xA0;
        }))
        return QString::fromLatin1(bytes);
    // Otherwise each byte maps alone: 0x80..0x9F through the table, every other byte to the code
    // point of the same value.
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            const char16_t u = kCp1252High[b - 0x80];
            // ok is only ever cleared here, so the caller sets it true first; the undefined byte
            // still becomes U+FFFD, keeping one character per byte.
            if (u == 0) *ok = false;
            text += QChar(u ? u : char16_t(0xFFFD));
        } else {
            text += QChar(char16_t(b));
        }
    }
    return text;
}

// A UTF-8 line with any byte sequence that is no character gives nothing.
std::optional<QString> fromUtf8(const QByteArray& bytes)
{
    int i = 0;
    const int n = int(bytes.size());
    while (i < n) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the number of continuation bytes: 0xxxxxxx none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three; a stray continuation byte or any other pattern gives -1.
        const int follow = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // 0xC0 and 0xC1 would lead a two-byte form of an ASCII character, so they are refused too.
        if (follow < 0 || (follow == 1 && b < 0xC2)) return std::nullopt;
        // Each expected continuation byte must exist before the line ends and have the form
        // 10xxxxxx.
        for (int k = 1; k <= follow; ++k)
            if (i + k >= n || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return std::nullopt;
        i += follow + 1;
    }
    return QString::fromUtf8(bytes);
}

QString lineSays(int line, const QString& what) { return QString("Linha %1: %2").arg(line).arg(what); }

// What the start of the file says: whether it is OFX, whether it is XML, and the character set
// with its name as written, used in messages.
struct Header {
    bool ofx = false;
    bool xml = false;
    Charset charset = Charset::Cp1252;
    QString charsetName;
};

// OFX 1.x opens with "OFXHEADER:100" and its header lines; 2.x is XML with its <?OFX ...?> instruction.
Header header(const QByteArray& file)
{
    Header h;
    // Only the first 4096 bytes are looked at, and a UTF-8 byte order mark before them is dropped.
    QByteArray start = file.left(4096);
    if (start.startsWith("\xEF\xBB\xBF")) start = start.mid(3);
    const QString head = QString::fromLatin1(start).trimmed();
    if (head.startsWith("<?xml", Qt::CaseInsensitive)) {
        h.xml = true;
        h.ofx = head.contains("<?OFX", Qt::CaseInsensitive) || head.contains("<OFX>", Qt::CaseInsensitive);
        static const QRegularExpression encoding(R"(encoding\s*=\s*["']([^"']+)["'])",
                                                 QRegularExpression::CaseInsensitiveOption);
        const auto m = encoding.match(head.section("?>", 0, 0));
        // Only the text before the first "?>" is searched, and a declaration without encoding
        // means UTF-8.
        h.charsetName = m.hasMatch() ? m.captured(1) : QString("UTF-8");
        h.charset = charsetNamed(h.charsetName);
        return h;
    }
    if (!head.startsWith("OFXHEADER:", Qt::CaseInsensitive)) return h;
    h.ofx = true;
    QString encodingName;
    // The 1.x header is the text before the first '<', one KEY:VALUE a line; a value keeps any
    // later colons.
    for (const QString& line : head.section('<', 0, 0).split('\n')) {
        const QString key = line.section(':', 0, 0).trimmed().toUpper();
        const QString value = line.section(':', 1).trimmed();
        if (key == "ENCODING") encodingName = value;
        if (key == "CHARSET") h.charsetName = value;
    }
    // UTF-8 named in either ENCODING or CHARSET wins; otherwise CHARSET alone decides, so
    // ENCODING:USASCII with CHARSET:1252 gives Cp1252, and no CHARSET line gives Cp1252 as the
    // empty name does.
    if (charsetNamed(encodingName) == Charset::Utf8 || charsetNamed(h.charsetName) == Charset::Utf8) {
        h.charset = Charset::Utf8;
        h.charsetName = "UTF-8";
    } else {
        h.charset = charsetNamed(h.charsetName);
    }
    return h;
}

// A transaction between <STMTTRN> and its end; the flags tell a missing TRNAMT or DTPOSTED from a
// zero amount or a default date.
struct Open {
    BankTransaction t;
    bool hasAmount = false;
    bool hasDate = false;
};
}  // namespace

std::optional<qint64> OfxScan::amount(const QString& text)
{
    // Up to 15 whole digits, so the value times 100 stays well inside qint64; the separator may be
    // '.' or ',', and thousands separators do not match.
    static const QRegularExpression number(R"(^([+-]?)(\d{1,15})(?:[.,](\d+))?$)");
    const auto m = number.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    QString fraction = m.captured(3);
    while (fraction.size() > 2 && fraction.endsWith('0')) fraction.chop(1);
    // Zeros past the cents are dropped before the length check: "1.2300" gives 123 cents, "-12.5"
    // gives -1250, and "0.005" is refused.
    if (fraction.size() > 2) return std::nullopt;
    fraction = fraction.leftJustified(2, '0');
    const qint64 cents = m.captured(2).toLongLong() * 100 + fraction.toLongLong();
    return m.captured(1) == "-" ? -cents : cents;
}

OfxScan::Result OfxScan::scan(const QByteArray& file)
{
    Result r;
    const Header h = header(file);
    if (!h.ofx) {
        r.error = "O arquivo não é um extrato OFX: falta o cabeçalho OFX.";
        return r;
    }
    if (h.charset == Charset::Unknown) {
        r.error = QString("O arquivo declara a codificação \"%1\", que não é lida (use UTF-8 ou Windows-1252).")
                      .arg(h.charsetName);
        return r;
    }
    std::optional<Open> open;
    bool ended = false;
    bool sawOfx = false;
    // Split on '\n' only: a '\r' left at a line's end is removed when each value is trimmed.
    const QList<QByteArray> lines = file.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString text;
        if (h.charset == Charset::Utf8) {
            const auto decoded = fromUtf8(lines.at(i));
            if (!decoded) {
                r.error = lineSays(lineNo, "há caracteres que não são UTF-8, a codificação que o arquivo declara.");
                return r;
            }
            text = *decoded;
        } else {
            // Accented text that reads as UTF-8 is UTF-8: in 1252 such pairs ("Ã£") are no Portuguese.
            const QByteArray& bytes = lines.at(i);
            // A line of plain ASCII passes untouched, since it is valid UTF-8 too; only lines with
            // a byte from 0x80 up are tested.
            if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
                fromUtf8(bytes)) {
                r.error = lineSays(lineNo, QString("o texto está em UTF-8, mas o arquivo declara a codificação %1.")
                                               .arg(h.charsetName));
                return r;
            }
            bool ok = true;
            text = fromCp1252(bytes, &ok);
            if (!ok) {
                r.error = lineSays(lineNo, QString("há caracteres que não existem na codificação %1 que o arquivo "
                                                   "declara.")
                                               .arg(h.charsetName));
                return r;
            }
        }
        // Tags are scanned within one line: a value is the trimmed text up to the next '<' on that
        // line, which reads both <TRNAMT>-12.50 with no end tag and <TRNAMT>-12.50</TRNAMT>; a '<'
        // with no '>' after it ends the line's scan.
        for (qsizetype pos = text.indexOf('<'); pos >= 0;) {
            const qsizetype end = text.indexOf('>', pos);
            if (end < 0) break;
            const bool closing = pos + 1 < end && text.at(pos + 1) == '/';
            // Names are upper-cased, so tags match in any case.
            const QString name = text.mid(pos + (closing ? 2 : 1), end - pos - (closing ? 2 : 1)).toUpper();
            const qsizetype next = text.indexOf('<', end);
            const QString value = text.mid(end + 1, next < 0 ? -1 : next - end - 1).trimmed();
            pos = next;
            if (name == "OFX") {
                if (closing) ended = true;
                else sawOfx = true;
                continue;
            }
            if (name == "STMTTRN") {
                if (!closing) {
                    // A second opening before the first one closes is reported at the line of the
                    // first.
                    if (open) {
                        r.error = lineSays(open->t.line, "a transação não termina (falta </STMTTRN>).");
                        return r;
                    }
                    open = Open{};
                    open->t.line = lineNo;
                    continue;
                }
                // An end tag with no transaction open is ignored.
                if (!open) continue;
                const int at = open->t.line;
                // Required parts are checked in the order FITID, TRNAMT, DTPOSTED, and the first
                // one missing is reported at the transaction's opening line.
                if (open->t.fitid.isEmpty()) r.error = lineSays(at, "transação sem identificador (FITID).");
                else if (!open->hasAmount) r.error = lineSays(at, "transação sem valor (TRNAMT).");
                else if (!open->hasDate) r.error = lineSays(at, "transação sem data (DTPOSTED).");
                if (!r.error.isEmpty()) return r;
                r.lines << open->t;
                open.reset();
                continue;
            }
            // Outside a transaction, and for every end tag such as </FITID>, nothing is read; a
            // later element of the same name overwrites an earlier one.
            if (!open || closing) continue;
            if (name == "FITID") {
                open->t.fitid = value;
            } else if (name == "TRNAMT") {
                const auto cents = amount(value);
                if (!cents) {
                    r.error = lineSays(lineNo, QString("o valor \"%1\" não é um número.").arg(value));
                    return r;
                }
                open->t.cents = *cents;
                open->hasAmount = true;
            } else if (name == "DTPOSTED") {
                // Only the first eight characters are read as yyyyMMdd, so a time and zone after
                // them are ignored and the day stays as written.
                const QDate date = QDate::fromString(value.left(8), "yyyyMMdd");
                if (!date.isValid()) {
                    r.error = lineSays(lineNo, QString("a data \"%1\" não é uma data.").arg(value));
                    return r;
                }
                open->t.date = date;
                open->hasDate = true;
            }
        }
    }
    // Only one of these is reported: a missing <OFX> before an unfinished transaction before a
    // missing </OFX>.
    if (!sawOfx) r.error = "O arquivo não é um extrato OFX: falta o elemento <OFX>.";
    else if (open) r.error = lineSays(open->t.line, "o arquivo termina no meio desta transação: está incompleto.");
    else if (!ended) r.error = "O arquivo termina antes do fim (falta </OFX>): está incompleto.";
    r.transactions = int(r.lines.size());
    // Only an XML file in a set other than UTF-8 needs asUtf8; a 1.x file goes to LibOFX as it is.
    r.xmlNotUtf8 = h.xml && h.charset != Charset::Utf8;
    return r;
}

QByteArray OfxScan::asUtf8(const QByteArray& file)
{
    bool ok = true;
    // ok is not looked at: scan has already refused any undefined byte, line by line.
    QString text = fromCp1252(file, &ok);
    static const QRegularExpression encoding(R"(encoding\s*=\s*["'][^"']+["'])", QRegularExpression::CaseInsensitiveOption);
    const qsizetype declarationEnd = text.indexOf("?>");
    // Only the encoding attribute before the first "?>" is rewritten, so the declaration matches
    // the UTF-8 bytes returned.
    if (declarationEnd > 0)
        text = text.left(declarationEnd).replace(encoding, "encoding=\"UTF-8\"") + text.mid(declarationEnd);
    return text.toUtf8();
}
