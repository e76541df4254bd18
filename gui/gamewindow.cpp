#include "gamewindow.h"

#include "announcer.h"
#include "controls.h"
#include "doors.h"
#include "look.h"
#include "paddeditem.h"
#include "platformkeys.h"
#include "texts.h"
#include "titlebar.h"
#include "tracesink.h"
#include "windowfit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <string>

GameWindow::GameWindow(DoorSource &doors, TraceSink &trace, QWidget *parent)
    : QWidget(parent), doors(doors), trace(trace), game(doors, trace),
      infoText(texts::selectDoor()) {
    setObjectName(QStringLiteral("m"));
    setWindowTitle(QStringLiteral("Trivarro!"));
    // A window of one size offers no maximise: the window system is asked
    // for a title, a menu, minimise and close alone (the hints an X11 window
    // manager reads, the buttons Windows draws).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    buildBoard();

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
    whole->addWidget(scroller);

    announcer = new Announcer(this);
    addKeys();
    fit->fitAndFollow();
    refresh();
    // The first Space picks a door, as after Play Again.
    firstButtonOf(currentPhase)->setFocus(Qt::OtherFocusReason);
    traceAnswer();
}

// Builds and places every control of the table. The grid keeps its natural
// size in the top-left corner: an empty row below and an empty column to the
// right take whatever the window has to spare, and the paddings of the table
// are the only space between controls.
void GameWindow::buildBoard() {
    board = new QWidget;
    board->setObjectName(QStringLiteral("board"));
    grid = new QGridLayout(board);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    fit = new WindowFit(
        *this, *board, [this] { return largestPhaseSize(); }, QSize(kWidth, kHeight));
    QWidget *previousButton = nullptr;
    for (const Control &control : controls()) {
        const QString text = QCoreApplication::translate(texts::kContext, control.text);
        QWidget *widget = nullptr;
        if (control.kind == Control::Label) {
            auto *label = new QLabel(text, board);
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(control.size.kind == SizeRule::WrapsTexts);
            widget = label;
        } else {
            auto *button = new look::Button(text, board);
            connect(button, &QPushButton::clicked, this,
                    [this, row = rowOf(control)] { press(row); });
            if (previousButton)
                setTabOrder(previousButton, button);
            previousButton = widget = button;
        }
        widget->setObjectName(QLatin1String(control.name));
        if (*control.accessibleName)
            widget->setAccessibleName(
                QCoreApplication::translate(texts::kContext, control.accessibleName));
        if (*control.description)
            widget->setAccessibleDescription(
                QCoreApplication::translate(texts::kContext, control.description));
        fit->follow(widget, control.size);
        grid->addItem(new PaddedWidgetItem(widget, control.padding), control.row, control.column, 1,
                      control.columnSpan);
        widgets.push_back(widget);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(grid->columnCount(), 1);
    // The window's size holds every state (WindowFit), so the layout need not
    // change its size limits (and tell the window system) each time the
    // prompt or the end buttons come and go.
    grid->setSizeConstraint(QLayout::SetNoConstraint);

    label(Row::Info)->setText(infoText);
    updateStats(); // the fresh score, measured by the first fit
}

// What the board needs to show the controls of its largest phase: in each
// phase each column as wide as its widest cell, each row as high as its
// highest, and the columns together at least as wide as a cell that spans
// them. (A row or column that a phase leaves empty takes no space.)
QSize GameWindow::largestPhaseSize() const {
    QSize largest;
    for (const Phase phase : kPhases) {
        std::vector<int> columns(std::size_t(grid->columnCount()));
        std::vector<int> rows(std::size_t(grid->rowCount()));
        int spanning = 0;
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            const Control &control = controls()[i];
            if (!control.shownIn.testFlag(phase))
                continue;
            const QWidget *widget = widgets[i];
            const QSize cell = widget->sizeHint()
                                   .expandedTo(widget->minimumSize())
                                   .boundedTo(widget->maximumSize())
                                   .grownBy(control.padding);
            int &row = rows[std::size_t(control.row)];
            row = std::max(row, cell.height());
            if (control.columnSpan == 1) {
                int &column = columns[std::size_t(control.column)];
                column = std::max(column, cell.width());
            } else {
                spanning = std::max(spanning, cell.width());
            }
        }
        const auto sum = [](const std::vector<int> &sizes, int spacing) {
            const auto used = std::count_if(sizes.begin(), sizes.end(), [](int s) { return s; });
            return std::accumulate(sizes.begin(), sizes.end(), 0) +
                   spacing * std::max(0, int(used) - 1);
        };
        largest =
            largest.expandedTo(QSize(std::max(sum(columns, grid->horizontalSpacing()), spanning),
                                     sum(rows, grid->verticalSpacing())));
    }
    return largest;
}

// Where Qt would draw the title bar, with a maximise button, the window
// draws its own in its place (titlebar.h), before the first frame shows.
void GameWindow::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (!visible || findChild<TitleBar *>() || !TitleBar::replacesQtsOwn(*this))
        return;
    auto *bar = new TitleBar(*this);
    const int edge = TitleBar::kEdge; // which the bar draws around the window
    auto *whole = static_cast<QBoxLayout *>(layout());
    whole->setContentsMargins(edge, edge, edge, edge);
    whole->insertWidget(0, bar);
    bar->show(); // as a child made after its window was shown must be
    bar->installEventFilter(fit);
    fit->ownTitleBar(bar);
}

// A window of one size is never maximised. Some title bars offer maximise all
// the same (Qt's own on Wayland does, where the player asks for it):
// maximised, the window would move to the corner and keep its size, so it
// stays as it was.
void GameWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); },
            Qt::QueuedConnection);
    QWidget::changeEvent(event);
}

// Each button's key stands for it, whatever has the focus (keypad digits
// too, which Qt matches to the digits); the window's own keys work in every
// phase. In a browser, a key the browser keeps has another beside it
// (platformkeys.h).
void GameWindow::addKeys() {
    for (const Control &control : controls())
        if (control.key.key() != Qt::Key_unknown) {
            auto *shortcut = new QShortcut(this);
            shortcut->setKeys(platformKeys({control.key}));
            connect(shortcut, &QShortcut::activated, this,
                    [this, row = rowOf(control)] { press(row); });
        }
    for (const WindowKey &key : windowKeys()) {
        auto *shortcut = new QShortcut(this);
        QList<QKeySequence> sequences = QKeySequence::keyBindings(key.standard);
        if (sequences.isEmpty())
            sequences.append(key.fallback);
        shortcut->setKeys(platformKeys(sequences));
        connect(shortcut, &QShortcut::activated, this, [this, press = key.press] { press(*this); });
    }
}

// A press of a control, by mouse, key or screen reader, reaches the game only
// where the control's row shows it and lets it be pressed: never a door while
// a switch is to be decided, nor the switch prompt's buttons while they are
// hidden.
void GameWindow::press(Row row) {
    if (pressable(row, currentPhase))
        controls()[std::size_t(row)].press(*this);
}

void GameWindow::pressFocused() {
    if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
        button->click(); // which a hidden or disabled button ignores
}

bool GameWindow::pressable(Row row, Phase phase) const {
    const Control &control = controls()[std::size_t(row)];
    return control.press && control.shownIn.testFlag(phase) && control.pressableIn.testFlag(phase);
}

// The button a phase brings that the player can press in no other phase:
// the first door, Yes, Play Again. It takes the keyboard when the button
// that had it goes.
QWidget *GameWindow::firstButtonOf(Phase phase) const {
    for (const Control &control : controls())
        if (pressable(rowOf(control), phase) &&
            std::none_of(std::begin(kPhases), std::end(kPhases), [&](Phase other) {
                return other != phase && pressable(rowOf(control), other);
            }))
            return widget(rowOf(control));
    Q_UNREACHABLE();
}

QLabel *GameWindow::label(Row row) const {
    return static_cast<QLabel *>(widget(row));
}

void GameWindow::traceAnswer() {
    trace.line("Answer: " + std::to_string(game.rand));
}

void GameWindow::switchDecision(int guessedDoorNum) {
    currentPhase = Phase::Deciding; // doors and batch buttons disabled
    game.setLoser(guessedDoorNum);
    promptPick = guessedDoorNum;
    promptTarget = game.switchTarget(guessedDoorNum);
    infoText = texts::picked(guessedDoorNum, game.loser);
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
        infoText = texts::won();
        stats.won();
    } else {
        infoText = texts::lost();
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
    infoText = texts::selectDoor();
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

    if (currentPhase == Phase::Deciding)
        label(Row::SwitchLabel)->setText(texts::prompt(promptTarget));
    // New controls are shown before old ones go, so that keyboard focus can
    // move on to them.
    for (const bool shown : {true, false})
        for (std::size_t i = 0; i < widgets.size(); ++i)
            if (controls()[i].shownIn.testFlag(currentPhase) == shown)
                widgets[i]->setVisible(shown);
    change_all_doors(currentPhase);
    change_automation(currentPhase);
    label(Row::Info)->setText(infoText);
    updateStats();

    // When the button that had the keyboard went away, the first button of
    // the new state takes over, so a keyboard player can go straight on.
    if (focused && !(focused->isVisible() && focused->isEnabled()))
        firstButtonOf(currentPhase)->setFocus(Qt::OtherFocusReason);

    // Last, so that a screen reader says it after the newly focused button.
    if (pendingNews != News::Nothing) {
        announcer->announce(news());
        pendingNews = News::Nothing;
    }
}

QString GameWindow::news() const {
    const QString score = texts::score(stats);
    if (pendingNews == News::Score)
        return score;
    switch (currentPhase) {
    case Phase::Picking:
        return infoText;
    case Phase::Deciding:
        return texts::pickedAndPrompt(infoText, texts::prompt(promptTarget));
    case Phase::Finished:
        break;
    }
    return texts::resultAndScore(infoText, score);
}

// The doors and the batch buttons are what a phase lets the player press or
// not, as the table says.
void GameWindow::change_all_doors(Phase phase) {
    for (const Row door : {Row::Door1, Row::Door2, Row::Door3})
        widget(door)->setEnabled(pressable(door, phase));
}

void GameWindow::change_automation(Phase phase) {
    for (const Row button : {Row::AutoYBtn, Row::AutoNBtn})
        widget(button)->setEnabled(pressable(button, phase));
}

void GameWindow::updateStats() {
    label(Row::WinCount)->setText(QString::number(stats.wins));
    label(Row::LossesCount)->setText(QString::number(stats.losses));
    label(Row::WinPCount)->setText(texts::winPercent(stats));
}
