// World::hash: one number of everything the engine knows that decides the
// future, so two runs (or a run and its snapshot) can be compared step by step.
#include "engine/world_internal.h"

namespace eng {

namespace {

struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void num(double d) {
        if (d == 0) d = 0;  // -0 and 0 decide nothing differently
        bytes(&d, sizeof d);
    }
    void integer(std::uint64_t v) { bytes(&v, sizeof v); }
    void text(const std::string& s) {
        integer(s.size());
        bytes(s.data(), s.size());
    }
};

class StateHasher : public StateVisitor {
public:
    explicit StateHasher(Hasher& h) : h_(h) {}
    void field(std::string_view name, ValueArray& value) override {
        h_.text(std::string(name));
        for (const Value& v : value.items()) {
            h_.integer(v.isUnset() ? 0 : v.isReal() ? 1 : 2);
            if (v.isReal()) h_.num(v.real());
            if (v.isText()) h_.text(v.text());
        }
    }

private:
    Hasher& h_;
};

}  // namespace

// Everything the engine knows that decides the future. Fields that object
// types add of their own are not seen here; a test that needs them compares them.
std::uint64_t World::hash() const {
    const auto& m = *impl_;
    Hasher h;
    h.integer(static_cast<std::uint64_t>(m.step));
    h.text(m.roomName);
    for (std::uint64_t w : m.rng.words()) h.integer(w);
    if (m.state.p) {
        StateHasher sh(h);
        m.state.p->visit(sh);
    }
    for (const auto& s : m.slots) {
        const Instance* i = s.inst.p.get();
        if (!i || !i->alive()) continue;
        h.integer(i->serial());
        h.text(TypeRegistry::global().info(i->type()).name);  // ids depend on registration order; names do not
        h.integer(i->active() ? 1 : 0);
        for (double d : {i->x, i->y, i->xprevious, i->yprevious, i->hspeed(), i->vspeed(), i->direction(), i->gravity,
                         i->gravityDirection, i->friction, i->frame, i->animSpeed, i->xscale, i->yscale, i->angle,
                         i->alpha, i->depth})
            h.num(d);
        h.integer(static_cast<std::uint64_t>(i->sprite) ^ (static_cast<std::uint64_t>(i->mask) << 32));
        h.integer(i->blend | (i->visible ? 1ull << 40 : 0) | (i->solid ? 1ull << 41 : 0));
        for (int a : i->alarm) h.integer(static_cast<std::uint64_t>(a));
        if (i->path.on()) {
            h.integer(static_cast<std::uint64_t>(i->path.path));
            for (double d : {i->path.distance, i->path.speed, i->path.dx, i->path.dy}) h.num(d);
        }
    }
    if (m.input.keyboard.key != Key::None || !m.input.keyboard.character.empty()) {
        h.integer(static_cast<std::uint64_t>(m.input.keyboard.key));
        h.text(m.input.keyboard.character);
    }
    for (double d : {m.view.x, m.view.y, m.view.w, m.view.h, m.view.angle, m.fold}) h.num(d);
    for (const PlayingSound& s : m.sounds) {
        h.integer(static_cast<std::uint64_t>(s.number));
        h.integer(static_cast<std::uint64_t>(s.endStep));
        if (s.paused) h.integer(1);
    }
    return h.h;
}

}  // namespace eng
