#pragma once

#include <QObject>
#include <QString>

class QWidget;

// What the window tells the desktop's screen reader after a move: a line it
// speaks once, whatever has keyboard focus, as a desktop notification is
// spoken. Screen readers do not read out a label whose text changes, nor one
// that appears, unless it has focus; Orca does speak a notification that
// appears. So each line goes to a notification: a widget of the window that
// is never drawn and takes no space or focus, whose accessible name is the
// line, and which tells the accessibility bus it is showing.
//
// The screen reader reads the name when it gets to the event, tens of
// milliseconds later. Moves that come faster than that must not change what
// it reads for the one before: so the lines take turns among a ring of
// notifications, each of which keeps its line while the next ones are read.
class Announcer final : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    void announce(const QString &text);

    // How many lines the ring keeps, the newest last.
    static constexpr int kRing = 8;

signals:
    // Each line, as it goes to the screen reader.
    void announced(const QString &text);

private:
    QWidget *notices[kRing] = {};
    int next = 0;
};
