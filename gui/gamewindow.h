#pragma once

#include "doors.h"
#include "game.h"
#include "stats.h"

#include <QString>
#include <QWidget>

#include <string_view>

class Announcer;
class DoorSource;
class TraceSink;
class QGridLayout;
class QLabel;
class QPushButton;
class QScreen;

// The game's only window. It owns the score and the game in progress, shows
// them, and turns button presses into moves of the game.
//
// The handlers change the window's state (phase, texts) and then call
// refresh(), which brings the widgets in line with that state. During a batch
// refresh() holds back until the last game, so the 500 games change the
// widgets, the layout and what a screen reader hears only once.
//
// Sizes are another matter: they follow the fonts the widgets draw with, not
// the game. fitToFont() sets every size, of shown and hidden widgets alike,
// and the window's own; it runs at start and again whenever a font, the style
// or the screen changes.
class GameWindow : public QWidget {
    Q_OBJECT

public:
    enum class Phase { Picking, Deciding, Finished };

    GameWindow(DoorSource &doors, TraceSink &trace, QWidget *parent = nullptr);

    Phase phase() const { return currentPhase; }
    const Game &gameState() const { return game; }
    const Stats &score() const { return stats; }

    // The handlers, public so that the batch and the tests can drive them the
    // way the buttons do.
    void switchDecision(int guessedDoorNum);
    void switchY(int doorNum);
    void switchN(int doorNum);
    void guess(int doorNum);
    void reset();
    void resetStats();
    // Plays kBatchGames games with one strategy: "y" always switches, any
    // other decision always stays. Named so because C++ reserves "auto".
    void autoPlay(std::string_view decision);

    static constexpr int kBatchGames = 500;
    // The window's size wherever that holds every state.
    static constexpr int kWidth = 335;
    static constexpr int kHeight = 450;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void addKeys();
    // What the buttons and their keys do, each only where its button could
    // be pressed.
    void pickDoor(int door);
    void answer(bool switches);
    void playAgain();
    void playBatch(std::string_view decision);
    QLabel *makeLabel(const QString &text, const char *name);
    QPushButton *makeButton(const QString &text, const char *name);
    void place(QWidget *widget, int row, int column, int columnSpan = 1, QMargins padding = {});

    void refresh();
    void fitToFont();
    void scheduleFit();
    void watchScreen(QScreen *screen);
    QSize sizeFor(Phase phase) const;
    QSize roomOnScreen() const;
    void keepOnScreen();
    bool shownIn(const QWidget *widget, Phase phase) const;
    void change_all_doors(bool enabled);
    void change_automation(bool enabled);
    void updateStats();
    void traceAnswer();
    QString news() const;

    DoorSource &doors;
    TraceSink &trace;
    Stats stats;
    Game game;

    Phase currentPhase = Phase::Picking;
    QString infoText;
    int promptPick = 0;   // the first pick that the switch prompt answers
    int promptTarget = 0; // the door it offers
    bool batchRunning = false;
    // What the next refresh() tells a screen reader: what a move brought
    // (the new state), or only the score (Reset Stats).
    enum class News { Nothing, Move, Score };
    News pendingNews = News::Nothing;
    bool fitPending = false;
    QScreen *watchedScreen = nullptr;
    QSize fittedRoom; // the room on the screen the sizes were last fitted to

    QWidget *board = nullptr; // every control, in the grid
    QGridLayout *grid = nullptr;
    QLabel *info = nullptr;
    QPushButton *doorButtons[kDoorCount] = {};
    QLabel *winCount = nullptr;
    QLabel *lossesCount = nullptr;
    QLabel *winPCount = nullptr;
    QPushButton *statsResetBtn = nullptr;
    QLabel *autoLbl = nullptr;
    QPushButton *autoYBtn = nullptr;
    QPushButton *autoNBtn = nullptr;
    // The switch prompt and the end-of-game pair are built once and shown or
    // hidden with the phase; a button is never deleted inside its own click.
    QLabel *switchLabel = nullptr;
    QPushButton *switchYes = nullptr;
    QPushButton *switchNo = nullptr;
    QPushButton *playAgainBtn = nullptr;
    QPushButton *exitBtn = nullptr;
    Announcer *announcer = nullptr;
};
