#include "stats.h"

#include <cmath>

std::string Stats::winPercent() const {
    return std::to_string(roundedWinPercent()) + "%";
}

int Stats::roundedWinPercent() const {
    if (wins == 0)
        return 0; // also keeps a fresh score from dividing by zero
    const double share = static_cast<double>(wins) / static_cast<double>(wins + losses);
    const double percent = share * 100.0;

    // Round the exact double to the nearest whole number, an exact half going
    // to the even neighbour (12.5 -> 12, 37.5 -> 38). Done by hand rather than
    // through the floating-point environment's rounding mode, which a library
    // may have changed. percent lies in (0, 100], so the subtraction is exact.
    double whole = std::floor(percent);
    const double fraction = percent - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<int>(whole);
}
