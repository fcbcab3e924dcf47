#pragma once
// Answers the program's message boxes from a script and records every box; a box the test did not expect
// is recorded as such, for the test to fail on.
#include "platform/messages.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <functional>
#include <utility>

class ScriptedMessages : public MessageService {
public:
    struct Box {
        MessageIcon icon;
        QString caption;
        QString text;
    };

    ScriptedMessages() : previous_(Messages::install(this)) {}
    ~ScriptedMessages() override { Messages::install(previous_); }

    // The next boxes the test expects, in order; answer is used for questions.
    void expectQuestion(const QString& text, bool answer) { script_.append({MessageIcon::Question, text, answer}); }
    void expect(MessageIcon icon, const QString& text) { script_.append({icon, text, false}); }

    // Runs once, at the next question, while it is open: what another workstation does meanwhile.
    std::function<void()> whileNextQuestionOpen;

    bool ask(const QString& caption, const QString& text) override
    {
        shown_.append({MessageIcon::Question, caption, text});
        if (whileNextQuestionOpen) std::exchange(whileNextQuestionOpen, {})();
        if (script_.isEmpty() || script_.first().icon != MessageIcon::Question || !text.startsWith(script_.first().text)) {
            unexpectedBox(text);
            return false;
        }
        return script_.takeFirst().answer;
    }

    // Answered as any question; the box shown is recorded with its icon.
    bool askWithIcon(MessageIcon icon, const QString& caption, const QString& text) override
    {
        const bool answer = ask(caption, text);
        shown_.last().icon = icon;
        return answer;
    }

    void show(MessageIcon icon, const QString& caption, const QString& text) override
    {
        shown_.append({icon, caption, text});
        if (script_.isEmpty() || script_.first().icon != icon || !text.startsWith(script_.first().text)) {
            unexpectedBox(text);
            return;
        }
        script_.removeFirst();
    }

    const QList<Box>& shown() const { return shown_; }
    const QStringList& unexpected() const { return unexpected_; }
    bool allAnswered() const { return script_.isEmpty(); }
    void clear()
    {
        shown_.clear();
        unexpected_.clear();
        script_.clear();
    }

private:
    void unexpectedBox(const QString& text)
    {
        unexpected_.append(text);
        qWarning("unexpected message box: %s", qPrintable(text));
    }

    struct Step {
        MessageIcon icon;
        QString text;
        bool answer;
    };
    QList<Step> script_;
    QList<Box> shown_;
    QStringList unexpected_;
    MessageService* previous_;
};
