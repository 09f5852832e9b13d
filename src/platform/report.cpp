// The run report.
#include "platform/report.h"

#include <fstream>
#include <map>

#include "engine/state.h"

namespace platform {

namespace {

using nlohmann::json;

// Anything that is neither real nor text becomes null instead of being left out, so each element
// keeps its index in the array that field() builds.
json valueJson(const eng::Value& v) {
    if (v.isReal()) return v.real();  // a non-finite real writes as null
    if (v.isText()) return v.text();
    return nullptr;
}

// Collects the globals in the state's own order.
class GlobalsToJson : public eng::StateVisitor {
public:
    json out = json::object();
    // Each global is written as an array, even one holding a single value, so readers index them
    // all the same way. Assigning by name means a second visit with the same name replaces the
    // first.
    void field(std::string_view name, eng::ValueArray& value) override {
        json arr = json::array();
        for (const eng::Value& v : value.items()) arr.push_back(valueJson(v));
        out[std::string(name)] = std::move(arr);
    }
};

}  // namespace

json makeReport(eng::World& world, std::uint64_t seed) {
    json r;
    r["room"] = world.roomName();
    r["step"] = world.stepCount();
    r["seed"] = seed;

    GlobalsToJson globals;
    world.stateBase().visit(globals);
    r["globals"] = std::move(globals.out);

    // By type name, so the report reads the same whatever the registration order.
    struct Counts {
        int active = 0, inactive = 0;
    };
    std::map<std::string, Counts> counts;
    const eng::TypeRegistry& types = eng::TypeRegistry::global();
    for (const eng::Instance* inst : world.allInstances()) {
        // The first instance of a type creates its entry with both counts at zero, so a type
        // without instances does not appear. Three active and one inactive instance give
        // {"active": 3, "inactive": 1}.
        Counts& c = counts[types.info(inst->type()).name];
        (inst->active() ? c.active : c.inactive)++;
    }
    json inst = json::object();
    for (const auto& [name, c] : counts) inst[name] = {{"active", c.active}, {"inactive", c.inactive}};
    r["instances"] = std::move(inst);

    json log = json::array();
    for (const eng::Request& q : world.log()) {
        // Every entry carries step and kind; the switch adds only the fields that kind uses, and
        // kinds reaching the default add nothing.
        json e{{"step", q.step}, {"kind", eng::requestKindName(q.kind)}};
        switch (q.kind) {
            case eng::RequestKind::RoomChange:
            case eng::RequestKind::AdInit:
            case eng::RequestKind::OpenUrl:
            case eng::RequestKind::MessageBox:
                e["text"] = q.text;
                break;
            // A save's number must stay in step with RunSession::finish(), which takes 0 as a save
            // that was not written.
            case eng::RequestKind::Save:
            case eng::RequestKind::Load:
                e["text"] = q.text;
                e["number"] = q.number;
                break;
            case eng::RequestKind::SoundPlay:
            case eng::RequestKind::SoundLoop:
            case eng::RequestKind::SoundStop:
            case eng::RequestKind::Fullscreen:
            case eng::RequestKind::Cursor:
                e["number"] = q.number;
                break;
            default:
                break;
        }
        log.push_back(std::move(e));
    }
    r["log"] = std::move(log);
    r["errors"] = world.errors();
    return r;
}

bool writeReport(eng::World& world, std::uint64_t seed, const std::string& file, std::string& error,
                 const std::vector<std::string>& laterErrors) {
    // Opening truncates an existing file, so the previous report is gone before the new one is
    // built.
    std::ofstream out(file);
    if (!out) {
        error = "cannot write the report " + file;
        return false;
    }
    json r = makeReport(world, seed);
    // These follow the world's own errors; the list is an array even when the world had none, so
    // appending works.
    for (const std::string& e : laterErrors) r["errors"].push_back(e);
    out << r.dump(2) << '\n';
    if (!out) {
        error = "cannot write the report " + file;
        return false;
    }
    return true;
}

}  // namespace platform
