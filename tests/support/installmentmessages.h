#pragma once
// The boxes of an installment series as the installment window tests expect them.
#include "tests/support/scriptedmessages.h"

namespace InstallmentMessages {
inline const QString kQuestion = QStringLiteral("Deseja processar as parcelas agora?");
inline const QString kDone = QStringLiteral("Lançamentos feitos com sucesso.");

// A code that matches nothing: its question about the field, and on Yes the series' question and notice.
inline void expectUnknownCode(ScriptedMessages& messages, const QString& caption, bool answer)
{
    messages.expectQuestion(
        QString("O código informado em \"%1\" não foi encontrado. Deseja lançar assim mesmo?").arg(caption), answer);
    if (!answer) return;
    messages.expectQuestion(kQuestion, true);
    messages.expect(MessageIcon::Information, kDone);
}
}  // namespace InstallmentMessages
