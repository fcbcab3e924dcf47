/*
 * Formatting helpers without shared state: each result comes only from its arguments, so callers
 * pass in the current date, time or name.
 */
#include "app/shelltexts.h"

#include "forms/textutils.h"

#include <QFileInfo>
#include <QLocale>

QString ShellTexts::mainTitle(const QDateTime& written)
{
    QString stamp = written.date().toString("dd/MM/yyyy");
    if (written.time() != QTime(0, 0)) stamp += ' ' + written.time().toString("hh:mm:ss");
    return "Varnel Sistemas - Versão Atualizada em " + stamp;
}

QString ShellTexts::todayLine(const QDate& today)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return " Hoje é " + br.dayName(today.dayOfWeek(), QLocale::LongFormat) + " , " + today.toString("dd") + " de " +
           br.monthName(today.month(), QLocale::LongFormat) + " de " + today.toString("yyyy");
}

QString ShellTexts::greeting(const QTime& now, const QString& login)
{
    // Exactly 12:00 and exactly 18:00 both fall through to BOA TARDE, because neither strict
    // comparison holds there.
    const char* salute = now < QTime(12, 0) ? "BOM DIA " : (now > QTime(18, 0) ? "BOA NOITE " : "BOA TARDE ");
    return QString::fromLatin1(salute) + login + " !!!";
}

QDate ShellTexts::periodStart(const QDate& today)
{
    return QDate(today.year(), today.month(), 1);
}

QDate ShellTexts::periodEnd(const QDate& today)
{
    return TextUtils::UltimoDiaDoMes(today);
}

bool ShellTexts::isBirthday(const QDate& birth, const QDate& today)
{
    return birth.isValid() && birth.day() == today.day() && birth.month() == today.month();
}

QString ShellTexts::userCodePanel(const QString& codUsuario)
{
    // A non-numeric code converts to 0 and prints as 00000; longer codes are padded, never cut, so
    // 123456 stays 123456.
    return QString("%1").arg(codUsuario.toLongLong(), 5, 10, QChar('0'));
}

QString ShellTexts::backupName(const QString& fileName, const QDateTime& when)
{
    const QFileInfo info(fileName);
    // A name without a suffix gets no trailing dot; completeBaseName keeps all before the last
    // dot, so a.b.exe gives a.b_ddMMyyyy_hhmmss.exe.
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    return info.completeBaseName() + when.toString("_ddMMyyyy_hhmmss") + suffix;
}
