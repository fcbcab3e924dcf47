#pragma once
// The text a field holds: a masked field left blank shows its literals but holds nothing.
#include <QString>

class QLineEdit;

QString fieldText(const QLineEdit* edit);
