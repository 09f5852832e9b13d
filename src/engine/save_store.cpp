// Save slots on disk (atomic replace) and in memory.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/save.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// The largest slot text read back; anything longer is not one of ours.
constexpr std::size_t kMaxSlotBytes = 1u << 20;

}  // namespace

bool validSlotName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

FolderSaveStore::FolderSaveStore(std::string folder) : folder_(std::move(folder)) {}

std::string FolderSaveStore::pathOf(std::string_view slot) const {
    return (fs::path(folder_) / (std::string(slot) + ".sav")).string();
}

bool FolderSaveStore::write(std::string_view slot, const std::string& text) {
    if (!validSlotName(slot)) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string final = pathOf(slot);
    const std::string temp = final + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // On disk before the rename, so a crash leaves the old slot or the new one.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) {
        ::unlink(temp.c_str());
        return false;
    }
    if (failRename_) {
        failRename_ = false;
        return false;
    }
    if (std::rename(temp.c_str(), final.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> FolderSaveStore::read(std::string_view slot) {
    if (!validSlotName(slot)) return std::nullopt;
    std::ifstream in(pathOf(slot), std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(kMaxSlotBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::string FolderSaveStore::keepBad(std::string_view slot) {
    if (!validSlotName(slot)) return {};
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        const std::string name = std::string(slot) + ".bad-" + std::to_string(n);
        const fs::path target = fs::path(folder_) / name;
        if (fs::exists(target, ec)) continue;
        fs::rename(pathOf(slot), target, ec);
        return ec ? std::string() : name;
    }
    return {};
}

bool MemorySaveStore::write(std::string_view slot, const std::string& text) {
    if (!validSlotName(slot)) return false;
    slots[std::string(slot)] = text;
    return true;
}

std::optional<std::string> MemorySaveStore::read(std::string_view slot) {
    auto it = slots.find(slot);
    if (it == slots.end()) return std::nullopt;
    return it->second;
}

std::string MemorySaveStore::keepBad(std::string_view slot) {
    auto it = slots.find(slot);
    if (it == slots.end()) return {};
    for (int n = 1;; ++n) {
        const std::string name = std::string(slot) + ".bad-" + std::to_string(n);
        if (slots.count(name)) continue;
        slots[name] = std::move(it->second);
        slots.erase(slots.find(slot));
        return name;
    }
}

}  // namespace eng
