// The level set browsers' tables (Vantor, Nembra, 3D) and the rules the
// cards, arrows, tabs and dots of every set share: one model, three tables.
//
// A set's pages are numbered on through its editions; each edition owns one
// unbroken range of pages, shown by a run of consecutive dots. The cursors
// live in the game state; a cursor value outside a table (only a save can
// bring one) leaves every look as it was.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/game_state.h"

namespace game {

struct BrowserEdition {
    int value;        // the edition cursor's value; 0 for the 3D set's single run
    int first, last;  // its pages
    int frameOffset;  // card frame = page - frameOffset
    int firstDot;     // dot of its first page
    bool hasRooms;    // only the FULL editions enter levels
};

struct BrowserSet {
    eng::ValueArray GameState::*edition;  // nullptr: the set has no editions
    eng::ValueArray GameState::*page;
    std::span<const BrowserEdition> editions;
    std::string (*room)(int page);  // the level room of a page with one
};

const BrowserSet& vantorSet();
const BrowserSet& nembraSet();
const BrowserSet& threeDSet();

// The edition on view; nothing for an edition cursor outside the table.
const BrowserEdition* editionOnView(const BrowserSet& set, const GameState& s);
// The page cursor as a whole page of the edition on view, else nothing.
std::optional<int> pageOnView(const BrowserSet& set, const GameState& s);
// The card frame of the (edition, page) pair; nothing for an unlisted pair.
std::optional<int> cardFrame(const BrowserSet& set, const GameState& s);
// The room the card enters: "" for a page without one (the unset room),
// nothing for an unlisted pair.
std::optional<std::string> cardRoom(const BrowserSet& set, const GameState& s);
// The page arrows: +1 next, -1 previous, wrapping within the edition.
void stepPage(const BrowserSet& set, GameState& s, int direction);
// An edition tab: its edition with that edition's first page.
void selectEdition(const BrowserSet& set, GameState& s, int value);

enum class DotLook { Hidden, Other, Lit };
// Dot k's look; nothing when the cursors lie outside the tables.
std::optional<DotLook> dotLook(const BrowserSet& set, const GameState& s, int k);

// A whole number from 1 to n held by v, else nothing.
std::optional<int> wholeIn(const eng::Value& v, int first, int last);

}  // namespace game
