// Room names the core and the menus go to, and the opening every menu and
// level room plays on arrival.
#pragma once

namespace eng {
class World;
}

namespace game {

inline constexpr const char* kFirstRoom = "Valores";
inline constexpr const char* kLoadingRoom = "N_CAARGA";
inline constexpr const char* kMainMenu = "MENU_PRINCIPAL";
inline constexpr const char* kLevelList = "MENU_LVS";
inline constexpr const char* kGamesMenu = "MENU_GAMES";
inline constexpr const char* kVantorMenu = "MENU_VANTOR";
inline constexpr const char* kGarage = "MENU_ICONOS_01";
inline constexpr const char* kKalvorinMenu = "MENU_KALVORIN";
inline constexpr const char* kVault = "MENU_VAULT_KALVR";
inline constexpr const char* kComingSoon = "MENU_COMIIS_SOON";

// The last two objects of a room's creation code: the menu music (when the
// room has it) and the opening transition, both at (0, 0).
void createRoomOpening(eng::World& w, bool withMenuMusic);

}  // namespace game
