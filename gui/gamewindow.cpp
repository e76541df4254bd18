#include "gamewindow.h"

#include "announcer.h"
#include "doors.h"
#include "paddeditem.h"
#include "textunits.h"
#include "trace.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <numeric>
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
} // namespace

GameWindow::GameWindow(DoorSource &doors, TraceSink &trace, QWidget *parent)
    : QWidget(parent), doors(doors), trace(trace), game(doors, trace), infoText(kSelectDoor) {
    setObjectName(QStringLiteral("m"));
    setWindowTitle(QStringLiteral("Trivarro!"));
    buildLayout();
    fitToFont();
    // From here on every widget tells the window when its font or style
    // changes, and the window when its screen does; the sizes follow at the
    // next turn of the event loop, once for the lot. (Installed after the
    // first fit, which has already measured what its own polish changed.)
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    watchScreen(screen());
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
    // The window's size holds every state (fitToFont), so the layout need not
    // change its size limits (and tell the window system) each time the
    // prompt or the end buttons come and go.
    grid->setSizeConstraint(QLayout::SetNoConstraint);

    info = makeLabel(infoText, "info");
    place(info, InfoRow, 0, 3, kInfoPadding);
    for (int door = 1; door <= kDoorCount; ++door) {
        QPushButton *button =
            makeButton(QString::number(door), qPrintable(QStringLiteral("door%1").arg(door)));
        button->setAccessibleName(QStringLiteral("Door %1").arg(door));
        button->setAccessibleDescription(QStringLiteral("Pick door %1").arg(door));
        connect(button, &QPushButton::clicked, this, [this, door] { pickDoor(door); });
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
    place(statsResetBtn, ResetRow, 0, 3);

    autoLbl = makeLabel(QStringLiteral("Auto play 500 games:"), "autoLbl");
    autoLbl->setWordWrap(true);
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
    place(switchLabel, PromptRow, 0);
    place(switchYes, PromptRow, 1);
    place(switchNo, PromptRow, 2);

    playAgainBtn = makeButton(QStringLiteral("Play Again"), "playAgainBtn");
    exitBtn = makeButton(QStringLiteral("Exit"), "exitBtn");
    connect(playAgainBtn, &QPushButton::clicked, this, &GameWindow::playAgain);
    connect(exitBtn, &QPushButton::clicked, this, &QWidget::close);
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

    // New widgets are shown before old ones go, so that keyboard focus can
    // move on to them.
    const bool deciding = currentPhase == Phase::Deciding;
    const bool finished = currentPhase == Phase::Finished;
    if (deciding)
        switchLabel->setText(promptText(promptTarget));
    for (QWidget *widget :
         std::initializer_list<QWidget *>{switchLabel, switchYes, switchNo, playAgainBtn, exitBtn})
        widget->setVisible(shownIn(widget, currentPhase));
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

bool GameWindow::shownIn(const QWidget *widget, Phase phase) const {
    if (widget == switchLabel || widget == switchYes || widget == switchNo)
        return phase == Phase::Deciding;
    if (widget == playAgainBtn || widget == exitBtn)
        return phase == Phase::Finished;
    return true;
}

bool GameWindow::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
        if (watched == this)
            watchScreen(screen());
        [[fallthrough]];
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        scheduleFit();
        break;
    case QEvent::Show:
    case QEvent::Move:
        // Only a window that is shown knows its screen and the frame the
        // window system puts around it, and a window manager frames it only
        // after it is shown, moving it to make room: so the room it has is
        // known then, or once the window system has taken the event in.
        // Fitted already for that room, it has nothing to do.
        if (watched == this)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (roomOnScreen() != fittedRoom)
                        scheduleFit();
                },
                Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void GameWindow::watchScreen(QScreen *newScreen) {
    if (newScreen == watchedScreen)
        return;
    if (watchedScreen)
        disconnect(watchedScreen, nullptr, this, nullptr);
    watchedScreen = newScreen;
    if (!newScreen)
        return;
    connect(newScreen, &QScreen::availableGeometryChanged, this, &GameWindow::scheduleFit);
    connect(newScreen, &QScreen::logicalDotsPerInchChanged, this, &GameWindow::scheduleFit);
    connect(newScreen, &QObject::destroyed, this, [this] { watchedScreen = nullptr; });
}

void GameWindow::scheduleFit() {
    if (fitPending)
        return;
    fitPending = true;
    QMetaObject::invokeMethod(this, &GameWindow::fitToFont, Qt::QueuedConnection);
}

void GameWindow::fitToFont() {
    fitPending = false;
    ensurePolished(); // a style sheet's fonts arrive with the polish

    // `info` and the prompt are as large as the largest text they can show,
    // so that no state moves or resizes anything around them.
    int infoWidth = charsWide(info, kInfoChars);
    for (const QString &text : infoTexts())
        infoWidth = std::max(infoWidth, labelSize(info, text).width());
    info->setFixedSize(infoWidth, labelSize(info, kSelectDoor).height());
    QSize prompt;
    for (int target = 1; target <= kDoorCount; ++target)
        prompt = prompt.expandedTo(labelSize(switchLabel, promptText(target),
                                             wrapLength(switchLabel, kWrapLength, kWrapChars)));
    switchLabel->setFixedSize(prompt);
    autoLbl->setFixedSize(
        labelSize(autoLbl, autoLbl->text(), wrapLength(autoLbl, kWrapLength, kWrapChars)));

    const QSize door = buttonSize(doorButtons[0], kDoorChars, kDoorLines);
    for (QPushButton *button : doorButtons)
        button->setFixedSize(door);
    statsResetBtn->setFixedSize(statsResetBtn->sizeHint().grownBy(kResetInnerPadding));
    for (QPushButton *button : {switchYes, switchNo, playAgainBtn, exitBtn})
        button->setFixedSize(buttonSize(button, kSmallButtonChars));

    // The window holds every state at once. It is never larger than the
    // screen has room for: there the doors give up height first, down to
    // what their label needs. Where the room allows, it is never smaller
    // than its first size.
    auto largestState = [this] {
        QSize size;
        for (Phase phase : {Phase::Picking, Phase::Deciding, Phase::Finished})
            size = size.expandedTo(sizeFor(phase));
        return size;
    };
    QSize size = largestState();
    const QSize room = roomOnScreen();
    fittedRoom = room;
    if (size.height() > room.height()) {
        const int doorHeight = std::max(doorButtons[0]->sizeHint().height(),
                                        door.height() - (size.height() - room.height()));
        for (QPushButton *button : doorButtons)
            button->setFixedHeight(doorHeight);
        size = largestState();
    }
    size = size.expandedTo(QSize(kWidth, kHeight).boundedTo(room));
    // One size, which the player cannot change: nothing in the window would
    // use more room, and less would hide controls. Only where even that is
    // more than the screen holds is the window smaller than the board, which
    // it then scrolls.
    board->setFixedSize(size);
    QSize shown = size.boundedTo(room);
    if (shown != size) { // room for the scroll bars too, where the screen has it
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        shown = size.grownBy(QMargins(0, 0, bar, bar)).boundedTo(room);
    }
    setFixedSize(shown);
    keepOnScreen();
}

QSize GameWindow::roomOnScreen() const {
    const QScreen *where = screen();
    if (!where)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return where->availableGeometry().size().shrunkBy(frame);
}

// The window and its frame lie on the screen's free area: a window system
// that placed it partly off that area, or a screen that shrank under it,
// has it brought back. (On Wayland the compositor alone places windows.)
void GameWindow::keepOnScreen() {
    if (!isVisible() || !screen())
        return;
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (room.contains(frame))
        return;
    QPoint at = frame.topLeft();
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    move(at);
}

// What the grid needs to show the widgets of a state: each column as wide as
// its widest cell, each row as high as its highest, and the columns together
// at least as wide as a cell that spans them.
QSize GameWindow::sizeFor(Phase phase) const {
    int columns[kDoorCount] = {};
    int rows[EndRow + 1] = {};
    int spanning = 0;
    for (int i = 0; i < grid->count(); ++i) {
        // Every item comes from place().
        const auto *item = static_cast<const PaddedWidgetItem *>(grid->itemAt(i));
        const QWidget *widget = item->widget();
        if (!shownIn(widget, phase))
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        const QSize cell = widget->sizeHint()
                               .expandedTo(widget->minimumSize())
                               .boundedTo(widget->maximumSize())
                               .grownBy(item->padding());
        rows[row] = std::max(rows[row], cell.height());
        if (columnSpan == 1)
            columns[column] = std::max(columns[column], cell.width());
        else
            spanning = std::max(spanning, cell.width());
    }
    const int width = std::accumulate(std::begin(columns), std::end(columns), 0);
    return QSize(std::max(width, spanning), std::accumulate(std::begin(rows), std::end(rows), 0));
}
