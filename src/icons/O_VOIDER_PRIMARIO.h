// Layer 1 of the voider's icon, in colour 1. Its removal takes the layers 3
// and 2 that the same voider made.
#pragma once

#include "icons/O_VOIDER_SECUNDARIO.h"
#include "icons/O_VOIDER_TERCERO.h"

namespace game {

class O_VOIDER_PRIMARIO : public VoiderLayer<O_VOIDER_PRIMARIO> {
public:
    static void describe(eng::TypeBuilder<O_VOIDER_PRIMARIO>& t) {
        t.name("O_VOIDER_PRIMARIO").sprite("S_VOIDER_PRIMARIO_01").depth(-100);
    }
    void onDestroy() override {
        destroyMadeBy<O_VOIDER_TERCERO>(world(), madeBy);
        destroyMadeBy<O_VOIDER_SECUNDARIO>(world(), madeBy);
    }

    static constexpr const char* kPrefix = "S_VOIDER_PRIMARIO_";
    static constexpr LayerTint kTint = LayerTint::Colour1;
};

}  // namespace game
