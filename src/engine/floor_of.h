// std::floor without the library call that plain x86-64 makes for every use
// (it has no rounding instruction): the step floors for every instance it
// files in the spatial index, draws or hands out.
#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

// std::floor(v), except that -0 may come back as +0.
inline double floorOf(double v) {
    if (!(std::fabs(v) < 0x1p52)) return std::floor(v);  // whole already, or not a number
    const double t = static_cast<double>(static_cast<std::int64_t>(v));
    return t > v ? t - 1 : t;
}

}  // namespace eng
