#include "texts.h"

#include "doors.h"

#include <QCoreApplication>

namespace texts {
QString selectDoor() {
    return QCoreApplication::translate("GameWindow", "Select a door:");
}

QString won() {
    return QCoreApplication::translate("GameWindow", "YOU WON A CAR!");
}

QString lost() {
    return QCoreApplication::translate("GameWindow", "YOU LOSE!");
}

QString picked(int pick, int removed) {
    //: %1 is the door the player picked, %2 the door the game opened.
    return QCoreApplication::translate("GameWindow", "Door #%1 selected. #%2 removed")
        .arg(pick)
        .arg(removed);
}

QString prompt(int target) {
    //: %1 is the one other door still closed.
    return QCoreApplication::translate("GameWindow", "Would you like to switch to door #%1?")
        .arg(target);
}

QString score(std::uint64_t wins, std::uint64_t losses, const QString &winPercent) {
    //: Said by the screen reader. %3 is the win percentage with its sign, such as 67%.
    return QCoreApplication::translate("GameWindow", "Wins %1, Losses %2, Win % %3")
        .arg(wins)
        .arg(losses)
        .arg(winPercent);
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
