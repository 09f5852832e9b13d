// Layer 3 of the garage preview, never tinted: the chosen icon's outline and
// details; empty for the families that have no layer 3 and for the death
// effects. It moves itself to the preview's place.
#pragma once

#include "garage/PreviewLayer.h"

namespace game {

class O_ICONO_TERCERO : public GameObject<O_ICONO_TERCERO, PreviewLayer> {
public:
    // Over layers 1 and 2.
    static void describe(eng::TypeBuilder<O_ICONO_TERCERO>& t) {
        t.name("O_ICONO_TERCERO").sprite("S_ICONOS_CUBO_3").depth(-3);
    }
    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
};

}  // namespace game
