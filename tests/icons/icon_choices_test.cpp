// The one table of icon numbers each category draws, shared by the garage
// preview and the icon layers of play.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "icons/icon_choices.h"

namespace {

using game::IconCategory;

// Pins down which icon numbers each category draws and how tabs map to categories and categories
// to state fields. The functions are called directly on values and a bare GameState, with no world
// running.
TEST(IconChoices, DrawsWholeNumbersWithinEachCategoryOnly) {
    struct Case {
        IconCategory category;
        eng::Value choice;
        std::optional<int> drawn;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each range is tested at its last number and one past it; robots also start at 1, so 0 is
    // refused. A value within rounding of a whole number counts as it: 7 + 1e-9 draws 7, while 2.5
    // draws nothing. NaN fails every ordered comparison, and 1e300 does not fit an int, so both
    // must be refused before any conversion.
    const Case cases[] = {
        {IconCategory::Cube, 0, 0},        {IconCategory::Cube, 142, 142},
        {IconCategory::Cube, 143, {}},     {IconCategory::Ship, 49, 49},
        {IconCategory::Ship, 50, {}},      {IconCategory::Ball, 43, 43},
        {IconCategory::Ball, 44, {}},      {IconCategory::Ufo, 34, 34},
        {IconCategory::Ufo, 35, {}},       {IconCategory::Wave, 35, 35},
        {IconCategory::Robot, 0, {}},      {IconCategory::Robot, 26, 26},
        {IconCategory::Robot, 27, {}},     {IconCategory::Spider, 17, 17},
        {IconCategory::Spider, 18, {}},    {IconCategory::Swing, 8, 8},
        {IconCategory::Swing, 9, {}},      {IconCategory::Voider, 6, 6},
        {IconCategory::Voider, 7, {}},     {IconCategory::Death, 16, 16},
        {IconCategory::Death, 17, {}},     {IconCategory::Cube, 2.5, {}},
        {IconCategory::Cube, 7 + 1e-9, 7}, {IconCategory::Cube, -1, {}},
        {IconCategory::Cube, nan, {}},     {IconCategory::Cube, eng::Value(), {}},
        {IconCategory::Cube, "3", {}},     {IconCategory::Cube, 1e300, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        SCOPED_TRACE(c.choice.real());
        // Compares optionals: two empty ones are equal, and an empty one differs from every
        // number, 0 included.
        EXPECT_EQ(game::drawnIcon(c.category, c.choice), c.drawn);
    }
}

TEST(IconChoices, TabsNameTheCategoriesInOrder) {
    EXPECT_EQ(game::categoryOfTab(1), IconCategory::Cube);
    EXPECT_EQ(game::categoryOfTab(4), IconCategory::Ufo);
    EXPECT_EQ(game::categoryOfTab(10), IconCategory::Death);
    // Tabs count from 1, so 0 and 11 lie just outside.
    for (const eng::Value& bad : {eng::Value(0), eng::Value(11), eng::Value(1.5), eng::Value()}) {
        EXPECT_FALSE(game::categoryOfTab(bad).has_value());
    }
    game::GameState s;
    // iconChoice returns a reference into the state, so assigning through it changes the named
    // field.
    game::iconChoice(s, IconCategory::Voider) = 4;
    EXPECT_TRUE(s.voider == 4);
    game::iconChoice(s, IconCategory::Ball) = 9;
    EXPECT_TRUE(s.bolitag == 9);
}

}  // namespace
