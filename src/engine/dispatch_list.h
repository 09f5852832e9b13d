// A list of instances in creation order, kept for one purpose (one event kind,
// one object type, or every active instance), so a phase visits only the
// instances that have work in it.
//
// Additions wait in a side list until the next refresh, which is what makes an
// instance created during a phase join from the next phase. Removals only mark
// the list; readers skip entries whose instance is no longer listed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

struct ListEntry {
    std::uint64_t serial = 0;
    std::uint32_t slot = 0;
};

class DispatchList {
public:
    void add(ListEntry e) { added_.push_back(e); }
    void markDirty() { dirty_ = true; }
    bool pending() const { return dirty_ || !added_.empty(); }

    // Merges additions and drops entries that fail `listed`; keeps creation
    // order. Does nothing while a phase is walking the list.
    template <class Listed>
    const std::vector<ListEntry>& refresh(Listed&& listed) {
        if (!pending() || walking_ > 0) return items_;
        auto bySerial = [](const ListEntry& a, const ListEntry& b) { return a.serial < b.serial; };
        if (!added_.empty()) {
            if (!std::is_sorted(added_.begin(), added_.end(), bySerial))
                std::sort(added_.begin(), added_.end(), bySerial);
            const auto mid = static_cast<std::ptrdiff_t>(items_.size());
            items_.insert(items_.end(), added_.begin(), added_.end());
            added_.clear();
            if (mid > 0 &&
                items_[static_cast<std::size_t>(mid)].serial < items_[static_cast<std::size_t>(mid) - 1].serial)
                std::inplace_merge(items_.begin(), items_.begin() + mid, items_.end(), bySerial);
            // An instance taken off and put back before a refresh is in twice.
            items_.erase(std::unique(items_.begin(), items_.end(),
                                     [](const ListEntry& a, const ListEntry& b) { return a.serial == b.serial; }),
                         items_.end());
        }
        std::erase_if(items_, [&](const ListEntry& e) { return !listed(e); });
        dirty_ = false;
        return items_;
    }

    // Keeps the side list from growing without bound on lists nobody reads.
    template <class Listed>
    void tidy(Listed&& listed) {
        if (added_.size() > 64 && added_.size() > items_.size()) refresh(listed);
    }

    // While walking, refreshes wait, so the items stay put for the phase.
    void beginWalk() { ++walking_; }
    void endWalk() { --walking_; }

    // The entries as of the last refresh (readers check each is still listed).
    const std::vector<ListEntry>& items() const { return items_; }
    std::size_t sizeHint() const { return items_.size() + added_.size(); }
    void clear() {
        items_.clear();
        added_.clear();
        dirty_ = false;
        walking_ = 0;
    }

private:
    std::vector<ListEntry> items_;
    std::vector<ListEntry> added_;
    bool dirty_ = false;
    int walking_ = 0;
};

}  // namespace eng
