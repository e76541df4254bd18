#pragma once

#include <string_view>

// The three phases of a game: a door to pick, a switch to decide, a result
// shown.
enum class Phase { Picking, Deciding, Finished };
inline constexpr Phase kPhases[] = {Phase::Picking, Phase::Deciding, Phase::Finished};

// A set of phases.
using Phases = unsigned;
constexpr Phases in(Phase phase) {
    return 1u << static_cast<unsigned>(phase);
}
inline constexpr Phases kEveryPhase =
    in(Phase::Picking) | in(Phase::Deciding) | in(Phase::Finished);

// Where a control of the window is shown, and where the player can press it.
struct PhaseRule {
    std::string_view control; // its object name
    Phases shownIn;
    Phases pressableIn;

    constexpr bool shown(Phase phase) const { return shownIn & in(phase); }
    constexpr bool pressable(Phase phase) const { return pressableIn & in(phase); }
};

// Which controls each phase shows and lets the player press. The window
// follows it, its size holds every phase of it, and the tests check the
// window against it. A control not named here is shown, and can be pressed,
// in every phase.
inline constexpr PhaseRule kPhaseTable[] = {
    // control, the phases that show it, the phases that let it be pressed
    {"door1", kEveryPhase, in(Phase::Picking)},
    {"door2", kEveryPhase, in(Phase::Picking)},
    {"door3", kEveryPhase, in(Phase::Picking)},
    {"autoYBtn", kEveryPhase, in(Phase::Picking)},
    {"autoNBtn", kEveryPhase, in(Phase::Picking)},
    {"statsResetBtn", kEveryPhase, kEveryPhase},
    {"switchLabel", in(Phase::Deciding), kEveryPhase},
    {"switchYes", in(Phase::Deciding), kEveryPhase},
    {"switchNo", in(Phase::Deciding), kEveryPhase},
    {"playAgainBtn", in(Phase::Finished), kEveryPhase},
    {"exitBtn", in(Phase::Finished), kEveryPhase},
};

// The rule for the control of that name: one that shows it and lets it be
// pressed in every phase where the table names it not.
constexpr PhaseRule phaseRule(std::string_view control) {
    for (const PhaseRule &rule : kPhaseTable)
        if (rule.control == control)
            return rule;
    return {control, kEveryPhase, kEveryPhase};
}
