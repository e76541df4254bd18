#include "windowfit.h"

#include "textunits.h"
#include "titlebar.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace {
// The size `rule` gives `control` in its font.
QSize ruledSize(const QWidget *control, const SizeRule &rule) {
    const auto *label = qobject_cast<const QLabel *>(control);
    const auto texts = [&] { return rule.texts ? rule.texts() : QStringList{label->text()}; };
    QSize size;
    switch (rule.kind) {
    case SizeRule::Natural:
        break;
    case SizeRule::CharsWide:
        return buttonSize(qobject_cast<const QPushButton *>(control), rule.chars, rule.lines);
    case SizeRule::HoldsTexts:
        size = QSize(charsWide(label, rule.chars), 0);
        for (const QString &text : texts())
            size = size.expandedTo(labelSize(label, text));
        return size;
    case SizeRule::WrapsTexts:
        for (const QString &text : texts())
            size =
                size.expandedTo(labelSize(label, text, wrapLength(label, rule.pixels, rule.chars)));
        return size;
    case SizeRule::PaddedInside:
        return control->sizeHint().grownBy(rule.inside);
    }
    return control->sizeHint();
}
} // namespace

WindowFit::WindowFit(QWidget &window, QWidget &board, std::function<QSize()> boardSize, QSize least)
    : QObject(&window), window(window), board(board), boardSize(std::move(boardSize)),
      least(least) {}

void WindowFit::follow(QWidget *control, const SizeRule &rule) {
    rules.push_back({control, rule});
}

void WindowFit::ownTitleBar(QWidget *bar) {
    titleBar = bar;
    fit();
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
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        scheduleFit();
        break;
    case QEvent::Show:
        // A shown window has a window system's window, which tells when it
        // moves to another screen.
        if (watched == &window)
            connect(window.windowHandle(), &QWindow::screenChanged, this, &WindowFit::screenChanged,
                    Qt::UniqueConnection);
        [[fallthrough]];
    case QEvent::Move:
        if (watched != &window)
            break;
        // Only a window that is shown knows its screen and the frame the
        // window system puts around it, and a window manager frames it only
        // after it is shown, moving it to make room: so the room it has is
        // known then, or once the window system has taken the event in.
        // Fitted already for that room, it has nothing to do.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (roomOnScreen() != fittedRoom)
                    scheduleFit();
            },
            Qt::QueuedConnection);
        break;
    case QEvent::Resize:
        // Qt 6.7 and later on Wayland give the window whatever size the
        // compositor asks for, whatever its least and largest sizes: mutter
        // 48 asks a window that has grown to a larger font for its size from
        // before. Once that is taken in, the window asks for its own size
        // again. (Not while maximised or full screen, where the compositor's
        // size is the one to keep, until it puts the window back.)
        if (watched == &window && !maximised())
            QMetaObject::invokeMethod(this, &WindowFit::keepOneSize, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowFit::screenChanged(QScreen *screen) {
    watchScreen(screen);
    scheduleFit();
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
    for (const auto &[control, rule] : rules)
        if (rule.kind != SizeRule::Natural)
            control->setFixedSize(ruledSize(control, rule));

    QSize size = boardSize();
    fittedRoom = roomOnScreen();
    // The window's own title bar above the board, and its edge all round.
    const int edge = titleBar ? TitleBar::kEdge : 0;
    const QMargins around(edge, edge + (titleBar ? titleBar->sizeHint().height() : 0), edge, edge);
    const QSize room = fittedRoom.shrunkBy(around);
    if (size.height() > room.height()) {
        const int excess = size.height() - room.height();
        for (const auto &[control, rule] : rules)
            if (rule.mayGiveUpHeight)
                control->setFixedHeight(
                    std::max(control->sizeHint().height(), control->maximumHeight() - excess));
        size = boardSize();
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
    window.setFixedSize(shown.grownBy(around));
    keepOnScreen();
}

bool WindowFit::maximised() const {
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void WindowFit::keepOneSize() {
    const QSize one = window.minimumSize();
    if (window.isVisible() && one == window.maximumSize() && window.size() != one && !maximised())
        window.resize(one);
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
