// The vault's code field: text field 5, the code check on Enter (with or
// without focus, whatever the lock) and the timer that opens the door.
#pragma once

#include "core/game_object.h"

namespace game {

class O_KALVORIN_03 : public GameObject<O_KALVORIN_03> {
public:
    static constexpr int kField = 5;
    static constexpr int kMaxChars = 20;
    static constexpr int kDoorAlarm = 0;
    static constexpr int kDoorDelay = 15;

    static void describe(eng::TypeBuilder<O_KALVORIN_03>& b) { b.name("O_KALVORIN_03").sprite("S_KALVORIN_03"); }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onKeyPressed(eng::Key k) override;
    void onKeyReleased(eng::Key k) override;
    void onAlarm(int n) override;

    // Checks `textkelo` against the codes, sets the keeper's line, then
    // empties the field and gives it the focus for the next try.
    void checkCode();

private:
    double spriteW() const;
    double spriteH() const;
};

}  // namespace game
