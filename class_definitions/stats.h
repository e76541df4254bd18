#pragma once

#include <cstdint>
#include <string>

// The running score since start or since the last score reset.
class Stats {
public:
    explicit Stats(std::uint64_t wins = 0, std::uint64_t losses = 0) : wins(wins), losses(losses) {}

    void won() { ++wins; }
    void lost() { ++losses; }
    void reset() { wins = losses = 0; }
    // The share of games won as a whole percentage, e.g. "67%".
    std::string winPercent() const;
    // Its number alone, 0 to 100, e.g. 67: for a window that writes the
    // percentage as the player's language does.
    int roundedWinPercent() const;

    std::uint64_t wins;
    std::uint64_t losses;
};
