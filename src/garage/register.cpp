// Registers the garage: the preview's three layers, the selection frame, the
// tabs and page arrows, the swatches and colour-page arrows, and both slot
// sets; and the check a loaded colour page goes through.
#include <utility>

#include "core/registration.h"
#include "engine/game.h"
#include "garage/ColourSwatch.h"
#include "garage/O_ATRAS_CUBO.h"
#include "garage/O_BACK_COLORS.h"
#include "garage/O_COLOR_NN.h"
#include "garage/O_CUADRO.h"
#include "garage/O_ICONO_PRIMARIO.h"
#include "garage/O_ICONO_SECUNDARIO.h"
#include "garage/O_ICONO_TERCERO.h"
#include "garage/O_NEXT_COLORS.h"
#include "garage/O_NEXT_CUBO.h"
#include "garage/O_SELEC.h"
#include "garage/O_SELECTOR_DE_ICONOS.h"
#include "garage/garage_grid.h"

namespace game {

namespace {

template <int... K>
void addTabs(eng::GameDefinition& def, std::integer_sequence<int, K...>) {
    (def.addType<O_SELEC<K + 1>>(), ...);
}

}  // namespace

void registerGarage(eng::GameDefinition& def) {
    def.addType<O_ICONO_PRIMARIO>();
    def.addType<O_ICONO_SECUNDARIO>();
    def.addType<O_ICONO_TERCERO>();
    def.addType<O_SELECTOR_DE_ICONOS>();
    addTabs(def, std::make_integer_sequence<int, 10>{});
    def.addType<O_ATRAS_CUBO>();
    def.addType<O_NEXT_CUBO>();
    addSwatchRow<1>(def, std::make_integer_sequence<int, 12>{});
    addSwatchRow<2>(def, std::make_integer_sequence<int, 12>{});
    def.addType<O_NEXT_COLORS>();
    def.addType<O_BACK_COLORS>();
    addSlotSet<SlotSet::Voider>(def, std::make_integer_sequence<int, kGridSlots>{});
    addSlotSet<SlotSet::Particle>(def, std::make_integer_sequence<int, kGridSlots>{});
    def.setLoadHook([](eng::World& w) { keepColourPageInRange(gs(w)); });
}

}  // namespace game
