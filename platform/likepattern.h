#pragma once
// LIKE patterns for typed text, to be used with "like ? escape '!'": the text counts as it stands, so a "%"
// or "_" typed is looked for as that character, never as a wildcard.
#include <QString>

namespace LikePattern {
inline const QString kEscape = QStringLiteral(" escape '!'");
// The texts that begin with the text.
QString startsWith(const QString& text);
// The texts that hold the text anywhere.
QString contains(const QString& text);
}  // namespace LikePattern
