// The step: one function that reads as the ordered list of its phases.
//
// Each phase runs over the instances active when it starts, in creation
// order; an instance created during a phase is merged into the lists only at
// the next phase's start, so it joins from there.
#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cmath>

#include "engine/world_internal.h"

namespace eng {

namespace {

using Impl = World::Impl;

// Takes the lists of a phase's events when the phase starts and holds them
// for the whole phase, so an instance created by one of its handlers answers
// none of its events until the next phase, whichever event created it.
class PhaseLists {
public:
    PhaseLists(Impl& m, std::initializer_list<Event> events) {
        for (Event e : events) {
            DispatchList& l = m.events[static_cast<std::size_t>(e)];
            l.refresh(m.listedFn());
            l.beginWalk();
            held_[count_++] = &l;
        }
    }
    ~PhaseLists() {
        for (std::size_t n = 0; n < count_; ++n) held_[n]->endWalk();
    }
    PhaseLists(const PhaseLists&) = delete;
    PhaseLists& operator=(const PhaseLists&) = delete;

private:
    std::array<DispatchList*, kEventCount> held_{};
    std::size_t count_ = 0;
};

// The same over the instances on one of the engine's own lists, with no handler.
template <class F>
void forNeed(Impl& m, Need need, F&& fn) {
    m.settle();
    const int bit = std::countr_zero(static_cast<unsigned>(need));
    DispatchList& list = m.needLists[static_cast<std::size_t>(bit)];
    list.refresh(m.needFn(bit));
    list.beginWalk();
    const auto& items = list.items();
    for (std::size_t n = 0; n < items.size(); ++n) {
        if (Instance* i = m.listedAt(items[n]); i && (priv(*i).needs & need)) fn(*i);
    }
    list.endWalk();
}

void beginStep(Impl& m) {
    m.purgeDead();
    m.checkHandedOut();
    ++m.step;
    m.afterMotion = false;
    m.input = InputState::fold(m.input, m.queue);
    m.queue.clear();
    if (m.input.quitRequested && !m.quit) m.self->quit();  // the window was closed
    m.advanceSounds();
    m.bursts.advance();  // whatever is active: a burst plays out during a pause
    // Previous positions: only an instance that moved or was handed to game
    // code since the last step can differ from its previous position.
    for (std::uint32_t s : m.pinned)
        if (Instance* i = m.inst(s); i && i->alive()) m.reclassify(*i);
    auto store = [](Instance& i) {
        i.xprevious = i.x;
        i.yprevious = i.y;
    };
    for (std::uint32_t s : m.touchedNow)
        if (Instance* i = m.inst(s); i && i->alive()) store(*i);
    for (std::uint32_t s : m.pinned)
        if (Instance* i = m.inst(s); i && i->alive()) store(*i);
    m.touchedNow.clear();
    forNeed(m, kNeedMotion, store);
}

void runBeginStep(Impl& m) {
    m.walk(Event::BeginStep, [](Instance& i) { i.onBeginStep(); });
}

void runTimers(Impl& m) {
    // Every active instance with a timer counts down, with or without a timer
    // handler, since game code reads its timers. All count down when the phase
    // starts, so a timer a handler sets here counts from the next step.
    std::vector<Impl::Timing>& ready = m.timing;
    ready.clear();
    forNeed(m, kNeedMotion, [&](Instance& i) {
        if (!timerRunning(i)) return;
        Impl::Timing t{&i, i.alarm, {}, 0};
        for (int n = 0; n < kAlarmCount; ++n) {
            int& a = i.alarm[static_cast<std::size_t>(n)];
            if (a > 0 && --a == 0) {
                a = -1;
                t.due |= 1u << n;
            }
        }
        t.after = i.alarm;
        ready.push_back(t);
    });
    for (Impl::Timing& t : ready) {
        Instance& i = *t.inst;
        if (!i.alive()) continue;
        if (!i.active()) {
            // Deactivated earlier in the phase: its timers stand as they were.
            for (int n = 0; n < kAlarmCount; ++n)
                if (i.alarm[n] == t.after[n]) i.alarm[n] = t.before[n];
            continue;
        }
        // Timers that only counted down leave it needing what it needed.
        if (t.due == 0) continue;
        const bool handles = m.typeInfo(i.type()).defines(Event::Alarm);
        for (std::uint32_t due = t.due; due != 0 && i.alive(); due &= due - 1) {
            const int n = std::countr_zero(due);
            // Run out now, and not set again by a handler since.
            if (i.alarm[n] != -1) continue;
            if (!i.active()) {
                i.alarm[n] = 1;  // fires once it is active again
                continue;
            }
            if (handles) m.call(i, [&] { i.onAlarm(n); });
        }
        if (i.alive()) m.reclassify(i);
    }
}

// Runs fn(k) for every key k (from 1 up) set in keys; most steps have none.
template <class F>
void forKeys(const std::bitset<kKeyCount>& keys, F&& fn) {
    if (keys.none()) return;
    for (std::size_t k = 1; k < kKeyCount; ++k)
        if (keys[k]) fn(k);
}

void runKeys(Impl& m) {
    const InputState& in = m.input;
    forKeys(in.keyHeld,
            [&](std::size_t k) { m.walk(Event::KeyHeld, [&](Instance& i) { i.onKeyHeld(static_cast<Key>(k)); }); });
    forKeys(in.keyPressed, [&](std::size_t k) {
        m.walk(Event::KeyPressed, [&](Instance& i) { i.onKeyPressed(static_cast<Key>(k)); });
    });
    forKeys(in.keyReleased, [&](std::size_t k) {
        m.walk(Event::KeyReleased, [&](Instance& i) { i.onKeyReleased(static_cast<Key>(k)); });
    });
}

void runMouse(Impl& m) {
    const ButtonState& b = m.input.pointers[0].button;
    const double px = m.self->pointerRoomX(0), py = m.self->pointerRoomY(0);
    // Instance mouse events hit-test pointer 0 against the mask.
    auto over = [&](Instance& i) { return Impl::pointIn(m.shape(i), px, py); };
    if (b.held)
        m.walk(Event::MouseHeld, [&](Instance& i) {
            if (over(i)) i.onMouseHeld();
        });
    if (b.pressed)
        m.walk(Event::MousePressed, [&](Instance& i) {
            if (over(i)) i.onMousePressed();
        });
    if (b.released)
        m.walk(Event::MouseReleased, [&](Instance& i) {
            if (over(i)) i.onMouseReleased();
        });
    // Enter and leave compare with where the pointer was last step; both
    // read the old flag, and it is updated once both have run.
    m.walk(Event::MouseEnter, [&](Instance& i) {
        if (over(i) && !priv(i).mouseOver) i.onMouseEnter();
    });
    m.walk(Event::MouseLeave, [&](Instance& i) {
        if (!over(i) && priv(i).mouseOver) i.onMouseLeave();
    });
    for (Event e : {Event::MouseEnter, Event::MouseLeave})
        for (const ListEntry& en : m.events[static_cast<std::size_t>(e)].items())
            if (Instance* i = m.listedAt(en)) priv(*i).mouseOver = over(*i);
    if (b.pressed) m.walk(Event::GlobalMousePressed, [](Instance& i) { i.onGlobalMousePressed(); });
    if (b.released) m.walk(Event::GlobalMouseReleased, [](Instance& i) { i.onGlobalMouseReleased(); });
}

// Keys, then the mouse: one phase.
void runKeysAndMouse(Impl& m) {
    PhaseLists phase(m, {Event::KeyHeld, Event::KeyPressed, Event::KeyReleased, Event::MouseHeld, Event::MousePressed,
                         Event::MouseReleased, Event::MouseEnter, Event::MouseLeave, Event::GlobalMousePressed,
                         Event::GlobalMouseReleased});
    runKeys(m);
    runMouse(m);
}

void runStep(Impl& m) {
    m.walk(Event::Step, [](Instance& i) { i.onStep(); });
}

void runMotion(Impl& m) {
    m.syncIndex();
    std::vector<Instance*> idle;
    forNeed(m, kNeedMotion, [&](Instance& i) {
        m.checkUntouched(i);  // before the move files it again
        auto& p = priv(i);
        p.mx = i.x;
        p.my = i.y;
        p.motionStep = m.step;
        if (i.path.on()) {  // a path replaces the speeds while it runs
            advancePath(*m.def, i);
            m.reindexInstance(i);
            return;
        }
        double h = i.hspeed(), v = i.vspeed();
        if (i.friction != 0 && (h != 0 || v != 0)) {
            const double s = std::hypot(h, v);
            const double ns = s > i.friction ? s - i.friction : 0;
            InstanceAccess::scaleSpeed(i, ns / s);
        }
        if (i.gravity != 0) {
            i.setHspeed(i.hspeed() + i.gravity * dcos(i.gravityDirection));
            i.setVspeed(i.vspeed() - i.gravity * dsin(i.gravityDirection));
        }
        h = i.hspeed();
        v = i.vspeed();
        if (h == 0 && v == 0) {
            if (i.gravity == 0) idle.push_back(&i);
            return;
        }
        i.x += h;
        i.y += v;
        m.reindexInstance(i);
    });
    for (Instance* i : idle) m.reclassify(*i);  // off the list once nothing moves it
    m.afterMotion = true;
}

void runBoundaries(Impl& m) {
    const Rect room{0, 0, m.roomW, m.roomH};
    auto outside = [](const Instance::Box& b, const Rect& r) {
        return boxApart(b, r) || (b.left != b.right && (b.right == r.x1 || b.left == r.x2)) ||
               (b.top != b.bottom && (b.bottom == r.y1 || b.top == r.y2));
    };
    auto straddles = [](const Instance::Box& b, const Rect& r) {
        const bool inside = b.left >= r.x1 && b.right <= r.x2 && b.top >= r.y1 && b.bottom <= r.y2;
        return !inside && boxInRect(b, r);
    };
    PhaseLists phase(m, {Event::OutsideRoom, Event::RoomBoundary, Event::ViewBoundary});
    m.walk(Event::OutsideRoom, [&](Instance& i) {
        if (outside(m.shape(i).box, room)) i.onOutsideRoom();
    });
    m.walk(Event::RoomBoundary, [&](Instance& i) {
        if (straddles(m.shape(i).box, room)) i.onRoomBoundary();
    });
    const View& v = m.view;
    const Rect view{v.x, v.y, v.x + v.w, v.y + v.h};
    // A box that was wholly outside the view a step ago and is wholly inside
    // now (or the reverse) passed an edge between two looks: a piece
    // narrower than a step's run, or one made active only once inside.
    const Rect before = m.lastViewSeen ? m.lastView : view;
    auto inside = [](const Instance::Box& b, const Rect& r) {
        return b.left >= r.x1 && b.right <= r.x2 && b.top >= r.y1 && b.bottom <= r.y2;
    };
    auto passed = [&](const Instance& i, const Instance::Box& b) {
        const double dx = i.xprevious - i.x, dy = i.yprevious - i.y;
        const Instance::Box was{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
        return (!boxInRect(was, before) && inside(b, view)) || (inside(was, before) && !boxInRect(b, view));
    };
    m.walk(Event::ViewBoundary, [&](Instance& i) {
        const Instance::Box b = m.shape(i).box;
        if (straddles(b, view) || passed(i, b)) i.onViewBoundary();
    });
    m.lastView = view;
    m.lastViewSeen = true;
}

void runEndStep(Impl& m) {
    m.walk(Event::EndStep, [](Instance& i) { i.onEndStep(); });
}

void followView(Impl& m) {
    View& v = m.view;
    Instance* t = m.self->get(v.follow);
    if (!t && v.followType != kNoType) t = m.self->find(v.followType);
    if (!t) return;
    auto follow = [](double pos, double size, double border, double speed, double target, double roomSize) {
        double want = pos;
        if (target - border < pos) want = target - border;
        if (target + border > pos + size) want = target + border - size;
        if (speed >= 0) want = std::clamp(want, pos - speed, pos + speed);
        // Kept inside the room.
        if (want + size > roomSize) want = roomSize - size;
        if (want < 0) want = 0;
        return want;
    };
    v.x = follow(v.x, v.w, v.borderX, v.speedX, t->x, m.roomW);
    v.y = follow(v.y, v.h, v.borderY, v.speedY, t->y, m.roomH);
}

void runAnimation(Impl& m) {
    std::vector<Instance*> ended;
    forNeed(m, kNeedAnimation, [&](Instance& i) {
        // One created while the frame was drawn has not been drawn yet: it is
        // first drawn at the frame it starts with.
        if (i.sprite == kNoSprite || i.serial() >= m.drawnBelow) return;
        const double n = m.self->spriteFrames(i.sprite);
        i.frame += i.animSpeed;
        if (i.frame >= n || i.frame < 0) {
            i.frame = std::fmod(i.frame, n);
            if (i.frame < 0) i.frame += n;
            if (m.typeInfo(i.type()).defines(Event::AnimationEnd)) ended.push_back(&i);
        }
    });
    for (Instance* i : ended)
        if (i->alive() && i->active()) m.call(*i, [&] { i->onAnimationEnd(); });
}

void scrollBackgrounds(Impl& m) {
    for (BackgroundRt& b : m.backgrounds) {
        b.x += b.hspeed;
        b.y += b.vspeed;
    }
}

}  // namespace

// One step of the game, 60 per second.
void World::step() {
    Impl& m = *impl_;
    beginStep(m);  // input sampled once; previous positions stored
    runBeginStep(m);
    runTimers(m);
    runKeysAndMouse(m);
    runStep(m);
    runMotion(m);      // friction and gravity change the speeds, then everything moves
    runBoundaries(m);  // outside room, room boundary, view boundary
    m.runCollisions();
    runEndStep(m);
    followView(m);  // after every handler has moved the target
    scrollBackgrounds(m);
    m.drawFrame();
    runAnimation(m);  // after drawing, so an N-frame sprite is drawn N times
    m.finishStep();   // a load asked for, then a room change, restart or quit
}

}  // namespace eng
