/*
 * Keeps at most one shared please-wait box, made on demand by create and reached through instance;
 * the destructor clears the shared pointer, so instance does not hand out a destroyed box.
 */
#include "app/pleasewait.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
TF_Captcha* theBox = nullptr;
}

TF_Captcha::TF_Captcha(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("F_Captcha");
    setWindowTitle("Conectando...");
    auto* label = new QLabel("Conectado...", this);
    QFont f = label->font();
    f.setPointSize(20);
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    // SetFixedSize sizes the dialog to the label plus these margins and keeps the user from
    // resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(40, 24, 40, 24);
}

TF_Captcha::~TF_Captcha()
{
    // Only the box recorded as the shared one clears the pointer; a TF_Captcha built directly
    // leaves it untouched.
    if (theBox == this) theBox = nullptr;
}

TF_Captcha* TF_Captcha::instance()
{
    return theBox;
}

void TF_Captcha::create()
{
    if (!theBox) theBox = new TF_Captcha();
}
