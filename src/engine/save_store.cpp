// Save slots on disk (atomic replace) and in memory.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/save.h"

namespace eng {

namespace fs = std::filesystem;

// Turns slot names and texts into whole files, or into map entries for the in-memory store. A
// folder write becomes a Job, which either runs at once through writeNow or joins queue_ for the
// one flusher thread, which calls the same writeNow. mutex_ guards queue_, busy_, stopping_ and
// late_, while changed_ wakes both the flusher and whoever waits for it to go idle. Reading a slot
// or moving it aside first drains the queue.
bool validSlotName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string FolderSaveStore::pathOf(std::string_view slot) const {
    return (fs::path(folder_) / (std::string(slot) + ".sav")).string();
}

FolderSaveStore::FolderSaveStore(std::string folder, Flush flush) : folder_(std::move(folder)), flush_(flush) {}

FolderSaveStore::~FolderSaveStore() {
    finishWrites();
    {
        // Set under the lock, so the flusher cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Not joinable when no background write was ever made.
    if (flusher_.joinable()) flusher_.join();
}

bool FolderSaveStore::write(std::string_view slot, const std::string& text, std::string& why) {
    if (!validSlotName(slot)) {
        why = "slot name refused";
        return false;
    }
    // The flag travels inside the job and is cleared here, so it affects one write and the flusher
    // never touches failRename_ itself.
    Job job{text, pathOf(slot), failRename_};
    failRename_ = false;
    if (flush_ == Flush::InWrite) {
        why = writeNow(folder_, job);
        return why.empty();
    }
    {
        std::lock_guard lock(mutex_);
        // A save not yet begun is only ever followed by this one: one write.
        auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.final == job.final; });
        // A replaced job keeps its place: with a and b waiting, a new save of a is still written
        // before b. A job the flusher has already taken is not in the queue, so its successor is
        // appended.
        if (queued != queue_.end())
            *queued = std::move(job);
        else
            queue_.push_back(std::move(job));
        if (!flusher_.joinable()) flusher_ = std::thread([this] { flushLoop(); });
    }
    changed_.notify_all();
    // True means accepted here; a later failure comes out through takeLateFailures.
    return true;
}

std::string FolderSaveStore::writeNow(const std::string& folder, const Job& job) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return job.final + ": cannot make its folder: " + ec.message();
    // A name of this write's own, so two games on one folder never share it.
    std::string temp = job.final + ".XXXXXX.tmp";
    // The 4 is the length of ".tmp"; the call fills in the X's before it, inside temp itself.
    const int fd = ::mkstemps(temp.data(), 4);
    if (fd < 0) return job.final + ": " + std::strerror(errno);
    // The error number is passed by value, so the unlink cannot overwrite the errno being
    // reported.
    const auto fail = [&](int err) {
        ::unlink(temp.c_str());
        return job.final + ": " + std::strerror(err);
    };
    ::fchmod(fd, 0644);
    std::size_t done = 0;
    // A write may take fewer bytes than asked, so each round goes on from done. An empty text
    // skips the loop and gives an empty file.
    while (done < job.text.size()) {
        const ssize_t n = ::write(fd, job.text.data() + done, job.text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as a full disk instead of
            // looping forever.
            const int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return fail(err);
        }
        done += static_cast<std::size_t>(n);
    }
    // On disk before the rename, so a crash leaves the old slot or the new one.
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    // Closed even when the sync failed, so the descriptor is not leaked; the sync's error is the
    // one told if both fail.
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (synced || closed) return fail(synced ? synced : closed);
    if (job.failRename) {
        ::unlink(temp.c_str());
        return job.final + ": stopped before the rename";
    }
    if (std::rename(temp.c_str(), job.final.c_str()) != 0) return fail(errno);
    return {};
}

void FolderSaveStore::flushLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Tests the queue, not stopping_, so jobs still waiting at shutdown are written before the
        // thread ends.
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so finishWrites never sees an empty queue while a
        // taken job is unwritten.
        busy_ = true;
        // Released during the disk work, so write() can queue more without waiting for it.
        lock.unlock();
        std::string why = writeNow(folder_, job);
        lock.lock();
        busy_ = false;
        if (!why.empty()) late_.push_back(std::move(why));
        changed_.notify_all();
    }
}

void FolderSaveStore::finishWrites() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

std::vector<std::string> FolderSaveStore::takeLateFailures() {
    std::lock_guard lock(mutex_);
    return std::exchange(late_, {});
}

FileText FolderSaveStore::read(std::string_view slot) {
    if (!validSlotName(slot)) return {};
    finishWrites();
    const std::string path = pathOf(slot);
    FileText f = readRegularFile(path, kMaxSlotBytes);
    if (f.status != FileText::Status::Read) f.why = path + ": " + f.why;
    return f;
}

std::string FolderSaveStore::keepBad(std::string_view slot) {
    if (!validSlotName(slot)) return {};
    finishWrites();
    std::error_code ec;
    // Takes the lowest free number: if a.bad-1 exists, slot a becomes a.bad-2. An empty result
    // means the move failed or no number was free.
    for (int n = 1; n < 100000; ++n) {
        const std::string name = std::string(slot) + ".bad-" + std::to_string(n);
        const fs::path target = fs::path(folder_) / name;
        if (fs::exists(target, ec)) continue;
        fs::rename(pathOf(slot), target, ec);
        return ec ? std::string() : name;
    }
    return {};
}

bool MemorySaveStore::write(std::string_view slot, const std::string& text, std::string& why) {
    if (!validSlotName(slot)) {
        why = "slot name refused";
        return false;
    }
    slots[std::string(slot)] = text;
    return true;
}

FileText MemorySaveStore::read(std::string_view slot) {
    FileText f;
    auto it = slots.find(slot);
    if (it == slots.end()) return f;
    // The same limit as the folder store's, with the text left empty.
    if (it->second.size() > kMaxSlotBytes) {
        f.status = FileText::Status::TooLarge;
        return f;
    }
    f.status = FileText::Status::Read;
    f.text = it->second;
    return f;
}

std::string MemorySaveStore::keepBad(std::string_view slot) {
    auto it = slots.find(slot);
    if (it == slots.end()) return {};
    for (int n = 1;; ++n) {
        const std::string name = std::string(slot) + ".bad-" + std::to_string(n);
        if (slots.count(name)) continue;
        // Inserting into a std::map leaves it valid, so the text can be moved straight across.
        slots[name] = std::move(it->second);
        slots.erase(slots.find(slot));
        return name;
    }
}

}  // namespace eng
