/*
 * Turns command-line text, data folders and a level folder into checked values for the level
 * tools, telling failure by an empty optional, a null pointer or an empty list.
 */
#include "tools/levels/tool_args.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>

#include "core/registration.h"

namespace levels {

std::optional<std::int64_t> wholeNumber(const std::string& text, std::int64_t low, std::int64_t high) {
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, v);
    // from_chars stops at the first character it cannot use, so "12x" leaves p short of end and is
    // refused; a number too big for 64 bits shows in ec.
    if (text.empty() || ec != std::errc() || p != end || v < low || v > high) return std::nullopt;
    return v;
}

std::shared_ptr<const eng::GameDefinition> loadGame(const std::string& dataDir, const std::string& assetDir) {
    std::shared_ptr<const eng::GameDefinition> def = game::makeGameDefinition(dataDir, assetDir);
    for (const std::string& e : def->errors()) std::cerr << e << "\n";
    if (!def->errors().empty()) return nullptr;
    return def;
}

std::vector<std::string> levelsWithScripts(const std::string& levelDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> rooms;
    std::error_code ec;
    // With ec given, a folder that cannot be opened yields an empty list, not an exception.
    for (const fs::directory_entry& e : fs::directory_iterator(levelDir, ec)) {
        const fs::path p = e.path();
        if (p.extension() == ".lvl" && fs::exists(fs::path(p).replace_extension(".input")))
            rooms.push_back(p.stem().string());
    }
    // Directory order is unspecified, so sorting keeps the result repeatable.
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

}  // namespace levels
