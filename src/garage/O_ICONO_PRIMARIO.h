// Layer 1 of the garage preview, in colour 1: the chosen icon's body, or on
// the death-effect tab the chosen death effect itself, animated and untinted.
// It stands where the room places it.
#pragma once

#include "garage/PreviewLayer.h"

namespace game {

class O_ICONO_PRIMARIO : public GameObject<O_ICONO_PRIMARIO, PreviewLayer> {
public:
    // Under layers 2 and 3; the default cube until a choice is shown.
    static void describe(eng::TypeBuilder<O_ICONO_PRIMARIO>& t) {
        t.name("O_ICONO_PRIMARIO").sprite("S_ICONOS_CUBO").depth(-1);
    }
    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;
};

}  // namespace game
