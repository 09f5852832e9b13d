#include "core/O_INICIO.h"

#include "core/defaults.h"
#include "core/settings.h"

namespace game {

void O_INICIO::describe(eng::TypeBuilder<O_INICIO>& b) { b.name("O_INICIO").sprite("S_INICIO"); }

void O_INICIO::onGameStart() {
    const std::string& unit = settings().adUnitId;
    world().adInit(unit);
    assignAdvertDefaults(gs(*this), unit);
}

void O_INICIO::onAnimationEnd() {
    // The load is carried out at the end of this step, after the defaults
    // below, so a saved slot replaces them; a load done at once would let the
    // defaults overwrite the saved progress on every start.
    world().loadState(kSaveSlot);
    assignBootDefaults(gs(*this));
    world().gotoNextRoom();
}

}  // namespace game
