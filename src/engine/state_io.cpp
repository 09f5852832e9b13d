// The whole-state save: the game state as versioned JSON (docs/save-format.md),
// written at once and loaded at the end of the step over the current state.
// A slot that fails any check is kept aside and treated as missing.
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/world_internal.h"

namespace eng {

using nlohmann::json;

namespace {

constexpr int kSaveVersion = 1;
constexpr const char* kFormat = "kalvorin-save";

json encode(const Value& v) {
    if (v.isText()) return v.text();
    if (!v.isReal()) return nullptr;
    const double d = v.real();
    if (std::isfinite(d)) return d;
    // JSON has no infinities: spelt as an object.
    return json{{"real", std::isnan(d) ? "nan" : (d > 0 ? "inf" : "-inf")}};
}

// Reads one value; false when it is of a kind a save never holds.
bool decode(const json& j, Value& out) {
    if (j.is_null()) {
        out = Value();
        return true;
    }
    if (j.is_string()) {
        out = Value(j.get<std::string>());
        return true;
    }
    if (j.is_number()) {
        out = Value(j.get<double>());
        return true;
    }
    if (j.is_object() && j.size() == 1 && j.contains("real") && j["real"].is_string()) {
        const std::string s = j["real"].get<std::string>();
        if (s == "nan")
            out = Value(std::nan(""));
        else if (s == "inf")
            out = Value(HUGE_VAL);
        else if (s == "-inf")
            out = Value(-HUGE_VAL);
        else
            return false;
        return true;
    }
    return false;
}

// Collects pointers to every global by name.
class FieldMap : public StateVisitor {
public:
    void field(std::string_view name, ValueArray& value) override { fields[std::string(name)] = &value; }
    std::map<std::string, ValueArray*, std::less<>> fields;
};

class Writer : public StateVisitor {
public:
    void field(std::string_view name, ValueArray& value) override {
        json entries = json::object();
        for (std::size_t i = 0; i < value.size(); ++i) entries[std::to_string(i)] = encode(value.items()[i]);
        globals[std::string(name)] = std::move(entries);
    }
    json globals = json::object();
};

struct Staged {
    ValueArray* target;
    std::vector<std::pair<std::size_t, Value>> values;
};

// Checks a whole slot before anything is applied; "" when it is good.
std::string check(const std::string& text, const GameDefinition& def, FieldMap& fields, std::vector<Staged>& out) {
    if (text.size() > kMaxSlotBytes) return "larger than any save";
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        return "not valid JSON at byte " + std::to_string(e.byte);
    } catch (const json::exception&) {  // a number too large, and the like
        return "not valid JSON";
    }
    // Every field's kind is checked before it is read: a wrong kind is a bad
    // slot, never an exception.
    if (!j.is_object()) return "not a save object";
    auto format = j.find("format");
    if (format == j.end() || !format->is_string() || format->get<std::string>() != kFormat)
        return "not a save of this game";
    auto ver = j.find("version");
    if (ver == j.end() || !ver->is_number_integer()) return "no version";
    if (ver->get<long long>() > kSaveVersion)
        return "written by a newer version (" + std::to_string(ver->get<long long>()) + ")";
    if (ver->get<long long>() < 1) return "bad version";
    if (auto room = j.find("room"); room != j.end()) {
        if (!room->is_string()) return "room is not a name";
        if (!room->get<std::string>().empty() && !def.hasRoom(room->get<std::string>()))
            return "unknown room '" + room->get<std::string>() + "'";
    }
    auto globals = j.find("globals");
    if (globals == j.end() || !globals->is_object()) return "no globals";
    for (auto it = globals->begin(); it != globals->end(); ++it) {
        auto f = fields.fields.find(it.key());
        if (f == fields.fields.end()) continue;  // a global this version no longer has
        if (!it->is_object()) return "global '" + it.key() + "' is not a table of indexes";
        Staged s{f->second, {}};
        for (auto e = it->begin(); e != it->end(); ++e) {
            const std::string& k = e.key();
            if (k.empty() || k.size() > 9 || k.find_first_not_of("0123456789") != std::string::npos)
                return "global '" + it.key() + "': bad index '" + k.substr(0, 20) + "'";
            const auto index = std::stoull(k);
            if (index > ValueArray::kMaxIndex) return "global '" + it.key() + "': index " + k + " out of range";
            Value v;
            if (!decode(*e, v)) return "global '" + it.key() + "[" + k + "]': value of the wrong kind";
            s.values.emplace_back(static_cast<std::size_t>(index), std::move(v));
        }
        out.push_back(std::move(s));
    }
    return {};
}

}  // namespace

void World::saveState(std::string_view slot) {
    auto& m = *impl_;
    // The logged number says whether the slot was written (1) or not (0).
    m.logRequest(RequestKind::Save, 0, std::string(slot));
    const std::size_t logged = m.log.size() - 1;
    if (!validSlotName(slot)) {
        m.error("save: slot name '" + std::string(slot) + "' refused");
        return;
    }
    if (!m.store || !m.state.p) return;
    std::string why;
    if (auto held = m.heldSlots.find(slot); held != m.heldSlots.end()) {
        why = held->second + ", and it is kept as it is";
    } else {
        Writer w;
        m.state.p->visit(w);
        json j = {
            {"format", kFormat}, {"version", kSaveVersion}, {"room", m.roomName}, {"globals", std::move(w.globals)}};
        // A text that is not valid UTF-8 is written with replacement characters
        // rather than failing the whole save.
        if (m.store->write(slot, j.dump(1, ' ', false, json::error_handler_t::replace), why)) {
            m.log[logged].number = 1;
            return;
        }
    }
    // Told once per slot: the game saves often, and each would say the same.
    if (m.failedSlots.insert(std::string(slot)).second)
        m.error("save: slot '" + std::string(slot) + "' not written: " + why + "; the old one stands");
}

void World::loadState(std::string_view slot) { impl_->pendingLoad = std::string(slot); }

void World::Impl::applyLoad(const std::string& slot) {
    auto done = [&](bool applied) { logRequest(RequestKind::Load, applied ? 1 : 0, slot); };
    if (!validSlotName(slot)) {
        error("load: slot name '" + slot + "' refused");
        return done(false);
    }
    if (!store || !state.p) return done(false);
    const FileText file = store->read(slot);
    if (file.status == FileText::Status::Missing) return done(false);  // a missing slot does nothing
    if (file.status == FileText::Status::Refused) {
        // The player's progress, whatever is wrong with it: neither moved nor
        // written over.
        heldSlots[slot] = file.why;
        error("load: slot '" + slot + "' cannot be read (" + file.why +
              "); nothing loaded, it is kept as it is and not written over in this run");
        return done(false);
    }
    FieldMap fields;
    state.p->visit(fields);
    std::vector<Staged> staged;
    std::string fault = "larger than any save";
    if (file.status == FileText::Status::Read) {
        try {
            fault = check(file.text, *def, fields, staged);
        } catch (const json::exception& e) {  // a check missed: still only a bad slot
            fault = std::string("not a save (") + e.what() + ")";
        }
    }
    if (!fault.empty()) {
        const std::string kept = store->keepBad(slot);
        if (kept.empty()) {
            heldSlots[slot] = fault;  // it could not be moved aside: the save must not replace it
            error("load: slot '" + slot + "': " + fault +
                  "; nothing loaded, it is kept as it is and not written over in this run");
        } else {
            error("load: slot '" + slot + "': " + fault + "; nothing loaded, the file is kept as '" + kept + "'");
        }
        return done(false);
    }
    for (Staged& s : staged)
        for (auto& [index, v] : s.values) (*s.target)[static_cast<std::ptrdiff_t>(index)] = std::move(v);
    if (def->loadHook()) def->loadHook()(*self);
    done(true);
}

}  // namespace eng
