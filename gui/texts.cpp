#include "texts.h"

#include "doors.h"

namespace texts {
QString selectDoor() {
    return QStringLiteral("Select a door:");
}

QString won() {
    return QStringLiteral("YOU WON A CAR!");
}

QString lost() {
    return QStringLiteral("YOU LOSE!");
}

QString picked(int pick, int removed) {
    return QStringLiteral("Door #%1 selected. #%2 removed").arg(pick).arg(removed);
}

QString prompt(int target) {
    return QStringLiteral("Would you like to switch to door #%1?").arg(target);
}

QString score(std::uint64_t wins, std::uint64_t losses, const QString &winPercent) {
    return QStringLiteral("Wins %1, Losses %2, Win % %3").arg(wins).arg(losses).arg(winPercent);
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
