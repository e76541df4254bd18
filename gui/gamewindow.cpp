#include "gamewindow.h"

#include "doors.h"
#include "paddeditem.h"
#include "textunits.h"
#include "trace.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <utility>

namespace {
// Sizes from the window's layout table, in the units of textunits.h.
constexpr int kInfoChars = 30;
constexpr int kDoorChars = 10;
constexpr int kDoorLines = 13;
constexpr int kSmallButtonChars = 10;
constexpr int kWrapLength = 100; // px
constexpr QMargins kResetInnerPadding(20, 2, 20, 2);
constexpr QMargins kInfoPadding(0, 15, 0, 0);
constexpr QMargins kDoorPadding(15, 10, 15, 10);
constexpr QMargins kEndButtonPadding(0, 14, 0, 0);

// Rows of the grid.
enum Row { HeaderRow, ScoreRow, ResetRow, InfoRow, DoorRow, PromptRow, BatchRow, EndRow };

const QString kSelectDoor = QStringLiteral("Select a door:");
} // namespace

GameWindow::GameWindow(DoorSource &doors, TraceSink &trace, QWidget *parent)
    : QWidget(parent), doors(doors), trace(trace), game(doors, trace), infoText(kSelectDoor) {
    setObjectName(QStringLiteral("m"));
    setWindowTitle(QStringLiteral("Trivarro!"));
    resize(kWidth, kHeight);
    buildLayout();
    refresh();
    traceAnswer();
}

QLabel *GameWindow::makeLabel(const QString &text, const char *name) {
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton *GameWindow::makeButton(const QString &text, const char *name) {
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    return button;
}

void GameWindow::place(QWidget *widget, int row, int column, int columnSpan, QMargins padding) {
    grid->addItem(new PaddedWidgetItem(widget, padding), row, column, 1, columnSpan);
}

void GameWindow::buildLayout() {
    // The grid keeps its natural size in the top-left corner: an empty row
    // below and an empty column to the right take whatever the window has to
    // spare. The paddings of the table are the only space between widgets.
    grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setRowStretch(EndRow + 1, 1);
    grid->setColumnStretch(kDoorCount, 1);
    // The window is never smaller than its first size, which holds every
    // state, so the layout need not change its size limits (and tell the
    // window system) each time the prompt or the end buttons come and go.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(kWidth, kHeight);

    info = makeLabel(infoText, "info");
    info->setMinimumWidth(charsWide(info, kInfoChars));
    place(info, InfoRow, 0, 3, kInfoPadding);
    for (int door = 1; door <= kDoorCount; ++door) {
        QPushButton *button =
            makeButton(QString::number(door), qPrintable(QStringLiteral("door%1").arg(door)));
        button->setFixedSize(buttonSize(button, kDoorChars, kDoorLines));
        button->setAccessibleName(QStringLiteral("Door %1").arg(door));
        button->setAccessibleDescription(QStringLiteral("Pick door %1").arg(door));
        connect(button, &QPushButton::clicked, this, [this, door] {
            if (currentPhase == Phase::Picking)
                switchDecision(door);
        });
        place(button, DoorRow, door - 1, 1, kDoorPadding);
        doorButtons[door - 1] = button;
    }

    place(makeLabel(QStringLiteral("Wins"), "winsLbl"), HeaderRow, 0);
    place(makeLabel(QStringLiteral("Losses"), "lossesLbl"), HeaderRow, 1);
    place(makeLabel(QStringLiteral("Win %"), "winPLbl"), HeaderRow, 2);
    winCount = makeLabel(QString(), "winCount");
    lossesCount = makeLabel(QString(), "lossesCount");
    winPCount = makeLabel(QString(), "winPCount");
    place(winCount, ScoreRow, 0);
    place(lossesCount, ScoreRow, 1);
    place(winPCount, ScoreRow, 2);

    statsResetBtn = makeButton(QStringLiteral("Reset Stats"), "statsResetBtn");
    statsResetBtn->setFixedSize(statsResetBtn->sizeHint().grownBy(kResetInnerPadding));
    connect(statsResetBtn, &QPushButton::clicked, this, &GameWindow::resetStats);
    place(statsResetBtn, ResetRow, 0, 3);

    autoLbl = makeLabel(QStringLiteral("Auto play 500 games:"), "autoLbl");
    autoLbl->setWordWrap(true);
    autoLbl->setFixedSize(wrappedSize(autoLbl, kWrapLength));
    place(autoLbl, BatchRow, 0);
    autoYBtn = makeButton(QStringLiteral("Switch"), "autoYBtn");
    autoNBtn = makeButton(QStringLiteral("No Switch"), "autoNBtn");
    const auto batchOnClick = [this](std::string_view decision) {
        return [this, decision] {
            if (currentPhase == Phase::Picking)
                autoPlay(decision);
        };
    };
    connect(autoYBtn, &QPushButton::clicked, this, batchOnClick("y"));
    connect(autoNBtn, &QPushButton::clicked, this, batchOnClick("n"));
    place(autoYBtn, BatchRow, 1);
    place(autoNBtn, BatchRow, 2);

    switchLabel = makeLabel(QString(), "switchLabel");
    switchLabel->setWordWrap(true);
    switchYes = makeButton(QStringLiteral("yes"), "switchYes");
    switchNo = makeButton(QStringLiteral("no"), "switchNo");
    switchYes->setFixedSize(buttonSize(switchYes, kSmallButtonChars));
    switchNo->setFixedSize(buttonSize(switchNo, kSmallButtonChars));
    connect(switchYes, &QPushButton::clicked, this, [this] {
        if (currentPhase == Phase::Deciding)
            switchY(promptPick);
    });
    connect(switchNo, &QPushButton::clicked, this, [this] {
        if (currentPhase == Phase::Deciding)
            switchN(promptPick);
    });
    place(switchLabel, PromptRow, 0);
    place(switchYes, PromptRow, 1);
    place(switchNo, PromptRow, 2);

    playAgainBtn = makeButton(QStringLiteral("Play Again"), "playAgainBtn");
    exitBtn = makeButton(QStringLiteral("Exit"), "exitBtn");
    playAgainBtn->setFixedSize(buttonSize(playAgainBtn, kSmallButtonChars));
    exitBtn->setFixedSize(buttonSize(exitBtn, kSmallButtonChars));
    connect(playAgainBtn, &QPushButton::clicked, this, [this] {
        if (currentPhase == Phase::Finished)
            reset();
    });
    connect(exitBtn, &QPushButton::clicked, this, &QWidget::close);
    place(playAgainBtn, EndRow, 1, 1, kEndButtonPadding);
    place(exitBtn, EndRow, 2, 1, kEndButtonPadding);

    // What a screen reader says of each control, beside its visible text.
    const std::pair<QWidget *, const char *> descriptions[] = {
        {winCount, "Wins"},
        {lossesCount, "Losses"},
        {winPCount, "Win percentage"},
        {statsResetBtn, "Set wins and losses back to zero"},
        {switchYes, "Switch to the other closed door"},
        {switchNo, "Stay with the door you picked"},
        {autoYBtn, "Play 500 games, always switching"},
        {autoNBtn, "Play 500 games, never switching"},
        {playAgainBtn, "Start a new game"},
        {exitBtn, "Quit the game"},
    };
    for (const auto &[widget, description] : descriptions)
        widget->setAccessibleDescription(QString::fromLatin1(description));

    // Tab follows reading order: left to right, top to bottom.
    QWidget *const readingOrder[] = {statsResetBtn, doorButtons[0], doorButtons[1], doorButtons[2],
                                     switchYes,     switchNo,       autoYBtn,       autoNBtn,
                                     playAgainBtn,  exitBtn};
    for (std::size_t i = 1; i < std::size(readingOrder); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);
}

void GameWindow::traceAnswer() {
    trace.line("Answer: " + std::to_string(game.rand));
}

void GameWindow::switchDecision(int guessedDoorNum) {
    currentPhase = Phase::Deciding; // doors and batch buttons disabled
    game.setLoser(guessedDoorNum);
    promptPick = guessedDoorNum;
    promptTarget = game.switchTarget(guessedDoorNum);
    infoText = QStringLiteral("Door #%1 selected. #%2 removed").arg(guessedDoorNum).arg(game.loser);
    refresh();
}

void GameWindow::switchY(int doorNum) {
    // Asks the game afresh; it names the same door the prompt offered.
    guess(game.switchTarget(doorNum));
}

void GameWindow::switchN(int doorNum) {
    guess(doorNum);
}

void GameWindow::guess(int doorNum) {
    if (game.guess(doorNum)) {
        infoText = QStringLiteral("YOU WON A CAR!");
        stats.won();
    } else {
        infoText = QStringLiteral("YOU LOSE!");
        stats.lost();
    }
    currentPhase = Phase::Finished; // prompt gone, Play Again and Exit shown
    refresh();
}

void GameWindow::reset() {
    trace.line("----------");
    game.reset();
    traceAnswer();
    infoText = kSelectDoor;
    currentPhase = Phase::Picking;
    refresh();
}

void GameWindow::resetStats() {
    stats.reset();
    refresh();
}

void GameWindow::refresh() {
    if (batchRunning)
        return;
    QWidget *const focused = focusWidget();

    // New widgets are shown before old ones go, so that keyboard focus can
    // move on to them.
    const bool deciding = currentPhase == Phase::Deciding;
    const bool finished = currentPhase == Phase::Finished;
    if (deciding) {
        switchLabel->setText(
            QStringLiteral("Would you like to switch to door #%1?").arg(promptTarget));
        switchLabel->setFixedSize(wrappedSize(switchLabel, kWrapLength));
    }
    switchLabel->setVisible(deciding);
    switchYes->setVisible(deciding);
    switchNo->setVisible(deciding);
    playAgainBtn->setVisible(finished);
    exitBtn->setVisible(finished);
    change_all_doors(currentPhase == Phase::Picking);
    change_automation(currentPhase == Phase::Picking);
    info->setText(infoText);
    updateStats();

    // When the button that had the keyboard went away, the first button of
    // the new state takes over, so a keyboard player can go straight on.
    if (focused && !(focused->isVisible() && focused->isEnabled())) {
        QWidget *const first = deciding ? switchYes : finished ? playAgainBtn : doorButtons[0];
        first->setFocus(Qt::OtherFocusReason);
    }
}

void GameWindow::change_all_doors(bool enabled) {
    for (QPushButton *door : doorButtons)
        door->setEnabled(enabled);
}

void GameWindow::change_automation(bool enabled) {
    autoYBtn->setEnabled(enabled);
    autoNBtn->setEnabled(enabled);
}

void GameWindow::updateStats() {
    winCount->setText(QString::number(stats.wins));
    lossesCount->setText(QString::number(stats.losses));
    winPCount->setText(QString::fromStdString(stats.winPercent()));
}
