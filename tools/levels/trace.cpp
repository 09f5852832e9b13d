/*
 * Steps a level room under scripted taps and steers, reads the player into a row after each step
 * until the run ends or the limit comes, and formats such rows as text.
 */
#include "tools/levels/trace.h"

#include <cstdio>

#include "core/game_object.h"
#include "level/O_PLAYER_CONTROL.h"

namespace levels {

namespace {

TraceRow rowOf(LevelRun& run) {
    TraceRow row;
    row.step = run.stepCount();
    row.held = run.held();
    eng::World& w = run.world();
    const auto players = w.instancesOf(eng::typeOf<game::O_PLAYER_CONTROL>());
    // Without a player the row keeps just its step and touch; the other fields stay at their
    // defaults.
    if (players.empty()) return row;
    const eng::Instance& p = *players.front();
    row.alive = true;
    row.x = p.x;
    row.y = p.y;
    row.vspeed = p.vspeed();
    row.mode = eng::TypeRegistry::global().info(p.type()).name;
    const game::GameState& s = game::gs(w);
    // Any value but -1 is written as 1, so a row holds one of the two.
    row.gravity = s.gravedad == -1 ? -1 : 1;
    row.left = s.dimension[0] == 1;
    return row;
}

}  // namespace

Trace traceRun(std::shared_ptr<const eng::GameDefinition> def, const std::string& room, const std::vector<Tap>& taps,
               const std::vector<Steer>& steers, std::int64_t limit) {
    const std::vector<Tap> sorted = normalised(taps);
    LevelRun run(std::move(def), room);
    Trace t;
    t.result = {Outcome::TimedOut, 0};
    while (run.stepCount() < limit) {
        run.step(sorted, steers);
        // Recorded before the outcome is looked at, so the step that ends the run has its row too.
        t.rows.push_back(rowOf(run));
        if (const auto o = run.outcome()) {
            t.result = {*o, run.stepCount()};
            return t;
        }
    }
    t.result.step = run.stepCount();
    return t;
}

std::string formatRow(const TraceRow& row) {
    char line[160];
    if (!row.alive) {
        // Six dashes stand in for x to direction, keeping the eight columns of a full row: 12 - -
        // - - - - held.
        std::snprintf(line, sizeof line, "%lld - - - - - - %s", static_cast<long long>(row.step),
                      row.held ? "held" : "-");
        return line;
    }
    std::snprintf(line, sizeof line, "%lld %.2f %.2f %.2f %s %d %s %s", static_cast<long long>(row.step), row.x, row.y,
                  row.vspeed, row.mode.c_str(), row.gravity, row.left ? "left" : "right", row.held ? "held" : "-");
    return line;
}

}  // namespace levels
