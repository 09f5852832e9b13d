#include "level/level_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "effects/level_dressing.h"
#include "level/level_checks.h"
#include "level/level_rooms.h"

namespace game {

namespace {

constexpr char kEmpty = '.';
constexpr double kDefaultCell = 64;
constexpr std::string_view kRunnerType = "object294";

struct LegendEntry {
    std::string type;
    double dx = 0, dy = 0, xscale = 1, yscale = 1, angle = 0;
    std::uint32_t blend = eng::kWhite;
    int line = 0;
};

struct GridRow {
    std::string cells;
    int line = 0;
};

struct Section {
    std::string name;
    int line = 0;
    std::vector<GridRow> rows;
};

enum class Part { Header, Legend, Grid };

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> words(std::string_view s) {
    std::istringstream in{std::string(s)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool toNumber(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

class Parser {
public:
    explicit Parser(const std::string& file) : file_(file) {}

    LevelParse run(std::string_view text);

private:
    std::string at(int line, int col = 0) const {
        std::string p = file_ + ":" + std::to_string(line);
        if (col > 0) p += ":" + std::to_string(col);
        return p;
    }
    void error(int line, int col, const std::string& what) { errors_.push_back(at(line, col) + ": " + what); }

    void headerLine(const std::vector<std::string>& w, int line);
    void legendLine(const std::string& raw, int line);
    void checkAndBuild();
    char cellAt(std::size_t row, std::size_t col, int& line, int& textCol) const;
    bool isSolidCell(char c) const;

    std::string file_;
    std::vector<std::string> errors_;
    eng::RoomData room_;
    double cell_ = kDefaultCell;
    std::map<char, LegendEntry> legend_;
    std::vector<Section> sections_;
};

void Parser::headerLine(const std::vector<std::string>& w, int line) {
    const std::string& key = w[0];
    std::vector<double> nums;
    for (std::size_t i = 1; i < w.size(); ++i) {
        double v = 0;
        if (key != "room" && !toNumber(w[i], v)) {
            error(line, 0, "'" + w[i] + "' is not a number");
            return;
        }
        nums.push_back(v);
    }
    auto want = [&](std::size_t n) {
        if (w.size() - 1 == n) return true;
        error(line, 0, "'" + key + "' takes " + std::to_string(n) + " value(s)");
        return false;
    };
    if (key == "room") {
        if (want(1)) room_.name = w[1];
    } else if (key == "cell") {
        if (want(1)) {
            if (nums[0] > 0)
                cell_ = nums[0];
            else
                error(line, 0, "cell size must be above 0");
        }
    } else if (key == "background") {
        if (want(1)) room_.background = static_cast<std::uint32_t>(nums[0]);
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
    } else {
        error(line, 0, "unknown setting '" + key + "'");
    }
}

void Parser::legendLine(const std::string& raw, int line) {
    const std::string t = trim(raw);
    const std::vector<std::string> w = words(t.substr(1));
    const char c = t[0];
    if (c == kEmpty) {
        error(line, 1, "'.' is always an empty cell");
        return;
    }
    if (w.empty()) {
        error(line, 1, std::string("'") + c + "' names no object type");
        return;
    }
    if (legend_.count(c)) error(line, 1, std::string("'") + c + "' is already in the legend");
    LegendEntry e;
    e.type = w[0];
    e.line = line;
    if (eng::TypeRegistry::global().byName(e.type) == eng::kNoType) {
        error(line, 3, "unknown object type '" + e.type + "'");
    }
    for (std::size_t i = 1; i < w.size(); ++i) {
        const auto eq = w[i].find('=');
        double v = 0;
        if (eq == std::string::npos || !toNumber(w[i].substr(eq + 1), v)) {
            error(line, 0, "'" + w[i] + "' is not key=number");
            continue;
        }
        const std::string k = w[i].substr(0, eq);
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
        else if (k == "blend")
            e.blend = static_cast<std::uint32_t>(v);
        else
            error(line, 0, "unknown option '" + k + "'");
    }
    legend_[c] = e;
}

LevelParse Parser::run(std::string_view text) {
    Part part = Part::Header;
    std::istringstream in{std::string(text)};
    int line = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++line;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string t = trim(raw);
        const bool comment = !t.empty() && t[0] == ';';
        if (part != Part::Grid && (t.empty() || comment)) continue;
        const std::vector<std::string> w = words(t);
        if (!w.empty() && w[0] == "legend" && w.size() == 1) {
            part = Part::Legend;
            continue;
        }
        if (!w.empty() && w[0] == "section") {
            part = Part::Grid;
            sections_.push_back({w.size() > 1 ? w[1] : std::to_string(sections_.size() + 1), line, {}});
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
                sections_.back().rows.push_back({raw, line});
                break;
        }
    }
    checkAndBuild();
    LevelParse out;
    out.errors = errors_;
    if (errors_.empty()) out.room = std::move(room_);
    return out;
}

char Parser::cellAt(std::size_t row, std::size_t col, int& line, int& textCol) const {
    for (const Section& s : sections_) {
        std::size_t width = 0;
        for (const GridRow& r : s.rows) width = std::max(width, r.cells.size());
        if (col < width) {
            const GridRow& r = s.rows[row];
            line = r.line;
            textCol = static_cast<int>(col) + 1;
            return col < r.cells.size() ? r.cells[col] : kEmpty;
        }
        col -= width;
    }
    return kEmpty;
}

bool Parser::isSolidCell(char c) const {
    const auto it = legend_.find(c);
    if (it == legend_.end()) return false;
    const eng::TypeId t = eng::TypeRegistry::global().byName(it->second.type);
    return t != eng::kNoType && eng::TypeRegistry::global().info(t).solid;
}

void Parser::checkAndBuild() {
    if (room_.name.empty()) error(1, 0, "the level names no room ('room NAME')");
    if (sections_.empty()) {
        error(1, 0, "the level has no grid ('section' followed by rows)");
        error(1, 0, "room width is 0");
        return;
    }
    const std::size_t rows = sections_.front().rows.size();
    std::size_t columns = 0;
    for (const Section& s : sections_) {
        if (s.rows.size() != rows) {
            error(s.line, 0,
                  "section '" + s.name + "' has " + std::to_string(s.rows.size()) + " rows; the first section has " +
                      std::to_string(rows));
        }
        std::size_t width = 0;
        for (const GridRow& r : s.rows) width = std::max(width, r.cells.size());
        columns += width;
    }
    if (!errors_.empty()) return;
    if (columns == 0 || rows == 0) {
        error(sections_.front().line, 0, "room width is 0");
        return;
    }
    room_.width = static_cast<double>(columns) * cell_;
    room_.height = static_cast<double>(rows) * cell_;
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
            p.x = static_cast<double>(c) * cell_ + e.dx;
            p.y = static_cast<double>(r) * cell_ + e.dy;
            p.xscale = e.xscale;
            p.yscale = e.yscale;
            p.angle = e.angle;
            p.blend = e.blend;
            p.place = at(line, col);
            if (e.type == kRunnerType) {
                ++runners;
                runnerPlaces.push_back(p.place);
            }
            room_.instances.push_back(std::move(p));
        }
    }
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
    for (const auto& [r, which] : edges) {
        for (std::size_t c = 0; c < columns; ++c) {
            int line = 0, col = 0;
            const char ch = cellAt(r, c, line, col);
            if (!isSolidCell(ch)) {
                error(line, col,
                      std::string("the ") + which + " row is open at column " + std::to_string(c + 1) +
                          ": the player could leave the room through it");
                break;
            }
        }
    }
}

}  // namespace

LevelParse parseLevel(std::string_view text, const std::string& file) { return Parser(file).run(text); }

void loadLevels(eng::GameDefinition& def, const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (e.is_regular_file() && e.path().extension() == ".lvl") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        LevelParse parsed = parseLevel(text.str(), p.string());
        for (std::string& e : parsed.errors) def.addError(std::move(e));
        if (parsed.room) {
            dressLevelRoom(*parsed.room);  // the five tile layers the backdrop tints
            def.addRoom(std::move(*parsed.room));
        }
    }
    registerLevelRoomCode(def);
}

}  // namespace game
