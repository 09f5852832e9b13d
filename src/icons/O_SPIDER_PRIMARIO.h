// Layer 1, in colour 1, of the spider's icon.
#pragma once

#include "icons/spider_layers.h"

namespace game {

// The end step passes kPrefix and kSuffix to the sprite choice, and S_SPIDER_SECUNDARIO uses the
// same prefix, so renaming the sprite set means changing both classes.
class O_SPIDER_PRIMARIO : public SpiderLayer<O_SPIDER_PRIMARIO> {
public:
    static void describe(eng::TypeBuilder<O_SPIDER_PRIMARIO>& t) {
        t.name("O_SPIDER_PRIMARIO").sprite("S_ARANA_01").depth(-100);
    }

    static constexpr const char* kPrefix = "S_ARANA_";
    static constexpr const char* kSuffix = "";
    static constexpr LayerTint kTint = LayerTint::Colour1;
};

}  // namespace game
