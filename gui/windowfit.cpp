#include "windowfit.h"

#include "paddeditem.h"
#include "phases.h"
#include "textunits.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <numeric>

WindowFit::WindowFit(QWidget &window, QWidget &board, QGridLayout &grid, QSize least)
    : QObject(&window), window(window), board(board), grid(grid), least(least) {
    // A window of one size offers no maximise: the window system is asked
    // for a title, a menu, minimise and close alone (the hints an X11 window
    // manager reads, the buttons Windows draws).
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
}

void WindowFit::charsWide(QPushButton *button, int chars, int lines) {
    rules.push_back({button, [=] { return buttonSize(button, chars, lines); }});
}

void WindowFit::holdsTexts(QLabel *label, const QStringList &texts, int chars) {
    rules.push_back({label, [=] {
                         QSize size(::charsWide(label, chars), 0);
                         for (const QString &text : texts)
                             size = size.expandedTo(labelSize(label, text));
                         return size;
                     }});
}

void WindowFit::wrapsTexts(QLabel *label, const QStringList &texts, int pixels, int chars) {
    rules.push_back({label, [=] {
                         QSize size;
                         for (const QString &text : texts)
                             size = size.expandedTo(
                                 labelSize(label, text, wrapLength(label, pixels, chars)));
                         return size;
                     }});
}

void WindowFit::paddedInside(QPushButton *button, QMargins padding) {
    rules.push_back({button, [=] { return button->sizeHint().grownBy(padding); }});
}

void WindowFit::mayGiveUpHeight(QWidget *control) {
    yieldHeight.push_back(control);
}

void WindowFit::ownTitleBar(QWidget *bar) {
    titleBar = bar;
}

void WindowFit::fitAndFollow() {
    fit();
    // From here on every control tells the fit when its font or style
    // changes, and the window when its screen does; the sizes follow at the
    // next turn of the event loop, once for the lot. (Watched only after the
    // first fit, which has already measured what its own polish changed.)
    window.installEventFilter(this);
    for (QWidget *child : window.findChildren<QWidget *>())
        child->installEventFilter(this);
    watchScreen(window.screen());
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
        if (watched == &window)
            watchScreen(window.screen());
        [[fallthrough]];
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        scheduleFit();
        break;
    case QEvent::WindowStateChange:
        // Some title bars offer maximise all the same (Qt's own on Wayland
        // does, where the player asks for it): maximised, the window would
        // move to the corner and keep its size, so it stays as it was.
        if (watched == &window && window.isMaximized())
            QMetaObject::invokeMethod(
                this,
                [this] { window.setWindowState(window.windowState() & ~Qt::WindowMaximized); },
                Qt::QueuedConnection);
        break;
    case QEvent::Show:
    case QEvent::Move:
        // Only a window that is shown knows its screen and the frame the
        // window system puts around it, and a window manager frames it only
        // after it is shown, moving it to make room: so the room it has is
        // known then, or once the window system has taken the event in.
        // Fitted already for that room, it has nothing to do.
        if (watched == &window)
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
    return QObject::eventFilter(watched, event);
}

void WindowFit::watchScreen(QScreen *screen) {
    if (screen == watchedScreen)
        return;
    if (watchedScreen)
        disconnect(watchedScreen, nullptr, this, nullptr);
    watchedScreen = screen;
    if (!screen)
        return;
    connect(screen, &QScreen::availableGeometryChanged, this, &WindowFit::scheduleFit);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &WindowFit::scheduleFit);
    connect(screen, &QObject::destroyed, this, [this] { watchedScreen = nullptr; });
}

void WindowFit::scheduleFit() {
    if (fitPending)
        return;
    fitPending = true;
    QMetaObject::invokeMethod(this, &WindowFit::fit, Qt::QueuedConnection);
}

void WindowFit::fit() {
    fitPending = false;
    window.ensurePolished(); // a style sheet's fonts arrive with the polish
    for (const Rule &rule : rules)
        rule.control->setFixedSize(rule.size());

    QSize size = sizeOfLargestPhase();
    fittedRoom = roomOnScreen();
    const QMargins above(0, titleBar ? titleBar->sizeHint().height() : 0, 0, 0);
    const QSize room = fittedRoom.shrunkBy(above);
    if (size.height() > room.height()) {
        const int excess = size.height() - room.height();
        for (QWidget *control : yieldHeight)
            control->setFixedHeight(
                std::max(control->sizeHint().height(), control->maximumHeight() - excess));
        size = sizeOfLargestPhase();
    }
    size = size.expandedTo(least.boundedTo(room));
    // One size, which the player cannot change: nothing in the window would
    // use more room, and less would hide controls. Only where even that is
    // more than the screen holds is the window smaller than the board, which
    // it then scrolls.
    board.setFixedSize(size);
    QSize shown = size.boundedTo(room);
    if (shown != size) { // room for the scroll bars too, where the screen has it
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        shown = size.grownBy(QMargins(0, 0, bar, bar)).boundedTo(room);
    }
    window.setFixedSize(shown.grownBy(above));
    keepOnScreen();
}

QSize WindowFit::roomOnScreen() const {
    const QScreen *screen = window.screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QWindow *handle = window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    return screen->availableGeometry().size().shrunkBy(frame);
}

// The window and its frame lie on the screen's free area: a window system
// that placed it partly off that area, or a screen that shrank under it,
// has it brought back. (On Wayland the compositor alone places windows.)
void WindowFit::keepOnScreen() {
    if (!window.isVisible() || !window.screen())
        return;
    const QRect room = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (room.contains(frame))
        return;
    QPoint at = frame.topLeft();
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    window.move(at);
}

// What the grid needs to show the controls of the largest phase: in each
// phase each column as wide as its widest cell, each row as high as its
// highest, and the columns together at least as wide as a cell that spans
// them.
QSize WindowFit::sizeOfLargestPhase() const {
    QSize largest;
    for (const Phase phase : kPhases) {
        std::vector<int> columns(std::size_t(grid.columnCount()));
        std::vector<int> rows(std::size_t(grid.rowCount()));
        int spanning = 0;
        for (int i = 0; i < grid.count(); ++i) {
            // Every item is a PaddedWidgetItem, as the constructor asks.
            const auto *item = static_cast<const PaddedWidgetItem *>(grid.itemAt(i));
            const QWidget *control = item->widget();
            if (!phaseRule(control->objectName().toStdString()).shown(phase))
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid.getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            const QSize cell = control->sizeHint()
                                   .expandedTo(control->minimumSize())
                                   .boundedTo(control->maximumSize())
                                   .grownBy(item->padding());
            rows[std::size_t(row)] = std::max(rows[std::size_t(row)], cell.height());
            if (columnSpan == 1)
                columns[std::size_t(column)] = std::max(columns[std::size_t(column)], cell.width());
            else
                spanning = std::max(spanning, cell.width());
        }
        const int width = std::accumulate(columns.begin(), columns.end(), 0);
        largest = largest.expandedTo(
            QSize(std::max(width, spanning), std::accumulate(rows.begin(), rows.end(), 0)));
    }
    return largest;
}
