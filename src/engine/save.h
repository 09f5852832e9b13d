// Where whole-state save slots live. The world turns the game state into text
// (engine/state_io.cpp) and hands it to a SaveStore; the store only keeps texts
// under slot names. Slot names are checked here, once: only [A-Za-z0-9_-],
// 1 to 64 characters, so a name can never become a path.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
//
// In the background mode (the window game) write() only hands the text over:
// the file work, whose flush to disk can stall for a second on a busy disk
// (and with it any file made in the meantime), is done in order on a thread
// of the store's own; of saves to one slot waiting there only the last is
// written. A read or keepBad waits for them first, so it sees the last save.
class FolderSaveStore : public SaveStore {
public:
    enum class Flush { InWrite, Background };
    explicit FolderSaveStore(std::string folder, Flush flush = Flush::InWrite);
    ~FolderSaveStore() override;
    FolderSaveStore(const FolderSaveStore&) = delete;
    FolderSaveStore& operator=(const FolderSaveStore&) = delete;

    bool write(std::string_view slot, const std::string& text, std::string& why) override;
    FileText read(std::string_view slot) override;
    std::string keepBad(std::string_view slot) override;

    // Waits until every write handed to the background is on disk or failed.
    void finishWrites();
    // Saves that failed in the background after write() had returned true
    // (each names the place and the reason), as far as they are done; taken,
    // so each is told once.
    std::vector<std::string> takeLateFailures();

    const std::string& folder() const { return folder_; }
    std::string pathOf(std::string_view slot) const;
    // For tests: the next write stops after the temporary file is written,
    // as a crash or a full disk would, without renaming it.
    void failNextRename() { failRename_ = true; }

private:
    struct Job {
        std::string text, final;
        bool failRename = false;
    };
    // The whole write: temporary file, flush, rename. "" on success, else
    // why not (no temporary file is left).
    static std::string writeNow(const std::string& folder, const Job& job);
    void flushLoop();

    std::string folder_;
    Flush flush_;
    bool failRename_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    bool busy_ = false, stopping_ = false;
    std::vector<std::string> late_;
    std::thread flusher_;  // started by the first background write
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
