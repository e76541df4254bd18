#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QScreen;
class QWidget;

// Fits the game's window to the fonts its controls draw with and to the room
// its screen has, and keeps it fitted.
//
// Each control is as large as its font makes the size the layout gives it
// (in the font's own units, textunits.h), so that no phase of the game moves
// or resizes anything. The window is as large as the largest phase needs, so
// that the player sees it keep one size; it is no larger than its screen has
// room for, where the controls that may give up height do so first, and
// where even that is too much it scrolls. Sizes follow a change of font,
// style or style sheet, of the screen or its room, and of the window's frame.
class WindowFit final : public QObject {
    Q_OBJECT

public:
    // `window` shows `board`, whose controls `grid` lays out, each through a
    // PaddedWidgetItem. Where its screen has room the window is never
    // smaller than `least`.
    WindowFit(QWidget &window, QWidget &board, QGridLayout &grid, QSize least);

    // How each control's size follows its font:
    // `chars` average characters wide and `lines` lines high (0: its own
    // height), never smaller than its label needs;
    void charsWide(QPushButton *button, int chars, int lines = 0);
    // as large as the largest of `texts` needs, and at least `chars` wide;
    void holdsTexts(QLabel *label, const QStringList &texts, int chars = 0);
    // the same, with each text wrapped at `pixels` or at `chars` average
    // characters, whichever is wider;
    void wrapsTexts(QLabel *label, const QStringList &texts, int pixels, int chars);
    // its natural size with `padding` inside;
    void paddedInside(QPushButton *button, QMargins padding);
    // and, where the screen is too short for the window, these give up
    // height first, down to what their label needs.
    void mayGiveUpHeight(QWidget *control);

    // The window draws its own title bar, above the board (titlebar.h): the
    // window is as much taller, and the board has as much less room.
    void ownTitleBar(QWidget *bar);

    // Sets every size now, then follows what changes.
    void fitAndFollow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void scheduleFit();
    void watchScreen(QScreen *screen);
    QSize sizeOfLargestPhase() const;
    QSize roomOnScreen() const;
    void keepOnScreen();

    QWidget &window;
    QWidget &board;
    QGridLayout &grid;
    const QSize least;
    struct Rule {
        QWidget *control;
        std::function<QSize()> size;
    };
    std::vector<Rule> rules;
    std::vector<QWidget *> yieldHeight;
    QWidget *titleBar = nullptr;

    bool fitPending = false;
    QScreen *watchedScreen = nullptr;
    QSize fittedRoom; // the room on the screen the sizes were last fitted to
};
