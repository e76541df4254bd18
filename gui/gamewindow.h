#pragma once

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
class WindowFit;

// The game's only window. It owns the score and the game in progress, shows
// them, and turns button presses and keys into moves of the game.
//
// The controls are one table (controls.cpp), from which the window builds
// and places them, sizes them, shows and enables them in each phase, gives
// them their keys and hands the keyboard focus on; a press, by mouse, key or
// screen reader, reaches the game only where its row lets it.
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
    enum class Row : int; // a control, by its place in the table
    struct Control;       // a row of the window's table of controls
    struct WindowKey;     // a key of the window's own, not of a control
    static std::span<const Control> controls();
    static Row rowOf(const Control &control); // its place in controls()
    static std::span<const WindowKey> windowKeys();
    void buildBoard();
    void addKeys();
    QSize largestPhaseSize() const;
    QWidget *widget(Row row) const { return widgets[std::size_t(row)]; }
    QLabel *label(Row row) const;
    bool pressable(Row row, Phase phase) const;
    void press(Row row);
    void pressFocused();
    QWidget *firstButtonOf(Phase phase) const;

    // The moves of the game, which the rows' presses and the batch call.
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

    // Every control of the table, in its order (widget(row)). The switch
    // prompt and the end-of-game pair among them are built once and shown or
    // hidden with the phase; a button is never deleted inside its own click.
    std::vector<QWidget *> widgets;
    QWidget *board = nullptr; // every control, in the grid
    QGridLayout *grid = nullptr;
    WindowFit *fit = nullptr;
    Announcer *announcer = nullptr;
};
