#pragma once

#include <QSize>

class QLabel;
class QPushButton;
class QString;
class QWidget;

// The layout gives sizes in units of the widget's own font: a "char" is the
// font's average character width and a "line" its line spacing. These helpers
// are the one place that turns them into pixels.

// Width of n average characters.
int charsWide(const QWidget *widget, int chars);

// A wrap length that grows with the font: `chars` average characters, but
// never less than `pixels`.
int wrapLength(const QWidget *widget, int pixels, int chars);

// A square one line of the widget's text high, with `padding` pixels on
// every side (a title bar's icon).
QSize lineSquare(const QWidget *widget, int padding = 0);

// A title bar as GTK's is for the same font: a row as high as its title's
// line, but at least 28 pixels, 4 pixels above and below it, and a
// one-pixel line under it; its buttons squares as high as the line, but at
// least 26 pixels.
int titleBarHeight(const QWidget *bar);
QSize titleButtonSize(const QWidget *button);

// A button "chars wide and lines high" is as large as the style makes a button
// whose label measures that many characters by that many lines, bevel and
// margins included, and never smaller than its own label needs. lines == 0
// keeps the button's natural height.
QSize buttonSize(const QPushButton *button, int chars, int lines = 0);

// The size `label` needs to show `text` in its font. With a wrap length
// (pixels) the text is broken into lines no wider than that, where its words
// allow: the size is then as wide as the widest line and as tall as all.
QSize labelSize(const QLabel *label, const QString &text, int wrapLength = 0);
