// The colours that sparks and rings take from the orb they lie on, by the
// orb's object number: one table for both, since they differ only at 114 and
// 115 (lime sparks, green rings).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace game {

struct OrbColours {
    int number;
    std::uint32_t spark, ring;  // engine colours
};

inline constexpr std::array<OrbColours, 13> kOrbColours{{
    {108, 65535, 65535},
    {109, 16711935, 16711935},
    {110, 4235519, 4235519},
    {111, 16776960, 16776960},
    {112, 65280, 65280},
    {113, 0, 0},
    {114, 65280, 32768},
    {115, 65280, 32768},
    {116, 255, 255},
    {117, 65535, 65535},
    {118, 65535, 65535},
    {119, 16711935, 16711935},
    {120, 16711935, 16711935},
}};

// The row of an orb's object number; nothing for anything else.
inline std::optional<OrbColours> orbColours(int number) {
    for (const OrbColours& c : kOrbColours) {
        if (c.number == number) return c;
    }
    return std::nullopt;
}

}  // namespace game
