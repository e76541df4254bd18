#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <functional>
#include <vector>

class QScreen;
class QWidget;

// How a control's size follows its font, in the font's own units
// (textunits.h). Every rule keeps at least what the control's text needs.
struct SizeRule {
    enum Kind {
        Natural,      // its own size hint
        CharsWide,    // `chars` wide and `lines` high (0: its own height)
        HoldsTexts,   // as large as the largest of `texts`, at least `chars` wide
        WrapsTexts,   // the same, each wrapped at `pixels` or `chars`, the wider
        PaddedInside, // its natural size with `inside` around its text
    };
    Kind kind = Natural;
    int chars = 0;
    int lines = 0;
    int pixels = 0;
    QMargins inside;
    QStringList (*texts)() = nullptr; // every text it can show; none: its own
    // Where the screen is too short for the window, this control gives up
    // height first, down to what its label needs.
    bool mayGiveUpHeight = false;
};

// Fits the game's window to the fonts its controls draw with and to the room
// its screen has, and keeps it fitted.
//
// Each control is as large as its rule makes it in its font, whatever it
// shows, so that no phase of the game resizes a control (the rows a phase
// adds or takes away move those below them). The window is as large as the
// board needs for its largest phase, so that the player sees it keep one
// size; it is no larger than its screen has room for, where the controls
// that may give up height do so first, and where even that is too much it
// scrolls.
// Sizes follow a change of font, style or style sheet, of the screen or its
// room, and of the window's frame.
class WindowFit final : public QObject {
    Q_OBJECT

public:
    // `window` shows `board`, which needs `boardSize()` for its largest
    // phase once its controls have their sizes. Where its screen has room
    // the window is never smaller than `least`.
    WindowFit(QWidget &window, QWidget &board, std::function<QSize()> boardSize, QSize least);

    void follow(QWidget *control, const SizeRule &rule);

    // The window draws its own title bar, above the board, and its edge all
    // round (titlebar.h): the window is as much larger, and the board has as
    // much less room. Fits again at once.
    void ownTitleBar(QWidget *bar);

    // Sets every size now, then follows what changes.
    void fitAndFollow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void scheduleFit();
    void screenChanged(QScreen *screen);
    void watchScreen(QScreen *screen);
    // Back to the one size the fit gave the window, where the window system
    // has given it another while it is neither maximised nor full screen.
    void keepOneSize();
    bool maximised() const; // or full screen
    QSize roomOnScreen() const;
    void keepOnScreen();

    QWidget &window;
    QWidget &board;
    const std::function<QSize()> boardSize;
    const QSize least;
    struct Rule {
        QWidget *control;
        SizeRule rule;
    };
    std::vector<Rule> rules;
    QWidget *titleBar = nullptr;

    bool fitPending = false;
    QScreen *watchedScreen = nullptr;
    QSize fittedRoom; // the room on the screen the sizes were last fitted to
};
