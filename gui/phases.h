#pragma once

#include <QFlags>

// The three phases of a game: a door to pick, a switch to decide, a result
// shown.
enum class Phase { Picking = 0x1, Deciding = 0x2, Finished = 0x4 };
Q_DECLARE_FLAGS(Phases, Phase)
Q_DECLARE_OPERATORS_FOR_FLAGS(Phases)

inline constexpr Phase kPhases[] = {Phase::Picking, Phase::Deciding, Phase::Finished};
inline constexpr Phases kEveryPhase = Phase::Picking | Phase::Deciding | Phase::Finished;
