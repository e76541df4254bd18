#pragma once

#include <random>

// Door numbers run from 1 to kDoorCount.
inline constexpr int kDoorCount = 3;

// Where every random door number of a run comes from. The program has exactly
// one; tests hand the game a scripted one so that each draw is known.
class DoorSource {
public:
    virtual ~DoorSource() = default;
    // A door number, uniform over 1..kDoorCount.
    virtual int draw() = 0;
};

// The shipped source: one Mersenne Twister seeded from the system's entropy,
// so no two runs play alike.
class RandomDoors final : public DoorSource {
public:
    RandomDoors();
    explicit RandomDoors(std::mt19937::result_type seed) : engine(seed) {}
    int draw() override { return pick(engine); }

private:
    std::mt19937 engine;
    std::uniform_int_distribution<int> pick{1, kDoorCount};
};
