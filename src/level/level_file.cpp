/*
 * Turns .lvl text files into rooms and hands them to the game definition. loadLevels reads the
 * files in path order and parses each one; Parser::run walks the lines through header, legend and
 * grid, and checkAndBuild then joins the sections side by side and makes a placed instance of each
 * filled cell. Errors are gathered rather than thrown, and a room comes out only when there are
 * none. The tempo and offset stored in the room's settings are read back by levelBeat.
 */
#include "level/level_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "engine/file_read.h"

#include "core/defaults.h"
#include "effects/level_dressing.h"
#include "level/level_checks.h"
#include "level/level_rooms.h"

namespace game {

namespace {

// Also what cellAt returns past the end of a short row.
constexpr char kEmpty = '.';
constexpr double kDefaultCell = 64;
// A level must place exactly one of these; checkAndBuild counts them.
constexpr std::string_view kRunnerType = "object294";
// Both the header keyword and the settings key, so headerLine and levelBeat must go on sharing it.
constexpr const char* kTempo = "tempo";
constexpr const char* kOffset = "offset";
// Beyond this a beat is shorter than six steps: no level is played that fast.
constexpr double kMaxTempo = 600;
// Well past any level's end (two minutes are 7200 steps).
constexpr double kMaxOffset = 100000;
// Hundreds of times the longest level; a bound on what one file may cost.
constexpr std::size_t kMaxLevelBytes = 16u << 20;

// What one grid character stands for. dx and dy are px added to the cell's top left corner; the
// defaults leave a piece unmoved, unscaled and unturned.
struct LegendEntry {
    std::string type;
    double dx = 0, dy = 0, xscale = 1, yscale = 1, angle = 0;
    std::uint32_t blend = eng::kWhite;
    int line = 0;
};

// The row's text is kept untrimmed, because a character's index in it is its column within the
// section.
struct GridRow {
    std::string cells;
    int line = 0;
};

// A vertical slice of the level; sections are laid left to right in file order and must have equal
// row counts.
struct Section {
    std::string name;
    int line = 0;
    std::vector<GridRow> rows;
};

enum class Part { Header, Legend, Grid };

// One idea of blank for trimming and splitting alike: a line that trims to
// nothing never splits into words, and the other way round.
constexpr std::string_view kBlank = " \t\r\v\f";

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(kBlank);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(kBlank);
    return std::string(s.substr(b, e - b + 1));
}

struct Word {
    std::string text;
    int col = 0;  // 1-based column in the line
};

// Cuts at blanks and notes where each word began, so errors can point at it: "  ab c" gives ab at
// column 3 and c at column 6. The last word has no blank after it, so the search result is clamped
// to the text's size, and the next search from there ends the loop.
std::vector<Word> words(std::string_view s) {
    std::vector<Word> out;
    for (std::size_t i = s.find_first_not_of(kBlank); i != std::string_view::npos;) {
        const std::size_t end = std::min(s.find_first_of(kBlank, i), s.size());
        out.push_back({std::string(s.substr(i, end - i)), static_cast<int>(i) + 1});
        i = s.find_first_not_of(kBlank, end);
    }
    return out;
}

// A finite number, the whole text.
bool toNumber(const std::string& s, double& out) {
    const char* first = s.data();
    // from_chars does not accept a leading plus, so it is stepped over.
    if (!s.empty() && s[0] == '+') ++first;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), out);
    // The end check turns down trailing text such as "12px"; isfinite turns down "inf" and "nan",
    // which from_chars reads as numbers.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Engine colours are B*65536 + G*256 + R: a whole number that fits.
bool isColour(double v) { return v >= 0 && v <= 0xFFFFFF && v == std::floor(v); }

constexpr const char* kColourRange = "a whole number from 0 to 16777215 (B*65536 + G*256 + R)";

// A broken file can fault on every cell; past this many the rest are not
// worth the memory.
constexpr std::size_t kMaxErrors = 100;

// Holds the state of one file's parse. run moves the finished room out, so a Parser serves for a
// single run.
class Parser {
public:
    explicit Parser(const std::string& file) : file_(file) {}

    LevelParse run(std::string_view text);

private:
    std::string at(int line, int col = 0) const { return eng::sourcePlace(file_, line, col); }
    void error(int line, int col, const std::string& what) {
        // Messages 1 to 100 are kept as they are, the 101st becomes the closing notice, and later
        // ones are dropped.
        if (errors_.size() < kMaxErrors)
            errors_.push_back(at(line, col) + ": " + what);
        else if (errors_.size() == kMaxErrors)
            errors_.push_back(at(line, col) + ": more errors follow; stopping here");
    }

    void headerLine(const std::vector<Word>& w, int line);
    void legendLine(const std::string& raw, int line);
    void checkAndBuild();
    char cellAt(std::size_t row, std::size_t col, int& line, int& textCol) const;

    // Which section, and which column of it, each room column is.
    struct ColumnPlace {
        std::size_t section, col;
    };
    // Indexed by room column. With sections 3 and 2 characters wide, room column 3 is section 1,
    // column 0.
    std::vector<ColumnPlace> columns_;
    bool isSolidCell(char c) const;

    std::string file_;
    std::vector<std::string> errors_;
    eng::RoomData room_;
    double cell_ = kDefaultCell;
    std::map<char, LegendEntry> legend_;
    std::vector<Section> sections_;
    // 0 means no offset was accepted, as line numbers start at 1.
    int offsetLine_ = 0;  // where the offset was given
};

// Needs at least one word; run skips blank lines before calling it.
void Parser::headerLine(const std::vector<Word>& w, int line) {
    const std::string& key = w[0].text;
    std::vector<double> nums;
    for (std::size_t i = 1; i < w.size(); ++i) {
        double v = 0;
        // A room name is text, so it is not parsed; its 0 is still pushed, which keeps nums[i]
        // matching w[i + 1].
        if (key != "room" && !toNumber(w[i].text, v)) {
            error(line, w[i].col, "'" + w[i].text + "' is not a number");
            return;
        }
        nums.push_back(v);
    }
    // The count leaves out the keyword itself. It must pass before nums is indexed, since a line
    // holding only a keyword leaves nums empty.
    auto want = [&](std::size_t n) {
        if (w.size() - 1 == n) return true;
        error(line, w[0].col, "'" + key + "' takes " + std::to_string(n) + " value(s)");
        return false;
    };
    if (key == "room") {
        if (want(1)) room_.name = w[1].text;
    } else if (key == "cell") {
        if (want(1)) {
            if (nums[0] > 0)
                cell_ = nums[0];
            else
                error(line, w[1].col, "cell size must be above 0");
        }
    } else if (key == "background") {
        if (want(1)) {
            if (isColour(nums[0]))
                room_.background = static_cast<std::uint32_t>(nums[0]);
            else
                error(line, w[1].col, std::string("background must be ") + kColourRange);
        }
    } else if (key == "view") {
        if (want(2)) {
            room_.view.w = nums[0];
            room_.view.h = nums[1];
        }
    } else if (key == "border") {
        if (want(2)) {
            room_.view.borderX = nums[0];
            room_.view.borderY = nums[1];
        }
    } else if (key == kTempo) {
        if (want(1)) {
            if (nums[0] > 0 && nums[0] <= kMaxTempo)
                room_.settings[kTempo] = nums[0];
            else
                error(line, w[1].col, "tempo must be above 0 and at most 600 beats a minute");
        }
    } else if (key == kOffset) {
        if (want(1)) {
            if (nums[0] >= 0 && nums[0] <= kMaxOffset) {
                room_.settings[kOffset] = nums[0];
                offsetLine_ = line;
            } else {
                error(line, w[1].col, "offset must be a step from 0 to 100000");
            }
        }
    } else {
        error(line, w[0].col, "unknown setting '" + key + "'");
    }
}

// Needs a line that is not blank. The first visible character is the key and the rest is the type
// and its options. A space can never be a key, nor can ';', since run takes such a line for a
// comment.
void Parser::legendLine(const std::string& raw, int line) {
    const std::size_t at = raw.find_first_not_of(kBlank);
    const char c = raw[at];
    const int charCol = static_cast<int>(at) + 1;
    std::vector<Word> w = words(std::string_view(raw).substr(at + 1));
    // The words were cut from the text after the key, so their columns are shifted back to the
    // full line: in "# O_BARRA" the type is at 2 in the cut text and 3 in the line.
    for (Word& word : w) word.col += charCol;
    if (c == kEmpty) {
        error(line, charCol, "'.' is always an empty cell");
        return;
    }
    if (w.empty()) {
        error(line, charCol, std::string("'") + c + "' names no object type");
        return;
    }
    // Parsing goes on and the later entry replaces the earlier one, but the recorded error already
    // means no room is returned.
    if (legend_.count(c)) error(line, charCol, std::string("'") + c + "' is already in the legend");
    LegendEntry e;
    e.type = w[0].text;
    e.line = line;
    // No return here, so mistakes in the options are reported in the same pass.
    if (eng::TypeRegistry::global().byName(e.type) == eng::kNoType) {
        error(line, w[0].col, "unknown object type '" + e.type + "'");
    }
    for (std::size_t i = 1; i < w.size(); ++i) {
        const std::string& opt = w[i].text;
        const auto eq = opt.find('=');
        double v = 0;
        if (eq == std::string::npos || !toNumber(opt.substr(eq + 1), v)) {
            error(line, w[i].col, "'" + opt + "' is not key=number");
            continue;
        }
        const std::string k = opt.substr(0, eq);
        // Column of the value itself: for "blend=7" starting at column 5, eq is 5 and the 7 stands
        // at column 11.
        const int valueCol = w[i].col + static_cast<int>(eq) + 1;
        if (k == "dx")
            e.dx = v;
        else if (k == "dy")
            e.dy = v;
        else if (k == "xscale")
            e.xscale = v;
        else if (k == "yscale")
            e.yscale = v;
        else if (k == "angle")
            e.angle = v;
        else if (k == "blend" && isColour(v))
            e.blend = static_cast<std::uint32_t>(v);
        else if (k == "blend")
            error(line, valueCol, std::string("blend must be ") + kColourRange);
        else
            error(line, w[i].col, "unknown option '" + k + "'");
    }
    legend_[c] = e;
}

LevelParse Parser::run(std::string_view text) {
    Part part = Part::Header;
    std::istringstream in{std::string(text)};
    int line = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++line;
        // getline leaves the carriage return of a Windows line ending, which would otherwise count
        // as one more grid column.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string t = trim(raw);
        const bool comment = !t.empty() && t[0] == ';';
        // headerLine and legendLine index the first word or character without checking, so blank
        // lines must stop here.
        if (part != Part::Grid && (t.empty() || comment)) continue;
        const std::vector<Word> w = words(raw);
        // These two keywords are tested in every part, grid included, so a grid row cannot have
        // "section" as its first word or consist of "legend" alone.
        if (!w.empty() && w[0].text == "legend" && w.size() == 1) {
            part = Part::Legend;
            continue;
        }
        if (!w.empty() && w[0].text == "section") {
            part = Part::Grid;
            // An unnamed section is called by its position, counting from 1.
            sections_.push_back({w.size() > 1 ? w[1].text : std::to_string(sections_.size() + 1), line, {}});
            continue;
        }
        switch (part) {
            case Part::Header:
                headerLine(w, line);
                break;
            case Part::Legend:
                legendLine(raw, line);
                break;
            case Part::Grid:
                if (comment) break;
                if (t.empty()) break;  // blank lines between sections
                // The raw line is stored, not the trimmed one: leading spaces are empty cells, and
                // trailing ones count toward the section's width.
                sections_.back().rows.push_back({raw, line});
                break;
        }
    }
    checkAndBuild();
    LevelParse out;
    out.errors = errors_;
    // The optional stays empty after any error, which is how callers tell a failed parse.
    if (errors_.empty()) out.room = std::move(room_);
    return out;
}

// Maps a room cell to its section's text. The row index is not checked, so the sections must
// already be known to have equal row counts. The out values are set for padded cells too, and may
// then point past the end of the line.
char Parser::cellAt(std::size_t row, std::size_t col, int& line, int& textCol) const {
    const ColumnPlace& at = columns_[col];
    const GridRow& r = sections_[at.section].rows[row];
    line = r.line;
    textCol = static_cast<int>(at.col) + 1;
    return at.col < r.cells.size() ? r.cells[at.col] : kEmpty;
}

// A character outside the legend, and so an empty cell too, counts as not solid.
bool Parser::isSolidCell(char c) const {
    const auto it = legend_.find(c);
    if (it == legend_.end()) return false;
    const eng::TypeId t = eng::TypeRegistry::global().byName(it->second.type);
    return t != eng::kNoType && eng::TypeRegistry::global().info(t).solid;
}

// Checks the overall shape first, then places the pieces, then checks what was placed. The early
// returns protect the later steps, which index rows and columns freely.
void Parser::checkAndBuild() {
    if (room_.name.empty()) error(1, 0, "the level names no room ('room NAME')");
    if (offsetLine_ > 0 && !room_.settings.count(kTempo))
        error(offsetLine_, 1, "'offset' places the beats of a 'tempo', and the level gives none");
    if (sections_.empty()) {
        error(1, 0, "the level has no grid ('section' followed by rows)");
        error(1, 0, "room width is 0");
        return;
    }
    const std::size_t rows = sections_.front().rows.size();
    for (std::size_t n = 0; n < sections_.size(); ++n) {
        const Section& s = sections_[n];
        if (s.rows.size() != rows) {
            error(s.line, 0,
                  "section '" + s.name + "' has " + std::to_string(s.rows.size()) + " rows; the first section has " +
                      std::to_string(rows));
        }
        // The longest row sets the section's width; cellAt fills the shorter ones with empty
        // cells.
        std::size_t width = 0;
        for (const GridRow& r : s.rows) width = std::max(width, r.cells.size());
        for (std::size_t c = 0; c < width; ++c) columns_.push_back({n, c});
    }
    const std::size_t columns = columns_.size();
    // Stops on header and legend errors too. With unequal sections, cellAt would read past the end
    // of the shorter one.
    if (!errors_.empty()) return;
    // Also keeps rows - 1 below from wrapping round at 0.
    if (columns == 0 || rows == 0) {
        error(sections_.front().line, 0, "room width is 0");
        return;
    }
    room_.width = static_cast<double>(columns) * cell_;
    room_.height = static_cast<double>(rows) * cell_;
    // A huge but finite cell size can still overflow to infinity when multiplied.
    if (!std::isfinite(room_.width) || !std::isfinite(room_.height)) {
        error(sections_.front().line, 0, "the room is too large for its cell size");
        return;
    }
    room_.source = file_;

    int runners = 0;
    std::vector<std::string> runnerPlaces;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            int line = 0, col = 0;
            const char ch = cellAt(r, c, line, col);
            if (ch == kEmpty || ch == ' ') continue;
            const auto it = legend_.find(ch);
            if (it == legend_.end()) {
                error(line, col, std::string("'") + ch + "' is not in the legend");
                continue;
            }
            const LegendEntry& e = it->second;
            eng::PlacedInstance p;
            p.type = e.type;
            // With 64 px cells, row 2, column 3 and dx 8 give x 200 and y 128.
            p.x = static_cast<double>(c) * cell_ + e.dx;
            p.y = static_cast<double>(r) * cell_ + e.dy;
            p.xscale = e.xscale;
            p.yscale = e.yscale;
            p.angle = e.angle;
            p.blend = e.blend;
            // The place in the file stays with the piece, so later checks can name it.
            p.line = line;
            p.col = col;
            if (e.type == kRunnerType) {
                ++runners;
                runnerPlaces.push_back(at(line, col));
            }
            room_.instances.push_back(std::move(p));
        }
    }
    // Needs all instances in place, since it matches entrances against exits. It appends to
    // errors_ directly, so its messages do not go through the limit in error().
    checkLevelPieces(room_, cell_, errors_);
    if (runners == 0) error(sections_.front().line, 0, "no runner (object294) is placed");
    if (runners > 1) {
        std::string places;
        for (const std::string& p : runnerPlaces) places += " " + p;
        error(sections_.front().line, 0, std::to_string(runners) + " runners (object294) are placed, at" + places);
    }

    // The player may leave only through the room's ends: the top and bottom
    // rows must be solid all along.
    const std::pair<std::size_t, const char*> edges[] = {{0, "top"}, {rows - 1, "bottom"}};
    // In a room of one row, both passes test that same row.
    for (const auto& [r, which] : edges) {
        for (std::size_t c = 0; c < columns; ++c) {
            int line = 0, col = 0;
            const char ch = cellAt(r, c, line, col);
            if (!isSolidCell(ch)) {
                error(line, col,
                      std::string("the ") + which + " row is open at column " + std::to_string(c + 1) +
                          ": the player could leave the room through it");
                // One message per edge is enough; a row left open would otherwise report each of
                // its cells.
                break;
            }
        }
    }
}

}  // namespace

LevelParse parseLevel(std::string_view text, const std::string& file) { return Parser(file).run(text); }

// At 60 steps a second, a tempo of 120 gives 30 steps a beat. The parser lets only tempos above 0
// through, so this does not divide by zero.
double LevelBeat::stepsPerBeat() const { return 60.0 * kStepsPerSecond / tempo; }

// Signed distance in steps to the nearest beat, negative before it and at most half a period
// either way. With a period of 30 and offset 10, step 45 gives 5 (beat at 40) and step 65 gives -5
// (beat at 70).
double LevelBeat::fromBeat(double step) const {
    const double period = stepsPerBeat();
    const double k = std::round((step - offset) / period);
    return step - (offset + k * period);
}

// Without a tempo there are no beats at all; without an offset the first beat falls on step 0.
std::optional<LevelBeat> levelBeat(const eng::RoomData& room) {
    const auto tempo = room.settings.find(kTempo);
    if (tempo == room.settings.end()) return std::nullopt;
    const auto offset = room.settings.find(kOffset);
    return LevelBeat{tempo->second, offset == room.settings.end() ? 0.0 : offset->second};
}

namespace {

// A level file's room as the game plays it: with the five tile layers the
// backdrop tints.
LevelParse levelRoom(std::string_view text, const std::string& file) {
    LevelParse parsed = parseLevel(text, file);
    if (parsed.room) dressLevelRoom(*parsed.room);
    return parsed;
}

}  // namespace

void loadLevels(eng::GameDefinition& def, const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error_code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (e.is_regular_file() && e.path().extension() == ".lvl") files.push_back(e.path());
    }
    // Directory order is unspecified, so sorting makes the room order repeatable. It compares
    // paths as text: "10.lvl" comes before "2.lvl".
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        eng::FileText text = eng::readRegularFile(p.string(), kMaxLevelBytes);
        if (text.status != eng::FileText::Status::Read) {
            // One unreadable file is recorded and the others still load.
            def.addError(p.string() + ": cannot be read: " + text.why);
            continue;
        }
        // The text is kept and the room built again when it is entered: the
        // levels' pieces and tiles are some 20 MB, their text well under one.
        auto source = std::make_shared<const std::string>(std::move(text.text));
        LevelParse parsed = levelRoom(*source, p.string());
        for (std::string& e : parsed.errors) def.addError(std::move(e));
        if (parsed.room) {
            // The closure shares ownership of the text, which therefore lives as long as the room
            // can be entered again. It parses the same unchanged text that passed here.
            def.addRoom(std::move(*parsed.room), [source, file = p.string()] { return levelRoom(*source, file).room; });
        }
    }
    registerLevelRoomCode(def);
}

}  // namespace game
