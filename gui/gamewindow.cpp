#include "gamewindow.h"

#include "announcer.h"
#include "doors.h"
#include "paddeditem.h"
#include "titlebar.h"
#include "trace.h"
#include "windowfit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace {
// Sizes from the window's layout table, in the units of textunits.h.
constexpr int kInfoChars = 30;
constexpr int kDoorChars = 10;
constexpr int kDoorLines = 13;
constexpr int kSmallButtonChars = 10;
// Wrapped labels break their lines at 100 px, or at 16 average characters
// where the font is larger than Qt's default (9 pt DejaVu Sans, where 16
// characters come to 97 px), so that with large text they grow wider and
// not only taller.
constexpr int kWrapLength = 100; // px
constexpr int kWrapChars = 16;
constexpr QMargins kResetInnerPadding(20, 2, 20, 2);
constexpr QMargins kInfoPadding(0, 15, 0, 0);
constexpr QMargins kDoorPadding(15, 10, 15, 10);
constexpr QMargins kEndButtonPadding(0, 14, 0, 0);

// Rows of the grid.
enum Row { HeaderRow, ScoreRow, ResetRow, InfoRow, DoorRow, PromptRow, BatchRow, EndRow };

const QString kSelectDoor = QStringLiteral("Select a door:");
const QString kWon = QStringLiteral("YOU WON A CAR!");
const QString kLost = QStringLiteral("YOU LOSE!");

QString pickedText(int pick, int removed) {
    return QStringLiteral("Door #%1 selected. #%2 removed").arg(pick).arg(removed);
}

QString promptText(int target) {
    return QStringLiteral("Would you like to switch to door #%1?").arg(target);
}

// Every text `info` can show, so that it can be as wide as the widest.
QStringList infoTexts() {
    QStringList texts{kSelectDoor, kWon, kLost};
    for (int pick = 1; pick <= kDoorCount; ++pick)
        for (int removed = 1; removed <= kDoorCount; ++removed)
            if (removed != pick)
                texts.append(pickedText(pick, removed));
    return texts;
}

// Every question the prompt can ask.
QStringList promptTexts() {
    QStringList texts;
    for (int target = 1; target <= kDoorCount; ++target)
        texts.append(promptText(target));
    return texts;
}
} // namespace

GameWindow::GameWindow(DoorSource &doors, TraceSink &trace, QWidget *parent)
    : QWidget(parent), doors(doors), trace(trace), game(doors, trace), infoText(kSelectDoor) {
    setObjectName(QStringLiteral("m"));
    setWindowTitle(QStringLiteral("Trivarro!"));
    buildLayout();
    for (const PhaseRule &rule : kPhaseTable) {
        auto *control = findChild<QWidget *>(
            QLatin1String(rule.control.data(), qsizetype(rule.control.size())));
        Q_ASSERT(control);
        phaseControls.emplace_back(control, rule);
    }
    fit->fitAndFollow();
    refresh();
    // The first Space picks a door, as after Play Again.
    doorButtons[0]->setFocus(Qt::OtherFocusReason);
    traceAnswer();
}

QLabel *GameWindow::makeLabel(const QString &text, const char *name) {
    auto *label = new QLabel(text, board);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton *GameWindow::makeButton(const QString &text, const char *name) {
    auto *button = new QPushButton(text, board);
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
    board = new QWidget;
    board->setObjectName(QStringLiteral("board"));
    grid = new QGridLayout(board);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setRowStretch(EndRow + 1, 1);
    grid->setColumnStretch(kDoorCount, 1);
    // The window's size holds every state (WindowFit), so the layout need not
    // change its size limits (and tell the window system) each time the
    // prompt or the end buttons come and go.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    fit = new WindowFit(*this, *board, *grid, QSize(kWidth, kHeight));

    // As large as the largest text it can show, so that no state moves or
    // resizes anything around it.
    info = makeLabel(infoText, "info");
    fit->holdsTexts(info, infoTexts(), kInfoChars);
    place(info, InfoRow, 0, 3, kInfoPadding);
    for (int door = 1; door <= kDoorCount; ++door) {
        QPushButton *button =
            makeButton(QString::number(door), qPrintable(QStringLiteral("door%1").arg(door)));
        button->setAccessibleName(QStringLiteral("Door %1").arg(door));
        button->setAccessibleDescription(QStringLiteral("Pick door %1").arg(door));
        connect(button, &QPushButton::clicked, this, [this, door] { pickDoor(door); });
        fit->charsWide(button, kDoorChars, kDoorLines);
        fit->mayGiveUpHeight(button);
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
    updateStats(); // the fresh score, measured by the first fit

    statsResetBtn = makeButton(QStringLiteral("Reset Stats"), "statsResetBtn");
    connect(statsResetBtn, &QPushButton::clicked, this, &GameWindow::resetStats);
    fit->paddedInside(statsResetBtn, kResetInnerPadding);
    place(statsResetBtn, ResetRow, 0, 3);

    autoLbl = makeLabel(QStringLiteral("Auto play 500 games:"), "autoLbl");
    autoLbl->setWordWrap(true);
    fit->wrapsTexts(autoLbl, {autoLbl->text()}, kWrapLength, kWrapChars);
    place(autoLbl, BatchRow, 0);
    autoYBtn = makeButton(QStringLiteral("Switch"), "autoYBtn");
    autoNBtn = makeButton(QStringLiteral("No Switch"), "autoNBtn");
    connect(autoYBtn, &QPushButton::clicked, this, [this] { playBatch("y"); });
    connect(autoNBtn, &QPushButton::clicked, this, [this] { playBatch("n"); });
    place(autoYBtn, BatchRow, 1);
    place(autoNBtn, BatchRow, 2);

    switchLabel = makeLabel(QString(), "switchLabel");
    switchLabel->setWordWrap(true);
    switchYes = makeButton(QStringLiteral("yes"), "switchYes");
    switchNo = makeButton(QStringLiteral("no"), "switchNo");
    connect(switchYes, &QPushButton::clicked, this, [this] { answer(true); });
    connect(switchNo, &QPushButton::clicked, this, [this] { answer(false); });
    fit->wrapsTexts(switchLabel, promptTexts(), kWrapLength, kWrapChars);
    place(switchLabel, PromptRow, 0);
    place(switchYes, PromptRow, 1);
    place(switchNo, PromptRow, 2);

    playAgainBtn = makeButton(QStringLiteral("Play Again"), "playAgainBtn");
    exitBtn = makeButton(QStringLiteral("Exit"), "exitBtn");
    connect(playAgainBtn, &QPushButton::clicked, this, &GameWindow::playAgain);
    connect(exitBtn, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *button : {switchYes, switchNo, playAgainBtn, exitBtn})
        fit->charsWide(button, kSmallButtonChars);
    place(playAgainBtn, EndRow, 1, 1, kEndButtonPadding);
    place(exitBtn, EndRow, 2, 1, kEndButtonPadding);

    // The window shows the board whole wherever it has room for it. Given
    // less (a tiling window manager, a tiny screen, very large text), it
    // scrolls, so that no control lies over another and each can be reached.
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(board);
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    if (TitleBar::wanted()) {
        auto *bar = new TitleBar(*this);
        whole->addWidget(bar);
        fit->ownTitleBar(bar);
    }
    whole->addWidget(scroller);

    announcer = new Announcer(this);
    addKeys();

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

// Keys stand for buttons: each works whatever has the focus, but only where
// its button could be pressed, through the same guards.
void GameWindow::addKeys() {
    const auto key = [this](QKeySequence sequence, auto action) {
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, action);
    };
    for (int door = 1; door <= kDoorCount; ++door)
        key(QKeySequence(Qt::Key_0 + door), [this, door] { pickDoor(door); }); // keypad too
    key(QKeySequence(Qt::Key_Y), [this] { answer(true); });
    key(QKeySequence(Qt::Key_N), [this] { answer(false); });
    key(QKeySequence(Qt::CTRL | Qt::Key_N), &GameWindow::playAgain);
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), &QWidget::close);
    key(QKeySequence(Qt::CTRL | Qt::Key_W), &QWidget::close);
    // Return and Enter press the button with the focus, as Space does.
    const auto pressFocused = [this] {
        auto *button = qobject_cast<QPushButton *>(focusWidget());
        if (button && button->isVisible() && button->isEnabled())
            button->click();
    };
    key(QKeySequence(Qt::Key_Return), pressFocused);
    key(QKeySequence(Qt::Key_Enter), pressFocused);
}

void GameWindow::pickDoor(int door) {
    if (currentPhase == Phase::Picking)
        switchDecision(door);
}

void GameWindow::answer(bool switches) {
    if (currentPhase != Phase::Deciding)
        return;
    if (switches)
        switchY(promptPick);
    else
        switchN(promptPick);
}

void GameWindow::playAgain() {
    if (currentPhase == Phase::Finished)
        reset();
}

void GameWindow::playBatch(std::string_view decision) {
    if (currentPhase == Phase::Picking)
        autoPlay(decision);
}

void GameWindow::traceAnswer() {
    trace.line("Answer: " + std::to_string(game.rand));
}

void GameWindow::switchDecision(int guessedDoorNum) {
    currentPhase = Phase::Deciding; // doors and batch buttons disabled
    game.setLoser(guessedDoorNum);
    promptPick = guessedDoorNum;
    promptTarget = game.switchTarget(guessedDoorNum);
    infoText = pickedText(guessedDoorNum, game.loser);
    pendingNews = News::Move;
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
        infoText = kWon;
        stats.won();
    } else {
        infoText = kLost;
        stats.lost();
    }
    currentPhase = Phase::Finished; // prompt gone, Play Again and Exit shown
    pendingNews = News::Move;
    refresh();
}

void GameWindow::reset() {
    trace.line("----------");
    game.reset();
    traceAnswer();
    infoText = kSelectDoor;
    currentPhase = Phase::Picking;
    pendingNews = News::Move;
    refresh();
}

void GameWindow::resetStats() {
    stats.reset();
    if (pendingNews == News::Nothing)
        pendingNews = News::Score;
    refresh();
}

void GameWindow::refresh() {
    if (batchRunning)
        return;
    QWidget *const focused = focusWidget();

    const bool deciding = currentPhase == Phase::Deciding;
    const bool finished = currentPhase == Phase::Finished;
    if (deciding)
        switchLabel->setText(promptText(promptTarget));
    // New controls are shown before old ones go, so that keyboard focus can
    // move on to them.
    for (const bool shown : {true, false})
        for (const auto &[control, rule] : phaseControls)
            if (rule.shown(currentPhase) == shown)
                control->setVisible(shown);
    change_all_doors(currentPhase);
    change_automation(currentPhase);
    info->setText(infoText);
    updateStats();

    // When the button that had the keyboard went away, the first button of
    // the new state takes over, so a keyboard player can go straight on.
    if (focused && !(focused->isVisible() && focused->isEnabled())) {
        QWidget *const first = deciding ? switchYes : finished ? playAgainBtn : doorButtons[0];
        first->setFocus(Qt::OtherFocusReason);
    }

    // Last, so that a screen reader says it after the newly focused button.
    if (pendingNews != News::Nothing) {
        announcer->announce(news());
        pendingNews = News::Nothing;
    }
}

QString GameWindow::news() const {
    const QString score = QStringLiteral("Wins %1, Losses %2, Win % %3")
                              .arg(stats.wins)
                              .arg(stats.losses)
                              .arg(QString::fromStdString(stats.winPercent()));
    if (pendingNews == News::Score)
        return score;
    switch (currentPhase) {
    case Phase::Picking:
        return infoText;
    case Phase::Deciding:
        return infoText + QStringLiteral(". ") + promptText(promptTarget);
    case Phase::Finished:
        break;
    }
    return infoText + QLatin1Char(' ') + score;
}

// The doors and the batch buttons are what a phase lets the player press or
// not, as the phase table says.
void GameWindow::change_all_doors(Phase phase) {
    for (QPushButton *door : doorButtons)
        door->setEnabled(phaseRule(door->objectName().toStdString()).pressable(phase));
}

void GameWindow::change_automation(Phase phase) {
    for (QPushButton *button : {autoYBtn, autoNBtn})
        button->setEnabled(phaseRule(button->objectName().toStdString()).pressable(phase));
}

void GameWindow::updateStats() {
    winCount->setText(QString::number(stats.wins));
    lossesCount->setText(QString::number(stats.losses));
    winPCount->setText(QString::fromStdString(stats.winPercent()));
}
