#pragma once
// Text and date helpers that several windows share.
#include <QDate>
#include <QString>

namespace TextUtils {
// "#", "'" and "|" become a blank; accented Latin-1 letters are folded to plain ones; the length never changes.
QString RemoverAcentos(const QString& text);
QString RemoverPontos(const QString& text);
QString VirgulaParaPonto(const QString& text);
// Only the digits, in order; eleven zeros when none remain.
QString SomenteNumeros(const QString& text);
QDate UltimoDiaDoMes(const QDate& date);
}  // namespace TextUtils
