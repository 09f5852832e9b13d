// The vault's words in one table: the keeper's lines, the fifteen taunts
// and the codes, in the order the check tries them.
#pragma once

#include <array>
#include <string_view>

namespace game {

// The keeper's lines by index; line 1 is the taunt of the last wrong code.
inline constexpr std::array<std::string_view, 7> kKeeperLines{
    "Welcome >:D", "", "SE LA COME :v", "SACA LA 4.7 KBRON >:v", "MIRA ESE BUG PAPA", "01/07/2024", "PREPARATE...",
};
inline constexpr int kWelcomeLine = 0;
inline constexpr int kTauntLine = 1;

inline constexpr std::array<std::string_view, 15> kTaunts{
    "NOPE...",        "JAJA...NOVATO",  "ESTUVO CERCA",    "PRUEBA DE NUEVO", "NO MOLESTES", "PUEDO OBSERVARTE :)",
    "SUSCRIBETE",     "SALVAME :)",     "AYUDAME A SALIR", "REINTENTALO",     "CASI",        "PREGUNTALE A ANSELM",
    "USA MINUSCULAS", "ATRAS DE TI :)", "NO REGRESES",
};

// Code k (1 to 5) shows line k + 1; the last one also opens the door.
inline constexpr std::array<std::string_view, 5> kVaultCodes{
    "plumwickerbanjos", "quenly", "marquoseddi", "frostbel", "lamp-vine",
};

}  // namespace game
