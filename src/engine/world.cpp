// The world as a value: construction, snapshots, instance bookkeeping and the
// random source. The sound model is in sound.cpp, the other services in
// services.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/floor_of.h"
#include "engine/world_internal.h"

namespace eng {

// ---------------------------------------------------------------- lifetime

World::World(std::shared_ptr<const GameDefinition> def, std::uint64_t seed) : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->def = std::move(def);
    // spriteLib points into the definition, so def has to be stored first and kept for as long as
    // the world lives.
    impl_->spriteLib = &impl_->d().sprites;
    impl_->rng.reseed(seed);
    // Without a state factory the state box stays empty, and stateBase() throws when asked for it.
    if (impl_->d().makeState) impl_->state = CloneBox<StateBase>(impl_->d().makeState());
}

// The copied Impl still carries the source's back pointers, so self and the world of each occupied
// slot are aimed at this object. Left as they were, a snapshot's instances would act on the world
// they were copied from. With the clock cleared, realFrameRate() on a snapshot gives
// kUnmeasuredFrameRate.
World::World(const World& other) : impl_(std::make_unique<Impl>(*other.impl_)) {
    impl_->self = this;
    impl_->backend = nullptr;
    impl_->clock = nullptr;
    for (auto& s : impl_->slots)
        if (s.inst.p) priv(*s.inst.p).world = this;
}

// Restoring replaces the whole Impl, so Instance pointers and references into the old Impl dangle
// afterwards; look instances up again by id. The copy is built before the old Impl is let go, so a
// copy that throws leaves this world as it was.
World& World::operator=(const World& other) {
    if (this == &other) return *this;
    Backend* keep = impl_->backend;  // the platform stays attached to this world
    const FrameClock* keepClock = impl_->clock;
    impl_ = std::make_unique<Impl>(*other.impl_);
    impl_->self = this;
    impl_->backend = keep;
    impl_->clock = keepClock;
    for (auto& s : impl_->slots)
        if (s.inst.p) priv(*s.inst.p).world = this;
    return *this;
}

// Defined here because unique_ptr needs the complete Impl to delete it, and world.h only declares
// that type.
World::~World() = default;

// ---------------------------------------------------------------- lists

DispatchList& World::Impl::typeList(TypeId t) {
    const auto n = static_cast<std::size_t>(t);
    // The lists grow on demand: asking for type 7 when there are 3 lists makes 8. Growing may move
    // them all, so a reference returned earlier must not be kept across a call with a higher type.
    if (byType.size() <= n) byType.resize(n + 1);
    return byType[n];
}

// Derives the per-type lookup tables from parent links and declared collisions. They are filled in
// a fresh object that replaces the old one only at the end, so a half-built table is not seen
// through typeTables.
void World::Impl::buildTables() const {
    // Types register lazily; rebuilt when the registry has grown.
    const TypeRegistry& reg = *registry;
    auto t = std::make_shared<TypeTables>();
    const std::size_t n = reg.size();
    t->count = n;
    t->families.assign(n, {});
    t->descends.assign(n * n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        // Each type walks up its parents, entering itself in its own family and in that of each
        // ancestor. With n = 3 and type 2 a child of type 0, the walk adds 2 to families[2] and
        // families[0] and sets descends[8] and descends[6]. A parent chain has to end in kNoType,
        // or the walk would not finish.
        for (TypeId a = static_cast<TypeId>(i); a != kNoType; a = reg.info(a).parent) {
            t->families[static_cast<std::size_t>(a)].push_back(static_cast<TypeId>(i));
            t->descends[i * n + static_cast<std::size_t>(a)] = 1;
        }
    }
    t->wants.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        const auto& collisions = reg.info(static_cast<TypeId>(i)).collisions;
        // A type that declares no collisions keeps an empty row, so check a row's size before
        // indexing into it.
        if (collisions.empty()) continue;
        std::vector<std::uint8_t>& row = t->wants[i];
        row.assign(n, 0);
        for (const TypeInfo::Collision& c : collisions) {
            if (c.other < 0 || static_cast<std::size_t>(c.other) >= n) continue;
            // A collision declared against a type counts for its descendants too, which is why the
            // families have to be complete before this loop.
            for (TypeId o : t->families[static_cast<std::size_t>(c.other)]) row[static_cast<std::size_t>(o)] = 1;
        }
    }
    // targets[o] is 1 when at least one type wants to collide with o: the rows of wants merged
    // into one.
    t->targets.assign(n, 0);
    for (const std::vector<std::uint8_t>& row : t->wants)
        for (std::size_t o = 0; o < row.size(); ++o) t->targets[o] |= row[o];
    typeTables = std::move(t);
}

void World::Impl::refileTargets() {
    const TypeTables& tt = tables();
    // targetsFor holds the type count the index was last filed for, so while no type is added a
    // call costs one comparison.
    if (targetsFor == tt.count) return;
    // A type registered since may be the other party of a collision of
    // types already filed.
    targetsFor = tt.count;
    activeIndex.refileTargets(
        [&](std::uint32_t s) { return tt.targets[static_cast<std::size_t>(slots[s].type)] != 0; });
}

// Brings the index up to date first, so the answer agrees with how instances are filed at this
// moment. An id outside the table counts as no target.
bool World::Impl::filedAsTarget(TypeId t) {
    refileTargets();
    const TypeTables& tt = tables();
    return t >= 0 && static_cast<std::size_t>(t) < tt.count && tt.targets[static_cast<std::size_t>(t)];
}

// The family includes the type itself. The reference points into the current tables, so don't hold
// it while new types may register. An id out of range, kNoType included, gives a shared empty
// list.
const std::vector<TypeId>& World::Impl::familyOf(TypeId t) const {
    const TypeTables& tt = tables();
    static const std::vector<TypeId> none;
    if (t < 0 || static_cast<std::size_t>(t) >= tt.families.size()) return none;
    return tt.families[static_cast<std::size_t>(t)];
}

// Enters the instance under its type, under each event its type handles and under each need. Bit
// ev of handlers stands for events[ev], so handlers of binary 101 file it under events 0 and 2.
// p.needs has to be current on entry, since it picks the need lists.
void World::Impl::list(Instance& i) {
    auto& p = priv(i);
    if (p.listed) return;
    p.listed = true;
    const ListEntry e{p.serial, p.id.index};
    DispatchList& t = typeList(p.type);
    t.add(e);
    t.tidy(listedFn());
    const std::uint32_t bits = typeInfo(p.type).handlers;
    for (std::size_t ev = 0; ev < kEventCount; ++ev) {
        if (bits & (1u << ev)) {
            events[ev].add(e);
            events[ev].tidy(listedFn());
        }
    }
    for (int n = 0; n < kNeedCount; ++n) {
        if (p.needs & (1u << n)) {
            needLists[static_cast<std::size_t>(n)].add(e);
            needLists[static_cast<std::size_t>(n)].tidy(needFn(n));
        }
    }
}

// Entries are not taken out here: the lists are only marked dirty, and readers go through
// refresh(), which leaves the active ones. This makes removal cheap and needs no search.
void World::Impl::unlist(Instance& i) {
    auto& p = priv(i);
    if (!p.listed) return;
    p.listed = false;
    typeList(p.type).markDirty();
    const std::uint32_t bits = typeInfo(p.type).handlers;
    for (std::size_t ev = 0; ev < kEventCount; ++ev)
        if (bits & (1u << ev)) events[ev].markDirty();
    for (int n = 0; n < kNeedCount; ++n)
        if (p.needs & (1u << n)) needLists[static_cast<std::size_t>(n)].markDirty();
}

// Works out from the instance's present fields which need lists it belongs in. It changes nothing
// itself, so after one of these fields changes, reclassify() has to run before the lists are right
// again.
std::uint8_t World::Impl::classify(const Instance& i) const {
    std::uint8_t n = 0;
    if (i.hspeed() != 0 || i.vspeed() != 0 || i.gravity != 0 || i.path.on() || timerRunning(i)) n |= kNeedMotion;
    const SpriteFacts* f = factsOf(i.sprite);
    if (i.sprite != kNoSprite) {
        bool changes = false;
        // With one frame and frame at 0, an animSpeed of 1 counts as still, while 0.5 counts as
        // changing. A sprite without facts is taken to have one frame.
        if (i.animSpeed != 0) {
            // A one-frame sprite stepping by whole frames never shows a change.
            const bool still =
                (f ? f->frames : 1) == 1 && i.frame >= 0 && i.frame < 1 && floorOf(i.animSpeed) == i.animSpeed;
            changes = !still;
        }
        // A still sprite stays on the animation list when its type handles AnimationEnd, so that
        // the event is not lost.
        if (changes || typeInfo(priv(i).type).defines(Event::AnimationEnd)) n |= kNeedAnimation;
    }
    // Only a scale beyond 1 in size counts, so a sprite mirrored with a scale of -1 is not wide
    // for that reason alone.
    if (std::fabs(i.xscale) > 1 || std::fabs(i.yscale) > 1 || i.mask != kNoSprite || (f && (f->farOrigin || f->large)))
        n |= kNeedWideDraw;
    return n;
}

void World::Impl::reclassify(Instance& i) {
    auto& p = priv(i);
    const std::uint8_t now = classify(i);
    if (now != p.needs) [[unlikely]]
        relist(i, now);
}

void World::Impl::relist(Instance& i, std::uint8_t now) {
    auto& p = priv(i);
    // Going from needs of binary 011 to 110 gives added 100 and removed 001; the bit in both is
    // left alone.
    const std::uint8_t added = now & ~p.needs, removed = p.needs & ~now;
    p.needs = now;
    // An unlisted instance only has its mask stored; list() reads it when the instance becomes
    // active again.
    if (!p.listed) return;
    for (int n = 0; n < kNeedCount; ++n) {
        auto& l = needLists[static_cast<std::size_t>(n)];
        if (added & (1u << n)) l.add(ListEntry{p.serial, p.id.index});
        if (removed & (1u << n)) l.markDirty();
    }
}

// Called when an instance is handed to game code, which may then change it freely. It records the
// instance so that the change is picked up later. Null is accepted, so callers can pass a failed
// lookup straight on.
void World::Impl::touch(Instance* i) {
    if (!i) return;
    auto& p = priv(*i);
    if (p.touchStep != step) {
        // This has to come before touchStep is set, because checkUntouched() returns at once for
        // an instance already touched in this step.
        checkUntouched(*i);  // before game code may change it
        p.touchStep = step;
        touchedNow.push_back(p.id.index);
    }
    // Handed out after the motion: remember where it stood before game code moves it.
    if (afterMotion && p.motionStep != step) {
        p.motionStep = step;
        p.mx = i->x;
        p.my = i->y;
    }
    // Inside a handler the instance becomes a suspect, to be settled once the handlers end.
    // Outside one there is no such end to wait for, so it is pinned, and checkUntouched() then
    // leaves it out.
    if (handlerDepth > 0) {
        if (!p.suspect) {
            p.suspect = true;
            suspects.push_back(p.id.index);
        }
    } else if (!p.pinned) {
        p.pinned = true;
        pinned.push_back(p.id.index);
    }
}

void World::Impl::checkUntouched(const Instance& i) const {
#ifndef NDEBUG
    const auto& p = priv(i);
    if (!p.alive || p.touchStep == step || p.pinned) return;
    // NaN counts as equal to NaN here; a plain comparison would report a change where there was
    // none.
    auto same = [](double a, double b) { return a == b || (a != a && b != b); };
    const bool filed = same(p.keyX, i.x) && same(p.keyY, i.y) && same(p.keyXs, i.xscale) && same(p.keyYs, i.yscale) &&
                       same(p.keyAngle, i.angle) && p.keySprite == i.sprite && p.keyMask == i.mask;
    // An instance without the motion need should still stand at its previous position; one with it
    // may have been moved by the engine.
    const bool still = (p.needs & kNeedMotion) || (same(i.xprevious, i.x) && same(i.yprevious, i.y));
    if (filed && still) return;
    std::fprintf(stderr,
                 "engine: an instance of %s changed without the world handing it out, found in step %lld "
                 "(hold instances by id, not by pointer, across handlers)\n",
                 typeInfo(p.type).name.c_str(), static_cast<long long>(step));
    std::abort();
#else
    (void)i;
#endif
}

void World::Impl::checkHandedOut() const {
#ifndef NDEBUG
    for (const Slot& s : slots)
        if (s.active && s.inst.p) checkUntouched(*s.inst.p);
#endif
}

void World::Impl::endHandlers() {
    // The handlers are done with the pointers they were given: what they
    // may have changed is settled before it is next read.
    for (std::uint32_t s : suspects) {
        auto& p = priv(*inst(s));
        p.suspect = false;
        // The flag keeps an instance touched by several handler runs from being queued twice
        // before settle() runs.
        if (!p.settling) {
            p.settling = true;
            settling.push_back(s);
        }
    }
    suspects.clear();
}

void World::Impl::settle() {
    // File every instance the finished handlers may have moved, and sort it
    // into the lists it now needs.
    for (std::uint32_t s : settling) {
        Instance* i = inst(s);
        priv(*i).settling = false;
        // A destroyed instance has already left the index and the lists, so filing it again would
        // bring it back.
        if (!i->alive()) continue;
        refile(*i);
        reclassify(*i);
    }
    settling.clear();
}

// Builds an instance, files it and runs its create handler. Gives nullptr for an unknown type or
// one without a make function. The result may already be destroyed if its own create handler
// removed it; the pointer then holds only until purgeDead().
Instance* World::Impl::createInstance(TypeId type, double x, double y, const PlacedInstance* placed) {
    const TypeRegistry& reg = TypeRegistry::global();
    if (type < 0 || static_cast<std::size_t>(type) >= reg.size()) return nullptr;
    const TypeInfo& info = reg.info(type);
    if (!info.make) return nullptr;

    std::uint32_t slot;
    if (!freeSlots.empty()) {
        // A reused slot had its generation raised when it was emptied, so ids of its former
        // occupant do not match the new one.
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot].inst.p = info.make();
    Instance& i = *slots[slot].inst.p;
    auto& p = priv(i);
    p.world = self;
    p.type = type;
    p.id = InstanceId{slot, slots[slot].generation};
    p.serial = nextSerial++;
    slots[slot].serial = p.serial;
    slots[slot].type = type;
    p.active = slots[slot].active = true;
    p.alive = true;
    // Previous, start and motion positions all begin at the spawn point, so a new instance does
    // not look as if it had moved.
    i.x = i.xprevious = i.xstart = p.mx = x;
    i.y = i.yprevious = i.ystart = p.my = y;
    i.sprite = info.sprite.empty() ? kNoSprite : def->spriteId(info.sprite);
    i.mask = info.mask.empty() ? kNoSprite : def->spriteId(info.mask);
    i.depth = info.depth;
    i.visible = info.visible;
    i.solid = info.solid;
    if (placed) {
        i.xscale = placed->xscale;
        i.yscale = placed->yscale;
        i.angle = placed->angle;
        i.blend = placed->blend;
        i.frame = placed->frame;
        // Placement can hide an instance but not show one whose type is invisible.
        if (!placed->visible) i.visible = false;
    }
    ++aliveCount;
    // The order matters: list() reads needs, and listing and indexing come before the create
    // handler so that queries made inside it can find the new instance. The handler may change
    // speed, sprite or scale, hence the second classification after it.
    p.needs = classify(i);
    list(i);
    indexInstance(i);
    if (info.defines(Event::Create)) call(i, [&] { i.onCreate(); });
    if (i.alive()) reclassify(i);
    return &i;
}

// Activation moves an instance between the active and inactive index. It has to leave under its
// old state and enter under the new one, so the flag changes between the two calls. The slot keeps
// a copy of the flag, which has to change with it.
void World::Impl::setActive(Instance& i, bool on) {
    auto& p = priv(i);
    if (!p.alive || p.active == on) return;
    checkUntouched(i);  // before it is filed again
    unindexInstance(i);
    p.active = slots[p.id.index].active = on;
    if (on)
        list(i);
    else
        unlist(i);
    indexInstance(i);
}

void World::Impl::destroyInstance(Instance& i) {
    auto& p = priv(i);
    if (!p.alive || p.dying) return;
    // dying stops a destroy handler that destroys its own instance from recursing. While that
    // handler runs the instance is still alive and listed, so lookups and counts still include it.
    p.dying = true;
    if (typeInfo(p.type).defines(Event::Destroy)) call(i, [&] { i.onDestroy(); });
    unindexInstance(i);
    unlist(i);
    p.alive = false;
    --aliveCount;
    // Only queued here; purgeDead() frees the object and its slot.
    dead.push_back(p.id.index);
}

void World::Impl::purgeDead() {
    // Removed instances keep their memory until here, so pointers that a
    // handler or a forEach still holds never dangle within a step.
    settle();
    for (std::uint32_t s : dead) {
        slots[s].inst.p.reset();
        // Ids handed out earlier go stale here: with the slot raised from generation 2 to 3, an id
        // holding 2 gives nullptr from get().
        ++slots[s].generation;
        freeSlots.push_back(s);
    }
    dead.clear();
    std::erase_if(pinned, [&](std::uint32_t s) { return inst(s) == nullptr; });
    std::erase_if(touchedNow, [&](std::uint32_t s) { return inst(s) == nullptr; });
}

void World::Impl::clearInstances() {
    // Instances that go with their room run no removal handler.
    for (std::uint32_t s = 0; s < slots.size(); ++s) {
        if (slots[s].inst.p) {
            slots[s].inst.p.reset();
            // The slots themselves stay so that their generations live on, and ids from the old
            // room cannot match instances of the next. Slots already empty were raised when they
            // were purged.
            ++slots[s].generation;
        }
    }
    freeSlots.clear();
    // Pushed from high to low because slots are taken from the back: three slots give 2, 1, 0, and
    // slot 0 is used first.
    for (std::uint32_t s = static_cast<std::uint32_t>(slots.size()); s-- > 0;) freeSlots.push_back(s);
    dead.clear();
    for (auto& l : events) l.clear();
    for (auto& l : needLists) l.clear();
    touchedNow.clear();
    for (auto& l : byType) l.clear();
    activeIndex.clear();
    inactiveIndex.clear();
    suspects.clear();
    pinned.clear();
    settling.clear();
    aliveCount = 0;
}

// Appends to out and leaves what it already holds alone: sorting and touching start at first. One
// type's list is already in creation order, so only a family of several needs sorting by serial.
void World::Impl::collectOf(TypeId type, std::vector<Instance*>& out, bool handOut) {
    const auto& fam = familyOf(type);
    const std::size_t first = out.size();
    for (TypeId t : fam) {
        if (static_cast<std::size_t>(t) >= byType.size()) continue;
        for (const ListEntry& e : byType[static_cast<std::size_t>(t)].refresh(listedFn()))
            if (Instance* i = listedAt(e)) out.push_back(i);
    }
    if (fam.size() > 1)
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                  [](const Instance* a, const Instance* b) { return a->serial() < b->serial(); });
    if (handOut)
        for (std::size_t k = first; k < out.size(); ++k) touch(out[k]);
}

void World::Impl::error(std::string e) {
    // Bounded: a fault repeated every step must not grow memory without end.
    if (errors.size() < 1000) errors.push_back(std::move(e));
}

void World::Impl::buildSpriteFacts() const {
    const std::vector<SpriteInfo>& all = d().sprites;
    spriteFacts.clear();
    spriteFacts.reserve(all.size());
    for (const SpriteInfo& i : all) {
        SpriteFacts f;
        // Points into the definition's sprite vector, so the facts hold only while that vector
        // stays unchanged.
        f.info = &i;
        f.frames = i.frames > 0 ? i.frames : 1;
        // Distance from the origin to the farthest corner, a reach that holds at every angle. A
        // 100 by 60 sprite with its origin at 20, 30 gives hypot(80, 30), about 85.4.
        f.ext = std::hypot(std::max(i.xorigin, i.width - i.xorigin), std::max(i.yorigin, i.height - i.yorigin));
        f.large = std::hypot(i.width, i.height) > kNarrowReach;
        f.farOrigin = i.xorigin < 0 || i.xorigin > i.width || i.yorigin < 0 || i.yorigin > i.height;
        spriteFacts.push_back(f);
    }
}

// ---------------------------------------------------------------- instances

Instance* World::create(TypeId type, double x, double y) {
    Instance* i = impl_->createInstance(type, x, y, nullptr);
    impl_->touch(i);
    return i;
}

void World::destroy(Instance& inst) { impl_->destroyInstance(inst); }

void World::destroyAll(TypeId type) {
    // Works on a copied list, so destroy handlers may remove others in it: those keep their memory
    // until purgeDead() and are skipped by the alive test in destroyInstance().
    for (Instance* i : instancesOf(type)) impl_->destroyInstance(*i);
}

bool World::exists(TypeId type) const { return count(type) > 0; }

// Adds up the sizes of the family's refreshed lists, with no sorting and without handing anything
// out.
int World::count(TypeId type) const {
    const Impl& m = *impl_;
    int n = 0;
    for (TypeId t : m.familyOf(type)) {
        if (static_cast<std::size_t>(t) >= m.byType.size()) continue;
        n += static_cast<int>(m.byType[static_cast<std::size_t>(t)].refresh(m.listedFn()).size());
    }
    return n;
}

Instance* World::find(TypeId type, int n) {
    Instance* found = impl_->nthActive(type, n);
    impl_->touch(found);
    return found;
}

const Instance* World::peek(TypeId type, int n) { return impl_->nthActive(type, n); }

Instance* World::Impl::nthActive(TypeId type, int n) {
    auto& m = *this;
    if (n < 0) return nullptr;
    const auto& fam = m.familyOf(type);
    Instance* found = nullptr;
    if (fam.size() == 1) {
        // One type: its refreshed list is exactly its active instances in order.
        if (static_cast<std::size_t>(type) < m.byType.size()) {
            const auto& items = m.byType[static_cast<std::size_t>(type)].refresh(m.listedFn());
            if (static_cast<std::size_t>(n) < items.size()) found = m.listedAt(items[static_cast<std::size_t>(n)]);
        }
    } else {
        std::vector<Instance*> v;
        // Not handed out here: find() touches the one instance it returns, and peek() must leave
        // even that one untouched.
        m.collectOf(type, v, false);
        if (static_cast<std::size_t>(n) < v.size()) found = v[static_cast<std::size_t>(n)];
    }
    return found;
}

std::vector<Instance*> World::instancesOf(TypeId type) {
    std::vector<Instance*> v;
    impl_->collectOf(type, v);
    return v;
}

std::size_t World::instanceCount() const { return impl_->aliveCount; }

Instance* World::get(InstanceId id) {
    Instance* i = getEvenInactive(id);
    return (i && i->active()) ? i : nullptr;
}

Instance* World::getEvenInactive(InstanceId id) {
    if (!id.valid() || id.index >= impl_->slots.size()) return nullptr;
    auto& s = impl_->slots[id.index];
    // The generation rejects ids of an earlier occupant; the alive test rejects an instance
    // destroyed but not yet purged.
    if (s.generation != id.generation || !s.inst.p || !s.inst.p->alive()) return nullptr;
    impl_->touch(s.inst.p.get());
    return s.inst.p.get();
}

// ---------------------------------------------------------------- running

void World::queueInput(InputEvent e) { impl_->queue.push_back(std::move(e)); }
std::int64_t World::stepCount() const { return impl_->step; }
bool World::quitRequested() const { return impl_->quit; }
void World::attachBackend(Backend* b) { impl_->backend = b; }
void World::attachClock(const FrameClock* c) { impl_->clock = c; }
double World::realFrameRate() const { return impl_->clock ? impl_->clock->stepsPerSecond() : kUnmeasuredFrameRate; }
void World::setSaveStore(std::shared_ptr<SaveStore> s) { impl_->store = std::move(s); }
const DrawList& World::drawList() const { return impl_->draw; }
const RequestLog& World::log() const { return impl_->log; }
const InputState& World::input() const { return impl_->input; }
void World::clearKeyboardRecord() { impl_->input.keyboard.clear(); }
const std::vector<std::string>& World::errors() const { return impl_->errors; }
void World::setDev(bool on) { impl_->dev = on; }
bool World::dev() const { return impl_->dev; }
const GameDefinition& World::definition() const { return *impl_->def; }

StateBase& World::stateBase() {
    if (!impl_->state.p) throw std::logic_error("the game definition has no state factory");
    return *impl_->state.p;
}

// The cast lets both versions share one check; the other version only reads the box, so constness
// is kept in practice.
const StateBase& World::stateBase() const { return const_cast<World*>(this)->stateBase(); }

std::vector<const Instance*> World::allInstances() const {
    std::vector<const Instance*> v;
    for (const auto& s : impl_->slots)
        if (s.inst.p && s.inst.p->alive()) v.push_back(s.inst.p.get());
    // Slots are reused, so slot order is not creation order and the serials have to decide.
    std::sort(v.begin(), v.end(), [](const Instance* a, const Instance* b) { return a->serial() < b->serial(); });
    return v;
}

const SpriteInfo* World::spriteInfo(SpriteId s) const { return impl_->spriteInfo(s); }

// ---------------------------------------------------------------- random

double World::random(double n) { return impl_->rng.unit() * n; }

int World::irandom(int n) {
    // Returns without drawing a number, so such a call does not advance the random sequence.
    if (n <= 0) return 0;
    // Adding 1 as a double makes n itself reachable and cannot overflow for the largest int. With
    // n = 3, a unit value of 0.8 gives 3.2 and so 3.
    return static_cast<int>(std::floor(impl_->rng.unit() * (static_cast<double>(n) + 1.0)));
}

}  // namespace eng
