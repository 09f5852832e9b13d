// What the three layers of the garage's preview share: each step they show
// their layer of the icon chosen for the active tab, at 1.5 times its size.
// Each layer has its own table of pictures, one row per tab; a choice that
// no reader draws (the one shared table of drawn icons) sets nothing, so the
// layer keeps its last picture. On the death-effect tab layer 1 alone shows
// the animated effect.
#pragma once

#include <array>
#include <string_view>

#include "core/game_object.h"
#include "icons/icon_choices.h"

namespace game {

// Where a row's picture comes from.
enum class PictureKind : int {
    Sheet,         // `name` is a sheet; the frame is the icon number
    Member,        // `name` + the icon number in two digits (+ `tail`) is a sprite; frame 0
    Empty,         // `S_VACIO` at frame 0
    EmptyByValue,  // `S_VACIO` at the icon number's frame
    Running,       // a member sprite whose frame runs on: only the sprite is set
};
// What the row does to the animation speed.
enum class PictureSpeed : int { Still, Unchanged };

struct PreviewPicture {
    PictureKind kind;
    std::string_view name;
    std::string_view tail = {};
    PictureSpeed speed = PictureSpeed::Still;
};
using PreviewTable = std::array<PreviewPicture, kIconCategories>;

inline constexpr double kPreviewScale = 1.5;
inline constexpr double kPreviewX = 960, kPreviewY = 300;
// The death effect's speed at the start of the step and in the step itself.
inline constexpr double kDeathStartSpeed = 0.5, kDeathSpeed = 0.3;

class PreviewLayer : public GameObject<PreviewLayer> {
public:
    static void describe(eng::TypeBuilder<PreviewLayer>& t) { t.name("PreviewLayer"); }

protected:
    // Layers 2 and 3 at their creation: the preview's scale and place, and
    // the speed rule, whatever the room gave them.
    void standAtPreview();
    // 0.5 frames a step on the death-effect tab, else still.
    void speedRule();
    // Sets the picture of the active tab's choice from `table`.
    void showChoice(const PreviewTable& table);
    // White on the death-effect tab, else the palette entry of colour
    // `colour` (1 or 2); a colour with no entry keeps the blend.
    void tint(int colour);
    bool onDeathTab() const;
};

}  // namespace game
