#pragma once
// How many modal boxes and windows the program has shown: a step during which the count moved has asked the
// user something (a question, a warning, a search window), so the command that ran it stops there.
#include <QtGlobal>

namespace ModalCount {
quint64 shown();
void note();
}  // namespace ModalCount
