#include "level/level_rooms.h"

#include <cstdio>

#include "core/OPEN.h"
#include "core/O_MUSICA_KALVORIN.h"
#include "core/O_MUSICA_NEMBRA.h"
#include "core/O_MUSICA_QX.h"
#include "core/O_MUSICA_ZQ.h"
#include "effects/O_RESPLANDOR_XD.h"
#include "effects/O_TILES_FONDOS.h"
#include "effects/O_TILES_TEMATICOS.h"
#include "level/object294.h"
#include "level/pause/O_PAUSE.h"

namespace game {

namespace {

constexpr int kVaultTrack = 8;
constexpr int kLevelPlayStyle = 1;
constexpr int kThreeDPlayStyle = 3;

std::string numbered(const char* prefix, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

std::vector<LevelRoom> buildTable() {
    std::vector<LevelRoom> t;
    for (int n = 1; n <= 16; ++n) {
        if (n != 13) t.push_back({numbered("LVL_NEMBRA_", n), LevelSet::Nembra, n});  // there is no room 13
    }
    for (int n = 1; n <= 21; ++n) t.push_back({numbered("LVL_VANTOR_", n), LevelSet::Vantor, n});
    t.push_back({"room56", LevelSet::Room56, 0});
    t.push_back({"N_VACIO", LevelSet::Vacio, 0});
    for (int n = 1; n <= 7; ++n) {
        // The sixth Kalvorin room's name starts with M.
        t.push_back({numbered(n == 6 ? "M_KALVORIN_" : "N_KALVORIN_", n), LevelSet::Kalvorin, n});
    }
    t.push_back({"N_KALVORIN_08", LevelSet::Vault, 8});
    return t;
}

bool hasLevelMusic(const LevelRoom& r) {
    return r.set == LevelSet::Kalvorin || r.set == LevelSet::Vault || r.set == LevelSet::Room56;
}

// Values the level rooms write that nothing reads; kept for the save.
void writeUnreadValues(GameState& s, const LevelRoom& r) {
    switch (r.set) {
        case LevelSet::Vantor:
            s.muqx = r.number;
            s.hcosa = 2;
            break;
        case LevelSet::Nembra:
            s.muzq = r.number;
            s.hcosa = 2;
            break;
        case LevelSet::Vacio:
            s.nivel[5] = 1;
            s.hcosa = 2;
            break;
        case LevelSet::Kalvorin:
        case LevelSet::Vault:
        case LevelSet::Room56:
            s.muzq = 1;
            break;
    }
    s.nivelactual[1] = 1;
    s.pollas = 0;
    s.fondo = 1;
}

// The handler-less music object of the Vantor, Nembra and empty rooms.
void createSetMusic(eng::World& w, const LevelRoom& r) {
    if (r.set == LevelSet::Vantor) w.create<O_MUSICA_QX>(0, 0);
    if (r.set == LevelSet::Nembra) w.create<O_MUSICA_ZQ>(0, 0);
    if (r.set == LevelSet::Vacio) w.create<O_MUSICA_NEMBRA>(0, 0);
}

}  // namespace

const std::vector<LevelRoom>& levelRooms() {
    static const std::vector<LevelRoom> table = buildTable();
    return table;
}

const LevelRoom* levelRoom(std::string_view name) {
    for (const LevelRoom& r : levelRooms()) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

int levelTrack(const LevelRoom& r) {
    if (r.set == LevelSet::Kalvorin) return r.number;
    if (r.set == LevelSet::Vault || r.set == LevelSet::Room56) return kVaultTrack;
    return 0;
}

void setUpLevelRoom(eng::World& w, const LevelRoom& r) {
    // The runner's place is where the room's objects appear; a room without
    // one cannot be set up (the level loader refuses such rooms).
    object294* runner = w.find<object294>();
    if (!runner) return;
    const double rx = runner->x, ry = runner->y;

    GameState& s = gs(w);
    s.juego = kLevelPlayStyle;
    s.dimension = 0;
    s.velocidad = 1;
    s.gravedad = 1;
    s.modo[0] = 0;
    s.modo[1] = 0;
    s.play = 1;
    s.infinito = 0;
    s.zoom = 0;
    s.color[0] = 0;
    const int track = levelTrack(r);
    s.musicakalvorin[0] = track > 0 ? eng::Value(track) : eng::Value();
    s.flip = 0;
    s.xxx = 1;
    writeUnreadValues(s, r);

    w.create<O_TILES_TEMATICOS>(0, 0);
    w.create<O_TILES_FONDOS>(0, 0);
    createSetMusic(w, r);
    if (hasLevelMusic(r)) w.create<O_MUSICA_KALVORIN>(rx, ry);
    w.create<O_RESPLANDOR_XD>(rx, ry);
    w.create<OPEN>(0, 0);
    w.create<O_PAUSE>(kPauseButtonX, kPauseButtonY);
}

void registerLevelRoomCode(eng::GameDefinition& def) {
    for (const LevelRoom& r : levelRooms()) {
        if (!def.hasRoom(r.name)) continue;
        const LevelRoom row = r;
        def.setCreationCode(r.name, [row](eng::World& w) { setUpLevelRoom(w, row); });
    }
    // The showcases and the developer room are set up like an empty-set
    // level, without music.
    for (std::string_view name :
         {kShowcaseRoom, kModesShowcaseRoom, kModesGroundRoom, kSelfDrawnShowcaseRoom, kDeveloperRoom}) {
        if (!def.hasRoom(name)) continue;
        const LevelRoom row{std::string(name), LevelSet::Vacio, 0};
        def.setCreationCode(std::string(name), [row](eng::World& w) { setUpLevelRoom(w, row); });
    }
    // No level of the game is of the 3D set; this room shows its skins.
    if (def.hasRoom(kModesThreeDRoom)) {
        const LevelRoom row{std::string(kModesThreeDRoom), LevelSet::Vacio, 0};
        def.setCreationCode(std::string(kModesThreeDRoom), [row](eng::World& w) {
            setUpLevelRoom(w, row);
            gs(w).juego = kThreeDPlayStyle;
        });
    }
}

}  // namespace game
