#pragma once
// The program's hints: yellow, shown 100 ms after the pointer rests on a control, hidden after 7 seconds.
#include <QProxyStyle>

class HintStyle : public QProxyStyle {
public:
    static constexpr int kShowAfterMs = 100;
    static constexpr int kHideAfterMs = 7000;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

    // Installs the style and the hint colours for the whole program.
    static void install();
    // Gives every control of a window that has a hint the display time.
    static void applyTo(QWidget* window);
};
