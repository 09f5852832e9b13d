/*
 * Folds the mode objects, the runner, the view and the game state into one running 64-bit hash.
 * Everything goes through the same Fnv, directly or by way of the visitor, so the order of the
 * calls is part of the result. Signatures compare only when made with the same quanta.
 */
#include "tools/levels/play_state.h"

#include <cmath>
#include <string>

#include "core/game_object.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/object294.h"

namespace levels {

namespace {

struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            h ^= static_cast<const unsigned char*>(p)[i];
            h *= 1099511628211ull;
        }
    }
    // Rounds to a grid, not to a distance: with quantum 2, 101.2 and 102.9 both give 51, but 103.1
    // gives 52.
    void num(double d, double quantum = 0) {
        if (quantum > 0) d = std::round(d / quantum);
        // Turns -0.0 into 0.0; the two are equal but differ in their bytes.
        if (d == 0) d = 0;
        bytes(&d, sizeof d);
    }
};

class StateFnv : public eng::StateVisitor {
public:
    StateFnv(Fnv& h, double quantum) : h_(h), quantum_(quantum) {}
    void field(std::string_view name, eng::ValueArray& value) override {
        h_.bytes(name.data(), name.size());
        // Values that are neither real nor text add nothing to the hash.
        for (const eng::Value& v : value.items()) {
            if (v.isReal()) h_.num(v.real(), quantum_);
            if (v.isText()) h_.bytes(v.text().data(), v.text().size());
        }
    }

private:
    Fnv& h_;
    double quantum_;
};

}  // namespace

std::uint64_t playSignature(eng::World& w, const Quanta& q) {
    Fnv h;
    for (eng::Instance* i : w.instancesOf(eng::typeOf<game::O_PLAYER_CONTROL>())) {
        // The type's name keeps two modes with the same numbers apart.
        const std::string& name = eng::TypeRegistry::global().info(i->type()).name;
        h.bytes(name.data(), name.size());
        h.num(i->x, q.place);
        h.num(i->y, q.place);
        for (double d : {i->hspeed(), i->vspeed(), i->gravity}) h.num(d, q.speed);
        h.num(i->gravityDirection, q.angle);
        h.num(i->angle, q.angle);
        // The scales and alarms are hashed exactly, whatever the quanta.
        h.num(i->xscale);
        h.num(i->yscale);
        for (int a : i->alarm) h.num(a);
    }
    for (eng::Instance* i : w.instancesOf(eng::typeOf<game::object294>())) {
        h.num(i->x, q.place);
        h.num(i->y, q.place);
    }
    for (double d : {w.view().x, w.view().y}) h.num(d, q.place);
    for (double d : {w.view().w, w.view().angle}) h.num(d);
    // The state's reals are mostly codes; the place quantum leaves those
    // apart and folds the drawn angle and the like.
    StateFnv visitor(h, q.place > 0 ? 1 : 0);
    game::gs(w).visit(visitor);
    return h.h;
}

}  // namespace levels
