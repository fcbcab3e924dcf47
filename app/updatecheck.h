#pragma once
// The program-update check: when the house's FTP server holds a newer executable, offer it; on Yes, keep the
// old file under a dated name and download the new one beside it, for the next start.
#include <QString>

namespace UpdateCheck {
void run(const QString& executablePath);
}
