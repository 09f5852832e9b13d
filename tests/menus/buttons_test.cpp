// The button rule and its timing on the real main menu, the back keys of
// every back button, and the rooms' creation code.
#include <gtest/gtest.h>

#include "core/OPEN.h"
#include "core/O_MUSICA_MENUS.h"
#include "core/game_run.h"
#include "core/sound_numbers.h"
#include "menus/B_EXTRAS_PRINCIPAL.h"
#include "menus/B_ICONOS.h"
#include "menus/B_LEVELS.h"
#include "menus/B_SALIR.h"
#include "menus/O_ATRAS_PRINCIPAL_02.h"
#include "menus/O_PLAY_3D.h"
#include "menus/O_PLAY_VANTOR.h"
#include "menus/object381.h"
#include "menus/object382.h"
#include "platform/script_player.h"

namespace game::testing {
namespace {

// Plays pointer and key events into a running game and watches three things: the room, the lock in
// `mensajes`, and the count of object382, the closing transition. A button's release takes the
// lock and starts that transition, and its action follows 15 steps later, while back keys act at
// once whatever the lock says. googletest builds a new fixture for each test, so every one starts
// on its own main menu with the lock free. The later tests go through the menu rooms one by one
// and check what entry sets and where the controls lie.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override { run.toMainMenu(); }
    GameRun run;
};

TEST_F(MainMenu, ReleaseOverLevelsEntersTheLevelListFifteenStepsLater) {
    run.tap<B_LEVELS>();                     // step s
    EXPECT_TRUE(run.state().mensajes == 1);  // locked in the step of the release
    EXPECT_EQ(run.world.count<object382>(), 1);
    // Fourteen steps must change nothing and the fifteenth enters the room, which pins the delay
    // from both sides.
    run.step(14);
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");
    run.step();
    EXPECT_EQ(run.room(), "MENU_LVS");
}

TEST_F(MainMenu, ASecondReleaseDuringTheClosingTransitionDoesNothing) {
    run.tap<B_LEVELS>();
    run.step(4);
    run.tap<B_ICONOS>();
    // Still the one transition of the first release; a second would mean that the lock had been
    // ignored.
    EXPECT_EQ(run.world.count<object382>(), 1);
    run.step(10);
    EXPECT_EQ(run.room(), "MENU_LVS");
    // A second action, had one been queued, would have come due within these 30 steps and led away
    // from the level list.
    run.step(30);
    EXPECT_EQ(run.room(), "MENU_LVS");
}

TEST(MenuOpening, AReleaseDuringTheOpeningTransitionDoesNothing) {
    // Builds its own run instead of using the fixture, which hands over the main menu only after
    // its opening has ended.
    GameRun run;
    ASSERT_GE(run.stepUntilRoom("MENU_PRINCIPAL"), 0);
    ASSERT_TRUE(run.state().mensajes == 1);
    run.tap<B_LEVELS>();
    EXPECT_EQ(run.world.count<object382>(), 0);
    // Outlasts both the opening and the 15 steps a button's action takes, so a release that was
    // merely delayed would show here as a change of room.
    run.step(40);
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");
    // Once the opening is over, the same release acts.
    run.tap<B_LEVELS>();
    EXPECT_GE(run.stepUntilRoom("MENU_LVS", 20), 0);
}

TEST_F(MainMenu, PressLookFollowsTheLockAndEndsOnAnyRelease) {
    auto [x, y] = run.centreOf<B_LEVELS>();
    run.pointer(eng::InputEventKind::PointerMove, x, y);
    run.pointer(eng::InputEventKind::PointerDown, x, y);
    run.step();
    EXPECT_DOUBLE_EQ(run.world.find<B_LEVELS>()->xscale, 1.1);
    // Slid off and released elsewhere: rest look, no action.
    run.pointer(eng::InputEventKind::PointerMove, 5, 570);
    run.pointer(eng::InputEventKind::PointerUp, 5, 570);
    run.step();
    EXPECT_DOUBLE_EQ(run.world.find<B_LEVELS>()->xscale, 1.0);
    EXPECT_EQ(run.world.count<object382>(), 0);
    // A press that begins outside and ends over the button acts.
    run.pointer(eng::InputEventKind::PointerDown, 5, 570);
    // The press gets a step of its own, so it is handled while the pointer is still away from the
    // button. The move and the release then arrive together in the next step.
    run.step();
    run.pointer(eng::InputEventKind::PointerMove, x, y);
    run.pointer(eng::InputEventKind::PointerUp, x, y);
    run.step();
    EXPECT_EQ(run.world.count<object382>(), 1);
    // The release has started a closing transition. It is left to finish and the main menu is
    // entered afresh, so that the last part begins at rest and with the lock free.
    ASSERT_GE(run.stepUntilRoom("MENU_LVS", 20), 0);
    run.enter("MENU_PRINCIPAL");
    ASSERT_GE(run.stepUntilUnlocked(), 0);
    // While locked, a held press shows no press look.
    run.state().mensajes = 1;
    run.pointer(eng::InputEventKind::PointerMove, x, y);
    run.pointer(eng::InputEventKind::PointerDown, x, y);
    run.step();
    EXPECT_DOUBLE_EQ(run.world.find<B_LEVELS>()->xscale, 1.0);
}

TEST_F(MainMenu, ButtonsThatKeepTheRoomActAndFreeTheLock) {
    run.tap<O_PLAY_3D>();
    run.step(14);
    // The main menu sets `juego` to 2 on entry, so the 3 can only come from the button, and it
    // must not appear before the fifteenth step.
    EXPECT_FALSE(run.state().juego == 3);
    run.step();
    EXPECT_TRUE(run.state().juego == 3);
    // No new room is entered here whose opening could free the lock, so it has to come free in
    // this one. The next tap depends on that.
    ASSERT_GE(run.stepUntilUnlocked(40), 0);
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");

    run.tap<B_EXTRAS_PRINCIPAL>();
    EXPECT_TRUE(run.state().mensajes == 1);
    run.step(40);
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");
    EXPECT_TRUE(run.state().mensajes == 0);
}

TEST_F(MainMenu, TheLookOnlyButtonGrowsEvenLockedAndTheQuitButtonWaitsForTheLock) {
    // The fixture leaves the lock free, so it is set by hand. object381 must grow all the same,
    // whereas B_LEVELS keeps its rest size in this state.
    run.state().mensajes = 1;  // as while a transition plays
    auto [x, y] = run.centreOf<object381>();
    run.pointer(eng::InputEventKind::PointerMove, x, y);
    run.pointer(eng::InputEventKind::PointerDown, x, y);
    run.step();
    EXPECT_DOUBLE_EQ(run.world.find<object381>()->xscale, 1.1);
    run.pointer(eng::InputEventKind::PointerMove, x, y + 150);  // slid off, still held
    run.step();
    // The look lasts as long as the press does, wherever the pointer goes; only the release ends
    // it.
    EXPECT_DOUBLE_EQ(run.world.find<object381>()->xscale, 1.1);
    run.pointer(eng::InputEventKind::PointerUp, x, y + 150);
    run.step();
    EXPECT_DOUBLE_EQ(run.world.find<object381>()->xscale, 1.0);

    // The same tap is tried with the lock set and then free. The quit request must be there right
    // after the second tap, without the 15 steps other buttons take.
    run.tap<B_SALIR>();
    EXPECT_FALSE(run.world.quitRequested());
    run.state().mensajes = 0;
    run.tap<B_SALIR>();
    EXPECT_TRUE(run.world.quitRequested());
    EXPECT_EQ(run.world.count<object382>(), 0);  // no closing transition
}

TEST_F(MainMenu, PlayVantorSetsThePlayStyleBeforeItsRoomStarts) {
    run.tap<O_PLAY_VANTOR>();
    ASSERT_GE(run.stepUntilRoom("MENU_VANTOR", 20), 0);
    // The main menu left 2 here and MENU_VANTOR does not write `juego` on entry, so the 1 must
    // have been set by the button.
    EXPECT_TRUE(run.state().juego == 1);
    EXPECT_TRUE(run.state().rooms[0] == "MENU_VANTOR");
    // Its back button: a click leads to the games menu.
    ASSERT_GE(run.stepUntilUnlocked(), 0);
    // The click and the back keys of this room lead to different places: the click to MENU_GAMES,
    // the keys to MENU_PRINCIPAL, as the key table below shows.
    run.tap<O_ATRAS_PRINCIPAL_02>();
    EXPECT_GE(run.stepUntilRoom("MENU_GAMES", 20), 0);
}

// One key event sent to a room that has just been entered. Where expected equals room, the key
// must be ignored there: Escape pressed in MENU_LVS does nothing, and its release leaves.
struct KeyCase {
    const char* room;
    eng::InputEventKind event;
    eng::Key key;
    const char* expected;  // the room after that step
};

// Escape acts on release everywhere; Backspace as each back button's row says.
const KeyCase kBackKeys[] = {
    {"MENU_LVS", eng::InputEventKind::KeyDown, eng::Key::Back, "MENU_PRINCIPAL"},
    {"MENU_LVS", eng::InputEventKind::KeyDown, eng::Key::Escape, "MENU_LVS"},
    {"MENU_LVS", eng::InputEventKind::KeyUp, eng::Key::Escape, "MENU_PRINCIPAL"},
    {"MENU_ICONOS_01", eng::InputEventKind::KeyDown, eng::Key::Back, "MENU_PRINCIPAL"},
    {"MENU_ICONOS_01", eng::InputEventKind::KeyUp, eng::Key::Escape, "MENU_PRINCIPAL"},
    {"MENU_KALVORIN", eng::InputEventKind::KeyDown, eng::Key::Back, "MENU_LVS"},
    {"MENU_KALVORIN", eng::InputEventKind::KeyUp, eng::Key::Escape, "MENU_LVS"},
    {"MENU_KALVORIN", eng::InputEventKind::KeyDown, eng::Key::Escape, "MENU_KALVORIN"},
    {"MENU_VAULT_KALVR", eng::InputEventKind::KeyDown, eng::Key::Back, "MENU_VAULT_KALVR"},
    {"MENU_VAULT_KALVR", eng::InputEventKind::KeyUp, eng::Key::Back, "MENU_VAULT_KALVR"},
    {"MENU_VAULT_KALVR", eng::InputEventKind::KeyUp, eng::Key::Escape, "MENU_PRINCIPAL"},
    {"MENU_VANTOR", eng::InputEventKind::KeyDown, eng::Key::Back, "MENU_VANTOR"},
    {"MENU_VANTOR", eng::InputEventKind::KeyUp, eng::Key::Back, "MENU_PRINCIPAL"},
    {"MENU_VANTOR", eng::InputEventKind::KeyUp, eng::Key::Escape, "MENU_PRINCIPAL"},
    {"MENU_GAMES", eng::InputEventKind::KeyDown, eng::Key::Back, "MENU_GAMES"},
    {"MENU_GAMES", eng::InputEventKind::KeyUp, eng::Key::Back, "MENU_PRINCIPAL"},
    {"MENU_GAMES", eng::InputEventKind::KeyUp, eng::Key::Escape, "MENU_PRINCIPAL"},
    {"MENU_COMIIS_SOON", eng::InputEventKind::KeyUp, eng::Key::Escape, "MENU_PRINCIPAL"},
    {"MENU_PRINCIPAL", eng::InputEventKind::KeyUp, eng::Key::Escape, "MENU_PRINCIPAL"},
};

TEST_F(MainMenu, BackKeysActAtOnceEvenDuringTheOpening) {
    for (const KeyCase& c : kBackKeys) {
        SCOPED_TRACE(std::string(c.room) + (c.event == eng::InputEventKind::KeyDown ? " down " : " up ") +
                     std::to_string(static_cast<int>(c.key)));
        // Entering the main menu writes its own name into `rooms`, so each row starts from the
        // same hub whatever the row before it left there.
        run.enter("MENU_PRINCIPAL");  // the hub room `rooms` is the main menu
        run.enter(c.room);
        // Key-up cases hold the key down first, in a step of its own.
        if (c.event == eng::InputEventKind::KeyUp) {
            run.key(eng::InputEventKind::KeyDown, c.key);
            run.step();
            // A row for the release must not already act on the press. If it does, the failure is
            // recorded and the loop moves on, since the release would then go to a different room.
            if (run.room() != c.room) {
                ADD_FAILURE() << "acted on the press";
                continue;
            }
        }
        // Shows that the key arrives while the lock is set, so a change of room below proves that
        // back keys do not wait for it.
        ASSERT_TRUE(run.state().mensajes == 1);  // the room's opening still plays
        run.key(c.event, c.key);
        run.step();
        EXPECT_EQ(run.room(), c.expected);
        // Lets go of the key again, so that the next row does not begin with it held down.
        if (c.event == eng::InputEventKind::KeyDown) {
            run.key(eng::InputEventKind::KeyUp, c.key);
            run.step();
        }
    }
}

TEST_F(MainMenu, EscapeDuringAClosingTransitionDropsTheButtonsAction) {
    run.enter("MENU_VANTOR");
    ASSERT_GE(run.stepUntilUnlocked(), 0);
    run.tap<O_ATRAS_PRINCIPAL_02>();  // the games menu, 15 steps from now
    // Three steps and the two key steps make five, well inside the 15 that the button's action
    // needs.
    run.step(3);
    run.key(eng::InputEventKind::KeyDown, eng::Key::Escape);
    run.step();
    run.key(eng::InputEventKind::KeyUp, eng::Key::Escape);
    run.step();
    ASSERT_EQ(run.room(), "MENU_PRINCIPAL");
    // Goes past the moment when the click would have led to MENU_GAMES. Staying here shows that
    // its action was dropped with the room.
    run.step(30);
    EXPECT_EQ(run.room(), "MENU_PRINCIPAL");
    EXPECT_TRUE(run.state().mensajes == 0);  // the main menu's opening freed the lock
}

// The values expected in the game state right after a room is entered. The colour is compared with
// element 0 of `color`, and a field holding kKept must not be touched by the room.
struct RoomEntry {
    const char* room;
    eng::Value ya, juego, rooms, colour, selector, iconosec, fondoanimado, textkelo;
    int menuMusic;  // O_MUSICA_MENUS instances after entry
};

// Serves twice: in the table it marks a field the room leaves alone, and in the state it is
// planted as a value that no row expects a room to write.
const eng::Value kKept("kept");

// What each menu room sets on entry; kKept: left as the room before left it.
const RoomEntry kRoomEntries[] = {
    {"MENU_PRINCIPAL", 0, 2, "MENU_PRINCIPAL", 0, 1, 0, kKept, kKept, 1},
    {"MENU_LVS", 0, 1, kKept, 6, kKept, kKept, 0, kKept, 1},
    {"MENU_GAMES", kKept, kKept, "MENU_GAMES", 6, kKept, kKept, 1, kKept, 1},
    {"MENU_VANTOR", kKept, kKept, "MENU_VANTOR", 6, kKept, kKept, kKept, kKept, 1},
    {"MENU_ICONOS_01", 0, kKept, kKept, 6, 1, 0, kKept, kKept, 1},
    {"MENU_KALVORIN", 0, kKept, kKept, 6, 1, 0, kKept, "...", 0},
    {"MENU_VAULT_KALVR", 0, 1, kKept, 6, 1, 0, 0, "...", 0},
};

TEST_F(MainMenu, EachMenuRoomSetsItsOwnRowOnEntry) {
    for (const RoomEntry& e : kRoomEntries) {
        SCOPED_TRACE(e.room);
        // Entered first because it writes none of these fields itself. The odd values are planted
        // after it, so a change seen later comes from the room under test.
        run.enter("MENU_COMIIS_SOON");  // no creation code of its own
        GameState& s = run.state();
        s.ya = 7;
        s.juego = 7;
        s.rooms = kKept;
        s.color[0] = 7;
        s.selector = 7;
        s.iconosec = 7;
        s.fondoanimado = kKept;
        s.textkelo = kKept;
        // Dimension, speed and gravity are the same for every row, so they are checked as
        // constants further down and have no column in the table.
        s.dimension = 1;
        s.velocidad = 3;
        s.gravedad = -1;
        s.seleccion = 9;
        run.enter(e.room);
        auto check = [](const eng::ValueArray& v, const eng::Value& want, const char* name) {
            // A kept field may hold either planted value. Where kKept was planted and is still
            // there, neither branch runs and the field passes; otherwise it must still be the
            // planted 7. Any other expected value is compared directly.
            if (want == kKept && !(v[0] == kKept)) {
                EXPECT_TRUE(v[0] == 7) << name << " should be kept";
            } else if (!(want == kKept)) {
                EXPECT_TRUE(v[0] == want) << name;
            }
        };
        check(s.ya, e.ya, "ya");
        check(s.juego, e.juego, "juego");
        check(s.rooms, e.rooms, "rooms");
        check(s.color, e.colour, "color[0]");
        check(s.selector, e.selector, "selector");
        check(s.iconosec, e.iconosec, "iconosec");
        check(s.fondoanimado, e.fondoanimado, "fondoanimado");
        check(s.textkelo, e.textkelo, "textkelo");
        EXPECT_TRUE(s.dimension == 0);
        EXPECT_TRUE(s.velocidad == 0.25);
        EXPECT_TRUE(s.gravedad == 1);
        EXPECT_TRUE(s.seleccion == 9);  // never touched by a menu room
        // The count is 0 for MENU_KALVORIN and MENU_VAULT_KALVR, so an O_MUSICA_MENUS from an
        // earlier room must not be left over in those two.
        EXPECT_EQ(run.world.count<O_MUSICA_MENUS>(), e.menuMusic);
        EXPECT_EQ(run.world.count<OPEN>(), 1);
        EXPECT_TRUE(s.mensajes == 1);
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// A release over two overlapping controls would act on both.
TEST_F(MainMenu, NoTwoControlsOfAMenuRoomOverlap) {
    for (const char* room : {"MENU_PRINCIPAL", "MENU_LVS", "MENU_GAMES", "MENU_VANTOR", "MENU_ICONOS_01",
                             "MENU_KALVORIN", "MENU_VAULT_KALVR"}) {
        SCOPED_TRACE(room);
        run.enter(room);
        std::vector<std::pair<std::string, eng::Instance::Box>> boxes;
        // Visits the controls through their common base, so the registry is asked for the name of
        // the actual type to make a failure readable.
        run.world.forEach<MenuButton>([&](eng::Instance& i) {
            const eng::TypeInfo& t = eng::TypeRegistry::global().info(i.type());
            boxes.emplace_back(t.name, i.bbox());
        });
        // With no boxes the loops below would pass without checking anything.
        EXPECT_FALSE(boxes.empty());
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            const auto& A = boxes[a].second;
            EXPECT_TRUE(A.left >= 0 && A.top >= 0 && A.right <= 1024 && A.bottom <= 575)
                << boxes[a].first << " leaves the screen";
            // Starting at a + 1 compares each pair once and never a control with itself.
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const auto& B = boxes[b].second;
                // The comparisons are strict, so boxes that merely share an edge do not count: one
                // ending at x 200 and one starting at 200 are apart.
                const bool overlap = A.left < B.right && B.left < A.right && A.top < B.bottom && B.top < A.bottom;
                EXPECT_FALSE(overlap) << boxes[a].first << " and " << boxes[b].first;
            }
        }
    }
}

// A scripted tap on any control of a menu room presses it: the point lies on
// the picture the player sees, and the room point under it is the control's.
TEST_F(MainMenu, ATapOnEachControlLandsOnItsPicture) {
    // Each event has the bit of its enum value in a type's handlers mask. A control counts as
    // pressable if it handles the press, the release or both.
    const std::uint32_t pressable = (1u << static_cast<unsigned>(eng::Event::MouseReleased)) |
                                    (1u << static_cast<unsigned>(eng::Event::MousePressed));
    for (const char* room : {"MENU_PRINCIPAL", "MENU_LVS", "MENU_GAMES", "MENU_VANTOR", "MENU_ICONOS_01",
                             "MENU_KALVORIN", "MENU_VAULT_KALVR", "MENU_COMIIS_SOON"}) {
        SCOPED_TRACE(room);
        run.enter(room);
        int controls = 0;
        // Goes through all instances and picks by handler, not by the MenuButton base, so
        // pressable objects of other types are covered too. Inactive and invisible ones are
        // skipped, as the player could not tap them.
        for (const eng::Instance* c : run.world.allInstances()) {
            const eng::TypeInfo& t = eng::TypeRegistry::global().info(c->type());
            if (!(t.handlers & pressable) || !c->active() || !c->visible) continue;
            ++controls;
            SCOPED_TRACE(t.name);
            const platform::Point at = platform::tapPoint(run.world, *c);
            const eng::SpriteInfo* pic = run.world.spriteInfo(c->sprite);
            ASSERT_NE(pic, nullptr);
            double left = 0, top = 0;
            // Taking the scaled origin from the position gives the picture's top left corner. At x
            // 500 with an origin of 50 and scale 1 that is 450 in the room, which is then turned
            // into overlay coordinates to match the tap point.
            run.world.roomToOverlay(c->x - pic->xorigin * c->xscale, c->y - pic->yorigin * c->yscale, left, top);
            EXPECT_GT(at.x, left);
            // The scaled width is added in overlay units, so the check takes one room unit to be
            // one overlay unit.
            EXPECT_LT(at.x, left + pic->width * c->xscale);
            EXPECT_GT(at.y, top);
            EXPECT_LT(at.y, top + pic->height * c->yscale);
            double rx = 0, ry = 0;
            // The way back: the tap point is turned into a room point and must find this very
            // instance, not just another of the same type.
            run.world.overlayToRoom(at.x, at.y, rx, ry);
            EXPECT_EQ(run.world.instanceAt(rx, ry, c->type()), c);
        }
        // Guards against a room where the filter skips everything and the checks above never run.
        EXPECT_GT(controls, 0);
    }
}

}  // namespace
}  // namespace game::testing
