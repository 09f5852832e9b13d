#include "garage/IconSlot.h"

#include "garage/O_SELECTOR_DE_ICONOS.h"
#include "garage/garage_grid.h"
#include "icons/icon_choices.h"

namespace game {

namespace {

// The frame of the empty picture a slot of the second set shows: 0, but for
// a few cells that show another (all of them empty alike).
int emptyFrame(SlotSet set, IconCategory c, int page, int n) {
    if (set != SlotSet::Particle) return 0;
    if (c == IconCategory::Cube && page == 3 && n >= 34) return n;
    if (c == IconCategory::Ship && page == 1) return n <= 17 ? n : 18;
    if ((c == IconCategory::Ufo || c == IconCategory::Wave) && n == 35) return 18;
    return 0;
}

}  // namespace

void IconSlot::onCreate() {
    xscale = yscale = 1;
    angle = 0;
    if (set == SlotSet::Voider && n == 0) world().create<O_SELECTOR_DE_ICONOS>(x, y);
}

void IconSlot::onStep() {
    const GameState& s = gs(*this);
    const std::optional<IconCategory> tab = categoryOfTab(s.selector[0]);
    if (!tab) return;
    const std::optional<int> page = wholeNumberIn(s.iconosec[0], 0, iconPages(*tab) - 1);
    if (!page) return;
    const std::optional<SlotPicture> pic = slotPicture(*tab, *page, n);
    if (!pic) return;
    const bool empty = pic->sheet.empty();
    const eng::SpriteId id = world().sprite(empty ? "S_VACIO" : pic->sheet);
    if (id == eng::kNoSprite) return;
    setSprite(id);
    frame = empty ? emptyFrame(set, *tab, *page, n) : pic->frame;
    animSpeed = 0;
}

void IconSlot::onMouseReleased() {
    GameState& s = gs(*this);
    s.seleccion = n + 1;
    const std::optional<IconCategory> tab = categoryOfTab(s.selector[0]);
    if (!tab) return;
    const std::optional<int> page = wholeNumberIn(s.iconosec[0], 0, iconPages(*tab) - 1);
    if (!page) return;
    // A value no reader draws would equip an icon with no picture: such a
    // slot only moves the frame.
    const int value = slotValue(*tab, *page, n);
    if (drawnIcon(*tab, value)) iconChoice(s, *tab) = value;
}

}  // namespace game
