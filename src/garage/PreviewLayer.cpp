/*
 * Turns the active tab and its chosen icon into a sprite, frame, speed and blend for one preview
 * layer. The layers call these helpers from their own events and pass in their table or colour
 * number; the choice itself is read from the game state each time.
 */
#include "garage/PreviewLayer.h"

#include <cstdio>
#include <string>

#include "icons/icon_palette.h"

namespace game {

bool PreviewLayer::onDeathTab() const { return gs(*this).selector == 10; }

void PreviewLayer::standAtPreview() {
    xscale = yscale = kPreviewScale;
    angle = 0;
    speedRule();
    x = kPreviewX;
    y = kPreviewY;
}

void PreviewLayer::speedRule() { animSpeed = onDeathTab() ? kDeathStartSpeed : 0; }

void PreviewLayer::showChoice(const PreviewTable& table) {
    GameState& s = gs(*this);
    const std::optional<IconCategory> tab = categoryOfTab(s.selector[0]);
    if (!tab) return;
    const std::optional<int> icon = drawnIcon(*tab, iconChoice(s, *tab)[0]);
    if (!icon) return;
    // The category's value is the row index, so table rows must stay in IconCategory order.
    const PreviewPicture& row = table[static_cast<std::size_t>(*tab)];
    std::string name(row.name);
    if (row.kind == PictureKind::Member || row.kind == PictureKind::Running) {
        // Room for three digits and the terminator. Icon 7 becomes 07, so S_ROBOT_PRIMO_ gives
        // S_ROBOT_PRIMO_07.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02d", *icon);
        name += digits;
        name += row.tail;
    } else if (row.kind == PictureKind::Empty || row.kind == PictureKind::EmptyByValue) {
        name = "S_VACIO";
    }
    const eng::SpriteId id = world().sprite(name);
    // An unknown sprite name leaves the old sprite, frame and speed together, rather than a new
    // frame on an old picture.
    if (id == eng::kNoSprite) return;
    setSprite(id);
    switch (row.kind) {
        case PictureKind::Sheet:
        case PictureKind::EmptyByValue:
            frame = *icon;
            break;
        case PictureKind::Member:
        case PictureKind::Empty:
            frame = 0;
            break;
        case PictureKind::Running:
            return;  // the frame runs on and the step sets the speed itself
    }
    if (row.speed == PictureSpeed::Still) animSpeed = 0;
}

void PreviewLayer::tint(int colour) {
    // White clears the palette colour left from another tab, which would otherwise stain the death
    // effect.
    if (onDeathTab()) {
        blend = eng::kWhite;
        alpha = 1;
    } else if (std::optional<std::uint32_t> c = iconPaletteColour(gs(*this).color[colour])) {
        blend = *c;
        alpha = 1;
    }
}

}  // namespace game
