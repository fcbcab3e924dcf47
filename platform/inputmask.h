#pragma once
// Input masks as Varnel writes them ("!\(99\)00000-0000;1;_"): '0' a required digit, '9' an optional one, 'L'/'l'
// a letter, 'A'/'a' a letter or digit, 'C'/'c' any character (capitals required), '>' and '<' fold case, '\'
// takes the next character as it stands; the second section "0" stores the text without the literals, the
// third names the blank character. Qt reads '9' and '0' the other way round, so every masked field of the
// program gets its mask from here.
//
// Phone masks, "(99)0000-0000" and "(99)00000-0000", take a number of eight or nine digits after the area
// code, whichever mask the window names, and keep it well formed while it is typed: "(67)3321-4455",
// "(67)99321-4455".
#include <QString>

class QLineEdit;

namespace InputMask {
// The typed date of every window: "31/01/2025", stored with its slashes.
inline const QString kDate = QStringLiteral("!99/99/0000;1;_");

// Qt's mask for a mask in Varnel's notation.
QString toQt(const QString& varnelMask);
// Gives the field its mask (a phone mask its phone formatting).
void apply(QLineEdit* edit, const QString& varnelMask);
// True when the field is blank or holds everything its mask requires.
bool complete(const QLineEdit* edit);
// Refuses a half-filled field, naming it.
void requireComplete(const QLineEdit* edit, const QString& name);
// The text to store: nothing for a blank field, without the literals when the mask says so.
QString stored(const QLineEdit* edit);
}  // namespace InputMask
