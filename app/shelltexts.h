#pragma once
// Texts the main window and the login compose from dates, times and names.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace ShellTexts {
// "Varnel Sistemas - Versão Atualizada em dd/mm/yyyy hh:mm:ss"; the time is left out at exactly midnight.
QString mainTitle(const QDateTime& executableWritten);
// " Hoje é domingo , 13 de dezembro de 2026"
QString todayLine(const QDate& today);
// "BOM DIA X !!!" before noon, "BOA TARDE X !!!" from noon, "BOA NOITE X !!!" after 18:00:00.
QString greeting(const QTime& now, const QString& login);
// The receivables tab's default period: the first and the last day of the month.
QDate periodStart(const QDate& today);
QDate periodEnd(const QDate& today);
// Birthday: same day and month.
bool isBirthday(const QDate& birth, const QDate& today);
// User code for the status bar, five digits.
QString userCodePanel(const QString& codUsuario);
// The renamed copy of an executable replaced by an update: Varnel.exe -> Varnel_05032025_143012.exe
QString backupName(const QString& fileName, const QDateTime& when);
}  // namespace ShellTexts
