// Layer 1 of the UFO's icon, in colour 1. It makes the cube rider, which
// stands on it.
#pragma once

#include "icons/O_CUBE_UFO_01.h"
#include "icons/O_CUBE_UFO_XD.h"

namespace game {

class O_UFO_PRIMARIO : public UfoLayer<O_UFO_PRIMARIO> {
public:
    static void describe(eng::TypeBuilder<O_UFO_PRIMARIO>& t) { t.name("O_UFO_PRIMARIO").sprite(kSheet).depth(-100); }
    void onCreate() override {
        madeBy = ufoMaker(world());
        size.tamano = kHalf;
        angle = 0;
        animSpeed = 0;
        world().create<O_CUBE_UFO_01>(x, y);
        world().create<O_CUBE_UFO_XD>(x, y);
        ufoTransform(*this, size);
    }

    static constexpr const char* kSheet = "S_UFO_PRIMARIO";
    static constexpr LayerTint kTint = LayerTint::Colour1;
};

}  // namespace game
