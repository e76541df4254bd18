#pragma once

#include "doors.h"
#include "trace.h"

#include <deque>
#include <random>
#include <string>
#include <vector>

// Hands out the given door numbers first, then a seeded random sequence, so a
// test fixes exactly the draws it cares about and the rest stay repeatable.
class ScriptedDoors final : public DoorSource {
public:
    explicit ScriptedDoors(std::deque<int> script = {}, unsigned seed = 1)
        : script(std::move(script)), fallback(seed) {}
    int draw() override {
        ++draws;
        if (script.empty())
            return fallback.draw();
        const int door = script.front();
        script.pop_front();
        return door;
    }
    void then(std::initializer_list<int> doors) { script.insert(script.end(), doors); }

    int draws = 0;

private:
    std::deque<int> script;
    RandomDoors fallback;
};

// Keeps every trace line for the test to read.
class RecordingTrace final : public TraceSink {
public:
    void line(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};
