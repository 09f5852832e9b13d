// The aqua gravity orb: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_CIAN : public GameObject<O_ORBE_CIAN, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_CIAN>& t) {
        t.name("O_ORBE_CIAN").number(111).sprite("S_ORBE_CIAN").depth(13);
    }
};

}  // namespace game
