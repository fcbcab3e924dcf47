/*
 * Modal greeting on TfrmModelo: two bold 18-point centred labels, the greeting and the employee's
 * name, stacked in Panel2 above an OK button that accepts the dialog, with Panel1 hidden.
 */
#include "clients/birthday.h"

#include "platform/command.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The object name passed in (Label1, Label2) is set on the label, so each label can be looked up
// by name.
QLabel* bigLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPointSize(18);
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
}  // namespace

TfrmAniversario::TfrmAniversario(QWidget* owner, const QString& employeeName) : TfrmModelo(owner)
{
    setObjectName("frmAniversario");
    setWindowTitle(" ");
    auto* layout = new QVBoxLayout(Panel2());
    layout->setContentsMargins(40, 24, 40, 24);
    layout->addWidget(bigLabel("Parabéns pelo seu aniversário!!!", "Label1", Panel2()));
    layout->addWidget(bigLabel(employeeName, "Label2", Panel2()));
    auto* ok = new QPushButton("OK", Panel2());
    ok->setObjectName("btnOK");
    layout->addWidget(ok, 0, Qt::AlignCenter);
    // The accept is wrapped in Command::guarded like the register windows' handlers.
    connect(ok, &QPushButton::clicked, this, Command::guarded([this] { accept(); }));
    setEscapeButton(ok);  // the greeting's only way out, also for Esc and the desktop's close request
    // Panel1 is hidden, leaving the greeting panel alone in the window.
    Panel1()->hide();
}
