#pragma once

#include <QPushButton>

class QWidget;

// The window's colours as the platform's style draws them, mended where Qt's
// Windows 11 style gets them wrong: Qt 6.8's, in dark mode, gives every
// button a disabled fill of white at 42 % (#7C7C7C on the window's
// #1E1E1E), brighter than a live button's #3C3C3C, so the doors that cannot
// be pressed (once one is picked) and the batch buttons (while a switch is
// to be decided) look like the ones that can. There each button takes the
// fill that Windows 11's own controls have when disabled (white at 4 %,
// Fluent's "control fill disabled", as the style gives it in light mode),
// after the style has polished it; its text keeps the style's colour.
// Everywhere else the buttons keep the style's colours.
//
// With the logging rule "trivarro.look.debug=true" (QT_LOGGING_RULES) the
// game says on standard error, once the window shows and again after each
// change of style or colours, which style Qt picked and whether it is dark,
// the colours of the window and, as painted on it, of a live button and of
// a disabled one, where each shown button lies (its name, place and size in
// the window), and which controls, if any, are smaller than they need.
namespace look {
void follow(QWidget &window);

// The window's push button: while it cannot be pressed, it is drawn as one
// the pointer is not on. Qt keeps a button that is disabled under the
// pointer marked as under it (Qt::WA_UnderMouse, which the style reads as
// State_MouseOver), and does not draw a disabled button anew when the
// pointer leaves it (QAbstractButton drops its hover events); Qt 6.8's
// Windows 11 style draws that hover over the disabled look, so a door just
// clicked with the mouse would look pressable, in dark mode brighter than a
// live button, until something else drew it again.
class Button final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton *option) const override;
};
} // namespace look
