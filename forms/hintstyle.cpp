/*
 * Proxy style that sets the tooltip wake-up delay, installed for the whole program with
 * yellow-on-black tooltip colours. applyTo only touches widgets whose tool tip is set when it
 * runs, so call it after a window's hints exist.
 */
#include "forms/hintstyle.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay) return kShowAfterMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void HintStyle::install()
{
    QApplication::setStyle(new HintStyle);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(Qt::yellow));
    hints.setColor(QPalette::ToolTipText, QColor(Qt::black));
    QToolTip::setPalette(hints);
}

void HintStyle::applyTo(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->toolTip().isEmpty()) w->setToolTipDuration(kHideAfterMs);
}
