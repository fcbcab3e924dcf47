#pragma once
// Every modal box of the program goes through one service, so that tests can answer them and see them.
#include <QString>

enum class MessageIcon { Warning, Information, Question, Error, None };

class MessageService {
public:
    virtual ~MessageService() = default;
    // A question with Yes and No; true for Yes.
    virtual bool ask(const QString& caption, const QString& text) = 0;
    // A question whose safe answer is No: Enter answers No.
    virtual bool askDefaultNo(const QString& caption, const QString& text) { return ask(caption, text); }
    // A question with Yes and No shown with another icon than the question mark (a warning, or none).
    virtual bool askWithIcon(MessageIcon, const QString& caption, const QString& text) { return ask(caption, text); }
    virtual void show(MessageIcon icon, const QString& caption, const QString& text) = 0;
};

namespace Messages {
inline const QString kAttention = QStringLiteral("Atenção");

// Replaces the service (tests install a scripted one) and returns the one it replaced; nullptr restores the
// boxes on screen.
MessageService* install(MessageService* service);

bool ask(const QString& text, const QString& caption = kAttention);
bool askDefaultNo(const QString& text, const QString& caption = kAttention);
bool askWithIcon(MessageIcon icon, const QString& text, const QString& caption = kAttention);
void warn(const QString& text, const QString& caption = kAttention);
void inform(const QString& text, const QString& caption = kAttention);
void error(const QString& text, const QString& caption = kAttention);
// The refusal that every master-user-only command gives.
void noAccess();
}  // namespace Messages
