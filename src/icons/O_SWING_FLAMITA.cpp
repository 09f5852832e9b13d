/*
 * Follows the swing in every handler, and picks the flame's frame from direction and gravity in
 * the create and the step. The tint waits for the end step.
 */
#include "icons/O_SWING_FLAMITA.h"

namespace game {

namespace {

constexpr const char* kSheet = "S_SWING_FLAMITAS";

}  // namespace

void O_SWING_FLAMITA::describe(eng::TypeBuilder<O_SWING_FLAMITA>& t) {
    t.name("O_SWING_FLAMITA").sprite(kSheet).depth(-99);
}

void O_SWING_FLAMITA::transformAndFrame() {
    transformLayer(*this, size, 1, Mirror::None);
    // Frame 0 right on a floor, 1 right under a ceiling, 2 and 3 left: the
    // mirror code's bits read the other way round.
    const std::optional<Mirror> m = mirrorNow(world());
    // With no mirror code the sheet, frame and animation speed stay as they were; the transform
    // above has already run.
    if (!m) return;
    const int code = static_cast<int>(*m);
    const bool left = code & static_cast<int>(Mirror::Horizontal);
    const bool up = code & static_cast<int>(Mirror::Vertical);
    const eng::SpriteId sheet = world().sprite(kSheet);
    if (sheet != eng::kNoSprite) setSprite(sheet);
    // Left adds 2 and up adds 1, so running left under a ceiling gives 2 + 1 = frame 3.
    frame = (left ? 2 : 0) + (up ? 1 : 0);
    animSpeed = 0;
}

void O_SWING_FLAMITA::onCreate() {
    animSpeed = 0;
    swingFollow(*this, size, true);
    transformAndFrame();
}

void O_SWING_FLAMITA::onBeginStep() { swingFollow(*this, size, true); }

void O_SWING_FLAMITA::onStep() {
    swingFollow(*this, size, true);
    transformAndFrame();
}

void O_SWING_FLAMITA::onEndStep() {
    swingFollow(*this, size, true);
    tintLayer(*this, LayerTint::Colour1);
}

}  // namespace game
