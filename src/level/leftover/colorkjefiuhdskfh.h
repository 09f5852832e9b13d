// A badge tinted orange that turns fuchsia on Backspace (a developer key).
#pragma once

#include <cstdint>

#include "core/game_object.h"

namespace game {

class colorkjefiuhdskfh : public GameObject<colorkjefiuhdskfh> {
public:
    static constexpr std::uint32_t kOrange = 33023;
    static constexpr std::uint32_t kFuchsia = 16711935;

    static void describe(eng::TypeBuilder<colorkjefiuhdskfh>& t) {
        t.name("colorkjefiuhdskfh").sprite("S_COLORKJEFIUHDSKFH");
    }
    void onCreate() override {
        blend = kOrange;
        alpha = 1;
    }
    void onKeyPressed(eng::Key k) override {
        if (k != eng::Key::Back || !world().dev()) return;
        blend = kFuchsia;
        alpha = 1;
    }
};

}  // namespace game
