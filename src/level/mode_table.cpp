/*
 * Searches kModeTable by portal name or by teleport code, and turns a row's mode name into its
 * registered type.
 */
#include "level/mode_table.h"

#include "core/named_types.h"

namespace game {

const ModeRow* modeRowOfPortal(std::string_view portalType) {
    for (const ModeRow& r : kModeTable) {
        if (r.portal == portalType) return &r;
    }
    return nullptr;
}

eng::TypeId modeType(const ModeRow& row) { return typeNamed(row.mode); }

eng::TypeId teleportModeType(const eng::Value& telep) {
    for (const ModeRow& r : kModeTable) {
        // A row without a teleport is passed over even when its code matches.
        if (r.teleports && telep == static_cast<int>(r.code)) return modeType(r);
    }
    return eng::kNoType;
}

}  // namespace game
