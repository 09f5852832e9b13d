// The fourteen vehicle modes in one table: the portal that leads to each,
// its mode code and its mode object, and whether the teleport column can
// re-make it. The mode objects are reached by name, so a mode joins the game
// by registering its type and nothing here changes; until it does, its row
// finds no type, its portal does nothing and the level check refuses a
// level that places that portal.
#pragma once

#include <array>
#include <string_view>

#include "engine/value.h"
#include "engine/world.h"
#include "level/O_PLAYER_CONTROL.h"

namespace game {

struct ModeRow {
    std::string_view portal;  // the mode portal's object type
    ModeCode code;            // `play` and `telep`
    std::string_view mode;    // the mode object's type
    bool teleports;           // the teleport column re-makes it
};

inline constexpr std::array<ModeRow, 14> kModeTable{{
    {"O_PORTAL_CUBO", ModeCode::Cube, "P_BALL_NORMAL", true},
    {"O_PORTAL_NAVE", ModeCode::Ship, "P_NAVE_NORMAL", true},
    {"O_PORTAL_UFO", ModeCode::Ufo, "P_UFO_NORMAL", true},
    {"O_PORTAL_BOLA", ModeCode::Ball, "P_GRAVITY_NORMAL", true},
    {"O_PORTAL_WAVE", ModeCode::Wave, "P_WAVE_NORMAL", true},
    {"O_PORTAL_ROBOT", ModeCode::Robot, "P_ROBOT_NORMAL", true},
    {"O_PORTAL_SPIDER", ModeCode::Spider, "P_SPIDER_NORMAL", true},
    {"O_PORTAL_SWING", ModeCode::Swing, "P_SWING_NORMAL", true},
    {"O_PORTAL_VOIDER", ModeCode::Voider, "P_VOIDER_NORMAL", true},
    {"O_PORTAL_BEAT", ModeCode::Beat, "P_BEAT_NORMAL", true},
    {"O_PORTAL_REI", ModeCode::Rei, "P_REI_NORMAL", true},
    {"O_PORTAL_METEOR", ModeCode::Meteor, "P_METEOR_NORMAL", true},
    {"O_PORTAL_ESTRELLA", ModeCode::Star, "P_ESTRELLA_NORMAL", true},
    // The dragon has no teleport handler, so no teleport row either.
    {"O_PORTAL_DRAGON", ModeCode::Dragon, "P_DRAGON_NORMAL", false},
}};

// The row of a mode portal's type name; nullptr for any other type.
const ModeRow* modeRowOfPortal(std::string_view portalType);
// The registered mode object type of a row; kNoType while the mode is not built.
eng::TypeId modeType(const ModeRow& row);
// The mode object the teleport column makes for `telep`; kNoType when the
// value has no teleport row (0, 14, anything else) or its mode is not built.
eng::TypeId teleportModeType(const eng::Value& telep);

}  // namespace game
