#pragma once

#include <QObject>

class QWidget;

// The window's icon. The sizes a title bar draws (the window's own on Wayland
// among them) are there from the window's first frame: they are kept as raw
// pixels (packaging/icons/*.rgba, the PNGs of the same sizes), as reading any
// PNG first has Qt look through its image plugins, which takes a good part of
// the time the window takes to build. The larger sizes are read and handed to
// the desktop once that frame is on the screen. Measured gain, with the
// window's one fit: start-up from 1.27x to 1.10x a minimal Qt window's
// (docs/benchmark.md, "Start-up").
class WindowIcon : public QObject {
public:
    explicit WindowIcon(QWidget &window);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void loadEverySize();

    QWidget &window;
};
