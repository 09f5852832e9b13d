// Rooms at run time: room start, the room order, changes carried out at the
// end of the step, view 0 and the coordinate mappings through it.
#include <algorithm>
#include <cmath>

#include "engine/world_internal.h"

namespace eng {

std::string sourcePlace(const std::string& file, int line, int col) {
    // Appended piece by piece: "x" + std::string&& trips a false alarm of GCC 12's -Wrestrict.
    std::string s = file;
    s += ':';
    s += std::to_string(line);
    if (col > 0) {
        s += ':';
        s += std::to_string(col);
    }
    return s;
}

std::string RoomData::place(const PlacedInstance& p) const {
    if (p.line <= 0) return p.label;
    return sourcePlace(source, p.line, p.col);
}

// Room start: placed instances are created (each create handler runs at once,
// seeing the state as the previous room left it), then the game-start
// handlers in the first room only, then the room's creation code, then the
// room-start handlers.
void World::Impl::startRoom(const std::string& name) {
    // Held while the world is in the room: a restart builds nothing again.
    std::shared_ptr<const RoomData> room = def->useRoom(name);
    // The lookup comes before any clearing: when it fails, the room now running keeps its
    // instances, view and layers.
    if (!room) {
        error(def->hasRoom(name) ? "room '" + name + "' could not be built again" : "no room named '" + name + "'");
        return;
    }
    clearInstances();
    bursts.clear();
    roomData = room;
    // On a restart `name` refers to this very field, and on a room change to `roomTarget`, which a
    // handler may set anew. From here on only `room->name` and `roomName` are used.
    roomName = room->name;
    roomIndex = d().orderIndex(room->name);
    roomW = room->width;
    roomH = room->height;
    activeIndex.setArea(roomW, roomH);
    inactiveIndex.setArea(roomW, roomH);
    background = room->background;
    fold = 1;

    // Starting from a fresh View also resets whatever the room's data does not set; nothing of the
    // last room's view carries over.
    view = View{};
    lastViewSeen = false;
    view.x = room->view.x;
    view.y = room->view.y;
    view.w = room->view.w;
    view.h = room->view.h;
    view.angle = room->view.angle;
    view.borderX = room->view.borderX;
    view.borderY = room->view.borderY;
    view.speedX = room->view.speedX;
    view.speedY = room->view.speedY;
    view.followType = room->view.follow.empty() ? kNoType : TypeRegistry::global().byName(room->view.follow);

    tileLayers.clear();
    for (const TileLayer& l : room->tileLayers) {
        TileLayerRt rt;
        rt.depth = l.depth;
        rt.blend = l.blend;
        rt.shiftX = l.shiftX;
        rt.shiftY = l.shiftY;
        rt.visible = l.visible;
        for (const Tile& t : l.tiles) {
            const SpriteId s = def->spriteId(t.sprite);
            const SpriteInfo* si = spriteInfo(s);
            // Sprites are drawn about their origin; a tile keeps its cell
            // whatever the tileset's origin and flips.
            const double ox = si ? si->xorigin : 0, oy = si ? si->yorigin : 0;
            // A 32 pixel wide tile with origin 16, flipped in the cell at 64, is stored with x 96
            // and scale -1. It is placed at 96 - 16 = 80 and, drawn about its origin, covers 64 to
            // 96 again.
            rt.tiles.push_back(TileRt{s, t.frame, t.x + ox * t.xscale, t.y + oy * t.yscale, t.xscale, t.yscale});
            if (si) rt.maxTileW = std::max(rt.maxTileW, si->width * std::fabs(t.xscale));
        }
        // Tiles are kept in order of x; those with the same x stay in the order the room lists
        // them.
        std::stable_sort(rt.tiles.begin(), rt.tiles.end(), [](const TileRt& a, const TileRt& b) { return a.x < b.x; });
        tileLayers.push_back(std::move(rt));
    }
    // The greatest depth comes first, and layers of equal depth keep the room's order. tileLayer()
    // relies on this order when several share a depth.
    std::stable_sort(tileLayers.begin(), tileLayers.end(),
                     [](const TileLayerRt& a, const TileLayerRt& b) { return a.depth > b.depth; });
    backgrounds.clear();
    for (const Background& b : room->backgrounds)
        backgrounds.push_back(
            BackgroundRt{def->spriteId(b.sprite), b.x, b.y, b.hspeed, b.vspeed, b.foreground, b.visible});

    for (const PlacedInstance& p : room->instances) {
        const TypeId t = TypeRegistry::global().byName(p.type);
        // An unknown type costs only this one instance; the rest of the room still starts.
        if (t == kNoType) {
            error(room->name + ": " + room->place(p) + ": unknown object type '" + p.type + "'");
            continue;
        }
        createInstance(t, p.x, p.y, &p);
    }
    // This follows the creation loop so that the first room's own instances receive the event. The
    // flag keeps later rooms and restarts from sending it again.
    if (!gameStarted) {
        gameStarted = true;
        walk(Event::GameStart, [](Instance& i) { i.onGameStart(); });
    }
    auto it = d().creation.find(roomName);
    // Creation code counts as a handler: what it touches is re-filed after.
    if (it != d().creation.end() && it->second) inHandler([&] { it->second(*self); });
    walk(Event::RoomStart, [](Instance& i) { i.onRoomStart(); });
}

// End of step: a whole-state load asked for during the step, then a room
// change, restart or quit.
void World::Impl::finishStep() {
    // The slot is taken out and the request cleared before loading, so a request made while
    // applyLoad runs is not wiped afterwards.
    if (pendingLoad) {
        std::string slot = std::move(*pendingLoad);
        pendingLoad.reset();
        applyLoad(slot);
    }
    // Quitting skips the room change and the purge below. The flag is set before the hook is
    // called, so the hook runs once even if finishStep comes round again.
    if (quit) {
        if (!quitHookRun) {
            quitHookRun = true;
            if (d().quitHook) d().quitHook(*self);
        }
        return;
    }
    // The request is cleared before startRoom runs, because create, creation-code and room-start
    // handlers may call gotoRoom themselves. Such a request then stands until the next finishStep
    // instead of being lost.
    const RoomChange change = roomChange;
    roomChange = RoomChange::None;
    if (change == RoomChange::Goto) {
        logRequest(RequestKind::RoomChange, 0, roomTarget);
        startRoom(roomTarget);
    } else if (change == RoomChange::Restart) {
        logRequest(RequestKind::RoomChange, 0, roomName);
        startRoom(roomName);
    }
    purgeDead();
}

void World::start(std::string_view room) {
    auto& m = *impl_;
    std::string name(room);
    // An empty name means the first room of the order.
    if (name.empty() && !m.d().order.empty()) name = m.d().order.front();
    if (m.handlerDepth > 0) {
        // From inside a handler the running instances must outlive it.
        gotoRoom(name);
        return;
    }
    // Outside a handler the room starts at once, so the purge that finishStep would do is done
    // here as well.
    m.logRequest(RequestKind::RoomChange, 0, name);
    m.startRoom(name);
    m.purgeDead();
}

void World::gotoRoom(std::string_view name) {
    // A room reference that was never set goes nowhere, but is logged.
    if (name.empty() || !impl_->def->hasRoom(name)) {
        impl_->logRequest(RequestKind::RoomUnset, 0, std::string(name));
        return;
    }
    // Only noted here and carried out by finishStep. A later goto or restart in the same step
    // replaces this one.
    impl_->roomChange = RoomChange::Goto;
    impl_->roomTarget = std::string(name);
}

void World::gotoNextRoom() {
    auto& m = *impl_;
    // The last room has no next one: with five rooms, index 4 gives 5 >= 5 and nothing happens. A
    // negative index has no neighbours either.
    if (m.roomIndex < 0 || m.roomIndex + 1 >= static_cast<int>(m.d().order.size())) return;
    gotoRoom(m.d().order[static_cast<std::size_t>(m.roomIndex + 1)]);
}

void World::gotoPreviousRoom() {
    auto& m = *impl_;
    if (m.roomIndex <= 0) return;
    gotoRoom(m.d().order[static_cast<std::size_t>(m.roomIndex - 1)]);
}

void World::restartRoom() {
    if (impl_->roomName.empty()) return;
    impl_->roomChange = RoomChange::Restart;
}

const std::string& World::roomName() const { return impl_->roomName; }
double World::roomWidth() const { return impl_->roomW; }
double World::roomHeight() const { return impl_->roomH; }
const std::vector<std::string>& World::roomOrder() const { return impl_->d().order; }

View& World::view() { return impl_->view; }
const View& World::view() const { return impl_->view; }

// Lasts until the next room start, which sets the fold back to 1.
void World::setFoldScale(double s) { impl_->fold = s; }
double World::foldScale() const { return impl_->fold; }

void World::setTileLayerBlend(double depth, std::uint32_t engineColour) {
    // Depths are compared exactly and every layer at that depth is changed; with no match nothing
    // happens. The change lives in the run-time copy, so a room start brings back the room's own
    // blend.
    for (TileLayerRt& l : impl_->tileLayers)
        if (l.depth == depth) l.blend = engineColour;
}

void World::shiftTileLayer(double depth, double dx, double dy) {
    for (TileLayerRt& l : impl_->tileLayers) {
        if (l.depth == depth) {
            // Shifts add up over calls, on top of the offset the room gave the layer.
            l.shiftX += dx;
            l.shiftY += dy;
        }
    }
}

void World::setBackgroundColour(std::uint32_t engineColour) { impl_->background = engineColour; }

void World::setBackgroundSpeed(std::size_t index, double hspeed, double vspeed) {
    // The index follows the order of the room's background list; one past its end is ignored.
    if (index >= impl_->backgrounds.size()) return;
    impl_->backgrounds[index].hspeed = hspeed;
    impl_->backgrounds[index].vspeed = vspeed;
}

std::optional<World::BackgroundSpeed> World::backgroundSpeed(std::size_t index) const {
    if (index >= impl_->backgrounds.size()) return std::nullopt;
    return BackgroundSpeed{impl_->backgrounds[index].hspeed, impl_->backgrounds[index].vspeed};
}

// ---------------------------------------------------------------- mappings

void roomToOverlay(const ViewRect& v, double fold, double ow, double oh, double rx, double ry, double& ox, double& oy) {
    const double dx = rx - (v.x + v.w / 2), dy = ry - (v.y + v.h / 2);
    const double c = dcos(v.angle), s = dsin(v.angle);
    // A view without width or height would divide by zero, so that axis is then left unscaled.
    const double sx = v.w != 0 ? ow / v.w : 1, sy = v.h != 0 ? oh / v.h : 1;
    // The fold narrows the picture about the overlay's middle, after turning and across only. With
    // a view 1024 wide at x 0, an overlay 2048 wide, angle 0 and fold 0.5, room x 768 is 256 right
    // of the centre and lands at 1024 + 256 * 2 * 0.5 = 1280.
    ox = ow / 2 + (c * dx - s * dy) * sx * fold;
    oy = oh / 2 + (s * dx + c * dy) * sy;
}

void overlayToRoom(const ViewRect& v, double fold, double ow, double oh, double ox, double oy, double& rx, double& ry) {
    const double sx = v.w != 0 ? ow / v.w : 1, sy = v.h != 0 ? oh / v.h : 1;
    const double f = fold != 0 ? fold : 1;  // a fully folded picture maps back as unfolded
    // The steps of roomToOverlay are undone in reverse: scale and fold first, then the turn with
    // the signs of the sines swapped. Overlay x 1280 from the example there gives 256 / (2 * 0.5)
    // = 256, and so room x 512 + 256 = 768. Keep the two functions in step.
    const double tx = (ox - ow / 2) / (sx * f), ty = (oy - oh / 2) / sy;
    const double c = dcos(v.angle), s = dsin(v.angle);
    rx = v.x + v.w / 2 + c * tx + s * ty;
    ry = v.y + v.h / 2 - s * tx + c * ty;
}

void World::roomToOverlay(double rx, double ry, double& ox, double& oy) const {
    const View& v = impl_->view;
    // The `eng::` is needed: inside the class the plain name finds the member, not the free
    // function.
    eng::roomToOverlay(ViewRect{v.x, v.y, v.w, v.h, v.angle}, impl_->fold, impl_->draw.overlayW, impl_->draw.overlayH,
                       rx, ry, ox, oy);
}

void World::overlayToRoom(double ox, double oy, double& rx, double& ry) const {
    const View& v = impl_->view;
    eng::overlayToRoom(ViewRect{v.x, v.y, v.w, v.h, v.angle}, impl_->fold, impl_->draw.overlayW, impl_->draw.overlayH,
                       ox, oy, rx, ry);
}

std::optional<World::TileLayerState> World::tileLayer(double depth) const {
    // Where several layers share the depth, this reports the first, while the setters change them
    // all.
    for (const TileLayerRt& l : impl_->tileLayers)
        if (l.depth == depth) return TileLayerState{l.blend, l.shiftX, l.shiftY, l.tiles.size()};
    return std::nullopt;
}

double World::pointerX(int i) const {
    return (i >= 0 && i < kPointerCount) ? impl_->input.pointers[static_cast<std::size_t>(i)].x : 0;
}
double World::pointerY(int i) const {
    return (i >= 0 && i < kPointerCount) ? impl_->input.pointers[static_cast<std::size_t>(i)].y : 0;
}
double World::pointerRoomX(int i) const {
    double rx, ry;
    // Both coordinates go in although one is returned: in a turned view, room x depends on overlay
    // x and y alike.
    overlayToRoom(pointerX(i), pointerY(i), rx, ry);
    return rx;
}
double World::pointerRoomY(int i) const {
    double rx, ry;
    overlayToRoom(pointerX(i), pointerY(i), rx, ry);
    return ry;
}

}  // namespace eng
