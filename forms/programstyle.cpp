#include "forms/programstyle.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

const QColor ProgramStyle::kReadOnlyTint(0xEE, 0xF1, 0xF5);

namespace {
// A line edit that is read only and has no colours of its own.
bool tintedReadOnly(const QWidget* widget)
{
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit && edit->isReadOnly() && edit->isEnabled() && !edit->testAttribute(Qt::WA_SetPalette);
}

// The option with the normal text colour for its disabled state too.
template <class Option>
Option readable(const Option& option, QPalette::ColorRole role)
{
    Option copy(option);
    copy.palette.setColor(QPalette::Disabled, role, option.palette.color(QPalette::Active, QPalette::Text));
    return copy;
}
}  // namespace

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay) return kShowAfterMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_PanelLineEdit && tintedReadOnly(widget)) {
        // Filled here too: a base style may leave a read-only field's panel unfilled.
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), kReadOnlyTint);
        QStyleOption tinted(*option);
        // Whatever role the base style paints a read-only field with.
        for (const auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
            tinted.palette.setColor(role, kReadOnlyTint);
        QProxyStyle::drawPrimitive(element, &tinted, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // The chosen item of a drop-down and the captions of check boxes and radio items are values too.
    if (element == CE_ComboBoxLabel && !(option->state & State_Enabled)) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            const QStyleOptionComboBox copy = readable(*box, QPalette::ButtonText);
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
    }
    if ((element == CE_CheckBoxLabel || element == CE_RadioButtonLabel) && !(option->state & State_Enabled)) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const QStyleOptionButton copy = readable(*button, QPalette::WindowText);
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    // The caption of a group of choices shown read-only names a value as a field's caption does.
    if (control == CC_GroupBox && !(option->state & State_Enabled)) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            QStyleOptionGroupBox copy = readable(*box, QPalette::WindowText);
            copy.textColor = box->palette.color(QPalette::Active, QPalette::WindowText);
            QProxyStyle::drawComplexControl(control, &copy, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ProgramStyle::install()
{
    if (dynamic_cast<ProgramStyle*>(QApplication::style())) return;
    QApplication::setStyle(new ProgramStyle);
    // Disabled fields: the normal text on the tint. Buttons, menus and captions keep the grey of what cannot
    // be used.
    QPalette fields = QApplication::palette();
    fields.setColor(QPalette::Disabled, QPalette::Text, fields.color(QPalette::Active, QPalette::Text));
    fields.setColor(QPalette::Disabled, QPalette::Base, kReadOnlyTint);
    for (const char* kind : {"QLineEdit", "QAbstractSpinBox", "QPlainTextEdit", "QTextEdit", "QComboBox"})
        QApplication::setPalette(fields, kind);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(Qt::yellow));
    hints.setColor(QPalette::ToolTipText, QColor(Qt::black));
    QToolTip::setPalette(hints);
}

void ProgramStyle::applyTo(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->toolTip().isEmpty()) w->setToolTipDuration(kHideAfterMs);
}
