// The script player.
#include "platform/script_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

namespace {

eng::InputEvent pointerEvent(eng::InputEventKind kind, int pointer, double x, double y) {
    eng::InputEvent e;
    e.kind = kind;
    e.pointer = pointer;
    e.x = x;
    e.y = y;
    return e;
}

// Widens [lo, hi] to the corners of a sprite command's picture, in overlay
// units; the same corners the renderer places.
void spreadOverPicture(const eng::World& world, const eng::DrawList& frame, const eng::DrawCmd& c, bool inRoom,
                       Point& lo, Point& hi) {
    const eng::SpriteInfo* s = world.spriteInfo(c.sprite);
    // An unknown sprite leaves lo and hi as they were, so it has no say in where the tap lands.
    if (!s) return;
    // Angles are in degrees and turn counter-clockwise on a screen whose y grows downwards: at 90,
    // a corner 10 to the right of the origin lands 10 above it.
    const double rad = c.angle * std::numbers::pi / 180;
    const double cs = std::cos(rad), sn = std::sin(rad);
    // Corners are offsets from the sprite's origin: width 40 with xorigin 10 gives -10 and 30. A
    // negative scale swaps the sides, which the min and max below absorb.
    for (const double lx0 : {-s->xorigin, s->width - s->xorigin}) {
        for (const double ly0 : {-s->yorigin, s->height - s->yorigin}) {
            const double lx = lx0 * c.xscale, ly = ly0 * c.yscale;
            Point p{c.x + lx * cs + ly * sn, c.y - lx * sn + ly * cs};
            // Each corner is mapped by itself because the view may be turned; mapping only two
            // opposite corners would give the wrong box.
            if (inRoom) p = roomToOverlay(frame, p);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
}

}  // namespace

Point tapPoint(const eng::World& world, const eng::Instance& inst) {
    const eng::DrawList& frame = world.drawList();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The box starts inside out, so the first corner sets both ends. If no sprite of the instance
    // is found it stays that way, and the test after the loops sees it.
    Point lo{kInf, kInf}, hi{-kInf, -kInf};
    for (const bool inRoom : {true, false}) {
        for (const eng::DrawCmd& c : inRoom ? frame.room : frame.overlay)
            if (c.owner == inst.serial() && c.kind == eng::DrawKind::Sprite)
                spreadOverPicture(world, frame, c, inRoom, lo, hi);
    }
    if (lo.x <= hi.x && lo.y <= hi.y) return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    const eng::Instance::Box b = inst.bbox();
    Point p;
    world.roomToOverlay((b.left + b.right) / 2, (b.top + b.bottom) / 2, p.x, p.y);
    return p;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

std::string ScriptPlayer::check() const {
    // Only the type name can be settled here. Whether an instance exists depends on the step at
    // which the tap comes due, so deliver() reports that.
    for (const auto& ev : events_)
        if (ev.kind == ScriptEventKind::Tap && eng::TypeRegistry::global().byName(ev.text) == eng::kNoType)
            return "line " + std::to_string(ev.line) + ": no object type named " + ev.text;
    return {};
}

std::string ScriptPlayer::deliver(eng::World& world) {
    // Steps count from 1, as the world's log does.
    const std::int64_t step = world.stepCount() + 1;
    // The release of the last step's tap goes out before anything new, so taps on successive steps
    // arrive as down, up, down. It uses the stored position, even if the target has moved since
    // the press.
    if (releasePending_) {
        world.queueInput(pointerEvent(eng::InputEventKind::PointerUp, 0, releaseX_, releaseY_));
        releasePending_ = false;
    }
    using K = eng::InputEventKind;
    // Events must be sorted by step, since one that is not yet due holds back those behind it.
    // With <=, events for steps already passed are still delivered, and next_ makes sure none is
    // queued twice.
    for (; next_ < events_.size() && events_[next_].step <= step; ++next_) {
        const ScriptEvent& ev = events_[next_];
        auto pointer = [&](K kind, int id, double x, double y) {
            // Kept for TouchUp, which takes its position from here. The id indexes fixed arrays,
            // so it must lie in 0 to eng::kPointerCount - 1.
            lastX_[static_cast<std::size_t>(id)] = x;
            lastY_[static_cast<std::size_t>(id)] = y;
            world.queueInput(pointerEvent(kind, id, x, y));
        };
        switch (ev.kind) {
            case ScriptEventKind::Press:
                pointer(K::PointerDown, 0, ev.x, ev.y);
                break;
            case ScriptEventKind::Release:
                pointer(K::PointerUp, 0, ev.x, ev.y);
                break;
            case ScriptEventKind::Move:
                pointer(K::PointerMove, 0, ev.x, ev.y);
                break;
            case ScriptEventKind::RightPress:
                pointer(K::RightDown, 0, ev.x, ev.y);
                break;
            case ScriptEventKind::RightRelease:
                pointer(K::RightUp, 0, ev.x, ev.y);
                break;
            case ScriptEventKind::TouchDown:
                pointer(K::PointerDown, ev.pointer, ev.x, ev.y);
                break;
            case ScriptEventKind::TouchMove:
                pointer(K::PointerMove, ev.pointer, ev.x, ev.y);
                break;
            case ScriptEventKind::TouchUp: {
                const auto id = static_cast<std::size_t>(ev.pointer);
                // The finger lifts where it last went down or moved; a pointer with no earlier
                // event lifts at (0, 0).
                pointer(K::PointerUp, ev.pointer, lastX_[id], lastY_[id]);
                break;
            }
            case ScriptEventKind::KeyDown:
            case ScriptEventKind::KeyUp: {
                eng::InputEvent e;
                e.kind = ev.kind == ScriptEventKind::KeyDown ? K::KeyDown : K::KeyUp;
                e.key = ev.key;
                world.queueInput(e);
                break;
            }
            case ScriptEventKind::Text: {
                eng::InputEvent e;
                e.kind = K::Text;
                e.text = ev.text;
                world.queueInput(e);
                break;
            }
            case ScriptEventKind::Tap: {
                const eng::TypeId type = eng::TypeRegistry::global().byName(ev.text);
                const eng::Instance* target = type == eng::kNoType ? nullptr : world.find(type, 0);
                // Returning here skips the loop's increment, so next_ still points at the failed
                // tap and another call would try it again.
                if (!target)
                    return "line " + std::to_string(ev.line) + ": no active instance of " + ev.text + " at step " +
                           std::to_string(step);
                // Where the player sees it in the frame now on screen.
                const Point at = tapPoint(world, *target);
                // The move comes first, so the pointer is reported over the target before the
                // press arrives.
                pointer(K::PointerMove, 0, at.x, at.y);
                pointer(K::PointerDown, 0, at.x, at.y);
                // The release waits for the next call, so down and up fall in different steps.
                // Until then finished() stays false, even when this was the last event.
                releasePending_ = true;
                releaseX_ = at.x;
                releaseY_ = at.y;
                break;
            }
            case ScriptEventKind::FrameRate:
                // The script's frame rate travels in the event's x field.
                if (clock_) clock_->set(ev.x);
                break;
            case ScriptEventKind::Quit: {
                eng::InputEvent e;
                e.kind = K::Quit;
                world.queueInput(e);
                // The loop runs on, so events listed after the quit for the same step are still
                // queued.
                quit_ = true;
                break;
            }
        }
    }
    return {};
}

}  // namespace platform
