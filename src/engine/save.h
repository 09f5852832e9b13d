// Where whole-state save slots live. The world turns the game state into text
// (engine/state_io.cpp) and hands it to a SaveStore; the store only keeps texts
// under slot names. Slot names are checked here, once: only [A-Za-z0-9_-],
// 1 to 64 characters, so a name can never become a path.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/file_read.h"

namespace eng {

// The largest slot text read back; anything longer is not one of ours.
inline constexpr std::size_t kMaxSlotBytes = 1u << 20;

// True when name may be used as a slot (and so as a file name).
bool validSlotName(std::string_view name);

class SaveStore {
public:
    virtual ~SaveStore() = default;
    // Replaces the slot as a whole; false when it could not be written (the
    // old contents then stand), with `why` naming the place and the reason.
    virtual bool write(std::string_view slot, const std::string& text, std::string& why) = 0;
    // The slot's text; Missing when there is none, Refused when it exists but
    // cannot be read (`why` then names the place and the reason).
    virtual FileText read(std::string_view slot) = 0;
    // Moves a slot that failed to load aside, so nothing is lost and the slot
    // reads as missing from now on. Returns the name it was kept under.
    virtual std::string keepBad(std::string_view slot) = 0;
};

// Slots as files <folder>/<slot>.sav, written atomically: a temporary file
// of its own name in the folder (two games sharing a folder never write one
// file), flushed to disk, then renamed over the slot. Bad slots become
// <slot>.bad-<n>.
class FolderSaveStore : public SaveStore {
public:
    explicit FolderSaveStore(std::string folder);
    bool write(std::string_view slot, const std::string& text, std::string& why) override;
    FileText read(std::string_view slot) override;
    std::string keepBad(std::string_view slot) override;

    const std::string& folder() const { return folder_; }
    std::string pathOf(std::string_view slot) const;
    // For tests: the next write stops after the temporary file is written,
    // as a crash or a full disk would, without renaming it.
    void failNextRename() { failRename_ = true; }

private:
    std::string folder_;
    bool failRename_ = false;
};

// Slots in memory, for tests and tools.
class MemorySaveStore : public SaveStore {
public:
    bool write(std::string_view slot, const std::string& text, std::string& why) override;
    FileText read(std::string_view slot) override;
    std::string keepBad(std::string_view slot) override;

    std::map<std::string, std::string, std::less<>> slots;
};

}  // namespace eng
