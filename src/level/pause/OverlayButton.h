// The parent of the pause button and the pause screen's buttons: each is a
// picture drawn at a fixed spot of the screen overlay and answers a pointer
// there, so zoom, turn and fold of the room picture never move what a tap
// reaches. While pressed the picture is drawn at 1.1.
#pragma once

#include <string_view>

#include "core/game_object.h"
#include "level/interstitial.h"

namespace game {

class OverlayButton : public GameObject<OverlayButton> {
public:
    static void describe(eng::TypeBuilder<OverlayButton>& t);
    void onDraw() override {}  // drawn in the overlay only
    void onDrawOverlay() override;

    double scale = 1;  // the drawn scale: 1 at rest, 1.1 pressed

protected:
    // Set by each button's constructor.
    std::string_view pictureName;
    double overlayX = 0, overlayY = 0;

    // Some pointer went down / is down / went up over the picture this step.
    bool pressedOn() const;
    bool heldOn() const;
    bool releasedOn() const;
    // 1.1 while a pointer holds the button down over its picture, else 1: a
    // release anywhere or leaving the picture sets it back.
    void followPress();
    // Stands on the room point under the picture, so the room position agrees
    // with what the screen shows.
    void standUnderPicture();

private:
    bool over(const eng::PointerState& p) const;
};

// The press scale of the button rule.
inline constexpr double kPressedScale = 1.1;

// The room point that view 0 shows at overlay point (ox, oy).
struct RoomPoint {
    double x = 0, y = 0;
};
RoomPoint roomPointUnder(const eng::World& w, double ox, double oy);

}  // namespace game
