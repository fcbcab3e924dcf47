/*
 * Translates this program's field masks into Qt input masks and reads back what a masked field
 * holds. parse() splits the mask into ';' sections, maps the first section's place characters to
 * Qt's, and records its shape. apply() then sets the Qt mask, or a PhoneFormat validator for the
 * two phone shapes. It also stores the literal choice in a widget property that stored() reads.
 */
#include "platform/inputmask.h"

#include "platform/refusal.h"

#include <QLineEdit>
#include <QValidator>

namespace {
// Name of the widget property in which apply() records whether stored() returns the literals.
const char* const kKeepLiterals = "varnelMaskKeepsLiterals";

struct Parsed {
    QString qt;          // the first section in Qt's notation
    QString shape;       // 'd' for every digit place, the literals as they stand: "(dd)dddd-dddd"
    bool keepLiterals = true;
    QChar blank = '_';
};

bool qtSpecial(QChar c)
{
    return QStringLiteral("AaNnXx90DdHhBb#><![]{}\\").contains(c);
}

Parsed parse(const QString& mask)
{
    Parsed p;
    QStringList sections{QString()};
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        // A backslash and the character after it stay together, so an escaped ';' does not split
        // sections.
        if (c == '\\' && i + 1 < mask.size()) {
            sections.last() += c;
            sections.last() += mask.at(++i);
        } else if (c == ';') {
            sections.append(QString());
        } else {
            sections.last() += c;
        }
    }
    // A second section of "0" makes stored() keep only letters and digits; the third section's
    // first character becomes the blank.
    if (sections.size() > 1) p.keepLiterals = sections.at(1).trimmed() != "0";
    if (sections.size() > 2 && !sections.at(2).isEmpty()) p.blank = sections.at(2).at(0);

    // Example: "(00)0000-0000" gives qt "(99)9999-9999" and shape "(dd)dddd-dddd", which isPhone()
    // accepts.
    static const QHash<QChar, QChar> places{{'0', '9'}, {'9', '0'}, {'#', '#'}, {'L', 'A'}, {'l', 'a'},
                                            {'A', 'N'}, {'a', 'n'}, {'C', 'X'}, {'c', 'x'}};
    const QString& first = sections.first();
    for (qsizetype i = 0; i < first.size(); ++i) {
        const QChar c = first.at(i);
        if (c == '!' && i == 0) continue;  // where blanks are trimmed: Qt keeps the places as typed
        if (c == '<' && i + 1 < first.size() && first.at(i + 1) == '>') {
            p.qt += '!';
            ++i;
        } else if (c == '>' || c == '<') {
            p.qt += c;
        } else if (places.contains(c)) {
            p.qt += places.value(c);
            p.shape += (c == '0' || c == '9' || c == '#') ? QChar('d') : QChar('?');
        } else {
            // An escaped character or any other character is a literal, with '_' standing for a
            // space; a literal that Qt reads as mask syntax gets a backslash.
            const QChar literal = c == '\\' && i + 1 < first.size() ? first.at(++i) : (c == '_' ? QChar(' ') : c);
            if (qtSpecial(literal)) p.qt += '\\';
            p.qt += literal;
            p.shape += literal;
        }
    }
    return p;
}

bool isPhone(const QString& shape)
{
    return shape == "(dd)dddd-dddd" || shape == "(dd)ddddd-dddd";
}

// A Brazilian phone number, area code first, with eight or nine digits after it.
class PhoneFormat : public QValidator {
public:
    using QValidator::QValidator;

    static QString shaped(const QString& digits)
    {
        if (digits.isEmpty()) return {};
        QString text = '(' + digits.left(2);
        const QString rest = digits.mid(2);
        if (rest.isEmpty()) return text;
        // Nine digits after the area code take a five-digit head: "11987654321" gives
        // "(11)98765-4321", and "1133334444" gives "(11)3333-4444".
        const qsizetype head = rest.size() > 8 ? 5 : 4;
        text += ')' + rest.left(head);
        if (rest.size() > head) text += '-' + rest.mid(head);
        return text;
    }

    State validate(QString& input, int& pos) const override
    {
        QString digits;
        int digitsBeforeCursor = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c.isDigit()) {
                digits += c;
                if (i < pos) ++digitsBeforeCursor;
            } else if (!QStringLiteral("()- .").contains(c)) {
                return Invalid;
            }
        }
        if (digits.size() > 11) return Invalid;
        input = shaped(digits);
        // The cursor goes after as many digits as stood before it, so reshaping never moves it
        // across a digit.
        pos = 0;
        for (int seen = 0; pos < input.size() && seen < digitsBeforeCursor; ++pos)
            if (input.at(pos).isDigit()) ++seen;
        // Ten or eleven digits, or none at all, are acceptable; fewer count as still being typed.
        return digits.isEmpty() || digits.size() >= 10 ? Acceptable : Intermediate;
    }
};
}  // namespace

QString InputMask::toQt(const QString& varnelMask)
{
    const Parsed p = parse(varnelMask);
    return p.qt + ';' + p.blank;
}

void InputMask::apply(QLineEdit* edit, const QString& varnelMask)
{
    const Parsed p = parse(varnelMask);
    edit->setProperty(kKeepLiterals, p.keepLiterals);
    if (!isPhone(p.shape)) {
        edit->setInputMask(p.qt + ';' + p.blank);
        return;
    }
    edit->setInputMask({});
    edit->setValidator(new PhoneFormat(edit));
    // The formatting replaces the text, which Qt counts as unmodified: what the user typed stays modified.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { edit->setModified(true); });
}

QString InputMask::stored(const QLineEdit* edit)
{
    const QString text = edit->text();
    // Fields without a mask, phone fields among them, return their text as it stands.
    if (edit->inputMask().isEmpty()) return text;
    QString significant;
    for (const QChar c : text)
        if (c.isLetterOrNumber()) significant += c;
    if (significant.isEmpty()) return {};
    // Literals are kept unless apply() recorded false; a field that lacks the property keeps them.
    return edit->property(kKeepLiterals).toBool() || !edit->property(kKeepLiterals).isValid() ? text : significant;
}

bool InputMask::complete(const QLineEdit* edit)
{
    // An empty field counts as complete; a partly filled one must satisfy its mask or validator.
    return stored(edit).isEmpty() || edit->hasAcceptableInput();
}

void InputMask::requireComplete(const QLineEdit* edit, const QString& name)
{
    if (!complete(edit)) throw Refusal(QString("O campo %1 não foi preenchido por completo").arg(name));
}
