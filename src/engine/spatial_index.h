// A sparse uniform grid of instances by bounding box, so collision tests and
// region queries cost what is near them, not what is in the room. Only
// non-empty cells are stored, so a long level's empty stretches cost nothing.
// Results are slot numbers in no order; callers sort them by creation order.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace eng {

struct CellRange {
    int cx1 = 0, cy1 = 0, cx2 = -1, cy2 = -1;
    bool operator==(const CellRange&) const = default;
    long long cells() const { return static_cast<long long>(cx2 - cx1 + 1) * (cy2 - cy1 + 1); }
};

class SpatialIndex {
public:
    static constexpr double kCell = 128;
    // Boxes wider than this many cells go in one list every query reads.
    static constexpr long long kBigCells = 1024;

    static CellRange range(double left, double top, double right, double bottom) {
        return CellRange{cell(left), cell(top), cell(right), cell(bottom)};
    }

    void insert(std::uint32_t slot, const CellRange& r) {
        if (r.cells() > kBigCells) {
            big_.push_back(slot);
            return;
        }
        for (int cy = r.cy1; cy <= r.cy2; ++cy)
            for (int cx = r.cx1; cx <= r.cx2; ++cx) cells_[key(cx, cy)].push_back(slot);
    }

    void remove(std::uint32_t slot, const CellRange& r) {
        if (r.cells() > kBigCells) {
            eraseFrom(big_, slot);
            return;
        }
        for (int cy = r.cy1; cy <= r.cy2; ++cy) {
            for (int cx = r.cx1; cx <= r.cx2; ++cx) {
                auto it = cells_.find(key(cx, cy));
                if (it == cells_.end()) continue;
                eraseFrom(it->second, slot);
                if (it->second.empty()) cells_.erase(it);
            }
        }
    }

    // Appends every slot filed in a cell the rectangle touches (with repeats).
    void query(double left, double top, double right, double bottom, std::vector<std::uint32_t>& out) const {
        const CellRange r = range(left, top, right, bottom);
        out.insert(out.end(), big_.begin(), big_.end());
        for (int cy = r.cy1; cy <= r.cy2;) {
            auto it = cells_.lower_bound(key(r.cx1, cy));
            if (it == cells_.end()) break;
            // Rows with nothing in them are skipped, so a tall query costs
            // what the rows hold, not how many there are.
            const int row = rowOf(it->first);
            if (row > cy) {
                cy = row;
                continue;
            }
            const auto last = key(r.cx2, cy);
            for (; it != cells_.end() && it->first <= last; ++it)
                out.insert(out.end(), it->second.begin(), it->second.end());
            if (cy == r.cy2) break;
            ++cy;
        }
    }

    void clear() {
        cells_.clear();
        big_.clear();
    }

private:
    static int cell(double v) {
        if (!(v > -1e12)) v = -1e12;  // also catches NaN
        if (v > 1e12) v = 1e12;
        double c = std::floor(v / kCell);
        if (c < -1e9) c = -1e9;
        if (c > 1e9) c = 1e9;
        return static_cast<int>(c);
    }
    static std::uint64_t key(int cx, int cy) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cy) ^ 0x80000000u) << 32) |
               (static_cast<std::uint32_t>(cx) ^ 0x80000000u);
    }
    static int rowOf(std::uint64_t k) { return static_cast<int>(static_cast<std::uint32_t>(k >> 32) ^ 0x80000000u); }
    static void eraseFrom(std::vector<std::uint32_t>& v, std::uint32_t slot) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i] == slot) {
                v[i] = v.back();
                v.pop_back();
                return;
            }
        }
    }

    std::map<std::uint64_t, std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> big_;
};

}  // namespace eng
