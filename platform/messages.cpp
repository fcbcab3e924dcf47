#include "platform/messages.h"

#include "platform/modalcount.h"

#include <QApplication>
#include <QMessageBox>

namespace {
class BoxService : public MessageService {
public:
    bool ask(const QString& caption, const QString& text) override
    {
        return QMessageBox::question(QApplication::activeWindow(), caption, text,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

    bool askDefaultNo(const QString& caption, const QString& text) override
    {
        return QMessageBox::question(QApplication::activeWindow(), caption, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }

    bool askWithIcon(MessageIcon icon, const QString& caption, const QString& text) override
    {
        QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, caption, text,
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        return box.exec() == QMessageBox::Yes;
    }

    void show(MessageIcon icon, const QString& caption, const QString& text) override
    {
        QWidget* parent = QApplication::activeWindow();
        switch (icon) {
            case MessageIcon::Warning: QMessageBox::warning(parent, caption, text); break;
            case MessageIcon::Information: QMessageBox::information(parent, caption, text); break;
            case MessageIcon::Question: QMessageBox(QMessageBox::Question, caption, text, QMessageBox::Ok, parent).exec(); break;
            case MessageIcon::Error: QMessageBox::critical(parent, caption, text); break;
            case MessageIcon::None: QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent).exec(); break;
        }
    }
};

BoxService boxes;
MessageService* current = &boxes;
}  // namespace

MessageService* Messages::install(MessageService* service)
{
    MessageService* previous = current == &boxes ? nullptr : current;
    current = service ? service : &boxes;
    return previous;
}

bool Messages::ask(const QString& text, const QString& caption)
{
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
    warn("Usuário sem acesso para essa operação");
}
