#include "level/O_GG.h"

#include <algorithm>
#include <cmath>

#include "core/named_types.h"
#include "core/rooms.h"
#include "level/interstitial.h"
#include "level/pause/O_PAUSE.h"

namespace game {

namespace {

constexpr int kFirstKalvorin = 1, kLastKalvorin = 7;
constexpr int kCompleted = 2;
constexpr int kLevelRooms = 1;
// Share of the view's width kept from either side edge.
constexpr double kKeepInside = 0.05;
// The completion picture: a band that opens over the first wait, its text.
constexpr double kBandW = 420, kBandH = 96;
constexpr std::uint32_t kBandColour = 0x201008, kEdgeColour = 0x60F0FF;
constexpr const char* kCompleteText = "complete";

}  // namespace

void markKalvorinLevel(GameState& s) {
    const eng::Value& k = s.musicakalvorin[0];
    if (!k.isReal()) return;
    const double n = std::round(k.real());
    if (!(k == n) || n < kFirstKalvorin || n > kLastKalvorin) return;
    s.lvlkalv[static_cast<std::ptrdiff_t>(n)] = kCompleted;
    if (n == kLastKalvorin) s.melopase = 1;
}

void O_GG::describe(eng::TypeBuilder<O_GG>& t) { t.name("O_GG"); }

void O_GG::onCreate() {
    eng::World& w = world();
    w.destroyAll<O_PAUSE>();
    destroyAllNamed(w, {"O_SWING_FLAMITA", "O_SWING_SECUNDARIO", "O_SWING_PRIMARIO", "O_WAVE_LINE"});
    alarm[kFirstWait] = kFirstWaitSteps;
    markKalvorinLevel(gs(w));
}

void O_GG::onBeginStep() {
    // The developer's finish key makes it mid-level, where the view soon
    // leaves it behind: kept within the view's span, the runner's culling
    // never freezes its waits, wherever it was made.
    const eng::View& v = world().view();
    x = std::clamp(x, v.x + kKeepInside * v.w, v.x + (1 - kKeepInside) * v.w);
}

void O_GG::onAlarm(int n) {
    eng::World& w = world();
    const GameState& s = gs(w);
    if (n == kFirstWait) {
        if (s.juego[0] == kLevelRooms && s.practixd[0] == 0) alarm[kSecondWait] = kSecondWaitSteps;
    } else if (n == kSecondWait) {
        requestInterstitial(w);
        w.gotoRoom(kLevelList);
    }
}

void O_GG::onDraw() {
    // The player stays outside the room a while and makes one of these each
    // step: only the first draws, so the picture is one.
    eng::World& w = world();
    if (w.find<O_GG>() != this) return;
    const eng::View& v = w.view();
    const double cx = std::clamp(x, v.x + v.w / 4, v.x + 3 * v.w / 4);
    const double cy = std::clamp(y, v.y + kBandH, v.y + v.h - kBandH);
    // Opens across the first wait, then stands.
    const double open = alarm[kFirstWait] > 0 ? 1.0 - alarm[kFirstWait] / double(kFirstWaitSteps + 1) : 1.0;
    const double half = kBandW / 2 * open;
    w.setDrawAlpha(0.85);
    w.setDrawColor(kBandColour);
    w.drawRect(cx - half, cy - kBandH / 2, cx + half, cy + kBandH / 2);
    w.setDrawAlpha(1);
    w.setDrawColor(kEdgeColour);
    w.drawRect(cx - half, cy - kBandH / 2, cx + half, cy + kBandH / 2, true);
    if (open >= 1) {
        w.setAlign(eng::HAlign::Center, eng::VAlign::Middle);
        w.drawText(cx, cy, kCompleteText);
        w.setAlign(eng::HAlign::Left);
    }
    w.setDrawColor(eng::kWhite);
}

}  // namespace game
