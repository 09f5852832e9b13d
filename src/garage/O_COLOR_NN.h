// The 24 colour swatches: `O_COLOR_00` ... `O_COLOR_11` set colour 1 and
// `O_COLOR_00_new` ... `O_COLOR_11_new` colour 2; the two digits are the
// column. Each is its own object type; the rule is their parent's. The
// template is named apart from the level decoration `O_COLOR`: one name
// cannot be both a class and a template in one namespace.
#pragma once

#include <cstdio>
#include <utility>

#include "garage/ColourSwatch.h"

namespace game {

template <int Row, int Column>
class O_COLOR_NN : public GameObject<O_COLOR_NN<Row, Column>, ColourSwatch> {
public:
    O_COLOR_NN() {
        this->row = Row;
        this->column = Column;
    }
    static void describe(eng::TypeBuilder<O_COLOR_NN>& t) {
        char name[24];
        std::snprintf(name, sizeof name, "O_COLOR_%02d%s", Column, Row == 2 ? "_new" : "");
        t.name(name).sprite("S_COLOR").mask("S_COLOR");
    }
};

// Registers the twelve swatches of one row.
template <int Row, class Def, int... C>
void addSwatchRow(Def& def, std::integer_sequence<int, C...>) {
    (def.template addType<O_COLOR_NN<Row, C>>(), ...);
}

}  // namespace game
