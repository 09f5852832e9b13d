// The practice checkpoint: Z, or a press on it, saves the whole game state to
// the next numbered slot, "save02" to "save49" ("save01" only after a step
// back to 0). It stands where the pause screen's resume button does.
#pragma once

#include <optional>
#include <string>

#include "level/practice/practice_button.h"

namespace game {

class O_PRACTICE_SYSTEM : public GameObject<O_PRACTICE_SYSTEM, PracticeButton> {
public:
    static constexpr int kLastSlot = 49;
    static constexpr const char* kFullMessage = "Coming soon :v";

    static void describe(eng::TypeBuilder<O_PRACTICE_SYSTEM>& t) {
        t.name("O_PRACTICE_SYSTEM").sprite("S_PRACTICE_SYSTEM").depth(-1000);
    }
    O_PRACTICE_SYSTEM();
    void onCreate() override;

    // "save" and the counter in two digits; nothing for a counter that is not
    // a whole number from 1 to 49, so no other name reaches the save folder.
    static std::optional<std::string> slotName(const eng::Value& counter);

protected:
    void act() override;
};

}  // namespace game
