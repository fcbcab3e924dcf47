/*
 * Routes every message box through one replaceable MessageService, which by default shows
 * plain-text QMessageBox dialogs over the active window. The Messages functions take the text
 * before the caption, note the box with ModalCount, then hand caption and text to whichever
 * service is installed.
 */
#include "platform/messages.h"

#include "platform/modalcount.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// Texts carry values from the data and from outside services: a box shows them as they are, never as markup.
int plainBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
             QMessageBox::StandardButton byDefault = QMessageBox::NoButton)
{
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // NoButton means no explicit default, so QMessageBox makes its own choice.
    if (byDefault != QMessageBox::NoButton) box.setDefaultButton(byDefault);
    return box.exec();
}

class BoxService : public MessageService {
public:
    bool ask(const QString& caption, const QString& text) override
    {
        // Any answer other than Yes gives false.
        return plainBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

    bool askDefaultNo(const QString& caption, const QString& text) override
    {
        return plainBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::No) == QMessageBox::Yes;
    }

    bool askWithIcon(MessageIcon icon, const QString& caption, const QString& text) override
    {
        // Only Warning gets its icon; every other kind asks without one.
        return plainBox(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, caption, text,
                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

    void show(MessageIcon icon, const QString& caption, const QString& text) override
    {
        switch (icon) {
            case MessageIcon::Warning: plainBox(QMessageBox::Warning, caption, text); break;
            case MessageIcon::Information: plainBox(QMessageBox::Information, caption, text); break;
            case MessageIcon::Question: plainBox(QMessageBox::Question, caption, text); break;
            case MessageIcon::Error: plainBox(QMessageBox::Critical, caption, text); break;
            case MessageIcon::None: plainBox(QMessageBox::NoIcon, caption, text); break;
        }
    }
};

BoxService boxes;
MessageService* current = &boxes;
}  // namespace

MessageService* Messages::install(MessageService* service)
{
    // The built-in boxes are reported as nullptr, so installing the returned pointer again
    // restores whatever service was there before, the boxes included.
    MessageService* previous = current == &boxes ? nullptr : current;
    // A null service falls back to the boxes, so current is never null.
    current = service ? service : &boxes;
    return previous;
}

bool Messages::ask(const QString& text, const QString& caption)
{
    // Each entry notes ModalCount first, then reorders the arguments to match the service's
    // caption-first signature.
    ModalCount::note();
    return current->ask(caption, text);
}

bool Messages::askDefaultNo(const QString& text, const QString& caption)
{
    ModalCount::note();
    return current->askDefaultNo(caption, text);
}

bool Messages::askWithIcon(MessageIcon icon, const QString& text, const QString& caption)
{
    ModalCount::note();
    return current->askWithIcon(icon, caption, text);
}

void Messages::warn(const QString& text, const QString& caption)
{
    ModalCount::note();
    current->show(MessageIcon::Warning, caption, text);
}

void Messages::inform(const QString& text, const QString& caption)
{
    ModalCount::note();
    current->show(MessageIcon::Information, caption, text);
}

void Messages::error(const QString& text, const QString& caption)
{
    ModalCount::note();
    current->show(MessageIcon::Error, caption, text);
}

void Messages::noAccess()
{
    // Goes through warn with its default caption, so this refusal is noted and shown like any
    // other warning.
    warn("Usuário sem acesso para essa operação");
}
