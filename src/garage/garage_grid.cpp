/*
 * Holds the page table of the garage grid and answers from it what a slot pictures. The value a
 * slot equips is worked out separately, since numbering differs between tabs.
 */
#include "garage/garage_grid.h"

namespace game {

namespace {

// Per tab: the grid sheet of each page and how many slots it pictures.
struct PageRow {
    // Rows with fewer than four pages leave the remaining entries empty or zero; pages is the
    // bound to check before indexing.
    std::array<std::string_view, 4> sheets;
    std::array<int, 4> pictures;
    int pages;
};

constexpr std::array<PageRow, kIconCategories> kPages{{
    {{"S_CUBOS_1", "S_CUBOS_2", "S_CUBOS_3", "S_CUBOS_4"}, {36, 36, 36, 34}, 4},
    {{"S_NAVES_1", "S_NAVES_2"}, {36, 14}, 2},
    {{"S_BALL_1", "S_BALL_2"}, {36, 7}, 2},
    {{"S_UFO_1"}, {35}, 1},
    {{"S_WAVE_1"}, {35}, 1},
    {{"S_ROBOT"}, {26}, 1},
    {{"S_SPIDER"}, {17}, 1},
    {{"S_SWINGS"}, {9}, 1},
    {{"S_PARTICULAS"}, {6}, 1},
    {{"S_MUERTES"}, {16}, 1},
}};

// Rows are found by the category's value, so kPages must keep the order of IconCategory.
const PageRow& row(IconCategory c) { return kPages[static_cast<std::size_t>(c)]; }

}  // namespace

int iconPages(IconCategory c) { return row(c).pages; }

std::optional<SlotPicture> slotPicture(IconCategory c, int page, int n) {
    const PageRow& r = row(c);
    if (page < 0 || page >= r.pages) return std::nullopt;
    // An empty SlotPicture means a real page with no picture here: the second ball page has 7, so
    // slots 7 to 35 are empty.
    if (n >= r.pictures[static_cast<std::size_t>(page)]) return SlotPicture{};
    // the UFO page's frames 29 and 30 trade places
    int frame = n;
    // 59 - 29 is 30 and 59 - 30 is 29. Only the picture is swapped; slotValue still returns n.
    if (c == IconCategory::Ufo && (n == 29 || n == 30)) frame = 59 - n;
    return SlotPicture{r.sheets[static_cast<std::size_t>(page)], frame};
}

int slotValue(IconCategory c, int page, int n) {
    switch (c) {
        case IconCategory::Cube:
            // Cubes run on across pages and start at 1: page 2, slot 5 gives 72 + 5 + 1 = 78.
            // Ships and balls start at 0, so page 1, slot 5 gives 41.
            return 36 * page + n + 1;
        case IconCategory::Ship:
        case IconCategory::Ball:
            return 36 * page + n;
        case IconCategory::Ufo:
        case IconCategory::Wave:
        case IconCategory::Swing:
            return n;
        case IconCategory::Robot:
        case IconCategory::Spider:
        case IconCategory::Voider:
        case IconCategory::Death:
            break;
    }
    return n + 1;
}

}  // namespace game
