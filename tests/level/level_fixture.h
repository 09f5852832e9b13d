// Small level rooms for the level-run tests, written in the level file
// format and loaded by its parser, with stand-in sprites of the real art's
// sizes, origins and masks, so that distances in the tests are the game's.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/game_object.h"
#include "core/registration.h"
#include "engine/game.h"
#include "engine/world.h"
#include "level/level_file.h"
#include "level/level_rooms.h"

namespace lv {

// The mask edges l, t, r, b are measured from the picture's top-left corner, not from the origin.
// The player mask, 8 to 120 with its origin at 64, therefore reaches 56 pixels to each side of the
// instance's position. Eight doubles follow one another here, so a swapped pair still compiles and
// only shows up as wrong distances in the tests.
inline eng::SpriteInfo sprite(std::string name, int frames, double w, double h, double ox, double oy, double l,
                              double t, double r, double b) {
    eng::SpriteInfo s;
    s.name = std::move(name);
    s.frames = frames;
    s.width = w;
    s.height = h;
    s.xorigin = ox;
    s.yorigin = oy;
    s.hasMask = true;
    s.maskLeft = l;
    s.maskTop = t;
    s.maskRight = r;
    s.maskBottom = b;
    return s;
}

// The legend most fixtures share. The runner stands at its cell's centre, a
// little above the floor, so the new cube drops onto it before its mask
// grows from its creation scale.
inline const char* kLegend = R"(legend
# O_BLOQUE_SOLIDO
^ O_PELIGRO_01
X O_QUITA_JUGADOR
C O_PORTAL_CUBO
G O_PORTAL_GRAVEDAD_INVERSA dy=-128
L O_PORTAL_IZQUIERDA dy=-128
F FINAL_GAME_1_1 dy=-192
R object294 dx=32 dy=32
)";

// A level of `rows` rows (nine unless told): a ceiling, open rows (the
// runner on the lowest, column `runnerCol`) and a floor, `columns` wide;
// `lowest` replaces the lowest open row when given (`columns` long).
inline std::string flatLevel(const std::string& room, int columns, int runnerCol = 2, std::string lowest = {},
                             int rows = 9) {
    std::string solid(columns, '#'), open(columns, '.');
    // An empty `lowest` means "not given". The runner's R is written after this choice, so it
    // replaces whatever a given row holds at that column, and runnerCol must lie within the row
    // because the index is not checked.
    if (lowest.empty()) lowest = open;
    lowest[runnerCol] = 'R';
    // The legend text ends in a newline of its own, which is why "section a" follows it directly.
    std::string text = "room " + room + "\nborder 512 0\n" + kLegend + "section a\n" + solid + "\n";
    // This adds rows - 3 open rows, since the ceiling, the lowest row and the floor are written
    // separately: the default 9 gives 6 open rows plus those 3. Any count below 4 still gives
    // three rows.
    for (int r = 1; r < rows - 2; ++r) text += open + "\n";
    text += lowest + "\n" + solid + "\n";
    return text;
}

// A world on one fixture level, the level room's creation code included.
class Run {
public:
    // Both callbacks are optional and run at different times: `room` changes the parsed room
    // before it joins the definition, `setup` changes the state just before the world starts.
    // Neither runs when the text does not parse; the world then stays null and ok() returns false.
    explicit Run(const std::string& levelText, const std::function<void(game::GameState&)>& setup = {},
                 const std::function<void(eng::RoomData&)>& room = {})
        : def_(std::make_shared<eng::GameDefinition>()) {
        def_->setState([] { return std::make_unique<game::GameState>(); });
        // The types are registered before the text is parsed because the level checks depend on
        // which types exist: a portal to a mode that is not registered is refused.
        game::registerCore(*def_);
        game::registerLevel(*def_);
        game::registerModes(*def_);
        game::registerIcons(*def_);
        game::registerEffects(*def_);
        addSprites(*def_);
        game::LevelParse p = game::parseLevel(levelText, "fixture.lvl");
        // ADD_FAILURE marks the test as failed but lets the constructor go on, so every parse
        // error is reported before the return below.
        for (const std::string& e : p.errors) ADD_FAILURE() << e;
        if (!p.room) return;
        // The name is copied before the `room` callback runs, and start() uses this copy, so a
        // callback must leave the room's name as it is.
        name_ = p.room->name;
        if (room) room(*p.room);
        def_->addRoom(*p.room);
        // Empty rooms that carry nothing but a name. Only MENU_LVS also goes into the room order
        // below.
        for (const char* other : {"MENU_LVS", "MENU_COMIIS_SOON"}) {
            eng::RoomData menu;
            menu.name = other;
            def_->addRoom(menu);
        }
        def_->setRoomOrder({name_, "MENU_LVS"});
        game::registerLevelRoomCode(*def_);
        world_ = std::make_unique<eng::World>(def_, 7);
        game::GameState& s = game::gs(*world_);
        // What a level before this one leaves: its restart spawns at once.
        s.ya = 1;
        s.juego = 1;
        s.velocidad = 1;
        s.dimension = 0;
        s.gravedad = 1;
        s.sonido = 0;
        s.pobre = 1;
        s.anuncios = 0;
        s.practixd = 0;
        s.cuadrado = 1;
        s.color[1] = 2;
        s.color[2] = 6;
        s.deathxd = 1;
        // Running after the defaults lets a test override any of them, and running before start()
        // lets the room's creation code see the result.
        if (setup) setup(s);
        world_->start(name_);
    }

    eng::World& w() { return *world_; }
    game::GameState& s() { return game::gs(*world_); }
    bool ok() const { return world_ != nullptr; }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world_->step();
    }
    // The four pointer calls only queue an event; it takes a following step() for the game to act
    // on it.
    void press() { pointer(eng::InputEventKind::PointerDown); }
    void release() { pointer(eng::InputEventKind::PointerUp); }
    void pressRight() { pointer(eng::InputEventKind::RightDown); }
    void releaseRight() { pointer(eng::InputEventKind::RightUp); }

    // Requests of a kind (and number, when given) made in one step.
    int countAt(eng::RequestKind kind, std::int64_t step, double number = -1) const {
        int n = 0;
        // A negative `number`, the default, matches every request of the kind, so a request whose
        // own number is negative cannot be singled out. Otherwise the comparison is exact.
        for (const eng::Request& r : world_->log())
            if (r.step == step && r.kind == kind && (number < 0 || r.number == number)) ++n;
        return n;
    }
    // The same from step `from` on.
    int count(eng::RequestKind kind, std::int64_t from = 0, double number = -1) const {
        int n = 0;
        for (const eng::Request& r : world_->log())
            if (r.step >= from && r.kind == kind && (number < 0 || r.number == number)) ++n;
        return n;
    }

private:
    void pointer(eng::InputEventKind k) {
        eng::InputEvent e;
        e.kind = k;
        // All four calls share this one point, so they suit input that works anywhere on the
        // screen, not a button at a given place.
        e.x = 500;
        e.y = 300;
        world_->queueInput(e);
    }

    static void addSprites(eng::GameDefinition& d) {
        d.addSprite(sprite("S_MASCARA_JUGADOR", 1, 128, 128, 64, 64, 8, 8, 120, 120));
        d.addSprite(sprite("S_BLOQUE_SOLIDO", 1, 64, 64, 0, 0, 0, 0, 64, 64));
        // The mask is narrower than the 64-pixel cell and rests on its bottom edge: 16 wide and 36
        // high here, 16 wide and 18 high for the next sprite.
        d.addSprite(sprite("S_PELIGRO_01", 1, 64, 64, 0, 0, 24, 28, 40, 64));
        d.addSprite(sprite("S_PELIGRO_02", 1, 64, 64, 0, 0, 24, 46, 40, 64));
        d.addSprite(sprite("S_QUITA_JUGADOR", 1, 64, 64, 0, 0, 0, 0, 64, 64));
        // These portals are three cells high and their mask fills the whole picture. The legend's
        // dy=-128 raises them two cells, so the bottom edge, -128 + 192 = 64, meets the bottom of
        // the cell that holds the letter.
        for (const char* portal :
             {"S_PORTAL_CUBO", "S_PORTAL_GRAVEDAD_INVERSA", "S_PORTAL_IZQUIERDA", "S_PORTAL_DERECHA"})
            d.addSprite(sprite(portal, 1, 64, 192, 0, 0, 0, 0, 64, 192));
        for (const char* icon : {"S_ICONOS_CUBO", "S_ICONOS_CUBO_2", "S_ICONOS_CUBO_3"})
            d.addSprite(sprite(icon, 143, 128, 128, 64, 64, 0, 0, 128, 128));
        for (int n = 1; n <= 16; ++n) {
            char name[24];
            // Two-digit padding gives S_MUERTE_01 to S_MUERTE_16, 11 characters each, which fits
            // the buffer with its terminator.
            std::snprintf(name, sizeof name, "S_MUERTE_%02d", n);
            d.addSprite(sprite(name, 10, 128, 128, 64, 64, 0, 0, 128, 128));
        }
        // From the origin this mask reaches 40 pixels sideways but only 26 up and down. The two
        // after it are square, reaching 52 and 40 pixels each way.
        d.addSprite(sprite("S_MASCARA_NAVE", 1, 128, 128, 64, 64, 24, 38, 104, 90));
        d.addSprite(sprite("S_MASCARA_MODOS", 1, 128, 128, 64, 64, 12, 12, 116, 116));
        d.addSprite(sprite("S_MASCARA_WAVE", 1, 128, 128, 64, 64, 24, 24, 104, 104));
        // Every family's sheets, by frame count, and the per-icon sprites.
        const std::pair<const char*, int> sheets[] = {
            {"S_NAVE_NORMAL_02", 50},    {"S_NAVE_SECUNDARIA", 50},  {"S_NAVE_TERCERA", 50},
            {"S_BALL_NORMAL", 44},       {"S_BALL_SECUNDARIO", 44},  {"S_BALL_TERCERA", 44},
            {"S_UFO_PRIMARIO", 35},      {"S_UFO_SECUNDARIO", 35},   {"S_UFO_TERCERO", 35},
            {"S_WAVE_PRIMARIO", 36},     {"S_WAVE_SECUNDARIO", 36},  {"S_WAVE_TERCERO", 36},
            {"S_SWING_PRIMARIO_01", 9},  {"S_SWING_SECUNDARIO", 9},  {"S_SWING_FLAMITAS", 4},
            {"S_ROBOT_SALTO_PRIMO", 26}, {"S_ROBOT_SALTO_SECU", 26}, {"S_ICONOS_3D_CUBO", 24},
            {"S_ICONOS_3D_NAVE", 8}};
        for (const auto& [name, frames] : sheets) d.addSprite(sprite(name, frames, 128, 128, 64, 64, 0, 0, 128, 128));
        // The number here is how many sprites to make from the pattern, unlike the frame counts in
        // the table above. Each sprite gets 8 frames, and the table yields 104 sprites in all.
        const std::pair<const char*, int> perIcon[] = {{"S_ROBOT_PRIMO_%02d", 26},    {"S_ROBOT_SECU_%02d", 26},
                                                       {"S_ARANA_%02d", 17},          {"S_ARANA_%02d_new", 17},
                                                       {"S_VOIDER_PRIMARIO_%02d", 6}, {"S_VOIDER_SECUNDARIO_%02d", 6},
                                                       {"S_VOIDER_TERCERO_%02d", 6}};
        for (const auto& [pattern, count] : perIcon) {
            for (int n = 1; n <= count; ++n) {
                char name[32];
                // The pattern serves as the format string, so each entry needs exactly one integer
                // conversion. The longest result, 22 characters for the S_VOIDER_SECUNDARIO
                // sprites, fits the buffer.
                std::snprintf(name, sizeof name, pattern, n);
                d.addSprite(sprite(name, 8, 128, 128, 64, 64, 0, 0, 128, 128));
            }
        }
        d.addSprite(sprite("S_VACIO", 1, 1, 1, 0, 0, 0, 0, 1, 1));
        d.addSprite(sprite("SB____S_BARRA_VACIA", 1, 330, 20, 0, 0, 0, 0, 330, 20));
        // At 256 high, the legend's dy=-192 again brings the bottom edge level with the bottom of
        // the marked cell.
        d.addSprite(sprite("S_FINAL_GAME_1_1", 4, 128, 256, 0, 0, 16, 0, 112, 256));
        d.addSprite(sprite("S_CARGA_XD", 8, 64, 64, 32, 32, 0, 0, 64, 64));
        addPieceSprites(d);
    }

    // The level pieces and their effects, at the art's sizes, origins and masks.
    static void addPieceSprites(eng::GameDefinition& d) {
        // Unlike the four portals in addSprites, these have an inset mask, 40 by 180 inside a 64
        // by 192 picture, so the player has to get 12 pixels further in before touching one.
        for (const char* portal : {"S_PORTAL_NAVE",          "S_PORTAL_UFO",
                                   "S_PORTAL_BOLA",          "S_PORTAL_WAVE",
                                   "S_PORTAL_ROBOT",         "S_PORTAL_SPIDER",
                                   "S_PORTAL_SWING",         "S_PORTAL_VOIDER",
                                   "S_PORTAL_BEAT",          "S_PORTAL_REI",
                                   "S_PORTAL_METEOR",        "S_PORTAL_ESTRELLA",
                                   "S_PORTAL_DRAGON",        "S_PORTAL_GRAVEDAD_NORMAL",
                                   "S_PORTAL_TAMANO_NORMAL", "S_PORTAL_TAMANO_MINI",
                                   "S_PORTAL_TAMANO_GRANDE", "S_PORTAL_ESPEJO",
                                   "S_PORTAL_SIN_ESPEJO",    "S_TELEPORT_ENTRADA",
                                   "S_TELEPORT_SALIDA"})
            d.addSprite(sprite(portal, 1, 64, 192, 0, 0, 12, 6, 52, 186));
        // These numbers are not padded: the names end in _1 to _7.
        for (int n = 1; n <= 7; ++n)
            d.addSprite(sprite("S_PORTAL_VELOCIDAD_" + std::to_string(n), 1, 64, 128, 0, 0, 8, 8, 56, 120));
        for (const char* orb :
             {"S_ORBE_AMARILLO", "S_ORBE_ROSA", "S_ORBE_NARANJA", "S_ORBE_CIAN", "S_ORBE_VERDE", "S_ORBE_NEGRO",
              "S_ORBE_VERDE_SALTO", "S_ORBE_VUELO_DIAGONAL", "S_ORBE_VUELO_RECTO", "S_ORBE_AMARILLO_IZQUIERDA",
              "S_ORBE_AMARILLO_DERECHA", "S_ORBE_ROSA_IZQUIERDA", "S_ORBE_ROSA_DERECHA"})
            d.addSprite(sprite(orb, 1, 64, 64, 32, 32, 6, 6, 58, 58));
        // The mask is a band 16 pixels high along the bottom of the cell, so a player passing
        // above it does not touch the pad.
        for (const char* pad :
             {"S_TRAMPOLIN_ALTO", "S_TRAMPOLIN_MEDIO", "S_TRAMPOLIN_BAJO", "S_TRAMPOLIN_GRAVEDAD",
              "S_TRAMPOLIN_GRAVEDAD_FUERTE", "S_TRAMPOLIN_ARRIBA", "S_TRAMPOLIN_IZQUIERDA", "S_TRAMPOLIN_DERECHA"})
            d.addSprite(sprite(pad, 1, 64, 64, 0, 0, 4, 48, 60, 64));
        // This pad's band runs along the top of the cell instead, which keeps it out of the loop
        // above.
        d.addSprite(sprite("S_TRAMPOLIN_ABAJO", 1, 64, 64, 0, 0, 4, 0, 60, 16));
        d.addSprite(sprite("S_DISPARADOR", 1, 64, 64, 0, 0, 0, 0, 64, 64));
        d.addSprite(sprite("S_MIGO_01", 12, 64, 64, 0, 0, 24, 28, 40, 64));
        d.addSprite(sprite("B_01", 12, 64, 64, 0, 0, 0, 0, 64, 64));
        d.addSprite(sprite("S_COLOR_TEMA", 1, 16, 16, 0, 0, 0, 0, 16, 16));
        d.addSprite(sprite("S_ONDA", 4, 128, 128, 64, 64, 8, 8, 120, 120));
        d.addSprite(sprite("S_PARTICULA_ACTS", 1, 64, 64, 32, 32, 24, 24, 40, 40));
        // The origin is off centre: the picture extends 100 pixels to the left of the instance and
        // 28 to the right.
        d.addSprite(sprite("S_FLAMITA_XD", 8, 128, 64, 100, 32, 0, 0, 128, 64));
        d.addSprite(sprite("S_TELEPORT_SYSTEM", 1, 64, 2, 32, 1, 0, 0, 64, 2));
        // The modes that draw their own sprite, and the dragon's follower: the player's mask.
        for (const char* own : {"S_BEAT_NORMAL_01", "S_BEAT_GRAV_01", "S_REI_NORMAL_01", "S_REI_GRAV_01",
                                "S_METEOR_NORMAL_01", "S_METEOR_GRAV_01", "S_ESTRELLA_NORMAL_01",
                                "S_ESTRELLA_NORMAL_02", "S_DRAGON_NORMAL_01", "S_DRAGON_GRAV_01", "S_DRAGON_PRIMARIO"})
            d.addSprite(sprite(own, 8, 128, 128, 64, 64, 8, 8, 120, 120));
    }

    std::shared_ptr<eng::GameDefinition> def_;
    // Null until the constructor has got past the parse. w(), s(), step() and the counts all
    // dereference it, so a test whose level may fail to parse asks ok() first.
    std::unique_ptr<eng::World> world_;
    std::string name_;
};

}  // namespace lv
