// Layer 2, in colour 2 (an object type, whatever its prefix says), of the spider's icon.
#pragma once

#include "icons/spider_layers.h"

namespace game {

class S_SPIDER_SECUNDARIO : public SpiderLayer<S_SPIDER_SECUNDARIO> {
public:
    static void describe(eng::TypeBuilder<S_SPIDER_SECUNDARIO>& t) {
        t.name("S_SPIDER_SECUNDARIO").sprite("S_ARANA_01_new").depth(-101);
    }

    static constexpr const char* kPrefix = "S_ARANA_";
    static constexpr const char* kSuffix = "_new";
    static constexpr LayerTint kTint = LayerTint::Colour2;
};

}  // namespace game
