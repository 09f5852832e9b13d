/*
 * Feeds the typed text into `textkelo` each step and, on Enter or the enter button, compares it
 * with the vault codes. The result goes out through shared state: `queseyo` picks the keeper's
 * line, and the last line also starts the alarm that sets `puerta`.
 */
#include "menus/O_KALVORIN_03.h"

#include "menus/O_KALVORIN_01.h"
#include "menus/menu_fonts.h"
#include "menus/text_field.h"
#include "menus/vault_lines.h"

namespace game {

namespace {
constexpr std::uint32_t kDeepGreen = 34 * 256 + 5;  // red 5, green 34, blue 0
constexpr double kCornerRadius = 22;
}  // namespace

double O_KALVORIN_03::spriteW() const {
    double w = 0, h = 0;
    world().spriteSize(sprite, w, h);
    return w;
}

double O_KALVORIN_03::spriteH() const {
    double w = 0, h = 0;
    world().spriteSize(sprite, w, h);
    return h;
}

void O_KALVORIN_03::onCreate() {
    TextBox_Create(world(), kField, x, y, 0, "...");
    TextBox_MaxChar(world(), kField, kMaxChars);
}

void O_KALVORIN_03::onStep() {
    eng::World& w = world();
    TextBox_Step(w, kField);
    TextBox_Click(w, kField, spriteH(), spriteW(), 0);
    gs(w).textkelo = eng::Value(TextBox_GetText(w, kField, false));
}

void O_KALVORIN_03::onDraw() {
    eng::World& w = world();
    w.setFont(kFontKalvorin);
    w.setAlign(eng::HAlign::Center);
    w.setDrawColor(eng::kWhite);
    TextBox_DrawBackground(w, kField, spriteH(), spriteW(), 0, kCornerRadius, kDeepGreen, kDeepGreen, 1);
    TextBox_Draw(w, kField);
}

// Enter mimics a click: the buttons take their press scale here and lose it in `onKeyReleased`.
void O_KALVORIN_03::onKeyPressed(eng::Key k) {
    if (k != eng::Key::Enter) return;
    world().forEach<O_KALVORIN_01>([](O_KALVORIN_01& b) { b.xscale = b.yscale = O_KALVORIN_01::kPressScale; });
    checkCode();
}

void O_KALVORIN_03::onKeyReleased(eng::Key k) {
    if (k != eng::Key::Enter) return;
    world().forEach<O_KALVORIN_01>([](O_KALVORIN_01& b) { b.xscale = b.yscale = 1; });
}

void O_KALVORIN_03::onAlarm(int n) {
    if (n == kDoorAlarm) gs(*this).puerta = 1;
}

void O_KALVORIN_03::checkCode() {
    GameState& s = gs(*this);
    // This is the copy stored by the latest `onStep`, not the live field.
    const eng::Value& typed = s.textkelo[0];
    int line = kTauntLine;
    for (std::size_t k = 0; k < kVaultCodes.size(); ++k)
        if (typed == kVaultCodes[k]) line = static_cast<int>(k) + 2;
    if (line == kTauntLine) {
        const int pick = world().irandom(static_cast<int>(kTaunts.size()) - 1);
        s.dialogo[kTauntLine] = eng::Value(std::string(kTaunts[static_cast<std::size_t>(pick)]));
    }
    s.queseyo = line;
    // Only the last line opens the door, after 15 steps. A later wrong code does not stop the
    // alarm.
    if (line == static_cast<int>(kKeeperLines.size()) - 1) alarm[kDoorAlarm] = kDoorDelay;
    TextBox_ResetText(world(), kField);
    TextBox_Select(world(), kField, true);
}

}  // namespace game
