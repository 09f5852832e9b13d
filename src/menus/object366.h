// The Zenvar page card: the page's picture in colour while the page is open,
// in black (the last picture shown) while it is locked; it throbs every 5
// steps, and holds still while a locked page is on view.
#pragma once

#include "core/game_object.h"

namespace game {

class object366 : public GameObject<object366> {
public:
    static constexpr int kThrobAlarm = 1;
    static constexpr int kThrobSteps = 5;

    static void describe(eng::TypeBuilder<object366>& b) { b.name("object366").sprite("sprite422"); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onEndStep() override;

private:
    bool lockedOnView() const;
};

}  // namespace game
