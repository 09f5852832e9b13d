// The game state: the game's globals, by name, as one copyable value.
//
// The game defines one struct deriving from State<Self> whose fields are
// ValueArrays named as the globals, and lists every field in visit(). The
// whole-state save, the headless report and snapshots all go through visit,
// so no list of fields is kept twice.
#pragma once

#include <memory>
#include <string_view>

#include "engine/value.h"

namespace eng {

class StateVisitor {
public:
    virtual ~StateVisitor() = default;
    virtual void field(std::string_view name, ValueArray& value) = 0;
};

class StateBase {
public:
    virtual ~StateBase() = default;
    virtual std::unique_ptr<StateBase> clone() const = 0;
    // Calls v.field once per global, in a fixed order.
    virtual void visit(StateVisitor& v) = 0;
};

template <class Self>
class State : public StateBase {
public:
    std::unique_ptr<StateBase> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

// Lists one field under its own name: ENG_FIELD(v, velocidad).
#define ENG_FIELD(visitor, name) (visitor).field(#name, name)

}  // namespace eng
