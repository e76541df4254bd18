#include "doors.h"

#include <array>

namespace {
// A seed_seq over several words of the system's entropy, so the generator's
// whole state is unpredictable, not just one 32-bit word of it.
std::mt19937 seededEngine() {
    std::random_device entropy;
    std::array<std::random_device::result_type, 8> words{};
    for (auto &word : words)
        word = entropy();
    std::seed_seq seq(words.begin(), words.end());
    return std::mt19937(seq);
}
} // namespace

RandomDoors::RandomDoors() : engine(seededEngine()) {}
