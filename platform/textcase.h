#pragma once
// Fields whose text is typed in upper case (names, addresses) or lower case (e-mails).
class QLineEdit;

namespace TextCase {
void forceUpper(QLineEdit* edit);
void forceLower(QLineEdit* edit);
}  // namespace TextCase
