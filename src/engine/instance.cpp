// Instances' own arithmetic (speeds and direction) and the type registry.
#include <cmath>
#include <numbers>

#include "engine/world_internal.h"

namespace eng {

double dsin(double degrees) {
    const double m = std::fmod(degrees, 360.0);
    const double a = m < 0 ? m + 360.0 : m;
    if (a == 0 || a == 180) return 0;
    if (a == 90) return 1;
    if (a == 270) return -1;
    return std::sin(a * std::numbers::pi / 180.0);
}

double dcos(double degrees) {
    const double m = std::fmod(degrees, 360.0);
    const double a = m < 0 ? m + 360.0 : m;
    if (a == 90 || a == 270) return 0;
    if (a == 0) return 1;
    if (a == 180) return -1;
    return std::cos(a * std::numbers::pi / 180.0);
}

namespace {

// Direction of a velocity: degrees in [0, 360), 90 up the screen (y grows down).
double directionOf(double h, double v) {
    double d = std::atan2(-v, h) * 180.0 / std::numbers::pi;
    if (d < 0) d += 360.0;
    if (d >= 360.0) d -= 360.0;
    return d;
}

}  // namespace

// The speed is signed: hspeed = speed * cos(direction), so a negative speed
// moves against the direction and keeps it. Setting a component takes the
// speed and direction from the velocity, the speed then never negative.
double Instance::speed() const { return speed_; }

void Instance::setHspeed(double v) {
    hspeed_ = v;
    fromVelocity();
}

void Instance::setVspeed(double v) {
    vspeed_ = v;
    fromVelocity();
}

void Instance::fromVelocity() {
    speed_ = std::hypot(hspeed_, vspeed_);
    if (hspeed_ != 0 || vspeed_ != 0) direction_ = directionOf(hspeed_, vspeed_);
}

void Instance::setSpeed(double s) { setMotion(direction_, s); }

void Instance::setDirection(double degrees) { setMotion(degrees, speed_); }

void Instance::setMotion(double degrees, double s) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    direction_ = d;
    speed_ = s;
    hspeed_ = s * dcos(d);
    vspeed_ = -s * dsin(d);
}

void Instance::setSprite(SpriteId s) { sprite = s; }

int Instance::frameCount() const {
    if (!p_.world) return 1;
    return p_.world->spriteFrames(sprite);
}

bool Instance::isA(TypeId ancestor) const { return TypeRegistry::global().isA(p_.type, ancestor); }

void Instance::onDraw() {
    if (p_.world) p_.world->drawSelf(*this);
}

Instance::Box Instance::bbox() const {
    if (!p_.world) return Box{x, y, x, y};
    return p_.world->impl().shape(*this).box;
}

TypeRegistry& TypeRegistry::global() {
    static TypeRegistry r;
    return r;
}

TypeId TypeRegistry::byName(std::string_view name) const {
    auto it = names_.find(name);
    return it == names_.end() ? kNoType : it->second;
}

bool TypeRegistry::isA(TypeId t, TypeId ancestor) const {
    if (ancestor == kNoType) return false;
    while (t != kNoType) {
        if (t == ancestor) return true;
        t = types_[static_cast<std::size_t>(t)].parent;
    }
    return false;
}

}  // namespace eng
