/*
 * Builds a group box of radio buttons from "code=caption" items. The codes are kept in a list
 * whose index is each button's id in the QButtonGroup, and code(), setCode() and button()
 * translate through that list.
 */
#include "platform/coderadiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>

CodeRadioGroup::CodeRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this))
{
    auto* layout = new QHBoxLayout(this);
    for (const QString& item : items) {
        const qsizetype eq = item.indexOf('=');
        // An item without "=" is both code and caption; "M=Masculino" gives code M and caption
        // Masculino.
        const QString code = eq < 0 ? item : item.left(eq);
        auto* button = new QRadioButton(eq < 0 ? item : item.mid(eq + 1), this);
        buttons_->addButton(button, int(codes_.size()));
        codes_ << code;
        layout->addWidget(button);
    }
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) emit codeChanged();
    });
}

QString CodeRadioGroup::code() const
{
    const int id = buttons_->checkedId();
    return id >= 0 ? codes_.at(id) : QString();
}

void CodeRadioGroup::setCode(const QString& code)
{
    const qsizetype id = codes_.indexOf(code);
    if (id >= 0) {
        buttons_->button(int(id))->setChecked(true);
        return;
    }
    // No button stands for the code: none is chosen.
    buttons_->setExclusive(false);
    // An exclusive group will not uncheck its last checked button, so exclusivity is lifted while
    // all are cleared.
    for (QAbstractButton* b : buttons_->buttons()) b->setChecked(false);
    buttons_->setExclusive(true);
}

QRadioButton* CodeRadioGroup::button(const QString& code) const
{
    const qsizetype id = codes_.indexOf(code);
    return id >= 0 ? static_cast<QRadioButton*>(buttons_->button(int(id))) : nullptr;
}

void CodeRadioGroup::setColumns(int columns)
{
    // A widget holds one layout, so the row layout goes first. Five buttons in 2 columns land at
    // (0,0), (0,1), (1,0), (1,1), (2,0).
    delete layout();
    auto* grid = new QGridLayout(this);
    const QList<QAbstractButton*> items = buttons_->buttons();
    for (int i = 0; i < items.size(); ++i) grid->addWidget(items[i], i / columns, i % columns);
}
