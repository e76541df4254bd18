#pragma once

#include <charconv>
#include <string>
#include <string_view>

// A line of the trace, as the suites expect and read it: the door that hides
// the car ("Answer: 2"), the door the game opened ("Removed: 1"), the door a
// switch leads to, or a batch game ended on ("New Guess: 3"), and the line
// between games. The one place the suites spell the trace's words.
struct TraceLine {
    enum Kind { Answer, Removed, NewGuess, Separator, Other };
    Kind kind = Other;
    int door = 0; // the number the line ends with; 0 for a separator or another line

    static std::string answer(int door) { return prefix(Answer) + std::to_string(door); }
    static std::string removed(int door) { return prefix(Removed) + std::to_string(door); }
    static std::string newGuess(int door) { return prefix(NewGuess) + std::to_string(door); }
    static std::string separator() { return "----------"; }

    static TraceLine read(std::string_view text) {
        if (text == separator())
            return {Separator, 0};
        for (const Kind kind : {Answer, Removed, NewGuess}) {
            const std::string start = prefix(kind);
            if (text.substr(0, start.size()) != start)
                continue;
            const std::string_view number = text.substr(start.size());
            int door = 0;
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), door);
            if (error == std::errc() && end == number.data() + number.size() && !number.empty())
                return {kind, door};
        }
        return {Other, 0};
    }

private:
    static std::string prefix(Kind kind) {
        switch (kind) {
        case Answer:
            return "Answer: ";
        case Removed:
            return "Removed: ";
        case NewGuess:
            return "New Guess: ";
        default:
            return {};
        }
    }
};
