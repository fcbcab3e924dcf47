#pragma once
// Numbers typed or shown by a display format ("##,##0.00", "R$ #,##0.00", "00") read back as the value they
// stand for: amounts of up to two decimals through exact centavos, so what is shown is what is stored.
#include <QString>
#include <optional>

namespace NumberText {
// The value of a text shown by the format, or typed in its style (with or without thousands dots); nothing
// when the text is no such number. An empty text is no number either: the caller decides what blank means.
std::optional<double> read(const QString& text, const QString& format = {});
}  // namespace NumberText
