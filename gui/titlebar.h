#pragma once

#include <QWidget>

// The window's own title bar, where the window system leaves the title bar
// to the window: Wayland compositors that draw no decorations for their
// clients, GNOME's among them. Qt's own title bar there offers maximise,
// which a window of one size must not; this one shows the game's icon and
// title, minimise and close. Dragging it moves the window, and a double
// click changes nothing.
class TitleBar final : public QWidget {
    Q_OBJECT

public:
    explicit TitleBar(QWidget &window);

    // Before the application is made: Qt draws no title bar of its own on
    // Wayland, where the window may draw this one. A player who chose Qt's
    // decorations in the environment keeps them.
    static void replaceQtsOwn();
    // Whether the window draws this title bar: on Wayland, where Qt draws
    // none and the compositor none either.
    static bool wanted();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget &window;
};

// Whether the compositor the application is connected to draws the title
// bars of its clients' windows (where it says so, Qt asks it to), answered
// where the window system is Wayland: titlebar_wayland.cpp.
bool compositorDrawsTitleBars();
// Whether the game can ask that: not where it is built without Wayland's
// client library, and there Qt keeps its own title bar.
bool compositorCanBeAsked();
