// Room files: Tiled's JSON map format (docs/rooms.md). Every fault is
// reported with the file, the place in it and what is wrong; a bad file adds
// no room and never stops the game from reporting the rest.
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/definition_internal.h"
#include "engine/file_read.h"

namespace eng {

using nlohmann::json;

namespace {

// A fault at a place in the file.
struct RoomError : std::runtime_error {
    // The place goes in front of the message, and loadRoomText puts the file path before both, as
    // in "cave.json: layers[0].objects[2]: expected an object".
    RoomError(const std::string& place, const std::string& what) : std::runtime_error(place + ": " + what) {}
};

// A text field, "" when absent.
std::string textOr(const json& owner, std::string_view key, const std::string& place) {
    auto it = owner.find(key);
    if (it == owner.end() || it->is_null()) return {};
    if (!it->is_string()) throw RoomError(place + "." + std::string(key), "expected a text");
    return it->get<std::string>();
}

// Looks up a custom property in either form Tiled writes and returns null when there is none. In
// the array form, entries without a text name or a value are passed over and the first match wins.
// The pointer leads into `owner`, so it must not outlive the parsed document.
const json* property(const json& owner, std::string_view name) {
    auto it = owner.find("properties");
    if (it == owner.end()) return nullptr;
    if (it->is_object()) {  // the older Tiled form: {"name": value}
        auto v = it->find(name);
        return v == it->end() ? nullptr : &*v;
    }
    if (!it->is_array()) return nullptr;
    for (const json& p : *it)
        if (p.is_object() && p.contains("value")) {
            auto n = p.find("name");
            if (n != p.end() && n->is_string() && n->get<std::string>() == name) return &p["value"];
        }
    return nullptr;
}

double number(const json& v, const std::string& place) {
    if (!v.is_number()) throw RoomError(place, "expected a number");
    const double d = v.get<double>();
    if (!std::isfinite(d)) throw RoomError(place, "expected a finite number");
    return d;
}

// A null counts as absent here, whereas a custom property that holds null is refused by number().
double numberOr(const json& owner, std::string_view key, double fallback, const std::string& place) {
    auto it = owner.find(key);
    if (it == owner.end() || it->is_null()) return fallback;
    return number(*it, place + "." + std::string(key));
}

// A whole number within [lo, hi].
long long wholeOr(const json& owner, std::string_view key, long long fallback, long long lo, long long hi,
                  const std::string& place) {
    const double d = numberOr(owner, key, static_cast<double>(fallback), place);
    // The value is tested as a double before the cast, so 3 and 3.0 pass while 3.5 or anything
    // outside the bounds is a fault. The fallback goes through the same test and must itself lie
    // in range.
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi) || d != std::floor(d))
        throw RoomError(place + "." + std::string(key),
                        "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<long long>(d);
}

// Only a missing property yields the fallback; one of the wrong kind is a fault, so a slip in the
// file is not silently replaced by a default.
double propNumber(const json& owner, std::string_view name, double fallback, const std::string& place) {
    const json* v = property(owner, name);
    return v ? number(*v, place + ": property '" + std::string(name) + "'") : fallback;
}

std::string propText(const json& owner, std::string_view name, const std::string& place) {
    const json* v = property(owner, name);
    if (!v) return {};
    if (!v->is_string()) throw RoomError(place, "property '" + std::string(name) + "' must be a text");
    return v->get<std::string>();
}

bool propBool(const json& owner, std::string_view name, bool fallback, const std::string& place) {
    const json* v = property(owner, name);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    // Numbers are taken as well: 0 is false, anything else true.
    if (v->is_number()) return v->get<double>() != 0;
    throw RoomError(place, "property '" + std::string(name) + "' must be true or false");
}

// Colours: "#rrggbb" / "#aarrggbb" as Tiled writes them, or an engine number B*65536+G*256+R.
std::uint32_t colour(const json& v, const std::string& place) {
    if (v.is_number_integer() || v.is_number_unsigned()) {
        const auto c = v.get<long long>();
        if (c < 0 || c > 0xFFFFFF) throw RoomError(place, "colour out of range");
        return static_cast<std::uint32_t>(c);
    }
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() == 8) s.erase(0, 2);  // alpha first in Tiled
        // With exactly six hex digits made sure of, std::stoul can neither throw nor stop halfway
        // through the text.
        if (s.size() == 6 && s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
            const auto rgb = static_cast<std::uint32_t>(std::stoul(s, nullptr, 16));
            const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
            // Red and blue change places: "#102030" has r 16, g 32 and b 48, and becomes 48 *
            // 65536 + 32 * 256 + 16 = 3153936.
            return b << 16 | g << 8 | r;
        }
    }
    throw RoomError(place, "expected a colour \"#rrggbb\" or a number");
}

std::uint32_t propColour(const json& owner, std::string_view name, std::uint32_t fallback, const std::string& place) {
    const json* v = property(owner, name);
    return v ? colour(*v, place + ": property '" + std::string(name) + "'") : fallback;
}

// A tileset owns the tile numbers from `firstgid` up to the next higher `firstgid` among the sets;
// no upper end is stored.
struct Tileset {
    long long firstgid = 1;
    std::string sprite;
};

// The top four bits of a tile number are flags and the lower 28 the number itself, which is why a
// tileset's `firstgid` may be at most 0x0FFFFFFF.
constexpr std::uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipD = 0x20000000u, kFlipHex = 0x10000000u;
constexpr std::size_t kMaxTiles = 4'000'000;  // a bound on what one file can make us allocate
// Groups are read through recursively: a bound on the stack one file can take.
constexpr int kMaxGroupDepth = 32;
// A whole room file, however many tiles it holds.
constexpr std::size_t kMaxRoomFileBytes = 64u << 20;

// A layer's "visible" (Tiled writes false for a hidden layer); true when absent.
bool layerVisible(const json& layer, const std::string& place) {
    auto it = layer.find("visible");
    if (it == layer.end() || it->is_null()) return true;
    if (!it->is_boolean()) throw RoomError(place + ".visible", "expected true or false");
    return it->get<bool>();
}

// Appends to `room.instances` in file order, layer after layer, and World::Impl::startRoom creates
// the instances in that same order.
void readObjects(const json& layer, const std::string& place, bool visible, RoomData& room) {
    auto it = layer.find("objects");
    if (it == layer.end()) return;
    if (!it->is_array()) throw RoomError(place, "\"objects\" must be an array");
    for (std::size_t n = 0; n < it->size(); ++n) {
        const json& o = (*it)[n];
        const std::string op = place + ".objects[" + std::to_string(n) + "]";
        if (!o.is_object()) throw RoomError(op, "expected an object");
        PlacedInstance p;
        // The first of the three that holds a non-empty text wins, so an object with both a type
        // and a name is created by its type.
        for (const char* key : {"type", "class", "name"}) {
            auto k = o.find(key);
            if (k != o.end() && k->is_string() && !k->get<std::string>().empty()) {
                p.type = k->get<std::string>();
                break;
            }
        }
        if (p.type.empty()) throw RoomError(op, "names no object type (\"type\", \"class\" or \"name\")");
        p.x = numberOr(o, "x", 0, op);
        p.y = numberOr(o, "y", 0, op);
        // Tiled turns clockwise; the engine counter-clockwise.
        p.angle = -numberOr(o, "rotation", 0, op);
        // The property replaces the rotation and is already in the engine's sense, so its sign
        // stays: a rotation of 90 gives -90, a property "angle" of 90 gives 90.
        p.angle = propNumber(o, "angle", p.angle, op);
        p.xscale = propNumber(o, "xscale", 1, op);
        p.yscale = propNumber(o, "yscale", 1, op);
        p.blend = propColour(o, "blend", kWhite, op);
        p.visible = visible;
        // `line` stays 0, so RoomData::place returns this text, for example "layers[1].objects[0]
        // (wall)".
        p.label = op + " (" + p.type + ")";
        room.instances.push_back(std::move(p));
    }
}

void readTiles(const json& layer, const std::string& place, const std::vector<Tileset>& sets, double tw, double th,
               bool visible, RoomData& room) {
    if (layer.contains("chunks")) throw RoomError(place, "infinite maps are not supported");
    auto data = layer.find("data");
    if (data == layer.end() || !data->is_array())
        throw RoomError(place, "\"data\" must be an array of tile numbers (CSV layer format)");
    const long long w = wholeOr(layer, "width", 0, 0, 1'000'000, place);
    // The column and row below are found by dividing by the width, so it may be 0 only when there
    // are no tiles to place.
    if (w <= 0 && !data->empty()) throw RoomError(place, "\"width\" must be positive");
    if (data->size() > kMaxTiles) throw RoomError(place, "too many tiles");
    TileLayer l;
    l.depth = propNumber(layer, "depth", 0, place);
    l.blend = propColour(layer, "blend", kWhite, place);
    l.shiftX = numberOr(layer, "offsetx", 0, place);
    l.shiftY = numberOr(layer, "offsety", 0, place);
    l.visible = visible;
    for (std::size_t n = 0; n < data->size(); ++n) {
        const json& g = (*data)[n];
        const std::string tp = place + ".data[" + std::to_string(n) + "]";
        if (!g.is_number_unsigned() && !g.is_number_integer()) throw RoomError(tp, "expected a tile number");
        // Negative numbers are caught before the unsigned read below, where -1 would turn into a
        // huge value and be reported as merely out of range.
        if (g.is_number_integer() && !g.is_number_unsigned() && g.get<long long>() < 0)
            throw RoomError(tp, "expected a tile number, not a negative one");
        if (g.get<unsigned long long>() > 0xFFFFFFFFull) throw RoomError(tp, "tile number out of range");
        const auto raw = static_cast<std::uint32_t>(g.get<unsigned long long>());
        // Drawing swaps no axes: a tile turned this way would come out wrong.
        if (raw & kFlipD) throw RoomError(tp, "a tile flipped diagonally (rotated) is not supported");
        const long long gid = raw & ~(kFlipX | kFlipY | kFlipD | kFlipHex);
        // An empty cell adds no tile but still counts in `n`, so the cells after it keep their
        // places.
        if (gid == 0) continue;
        const Tileset* set = nullptr;
        // Picks the set with the highest `firstgid` that does not exceed the number, whatever
        // order the sets are in. With sets starting at 1 and 101, tile 105 belongs to the second
        // and is its frame 4.
        for (const Tileset& s : sets)
            if (s.firstgid <= gid && (!set || s.firstgid > set->firstgid)) set = &s;
        if (!set) throw RoomError(tp, "tile " + std::to_string(gid) + " is in no tileset");
        Tile t;
        t.sprite = set->sprite;
        t.frame = static_cast<int>(gid - set->firstgid);
        // Cells run row by row: with a width of 32, entry 70 is column 6 of row 2, which at 32
        // pixel tiles is x 192, y 64.
        const long long col = static_cast<long long>(n) % w, row = static_cast<long long>(n) / w;
        t.x = static_cast<double>(col) * tw;
        t.y = static_cast<double>(row) * th;
        // A scale of -1 mirrors the tile about its x, which would throw it into the cell to the
        // left. Moving x by one tile width brings it back: at 64 it becomes 96 and covers 96 down
        // to 64.
        if (raw & kFlipX) {
            t.xscale = -1;
            t.x += tw;
        }
        if (raw & kFlipY) {
            t.yscale = -1;
            t.y += th;
        }
        l.tiles.push_back(std::move(t));
    }
    // A layer is kept even when all its cells are empty, so lookups by depth still find it.
    room.tileLayers.push_back(std::move(l));
}

// A hidden group hides every layer in it.
void readLayers(const json& owner, const std::string& place, const std::vector<Tileset>& sets, double tw, double th,
                bool visible, int depth, RoomData& room) {
    auto it = owner.find("layers");
    if (it == owner.end()) return;
    if (!it->is_array()) throw RoomError(place, "\"layers\" must be an array");
    for (std::size_t n = 0; n < it->size(); ++n) {
        const json& l = (*it)[n];
        // The place grows with the nesting: a layer inside a group reads "layers[2].layers[0]".
        const std::string lp = place + "layers[" + std::to_string(n) + "]";
        if (!l.is_object()) throw RoomError(lp, "expected an object");
        const std::string type = textOr(l, "type", lp);
        // Hidden layers are still read in full, with their contents marked invisible, so faults in
        // them are reported too.
        const bool shown = visible && layerVisible(l, lp);
        if (type == "objectgroup") {
            readObjects(l, lp, shown, room);
        } else if (type == "tilelayer") {
            readTiles(l, lp, sets, tw, th, shown, room);
        } else if (type == "imagelayer") {
            Background b;
            b.sprite = propText(l, "sprite", lp);
            if (b.sprite.empty()) {
                // The image's file name without its extension names the sprite.
                b.sprite = std::filesystem::path(textOr(l, "image", lp)).stem().string();
            }
            b.x = numberOr(l, "offsetx", 0, lp);
            b.y = numberOr(l, "offsety", 0, lp);
            b.hspeed = propNumber(l, "hspeed", 0, lp);
            b.vspeed = propNumber(l, "vspeed", 0, lp);
            b.foreground = propBool(l, "foreground", false, lp);
            b.visible = shown;
            room.backgrounds.push_back(std::move(b));
        } else if (type == "group") {
            // The map's own layers have depth 0, so 32 groups may lie inside one another and the
            // next one is refused.
            if (depth >= kMaxGroupDepth)
                throw RoomError(lp, "groups nested more than " + std::to_string(kMaxGroupDepth) + " deep");
            readLayers(l, lp + ".", sets, tw, th, shown, depth + 1, room);
        } else {
            // A layer of a kind not known here fails the whole room rather than being left out
            // quietly.
            throw RoomError(lp, "unknown layer type '" + type + "'");
        }
    }
}

RoomData parseRoom(const json& j, const std::string& stem) {
    if (!j.is_object()) throw RoomError("top level", "expected a map object");
    RoomData room;
    room.name = propText(j, "name", "map");
    // An unnamed map takes the file's name without its extension: "rooms/cave.json" becomes room
    // "cave".
    if (room.name.empty()) room.name = stem;
    const double tw = numberOr(j, "tilewidth", 32, "map"), th = numberOr(j, "tileheight", 32, "map");
    // The map's own width counts tiles, the property of the same name counts pixels and wins: 40
    // tiles of 32 give 1280 unless the property says otherwise. The map's field is checked even
    // when the property is there.
    room.width = propNumber(j, "width", numberOr(j, "width", 32, "map") * tw, "map");
    room.height = propNumber(j, "height", numberOr(j, "height", 18, "map") * th, "map");
    if (room.width <= 0 || room.height <= 0) throw RoomError("map", "room size must be positive");
    if (auto bg = j.find("backgroundcolor"); bg != j.end()) room.background = colour(*bg, "map.backgroundcolor");
    // The property wins over Tiled's own background colour, which serves as its fallback.
    room.background = propColour(j, "background", room.background, "map");
    room.view.x = propNumber(j, "view_x", 0, "map");
    room.view.y = propNumber(j, "view_y", 0, "map");
    room.view.w = propNumber(j, "view_w", 1024, "map");
    room.view.h = propNumber(j, "view_h", 575, "map");
    room.view.angle = propNumber(j, "view_angle", 0, "map");
    room.view.follow = propText(j, "view_follow", "map");
    room.view.borderX = propNumber(j, "view_hborder", 0, "map");
    room.view.borderY = propNumber(j, "view_vborder", 0, "map");
    room.view.speedX = propNumber(j, "view_hspeed", -1, "map");
    room.view.speedY = propNumber(j, "view_vspeed", -1, "map");

    std::vector<Tileset> sets;
    // The tilesets must be read before the layers, since readTiles turns each tile number into a
    // sprite and frame by means of them.
    if (auto ts = j.find("tilesets"); ts != j.end()) {
        if (!ts->is_array()) throw RoomError("map", "\"tilesets\" must be an array");
        for (std::size_t n = 0; n < ts->size(); ++n) {
            const json& t = (*ts)[n];
            const std::string tp = "tilesets[" + std::to_string(n) + "]";
            if (!t.is_object()) throw RoomError(tp, "expected an object");
            Tileset s;
            s.firstgid = wholeOr(t, "firstgid", 1, 1, 0x0FFFFFFF, tp);
            s.sprite = propText(t, "sprite", tp);
            // Without a "sprite" property the image's file name is used, so "gfx/walls.png" gives
            // "walls"; the tileset's own name comes last.
            if (s.sprite.empty()) s.sprite = std::filesystem::path(textOr(t, "image", tp)).stem().string();
            if (s.sprite.empty()) s.sprite = textOr(t, "name", tp);
            if (s.sprite.empty()) throw RoomError(tp, "names no sprite (\"name\")");
            sets.push_back(std::move(s));
        }
    }
    readLayers(j, "", sets, tw, th, true, 0, room);
    return room;
}

}  // namespace

bool GameDefinition::loadRoomFile(const std::string& path) {
    // The size limit is handed to the reader, so an oversized file is turned down before any
    // parsing.
    const FileText text = readRegularFile(path, kMaxRoomFileBytes);
    if (text.status != FileText::Status::Read) {
        addError(path + ": cannot be read: " + text.why);
        return false;
    }
    return loadRoomText(text.text, path);
}

bool GameDefinition::loadRoomText(std::string_view text, const std::string& path) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        addError(path + ": byte " + std::to_string(e.byte) + ": not valid JSON");
        return false;
    } catch (const json::exception& e) {  // a number too large, and the like
        addError(path + ": not valid JSON (" + e.what() + ")");
        return false;
    }
    try {
        RoomData room = parseRoom(j, std::filesystem::path(path).stem().string());
        room.source = path;
        // The room is handed over only once it has been read completely; a fault halfway throws
        // before this and leaves no partial room behind.
        addRoom(std::move(room));
        return true;
    } catch (const std::exception& e) {
        // Catching std::exception covers RoomError as well as whatever the JSON and standard
        // libraries throw while the room is built.
        addError(path + ": " + e.what());
        return false;
    }
}

}  // namespace eng
