// Path files, their geometry and the motion of instances along them.
//
// A path file is JSON: {"name": "path_0", "closed": true, "points":
// [{"x": 0, "y": 0}, ...]}; without a name the file's name is used. A bad file
// adds no path and gives one error naming the file and the fault.
#include "engine/path.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/definition_internal.h"
#include "engine/world_internal.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// The segments of a path, the closing one included.
template <class F>
void forSegments(const Path& p, F&& f) {
    // The bound is written i + 1 < n because n is unsigned: n - 1 would wrap round on an empty
    // path. Zero or one point gives no segment, even when closed.
    const std::size_t n = p.points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) f(p.points[i], p.points[i + 1]);
    if (p.closed && n > 1) f(p.points[n - 1], p.points[0]);
}

double segmentLength(const PathPoint& a, const PathPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

double Path::length() const {
    double total = 0;
    forSegments(*this, [&](const PathPoint& a, const PathPoint& b) { total += segmentLength(a, b); });
    return total;
}

// Walks the segments, taking each length off what is left, then interpolates in the one where it
// runs out. On an open path (0,0), (10,0), (10,10) with distance 15, the first segment leaves 5,
// so t is 0.5 and the result (10,5). A distance past the end gives the last segment's end point,
// which on a closed path is the first point.
PathPoint Path::at(double distance) const {
    if (points.empty()) return {};
    PathPoint found = points.front();
    if (distance <= 0) return found;
    double left = distance;
    bool done = false;
    forSegments(*this, [&](const PathPoint& a, const PathPoint& b) {
        // forSegments cannot be stopped early, so the remaining calls must do nothing, or they
        // would overwrite the point found.
        if (done) return;
        const double len = segmentLength(a, b);
        if (left <= len && len > 0) {
            const double t = left / len;
            found = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            done = true;
            return;
        }
        left -= len;
        found = b;
    });
    return found;
}

// Moves the instance one step along its path. The position is set afresh from the distance, so
// other changes to x and y do not add up while a path is followed.
void advancePath(const GameDefinition& def, Instance& inst) {
    PathFollow& f = inst.path;
    const Path* p = def.path(f.path);
    if (!p) {
        f = PathFollow{};
        return;
    }
    const double len = p->length();
    f.distance += f.speed;
    // At the end: again from the first point, the overshoot carried on.
    if (len > 0 && f.distance >= len) f.distance = std::fmod(f.distance, len);
    // Running backwards past the start wraps to the far end: -3 on a length of 100 becomes 97. A
    // path of zero length stays at 0, since fmod by zero gives NaN.
    if (f.distance < 0) f.distance = len > 0 ? len + std::fmod(f.distance, len) : 0;
    const PathPoint q = p->at(f.distance);
    inst.x = f.dx + q.x;
    inst.y = f.dy + q.y;
}

// ---------------------------------------------------------------- world

void World::startPath(Instance& inst, std::string_view name, double speed) {
    // An unknown name gives id -1, for which path() returns null; the instance then also leaves
    // the path it was on.
    const int id = impl_->def->pathId(name);
    const Path* p = impl_->def->path(id);
    if (!p || p->points.empty()) {
        endPath(inst);
        return;
    }
    // The offset keeps the instance where it stands: at (100,50) with a first point of (20,10) it
    // is (80,40), added to each later path point.
    inst.path = PathFollow{id, 0, speed, inst.x - p->points.front().x, inst.y - p->points.front().y};
    impl_->touch(&inst);
    impl_->reclassify(inst);
}

// The instance keeps the position it has reached.
void World::endPath(Instance& inst) {
    inst.path = PathFollow{};
    impl_->reclassify(inst);
}

// ---------------------------------------------------------------- definition

void GameDefinition::addPath(Path p) {
    auto& m = *impl_;
    auto it = m.pathIndex.find(p.name);
    if (it != m.pathIndex.end()) {
        // Replacing in place keeps the id, so instances already following this path go on with the
        // new points.
        m.paths[static_cast<std::size_t>(it->second)] = std::move(p);
        return;
    }
    // The id is the slot the path is about to take, so it must be read before the push, and the
    // name before the move.
    m.pathIndex[p.name] = static_cast<int>(m.paths.size());
    m.paths.push_back(std::move(p));
}

// The pointer leads into the table itself, so look it up again after addPath rather than keep it.
const Path* GameDefinition::path(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= impl_->paths.size()) return nullptr;
    return &impl_->paths[static_cast<std::size_t>(id)];
}

const Path* GameDefinition::path(std::string_view name) const { return path(pathId(name)); }

int GameDefinition::pathId(std::string_view name) const {
    auto it = impl_->pathIndex.find(name);
    return it == impl_->pathIndex.end() ? -1 : it->second;
}

bool GameDefinition::loadPathFile(const std::string& file) {
    using nlohmann::json;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        addError(file + ": cannot be read");
        return false;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    const json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        addError(file + ": not a JSON object");
        return false;
    }
    Path p;
    p.name = fs::path(file).stem().string();
    if (j.contains("name")) {
        if (!j["name"].is_string() || j["name"].get<std::string>().empty()) {
            addError(file + ": name: expected a text");
            return false;
        }
        p.name = j["name"].get<std::string>();
    }
    if (j.contains("closed")) {
        if (!j["closed"].is_boolean()) {
            addError(file + ": closed: expected true or false");
            return false;
        }
        p.closed = j["closed"].get<bool>();
    }
    if (!j.contains("points") || !j["points"].is_array() || j["points"].empty()) {
        addError(file + ": points: expected a list of at least one point");
        return false;
    }
    const json& pts = j["points"];
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const json& q = pts[i];
        const std::string where = file + ": points[" + std::to_string(i) + "]";
        if (!q.is_object() || !q.contains("x") || !q.contains("y") || !q["x"].is_number() || !q["y"].is_number()) {
            addError(where + ": expected {\"x\": number, \"y\": number}");
            return false;
        }
        const double x = q["x"].get<double>(), y = q["y"].get<double>();
        if (!std::isfinite(x) || !std::isfinite(y)) {
            addError(where + ": not a finite number");
            return false;
        }
        p.points.push_back({x, y});
    }
    // Reached only once every check has passed, so a faulty file leaves the table untouched.
    addPath(std::move(p));
    return true;
}

void GameDefinition::loadPaths(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        addError(folder + ": no such path folder");
        return;
    }
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().string());
    // Directory order is unspecified. Sorting fixes the ids, which World::hash takes in, and
    // decides which file wins when two share a name: the later one. The order is textual, so
    // path_10.json precedes path_2.json.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) loadPathFile(f);
}

}  // namespace eng
