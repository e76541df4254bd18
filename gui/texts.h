#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What the window says to the player, in every state of the game.
namespace texts {
QString selectDoor();
QString won();
QString lost();
QString picked(int pick, int removed);
QString prompt(int target);
QString score(std::uint64_t wins, std::uint64_t losses, const QString &winPercent);

// Every text `info` can show, and every question the prompt can ask: the
// window is as large as the largest needs.
QStringList everyInfo();
QStringList everyPrompt();
} // namespace texts
