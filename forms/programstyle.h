#pragma once
// The program's look, the same in every window:
// - hints are yellow, shown 100 ms after the pointer rests on a control and hidden after 7 seconds;
// - a value that is not open for editing (a disabled or read-only field, drop-down, check box, radio item or
//   the caption of a group of them) is read in the normal text colour on a quiet tint, while a field open for
//   editing keeps the white of an editable field. A colour a window gives a field itself stays.
#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    static constexpr int kShowAfterMs = 100;
    static constexpr int kHideAfterMs = 7000;
    // The background of the values that are not open for editing.
    static const QColor kReadOnlyTint;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // Installs the style, its palette and the hint colours for the whole program, once.
    static void install();
    // Gives every control of a window that has a hint the display time.
    static void applyTo(QWidget* window);
};
