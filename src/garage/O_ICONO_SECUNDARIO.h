// Layer 2 of the garage preview, in colour 2: the chosen icon's pattern;
// empty on the death-effect tab. It moves itself to the preview's place.
#pragma once

#include "garage/PreviewLayer.h"

namespace game {

class O_ICONO_SECUNDARIO : public GameObject<O_ICONO_SECUNDARIO, PreviewLayer> {
public:
    // Over layer 1, under layer 3.
    static void describe(eng::TypeBuilder<O_ICONO_SECUNDARIO>& t) {
        t.name("O_ICONO_SECUNDARIO").sprite("S_ICONOS_CUBO_2").depth(-2);
    }
    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;
};

}  // namespace game
