/*
 * The width a layout gives the label comes from its room in characters, never from its text. The
 * text is fitted to the width actually given only when it is painted, and the tool-tip carries the
 * whole text only while that cut is visible.
 */
#include "platform/valuelabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

ValueLabel::ValueLabel(QWidget* parent, int room) : QLabel(parent), room_(room)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

void ValueLabel::setRoom(int characters)
{
    room_ = characters;
    updateGeometry();
}

QSize ValueLabel::sizeHint() const
{
    // Names are typed in capitals: the room is measured in them.
    static const QString kCapitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QFontMetrics metrics = fontMetrics();
    // This is the average advance of the 26 capitals times the room: capitals spanning 260 pixels
    // and a room of 30 give 260 * 30 / 26 = 300 pixels.
    const int width = metrics.horizontalAdvance(kCapitals) * room_ / int(kCapitals.size());
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right() + 2 * margin(), metrics.height() + m.top() + m.bottom() + 2 * margin()};
}

QSize ValueLabel::minimumSizeHint() const
{
    return sizeHint();
}

QString ValueLabel::shown() const
{
    const int width = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideRight, width);
}

bool ValueLabel::isElided() const
{
    return shown() != text();
}

bool ValueLabel::event(QEvent* event)
{
    // A tool-tip set on the label is left to QLabel. Otherwise the event is taken here, and a tip
    // still showing is hidden once the text fits.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (isElided()) QToolTip::showText(help->globalPos(), text(), this);
        else QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ValueLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    // A value is never edited here: it keeps the normal text colour also in a disabled group of fields.
    QPalette colours = palette();
    colours.setCurrentColorGroup(QPalette::Active);
    style()->drawItemText(&painter, area, int(QStyle::visualAlignment(layoutDirection(), alignment())), colours,
                          true, shown(), foregroundRole());
}
