#pragma once

#include "titlebarsettings.h"

#include <QWidget>

// The window's own title bar, where the window system leaves the title bar
// to the window: Wayland compositors that draw no decorations for their
// clients, GNOME's among them. Qt's own title bar there offers maximise,
// which a window of one size must not; this one looks and answers as GTK's
// does on the same desktop: the title in the middle, the desktop's buttons
// on the desktop's side (never maximise), greyed while the window is not
// active, a line under it and a one-pixel edge around the window. Dragging
// it moves the window; clicks on it do what the desktop says, but never
// maximise.
class TitleBar final : public QWidget {
    Q_OBJECT

public:
    explicit TitleBar(QWidget &window,
                      const TitleBarSettings &settings = TitleBarSettings::desktop());

    // Right after `window` is first shown, before its first frame: where
    // Qt has given it a title bar of its own (on Wayland, where the
    // compositor draws none: GNOME's mutter, weston), takes Qt's away and
    // says so; the window then draws this one. Where the compositor draws
    // the title bars, or where the player chose Qt's decorations
    // (QT_WAYLAND_DECORATION), the window keeps what it has.
    static bool replacesQtsOwn(QWidget &window);
    // The width of the edge the bar draws around the window, inside it.
    static constexpr int kEdge = 1;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void act(TitleBarSettings::Action action);

    QWidget &window;
    const TitleBarSettings settings;
};
