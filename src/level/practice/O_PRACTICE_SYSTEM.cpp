/*
 * Moves the practice counter and saves the game state under the slot name made from it. Creation
 * sets the shared counter to 1, and each act() raises it first, so the first save goes to
 * "save02".
 */
#include "level/practice/O_PRACTICE_SYSTEM.h"

#include <cmath>
#include <cstdio>

namespace game {

O_PRACTICE_SYSTEM::O_PRACTICE_SYSTEM() {
    widthDivisor = 2.56;
    heightDivisor = 1.4;
    key = eng::keyFromLetter('z');
}

void O_PRACTICE_SYSTEM::onCreate() { gs(*this).save = 1; }

std::optional<std::string> O_PRACTICE_SYSTEM::slotName(const eng::Value& counter) {
    if (!counter.isReal()) return std::nullopt;
    const double n = counter.real();
    // A fraction such as 2.5 is refused, and so is NaN, which fails the floor test; past this line
    // the cast to int is exact.
    if (n < 1 || n > kLastSlot || std::floor(n) != n) return std::nullopt;
    char name[8];
    std::snprintf(name, sizeof name, "save%02d", static_cast<int>(n));
    return std::string(name);
}

void O_PRACTICE_SYSTEM::act() {
    eng::World& w = world();
    eng::Value& save = gs(w).save[0];
    if (!save.isReal()) return;  // a loaded state may bring a text here
    save = save.real() + 1;
    // From 49 the counter reaches 50, is put back to 49, and only the message shows; slot 49 is
    // not written again.
    if (save == kLastSlot + 1) {
        save = kLastSlot;
        w.messageBox(kFullMessage);
    } else if (std::optional<std::string> slot = slotName(save)) {
        w.saveState(*slot);
    }
}

}  // namespace game
