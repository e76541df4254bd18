#include "texts.h"

#include "doors.h"
#include "stats.h"

#include <QCoreApplication>

namespace texts {
QString selectDoor() {
    //: Shown above the doors until the player picks one.
    return QCoreApplication::translate("GameWindow", "Select a door:");
}

QString won() {
    //: Shown in capitals when the door the player ends with hides the car. Say it
    //: and "YOU LOSE!" in the same tense and with the same politeness.
    return QCoreApplication::translate("GameWindow", "YOU WON A CAR!");
}

QString lost() {
    //: Shown in capitals when the door the player ends with does not hide the car.
    //: Say it and "YOU WON A CAR!" in the same tense and with the same politeness.
    return QCoreApplication::translate("GameWindow", "YOU LOSE!");
}

QString picked(int pick, int removed) {
    //: %1 is the door the player picked, %2 the door the game opened to show that
    //: it hides no car. That door stays on the screen: it is ruled out, out of the
    //: game. Say so with your language's word for that (éliminée, scheidet aus).
    return QCoreApplication::translate("GameWindow", "Door #%1 selected. #%2 removed")
        .arg(pick)
        .arg(removed);
}

QString prompt(int target) {
    //: %1 is the one other door still closed.
    return QCoreApplication::translate("GameWindow", "Would you like to switch to door #%1?")
        .arg(target);
}

QString winPercent(const Stats &stats) {
    //: The win percentage under "Win %": %1 is the whole number, such as 67. Put the
    //: percent sign where, and with the space, your language writes it: "%1 %" with a
    //: no-break space (German, French), "%%1" (Turkish).
    return QCoreApplication::translate("GameWindow", "%1%").arg(stats.roundedWinPercent());
}

QString score(const Stats &stats) {
    //: Said by the screen reader. %3 is the win percentage with its sign, such as 67%.
    return QCoreApplication::translate("GameWindow", "Wins %1, Losses %2, Win % %3")
        .arg(stats.wins)
        .arg(stats.losses)
        .arg(winPercent(stats));
}

QString pickedAndPrompt(const QString &picked, const QString &prompt) {
    //: Said by the screen reader after a pick: what happened, then the question.
    return QCoreApplication::translate("GameWindow", "%1. %2").arg(picked, prompt);
}

QString resultAndScore(const QString &result, const QString &score) {
    //: Said by the screen reader after a game: the result, then the score.
    return QCoreApplication::translate("GameWindow", "%1 %2").arg(result, score);
}

QStringList everyInfo() {
    QStringList all{selectDoor(), won(), lost()};
    for (int pick = 1; pick <= kDoorCount; ++pick)
        for (int removed = 1; removed <= kDoorCount; ++removed)
            if (removed != pick)
                all.append(picked(pick, removed));
    return all;
}

QStringList everyPrompt() {
    QStringList all;
    for (int target = 1; target <= kDoorCount; ++target)
        all.append(prompt(target));
    return all;
}
} // namespace texts
