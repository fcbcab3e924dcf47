#include "platform/textcase.h"

#include <QLineEdit>

namespace {
void force(QLineEdit* edit, bool upper)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, upper](const QString& text) {
        const QString folded = upper ? text.toUpper() : text.toLower();
        if (folded == text) return;
        const int cursor = edit->cursorPosition();
        edit->setText(folded);
        edit->setCursorPosition(cursor);
        // setText() counts as the program's change; this one is still the user's.
        edit->setModified(true);
    });
}
}  // namespace

void TextCase::forceUpper(QLineEdit* edit)
{
    force(edit, true);
}

void TextCase::forceLower(QLineEdit* edit)
{
    force(edit, false);
}
