#pragma once

#include "doors.h"
#include "game.h"
#include "phases.h"
#include "stats.h"

#include <QString>
#include <QWidget>

#include <span>
#include <string_view>
#include <vector>

class Announcer;
class DoorSource;
class TraceSink;
class QGridLayout;
class QLabel;
class QPushButton;
class WindowFit;

// The game's only window. It owns the score and the game in progress, shows
// them, and turns button presses and keys into moves of the game.
//
// The controls are one table (gamewindow.cpp), from which the window builds
// and places them, sizes them, and shows and enables them in each phase.
// The handlers change the window's state (phase, texts) and then call
// refresh(), which brings the widgets in line with that state and with the
// table. During a batch refresh() holds back until the last
// game, so the 500 games change the widgets, the layout and what a screen
// reader hears only once. The sizes follow the fonts and the screen, not the
// game: WindowFit sets them.
class GameWindow : public QWidget {
    Q_OBJECT

public:
    using Phase = ::Phase;

    GameWindow(DoorSource &doors, TraceSink &trace, QWidget *parent = nullptr);

    Phase phase() const { return currentPhase; }
    const Game &gameState() const { return game; }
    const Stats &score() const { return stats; }

    static constexpr int kBatchGames = 500;
    // The window's size wherever that holds every state.
    static constexpr int kWidth = 335;
    static constexpr int kHeight = 450;

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Control; // a row of the window's table of controls
    static std::span<const Control> controls();
    void buildBoard();
    void addKeys();
    QSize largestPhaseSize() const;

    // What the buttons and their keys do, each only where its button could
    // be pressed.
    void pickDoor(int door);
    void answer(bool switches);
    void playAgain();
    void playBatch(std::string_view decision);

    // The moves of the game, which the guards above and the batch call.
    void switchDecision(int guessedDoorNum);
    void switchY(int doorNum);
    void switchN(int doorNum);
    void guess(int doorNum);
    void reset();
    void resetStats();
    // Plays kBatchGames games with one strategy: "y" always switches, any
    // other decision always stays. Named so because C++ reserves "auto".
    void autoPlay(std::string_view decision);

    void refresh();
    void change_all_doors(Phase phase);
    void change_automation(Phase phase);
    bool pressable(const QWidget *control, Phase phase) const;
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

    // Every control of the table, in its order. The switch prompt and the
    // end-of-game pair among them are built once and shown or hidden with
    // the phase; a button is never deleted inside its own click.
    std::vector<QWidget *> widgets;
    QWidget *board = nullptr; // every control, in the grid
    QGridLayout *grid = nullptr;
    WindowFit *fit = nullptr;
    // The controls the game changes, found in the table by name.
    QLabel *info = nullptr;
    QPushButton *doorButtons[kDoorCount] = {};
    QLabel *winCount = nullptr;
    QLabel *lossesCount = nullptr;
    QLabel *winPCount = nullptr;
    QPushButton *autoYBtn = nullptr;
    QPushButton *autoNBtn = nullptr;
    QLabel *switchLabel = nullptr;
    QPushButton *switchYes = nullptr;
    QPushButton *playAgainBtn = nullptr;
    Announcer *announcer = nullptr;
};
