/*
 * Fills `dialogo` with the keeper's lines on creation, then draws the entry chosen by `queseyo`,
 * which the code field sets after each check.
 */
#include "menus/O_KALVORIN_02.h"

#include "menus/browser_sets.h"
#include "menus/menu_fonts.h"
#include "menus/vault_lines.h"

namespace game {

namespace {
constexpr std::uint32_t kYellow = 255 * 256 + 255;  // red 255, green 255, blue 0
}

void O_KALVORIN_02::onCreate() {
    GameState& s = gs(*this);
    s.queseyo = kWelcomeLine;
    // The taunt slot is left out: `checkCode` writes a random taunt there before selecting it.
    for (std::size_t i = 0; i < kKeeperLines.size(); ++i)
        if (static_cast<int>(i) != kTauntLine)
            s.dialogo[static_cast<std::ptrdiff_t>(i)] = eng::Value(std::string(kKeeperLines[i]));
}

void O_KALVORIN_02::onDraw() {
    const GameState& s = gs(*this);
    // A value that is no valid line index leaves `shown_` alone, so the last line stays up.
    if (const std::optional<int> line = wholeIn(s.queseyo[0], 0, static_cast<int>(kKeeperLines.size()) - 1))
        shown_ = *line;
    eng::World& w = world();
    w.setFont(kFontKalvorin);
    w.setAlign(eng::HAlign::Center, eng::VAlign::Middle);
    w.setDrawColor(shown_ == kTauntLine ? eng::kWhite : kYellow);
    w.drawText(x, y, s.dialogo[shown_].text());
}

}  // namespace game
