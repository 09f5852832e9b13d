/*
 * Maps the edition and page numbers held in GameState to card frames, room names and page dots.
 * Each set binds its state fields, through member pointers, to a table of page ranges, so one
 * group of functions serves all three sets. Lookups start at `editionOnView` and validate the page
 * with `wholeIn`; `stepPage` and `selectEdition` write the state back.
 */
#include "menus/browser_sets.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

// Pads to two digits: prefix LVL_VANTOR_ and page 7 give LVL_VANTOR_07.
std::string numbered(const char* prefix, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

std::string vantorRoom(int page) { return numbered("LVL_VANTOR_", page); }
// The Nembra set has no room 13: pages 13 to 15 enter rooms 14 to 16.
std::string nembraRoom(int page) { return numbered("LVL_NEMBRA_", page <= 12 ? page : page + 1); }
std::string noRoom(int) { return ""; }

// Columns: edition value, first page, last page, frame offset, first dot, has rooms. Page ranges
// must not overlap.
constexpr std::array<BrowserEdition, 4> kVantor{{
    {1, 1, 21, 1, 1, true},     // FULL
    {2, 22, 24, 1, 10, false},  // Cindral
    {3, 25, 34, 1, 6, false},   // Orvane
    {4, 35, 37, 1, 10, false},  // Frisket
}};
// Page 16 is unused; the offset of 2 after it keeps frames unbroken: page 15 is frame 14, page 17
// is frame 15.
constexpr std::array<BrowserEdition, 4> kNembra{{
    {1, 1, 15, 1, 1, true},    // FULL
    {2, 17, 24, 2, 5, false},  // SPACE
    {3, 25, 32, 2, 5, false},  // INFINITY
    {4, 33, 44, 2, 3, false},  // ABSTRACT
}};
constexpr std::array<BrowserEdition, 1> kThreeD{{{0, 1, 7, 1, 1, false}}};

}  // namespace

// Gives the value as an int if it is a real whole number within both inclusive bounds; 2.5 rounds
// to 3, differs from it and gives nothing.
std::optional<int> wholeIn(const eng::Value& v, int first, int last) {
    if (!v.isReal()) return std::nullopt;
    const double r = std::round(v.real());
    if (!(v == r) || r < first || r > last) return std::nullopt;
    return static_cast<int>(r);
}

const BrowserSet& vantorSet() {
    static const BrowserSet set{&GameState::vtrskarn, &GameState::nivanto, kVantor, vantorRoom};
    return set;
}
const BrowserSet& nembraSet() {
    static const BrowserSet set{&GameState::nembrskarn, &GameState::ninembr, kNembra, nembraRoom};
    return set;
}
const BrowserSet& threeDSet() {
    // The null edition pointer marks a set with one fixed edition, so its value 0 is never
    // compared.
    static const BrowserSet set{nullptr, &GameState::nitd, kThreeD, noRoom};
    return set;
}

// Null when the stored value matches no edition; callers must check.
const BrowserEdition* editionOnView(const BrowserSet& set, const GameState& s) {
    if (!set.edition) return &set.editions.front();
    for (const BrowserEdition& e : set.editions)
        if ((s.*set.edition)[0] == e.value) return &e;
    return nullptr;
}

// A page outside the current edition counts as none, such as page 16 in Nembra SPACE.
std::optional<int> pageOnView(const BrowserSet& set, const GameState& s) {
    const BrowserEdition* e = editionOnView(set, s);
    if (!e) return std::nullopt;
    return wholeIn((s.*set.page)[0], e->first, e->last);
}

std::optional<int> cardFrame(const BrowserSet& set, const GameState& s) {
    const std::optional<int> p = pageOnView(set, s);
    if (!p) return std::nullopt;
    // Safe to dereference: a page exists only when an edition was found.
    return *p - editionOnView(set, s)->frameOffset;
}

// Nothing means no valid page; an empty string means a valid page without a level room.
std::optional<std::string> cardRoom(const BrowserSet& set, const GameState& s) {
    const std::optional<int> p = pageOnView(set, s);
    if (!p) return std::nullopt;
    return editionOnView(set, s)->hasRooms ? set.room(*p) : std::string();
}

void stepPage(const BrowserSet& set, GameState& s, int direction) {
    const BrowserEdition* e = editionOnView(set, s);
    if (!e) return;
    eng::ValueArray& page = s.*set.page;
    const double p = page[0].real();
    // Wraps within the edition, never into the next one.
    if (direction > 0)
        page = p < e->last ? eng::Value(p + 1) : eng::Value(e->first);
    else
        page = p > e->first ? eng::Value(p - 1) : eng::Value(e->last);
}

// An unknown value changes nothing. Choosing the current edition again still returns to its first
// page.
void selectEdition(const BrowserSet& set, GameState& s, int value) {
    if (!set.edition) return;
    for (const BrowserEdition& e : set.editions) {
        if (e.value != value) continue;
        s.*set.edition = value;
        s.*set.page = e.first;
    }
}

// Dot k stands for page k - firstDot + first: in Cindral, dot 11 is 11 - 10 + 22 = 23. Dots
// outside the range are hidden even when the page is invalid.
std::optional<DotLook> dotLook(const BrowserSet& set, const GameState& s, int k) {
    const BrowserEdition* e = editionOnView(set, s);
    if (!e) return std::nullopt;
    const int lastDot = e->firstDot + (e->last - e->first);
    if (k < e->firstDot || k > lastDot) return DotLook::Hidden;
    const std::optional<int> p = pageOnView(set, s);
    if (!p) return std::nullopt;
    return *p == k - e->firstDot + e->first ? DotLook::Lit : DotLook::Other;
}

}  // namespace game
