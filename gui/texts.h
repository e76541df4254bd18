#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class Stats;

// What the window says to the player, in every state of the game, in the
// player's language (language.h).
namespace texts {
// The translation context of the window's texts, the table's among them.
inline constexpr char kContext[] = "GameWindow";

QString selectDoor();
QString won();
QString lost();
QString picked(int pick, int removed);
QString prompt(int target);
// The win percentage as the player's language writes it ("67%", "67 %",
// "%67"), from the score's own rounded number, in the digits 0 to 9 as every
// other number of the window.
QString winPercent(const Stats &stats);
QString score(const Stats &stats);
// What a screen reader hears after a pick, and after a game.
QString pickedAndPrompt(const QString &picked, const QString &prompt);
QString resultAndScore(const QString &result, const QString &score);

// Every text `info` can show, and every question the prompt can ask: the
// window is as large as the largest needs.
QStringList everyInfo();
QStringList everyPrompt();
} // namespace texts
