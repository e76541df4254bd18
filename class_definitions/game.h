#pragma once

class DoorSource;
class TraceSink;

// The game in progress: where the car is, which door was taken away, and the
// rules that pick the removed door, the switch target and the winner. One Game
// lives for the whole run; reset() turns it into the next game.
class Game {
public:
    Game(DoorSource &doors, TraceSink &trace);

    // Hides the car behind a new door. Writes no trace line.
    void reset();
    // True when door num hides the car.
    bool guess(int num) const;
    // Removes a losing door that is not the player's first pick, and traces it.
    void setLoser(int guess);
    // The door a switch leads to: neither the first pick nor the removed door.
    // Traces it on every call and stores nothing.
    int switchTarget(int guess);

    int rand;            // the door that hides the car
    int loser = kNoDoor; // the removed door; kNoDoor until the first setLoser

    static constexpr int kNoDoor = 0;

private:
    // Draws until the door is neither a nor b; two of three doors are excluded
    // at most, so this ends.
    int drawOtherThan(int a, int b);

    DoorSource &doors;
    TraceSink &trace;
};
