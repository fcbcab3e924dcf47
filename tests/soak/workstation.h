#pragma once
// One simulated workstation of the soak test: until the deadline it saves clients, installment series and
// tickets, closes its tickets and reads the dashboard, each through the program's own code, presses again once
// where a save failed or its outcome was unknown, as a user would, and writes one line of JSON per operation
// to its journal: what it did, what it was told (stored / not stored / unknown), how long it waited, and
// whether a read right after a reported write saw it.
#include <QString>

namespace Workstation {
int run(int index, const QString& settingsFile, const QString& journalFile, qint64 deadlineMs);
}  // namespace Workstation
