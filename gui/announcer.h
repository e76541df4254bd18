#pragma once

#include <QString>
#include <QWidget>

// What the window tells the desktop's screen reader after a move: a line it
// speaks once, whatever has keyboard focus, as a desktop notification is
// spoken. Screen readers do not read out a label whose text changes, nor one
// that appears, unless it has focus; Orca does speak a notification that
// appears. The announcer is that notification: a widget that is never drawn
// and takes no space or focus, whose accessible name is the line, and which
// tells the accessibility bus it is showing each time it has a new line.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);

signals:
    // Each line, as it goes to the screen reader.
    void announced(const QString &text);
};
