// The level's view controller: sizes view 0 from a zoom factor that eases
// toward the zoom code's target, and turns it by `angle`, which it spins
// itself while `rotacion` is on. The level pieces only write those globals.
#pragma once

#include "core/game_object.h"

namespace game {

class CONTROL_ROOM : public GameObject<CONTROL_ROOM> {
public:
    static void describe(eng::TypeBuilder<CONTROL_ROOM>& t);
    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;

    double zoom_factor = 1;
};

// The unzoomed view, and the change of the zoom factor per step.
inline constexpr double kViewWidth = 1024;
inline constexpr double kViewHeight = 575;
inline constexpr double kZoomStep = 0.02;
// Degrees the view turns per step while a spin is on.
inline constexpr double kSpinStep = 0.5;

// The factor one step on from `factor` toward the target of zoom code `code`;
// unchanged for code 0 or a code outside the table. Lands exactly on the
// target, so a factor at rest never swings about it.
double nextZoomFactor(double factor, const eng::Value& code);

}  // namespace game
