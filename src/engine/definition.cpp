// The game definition: types, rooms, the room order and the asset libraries,
// with every load error collected (file, place, fault) rather than thrown.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/definition_internal.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

GameDefinition::GameDefinition() : impl_(std::make_unique<Impl>()) {}
GameDefinition::~GameDefinition() = default;

void GameDefinition::setState(std::function<std::unique_ptr<StateBase>()> make) { impl_->makeState = std::move(make); }

namespace {

// A room is kept for a long while: it keeps none of the spare room its lists
// grew into while it was built (some 4 MB over the levels).
std::shared_ptr<const RoomData> settled(RoomData room) {
    room.instances.shrink_to_fit();
    for (TileLayer& l : room.tileLayers) l.tiles.shrink_to_fit();
    room.tileLayers.shrink_to_fit();
    room.backgrounds.shrink_to_fit();
    return std::make_shared<const RoomData>(std::move(room));
}

}  // namespace

void GameDefinition::addRoom(RoomData room) { addRoom(std::move(room), {}); }

void GameDefinition::addRoom(RoomData room, RoomBuilder rebuild) {
    auto& m = *impl_;
    const std::string name = room.name;
    Impl::RoomSlot slot{settled(std::move(room)), {}, std::move(rebuild)};
    std::lock_guard lock(m.roomMutex);
    // A world in the room it replaces keeps the old one until it leaves.
    auto it = m.roomIndex.find(name);
    if (it != m.roomIndex.end()) {
        m.rooms[it->second] = std::move(slot);
        return;
    }
    m.roomIndex[name] = m.rooms.size();
    m.rooms.push_back(std::move(slot));
    if (!m.orderSet) m.order.push_back(name);
}

void GameDefinition::releaseRebuildableRooms() {
    std::lock_guard lock(impl_->roomMutex);
    for (Impl::RoomSlot& s : impl_->rooms) {
        if (!s.rebuild) continue;
        s.inUse = s.kept;
        s.kept.reset();
    }
}

std::shared_ptr<const RoomData> GameDefinition::Impl::use(const RoomSlot& s, bool keep) const {
    std::lock_guard lock(roomMutex);
    std::shared_ptr<const RoomData> room = s.kept ? s.kept : s.inUse.lock();
    if (!room && s.rebuild) {
        if (std::optional<RoomData> built = s.rebuild()) room = settled(std::move(*built));
        s.inUse = room;
    }
    if (keep) s.kept = room;
    return room;
}

void GameDefinition::loadRooms(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        addError(folder + ": no such room folder");
        return;
    }
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());  // a fixed order, whatever the file system's
    for (const auto& f : files) loadRoomFile(f);
}

void GameDefinition::setCreationCode(const std::string& room, CreationCode code) {
    impl_->creation[room] = std::move(code);
}

void GameDefinition::setRoomOrder(std::vector<std::string> rooms) {
    impl_->order = std::move(rooms);
    impl_->orderSet = true;
}

namespace {

std::optional<json> readJson(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return json::parse(ss.str());
    } catch (const json::parse_error& e) {
        errors.push_back(path + ": byte " + std::to_string(e.byte) + ": not valid JSON (" + e.what() + ")");
        return std::nullopt;
    } catch (const json::exception& e) {  // a number too large, and the like
        errors.push_back(path + ": not readable JSON (" + e.what() + ")");
        return std::nullopt;
    }
}

std::string dirOf(const std::string& path) { return fs::path(path).parent_path().string(); }

}  // namespace

void GameDefinition::loadSprites(const std::string& manifestPath) {
    auto& m = *impl_;
    auto j = readJson(manifestPath, m.errors);
    if (!j) return;
    m.spriteDir = dirOf(manifestPath);
    if (!j->is_object() || !j->contains("sprites") || !(*j)["sprites"].is_array()) {
        addError(manifestPath + ": no \"sprites\" array");
        return;
    }
    const json& list = (*j)["sprites"];
    for (std::size_t n = 0; n < list.size(); ++n) {
        const json& e = list[n];
        const std::string place = manifestPath + ": sprites[" + std::to_string(n) + "]";
        try {
            SpriteInfo s;
            s.name = e.at("name").get<std::string>();
            s.file = e.value("file", std::string());
            s.frames = e.value("frames", 1);
            s.width = e.at("width").get<double>();
            s.height = e.at("height").get<double>();
            s.xorigin = e.value("xorigin", 0.0);
            s.yorigin = e.value("yorigin", 0.0);
            if (s.frames < 1) throw std::runtime_error("frames must be at least 1");
            auto mask = e.find("mask");
            if (mask == e.end()) {
                s.hasMask = true;  // the whole frame
                s.maskRight = s.width;
                s.maskBottom = s.height;
            } else if (!mask->is_null()) {
                if (!mask->is_array() || mask->size() != 4) throw std::runtime_error("mask must be [L,T,R,B] or null");
                s.hasMask = true;
                s.maskLeft = (*mask)[0].get<double>();
                s.maskTop = (*mask)[1].get<double>();
                s.maskRight = (*mask)[2].get<double>();
                s.maskBottom = (*mask)[3].get<double>();
            }
            addSprite(std::move(s));
        } catch (const std::exception& ex) {
            addError(place + ": " + ex.what());
        }
    }
}

void GameDefinition::loadSounds(const std::string& manifestPath) {
    auto& m = *impl_;
    auto j = readJson(manifestPath, m.errors);
    if (!j) return;
    m.soundDir = dirOf(manifestPath);
    if (!j->is_object() || !j->contains("sounds") || !(*j)["sounds"].is_array()) {
        addError(manifestPath + ": no \"sounds\" array");
        return;
    }
    const json& list = (*j)["sounds"];
    for (std::size_t n = 0; n < list.size(); ++n) {
        try {
            const json& e = list[n];
            SoundInfo s;
            s.number = e.at("number").get<int>();
            s.name = e.value("name", std::string());
            s.file = e.value("file", std::string());
            s.seconds = e.value("seconds", 0.0);
            s.music = e.value("music", false);
            addSound(std::move(s));
        } catch (const std::exception& ex) {
            addError(manifestPath + ": sounds[" + std::to_string(n) + "]: " + ex.what());
        }
    }
}

void GameDefinition::loadFonts(const std::string& manifestPath) {
    auto& m = *impl_;
    auto j = readJson(manifestPath, m.errors);
    if (!j) return;
    if (!j->is_object() || !j->contains("fonts") || !(*j)["fonts"].is_array()) {
        addError(manifestPath + ": no \"fonts\" array");
        return;
    }
    const std::string dir = dirOf(manifestPath);
    const json& list = (*j)["fonts"];
    for (std::size_t n = 0; n < list.size(); ++n) {
        try {
            addFont(dir + "/" + list[n].at("file").get<std::string>(), list[n].at("size").get<int>());
        } catch (const std::exception& ex) {
            addError(manifestPath + ": fonts[" + std::to_string(n) + "]: " + ex.what());
        }
    }
}

void GameDefinition::addFont(const std::string& ttfPath, int pointSize) {
    impl_->fonts.push_back(FontInfo{ttfPath, pointSize});
}

SpriteId GameDefinition::addSprite(SpriteInfo s) {
    auto& m = *impl_;
    auto it = m.spriteIndex.find(s.name);
    if (it != m.spriteIndex.end()) {
        m.sprites[static_cast<std::size_t>(it->second)] = std::move(s);
        return it->second;
    }
    const auto id = static_cast<SpriteId>(m.sprites.size());
    m.spriteIndex[s.name] = id;
    m.sprites.push_back(std::move(s));
    return id;
}

void GameDefinition::addSound(SoundInfo s) {
    auto& m = *impl_;
    auto it = m.soundIndex.find(s.number);
    if (it != m.soundIndex.end()) {
        m.sounds[it->second] = std::move(s);
        return;
    }
    m.soundIndex[s.number] = m.sounds.size();
    m.sounds.push_back(std::move(s));
}

bool GameDefinition::hasRoom(std::string_view name) const { return impl_->slot(name) != nullptr; }
std::shared_ptr<const RoomData> GameDefinition::useRoom(std::string_view name) const {
    const Impl::RoomSlot* s = impl_->slot(name);
    return s ? impl_->use(*s, false) : nullptr;
}
const RoomData* GameDefinition::room(std::string_view name) const {
    const Impl::RoomSlot* s = impl_->slot(name);
    return s ? impl_->use(*s, true).get() : nullptr;
}
const std::vector<std::string>& GameDefinition::roomOrder() const { return impl_->order; }
SpriteId GameDefinition::spriteId(std::string_view name) const {
    auto it = impl_->spriteIndex.find(name);
    return it == impl_->spriteIndex.end() ? kNoSprite : it->second;
}
const SpriteInfo* GameDefinition::spriteInfo(SpriteId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= impl_->sprites.size()) return nullptr;
    return &impl_->sprites[static_cast<std::size_t>(id)];
}
const std::vector<SpriteInfo>& GameDefinition::sprites() const { return impl_->sprites; }
const SoundInfo* GameDefinition::sound(int number) const {
    auto it = impl_->soundIndex.find(number);
    return it == impl_->soundIndex.end() ? nullptr : &impl_->sounds[it->second];
}
const std::vector<FontInfo>& GameDefinition::fonts() const { return impl_->fonts; }
std::string GameDefinition::spriteFolder() const { return impl_->spriteDir; }
std::string GameDefinition::soundFolder() const { return impl_->soundDir; }

void GameDefinition::validate() {
    auto& m = *impl_;
    const TypeRegistry& reg = TypeRegistry::global();
    for (std::size_t t = 0; t < reg.size(); ++t) {
        const TypeInfo& info = reg.info(static_cast<TypeId>(t));
        if (!info.sprite.empty() && spriteId(info.sprite) == kNoSprite)
            m.warnings.push_back("object type " + info.name + ": unknown sprite '" + info.sprite + "'");
        if (!info.mask.empty() && spriteId(info.mask) == kNoSprite)
            m.warnings.push_back("object type " + info.name + ": unknown mask '" + info.mask + "'");
    }
    for (const Impl::RoomSlot& slot : m.rooms) {
        const std::shared_ptr<const RoomData> r = m.use(slot, false);
        if (!r) continue;
        const std::string where = r->source.empty() ? r->name : r->source;
        // Runs of pieces and tiles share a name: each is looked up once a run.
        const std::string* known = nullptr;
        for (const PlacedInstance& p : r->instances) {
            if (known && p.type == *known) continue;
            if (reg.byName(p.type) == kNoType)
                addError(where + ": " + r->place(p) + ": unknown object type '" + p.type + "'");
            else
                known = &p.type;
        }
        for (const TileLayer& l : r->tileLayers) {
            known = nullptr;
            for (const Tile& t : l.tiles) {
                if (known && t.sprite == *known) continue;
                if (spriteId(t.sprite) == kNoSprite) {
                    m.warnings.push_back(where + ": tile layer at depth " + std::to_string(l.depth) +
                                         ": unknown tileset sprite '" + t.sprite + "'");
                    break;
                }
                known = &t.sprite;
            }
        }
        for (const Background& b : r->backgrounds)
            if (!b.sprite.empty() && spriteId(b.sprite) == kNoSprite)
                m.warnings.push_back(where + ": background: unknown sprite '" + b.sprite + "'");
        if (!r->view.follow.empty() && reg.byName(r->view.follow) == kNoType)
            addError(where + ": view follows unknown object type '" + r->view.follow + "'");
    }
    for (const auto& name : m.order)
        if (!hasRoom(name)) addError("room order: unknown room '" + name + "'");
    for (const auto& [name, code] : m.creation)
        if (!hasRoom(name)) addError("creation code for unknown room '" + name + "'");
}

const std::vector<std::string>& GameDefinition::errors() const { return impl_->errors; }
const std::vector<std::string>& GameDefinition::warnings() const { return impl_->warnings; }
void GameDefinition::setQuitHook(std::function<void(World&)> hook) { impl_->quitHook = std::move(hook); }
const std::function<void(World&)>& GameDefinition::quitHook() const { return impl_->quitHook; }
void GameDefinition::setDirectStartHook(std::function<void(World&)> hook) { impl_->directStartHook = std::move(hook); }
const std::function<void(World&)>& GameDefinition::directStartHook() const { return impl_->directStartHook; }
void GameDefinition::setLoadHook(std::function<void(World&)> hook) { impl_->loadHook = std::move(hook); }
const std::function<void(World&)>& GameDefinition::loadHook() const { return impl_->loadHook; }
void GameDefinition::addError(std::string e) { impl_->errors.push_back(std::move(e)); }

}  // namespace eng
