// The level set browsers as a player uses them: tabs, arrows with their
// wraps, the card's frame and room, the page dots, the throb, and cursors
// that outlive the room and the save.
#include <gtest/gtest.h>

#include "menus/menu_run.h"
#include "menus/object382.h"

namespace game::testing {
namespace {

// Taps the browsers' controls by type name and compares the page cursor in the game state with
// what the card and the dots show. Each edition owns a range of pages, first to last, within one
// cursor shared by its room, and a tab selects the edition. The card's frame is the page less
// frameOffset, and firstDot is the dot that stands for the edition's first page. Most cases build
// their own run with an empty save store, so that cursors start from their defaults; the save test
// shares one store between two runs instead.
struct EditionCase {
    const char* room;
    const char* tab;  // nullptr: the 3D set has none
    const char* next;
    const char* prev;
    const char* card;
    const char* dot;  // dot type name without its number
    int dots;
    int first, last, frameOffset, firstDot;
    const char* pageCursor;
};

// Short editions use a middle stretch of the dot row: pages 22 to 24 sit on dots 10 to 12 of 21.
// In the Nembra room page 16 belongs to no edition, so the offset rises from 1 to 2 and the frames
// stay contiguous: page 15 shows frame 14 and page 17 shows frame 15.
const EditionCase kEditions[] = {
    {"MENU_VANTOR", "O_ENTRA_QX_FULL", "O_NEXT_VANTOR", "O_ATRAS_VANTOR", "O_NIVELES_VANTOR_FULL", "O_COSA_VTR_", 21, 1,
     21, 1, 1, "nivanto"},
    {"MENU_VANTOR", "O_ENTRA_QX_CINDRAL", "O_NEXT_VANTOR", "O_ATRAS_VANTOR", "O_NIVELES_VANTOR_FULL", "O_COSA_VTR_", 21,
     22, 24, 1, 10, "nivanto"},
    {"MENU_VANTOR", "O_ENTRA_QX_ORVANE", "O_NEXT_VANTOR", "O_ATRAS_VANTOR", "O_NIVELES_VANTOR_FULL", "O_COSA_VTR_", 21,
     25, 34, 1, 6, "nivanto"},
    {"MENU_VANTOR", "O_ENTRA_QX_FRISKET", "O_NEXT_VANTOR", "O_ATRAS_VANTOR", "O_NIVELES_VANTOR_FULL", "O_COSA_VTR_", 21,
     35, 37, 1, 10, "nivanto"},
    {"MENU_LVS", "O_ETRADA_ZQ_FULL", "O_NEXT_NEMBRA", "O_ATRAS_NEMBRA", "O_NIVELES_NEMBRA_FULL", "O_COSA_NEM_", 15, 1,
     15, 1, 1, "ninembr"},
    {"MENU_LVS", "O_ENTRADA_ZQ_SPACE", "O_NEXT_NEMBRA", "O_ATRAS_NEMBRA", "O_NIVELES_NEMBRA_FULL", "O_COSA_NEM_", 15,
     17, 24, 2, 5, "ninembr"},
    {"MENU_LVS", "O_ENRADA_ZQ_INFINITY", "O_NEXT_NEMBRA", "O_ATRAS_NEMBRA", "O_NIVELES_NEMBRA_FULL", "O_COSA_NEM_", 15,
     25, 32, 2, 5, "ninembr"},
    {"MENU_LVS", "O_ENTRADA_ZQ_ABSTRACT", "O_NEXT_NEMBRA", "O_ATRAS_NEMBRA", "O_NIVELES_NEMBRA_FULL", "O_COSA_NEM_", 15,
     33, 44, 2, 3, "ninembr"},
    {"MENU_GAMES", nullptr, "O_NEXT_3D", "O_ATRAS_3D", "O_NIVELES_3D", "O_COSA_3D_", 7, 1, 7, 1, 1, "nitd"},
};

// The card frame and every dot's look agree with the page on view.
void expectLooks(GameRun& run, const EditionCase& c, int page) {
    SCOPED_TRACE("page " + std::to_string(page));
    EXPECT_TRUE(globalByName(run.state(), c.pageCursor)->operator[](0) == page);
    EXPECT_DOUBLE_EQ(named(run, c.card)->frame, page - c.frameOffset);
    // For pages 25 to 34 with firstDot 6 this is 6 + 34 - 25 = 15, so dots 6 to 15 are in use and
    // the others must be blank.
    const int lastDot = c.firstDot + c.last - c.first;
    for (int k = 1; k <= c.dots; ++k) {
        eng::Instance* d = named(run, c.dot + std::to_string(k));
        // A failed assert leaves only this helper, and the calling test goes on with its next
        // check.
        ASSERT_NE(d, nullptr);
        if (k < c.firstDot || k > lastDot) {
            EXPECT_EQ(spriteOf(run, *d), "S_VACIO") << "dot " << k;
        } else {
            EXPECT_EQ(spriteOf(run, *d), "S_COSA_FULL") << "dot " << k;
            // Turns the dot number back into its page: with firstDot 6 and first 25, dot 8 stands
            // for page 27. Just that dot shows frame 1.
            EXPECT_DOUBLE_EQ(d->frame, k - c.firstDot + c.first == page ? 1 : 0) << "dot " << k;
        }
    }
}

TEST(Browsers, EveryEditionWrapsBothWaysAndItsDotsAndCardFollow) {
    for (const EditionCase& c : kEditions) {
        SCOPED_TRACE(std::string(c.room) + " " + (c.tab ? c.tab : "3D"));
        GameRun run(std::make_shared<eng::MemorySaveStore>(), 1, gameWithLevelRooms());
        run.toMainMenu();
        run.enter(c.room);
        // The opening transition still plays: tabs and arrows act all the same.
        ASSERT_TRUE(run.state().mensajes == 1);
        // The tab selects the edition and puts it on its first page. The 3D set has no tab, so one
        // step takes the tap's place before the looks are checked.
        if (c.tab)
            tapNamed(run, c.tab);
        else
            run.step();
        expectLooks(run, c, c.first);
        tapNamed(run, c.prev);
        expectLooks(run, c, c.last);
        tapNamed(run, c.next);
        expectLooks(run, c, c.first);
        // Walks through the whole range one page at a time, so a gap or a wrong frame in the
        // middle shows as well as one at the ends. The tap after the loop wraps from the last
        // page.
        for (int p = c.first + 1; p <= c.last; ++p) {
            tapNamed(run, c.next);
            expectLooks(run, c, p);
        }
        tapNamed(run, c.next);
        expectLooks(run, c, c.first);
        // A tab released on its own lit edition goes back to its first page.
        if (c.tab) {
            tapNamed(run, c.next);
            tapNamed(run, c.tab);
            expectLooks(run, c, c.first);
            EXPECT_DOUBLE_EQ(named(run, c.tab)->frame, 1);
        }
    }
}

TEST(Browsers, WorkedExamplesOfDotsAndPages) {
    GameRun run(std::make_shared<eng::MemorySaveStore>(), 1, gameWithLevelRooms());
    run.toMainMenu();
    // The cursors are set before the room is entered, so the browser must open on them. Edition 3
    // spans pages 25 to 34 on dots 6 to 15, and page 27 is lit on dot 8.
    run.state().vtrskarn = 3;
    run.state().nivanto = 27;
    run.enter("MENU_VANTOR");
    run.step();
    for (int k = 1; k <= 21; ++k) {
        eng::Instance* d = named(run, "O_COSA_VTR_" + std::to_string(k));
        const bool hidden = k <= 5 || k >= 16;
        EXPECT_EQ(spriteOf(run, *d), hidden ? "S_VACIO" : "S_COSA_FULL") << k;
        if (!hidden) {
            EXPECT_DOUBLE_EQ(d->frame, k == 8 ? 1 : 0) << k;
        }
    }
    tapNamed(run, "O_ENTRA_QX_CINDRAL");
    // The tab has put the cursor on page 22, so three taps give 23, 24 and then 22 again. The
    // arrow wraps inside the edition and never runs on to page 25, which belongs to the next one.
    for (int want : {23, 24, 22}) {
        tapNamed(run, "O_NEXT_VANTOR");
        EXPECT_TRUE(run.state().nivanto == want);
        EXPECT_TRUE(run.state().vtrskarn == 2);
    }
}

TEST(Browsers, EachCardEntersItsPagesRoomAtOnceAndTheOthersNothing) {
    struct Case {
        const char* room;
        const char* card;
        const char* edition;  // nullptr for 3D
        const char* page;
        int e, p;
        const char* expected;  // nullptr: stays, with no transition
    };
    // In these rows only edition 1 leads to a room. Nembra pages and room numbers agree up to 12,
    // then part by one: page 13 enters room 14 and page 15 enters room 16.
    const Case cases[] = {
        {"MENU_VANTOR", "O_NIVELES_VANTOR_FULL", "vtrskarn", "nivanto", 1, 1, "LVL_VANTOR_01"},
        {"MENU_VANTOR", "O_NIVELES_VANTOR_FULL", "vtrskarn", "nivanto", 1, 21, "LVL_VANTOR_21"},
        {"MENU_VANTOR", "O_NIVELES_VANTOR_FULL", "vtrskarn", "nivanto", 2, 23, nullptr},
        {"MENU_VANTOR", "O_NIVELES_VANTOR_FULL", "vtrskarn", "nivanto", 4, 37, nullptr},
        {"MENU_LVS", "O_NIVELES_NEMBRA_FULL", "nembrskarn", "ninembr", 1, 1, "LVL_NEMBRA_01"},
        {"MENU_LVS", "O_NIVELES_NEMBRA_FULL", "nembrskarn", "ninembr", 1, 12, "LVL_NEMBRA_12"},
        {"MENU_LVS", "O_NIVELES_NEMBRA_FULL", "nembrskarn", "ninembr", 1, 13, "LVL_NEMBRA_14"},
        {"MENU_LVS", "O_NIVELES_NEMBRA_FULL", "nembrskarn", "ninembr", 1, 15, "LVL_NEMBRA_16"},
        {"MENU_LVS", "O_NIVELES_NEMBRA_FULL", "nembrskarn", "ninembr", 2, 17, nullptr},
        {"MENU_LVS", "O_NIVELES_NEMBRA_FULL", "nembrskarn", "ninembr", 4, 44, nullptr},
        {"MENU_GAMES", "O_NIVELES_3D", nullptr, "nitd", 0, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " page " + std::to_string(c.p));
        GameRun run(std::make_shared<eng::MemorySaveStore>(), 1, gameWithLevelRooms());
        run.toMainMenu();
        if (c.edition) *globalByName(run.state(), c.edition) = c.e;
        *globalByName(run.state(), c.page) = c.p;
        run.enter(c.room);
        ASSERT_TRUE(run.state().mensajes == 1);  // during the opening transition
        // The first step the tap can run, so that what happened while the room was being entered
        // is left out.
        const std::int64_t from = run.world.stepCount() + 1;
        tapNamed(run, c.card);
        if (c.expected) {
            // Checked straight after the tap with no further steps: the card does not wait out a
            // closing transition as the main menu's buttons do.
            EXPECT_EQ(run.room(), c.expected);
        } else {
            EXPECT_EQ(run.room(), c.room);
            EXPECT_FALSE(run.world.exists<object382>());
            EXPECT_EQ(unsetGotos(run, from), std::vector<std::string>{""});
        }
    }
}

TEST(Browsers, CursorsOutliveTheRoomAndTheSave) {
    auto store = std::make_shared<eng::MemorySaveStore>();
    {
        // The first run ends with this block, so the second can know the cursors only through the
        // shared store. The taps leave page 26 (25 and one on), page 44 (back from 33, wrapping)
        // and page 7 (back from 1, wrapping).
        GameRun run(store, 1, gameWithLevelRooms());
        run.toMainMenu();
        run.enter("MENU_VANTOR");
        tapNamed(run, "O_ENTRA_QX_ORVANE");
        tapNamed(run, "O_NEXT_VANTOR");
        run.enter("MENU_LVS");
        tapNamed(run, "O_ENTRADA_ZQ_ABSTRACT");
        tapNamed(run, "O_ATRAS_NEMBRA");
        run.enter("MENU_GAMES");
        tapNamed(run, "O_ATRAS_3D");
        run.enter("MENU_VANTOR");
        run.step();
        EXPECT_DOUBLE_EQ(named(run, "O_NIVELES_VANTOR_FULL")->frame, 25);
        EXPECT_DOUBLE_EQ(named(run, "O_ENTRA_QX_ORVANE")->frame, 1);
        run.enter("MENU_LVS");  // holds the save trigger
    }
    GameRun again(store, 1, gameWithLevelRooms());
    again.toMainMenu();
    EXPECT_TRUE(again.state().vtrskarn == 3);
    EXPECT_TRUE(again.state().nivanto == 26);
    EXPECT_TRUE(again.state().nembrskarn == 4);
    EXPECT_TRUE(again.state().ninembr == 44);
    EXPECT_TRUE(again.state().nitd == 7);
}

TEST(Browsers, TheCardThrobsEveryFiveStepsFromTheRoomsStart) {
    GameRun run(std::make_shared<eng::MemorySaveStore>(), 7, gameWithLevelRooms());
    run.toMainMenu();
    run.enter("MENU_VANTOR");
    // The scale of the previous step. It starts at 1, so the first throb at step 5 must move away
    // from the rest size, and each later one must differ from the throb before it. Between throbs
    // the scale has to stay as it was.
    double last = 1;
    for (int step = 1; step <= 40; ++step) {
        run.step();
        const eng::Instance* card = named(run, "O_NIVELES_VANTOR_FULL");
        EXPECT_DOUBLE_EQ(card->xscale, card->yscale);
        if (step < 5) {
            EXPECT_DOUBLE_EQ(card->xscale, 1) << step;
        } else if (step % 5 == 0) {
            EXPECT_NE(card->xscale, last) << step;
            EXPECT_GE(card->xscale, 1);
            EXPECT_LE(card->xscale, 1.1);
        } else {
            EXPECT_DOUBLE_EQ(card->xscale, last) << step;
        }
        last = card->xscale;
    }
}

}  // namespace
}  // namespace game::testing
