// A uniform grid of instances by bounding box, so collision tests and region
// queries cost what is near them, not what is in the room. The cells of the
// room (and a border around it) lie in one flat array, row by row, with a bit
// per cell telling which hold anything, so a query skips empty stretches a
// word at a time; cells outside it are stored sparsely, only where non-empty.
// Results are slot numbers in no order; callers sort them by creation order.
// A cell keeps the slots filed as collision targets first, so the collision
// phase reads only those, not the crowd of sparks beside them.
// Each cell of the flat array also keeps loose bounds on the boxes filed in
// it, so a cull can pass over the cells whose every box lies inside its
// window without looking at what they hold.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "engine/floor_of.h"

namespace eng {

struct CellRange {
    int cx1 = 0, cy1 = 0, cx2 = -1, cy2 = -1;
    bool operator==(const CellRange&) const = default;
    long long cells() const { return static_cast<long long>(cx2 - cx1 + 1) * (cy2 - cy1 + 1); }
};

class SpatialIndex {
public:
    // Whether the cells keep bounds on their boxes (forEachReachingOut uses
    // them; without, it looks at every cell). They cost memory and copying.
    enum class Bounds : std::uint8_t { Kept, None };
    explicit SpatialIndex(Bounds b = Bounds::None) : keepBounds_(b == Bounds::Kept) {}

    struct Box {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    static constexpr double kCell = 128;
    // Boxes wider than this many cells go in one list every query reads.
    static constexpr long long kBigCells = 1024;
    // The flat array's border around the room, and its largest size.
    static constexpr int kBorderCells = 4;
    static constexpr long long kMaxAreaCells = 1 << 18;

    static CellRange range(double left, double top, double right, double bottom) {
        return CellRange{cell(left), cell(top), cell(right), cell(bottom)};
    }
    // Whether range(...) of the box is r, told without working the cells out:
    // each edge lies in the cell r names for it. Exact, as dividing by the
    // cell size is (a power of two), except for tiny numbers whose quotient
    // rounds to zero: those, and what is not a number, are left to range().
    static bool inRange(const CellRange& r, double left, double top, double right, double bottom) {
        auto in = [](int c, double v) {
            const double lo = c * kCell;
            return v >= lo && v < lo + kCell && (v == 0 || std::fabs(v) > 1e-300);
        };
        return in(r.cx1, left) && in(r.cy1, top) && in(r.cx2, right) && in(r.cy2, bottom);
    }

    // Lays the flat array over a room of this size; what is filed already
    // is filed again.
    void setArea(double width, double height) {
        struct Kept {
            std::uint32_t slot;
            int cx, cy;
            bool target;
        };
        std::vector<Kept> kept;
        forEachFiled([&](std::uint32_t slot, int cx, int cy, bool target) { kept.push_back({slot, cx, cy, target}); });
        grid_.clear();
        occupied_.clear();
        cells_.clear();
        const CellRange r = range(0, 0, width, height);
        cx0_ = r.cx1 - kBorderCells;
        cy0_ = r.cy1 - kBorderCells;
        cols_ = r.cx2 - r.cx1 + 1 + 2 * kBorderCells;
        rows_ = r.cy2 - r.cy1 + 1 + 2 * kBorderCells;
        if (cols_ <= 0 || rows_ <= 0 || static_cast<long long>(cols_) * rows_ > kMaxAreaCells) cols_ = rows_ = 0;
        words_ = (cols_ + 63) / 64;
        grid_.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_));
        reach_.assign(keepBounds_ ? grid_.size() : 0, Reach{});
        occupied_.assign(static_cast<std::size_t>(words_) * static_cast<std::size_t>(rows_), 0);
        for (const Kept& k : kept) {
            cellAt(k.cx, k.cy).add(k.slot, k.target);
            mark(k.cx, k.cy);
            if (keepBounds_ && inArea(k.cx, k.cy))
                reach_[areaIndex(k.cx, k.cy)].unbounded();  // its box is not known here
        }
    }

    // Files slot under the cells r of its box b; a target is read by forEachTarget too.
    void insert(std::uint32_t slot, const CellRange& r, const Box& b, bool target = false) {
        if (r.cells() > kBigCells) {
            big_.push_back(slot);
            return;
        }
        for (int cy = r.cy1; cy <= r.cy2; ++cy)
            for (int cx = r.cx1; cx <= r.cx2; ++cx) {
                cellAt(cx, cy).add(slot, target);
                mark(cx, cy);
            }
        widen(r, b);
    }

    // A slot filed under the cells r now has box b (still within them).
    void widen(const CellRange& r, const Box& b) {
        if (!keepBounds_ || r.cells() > kBigCells) return;
        const int x1 = std::max(r.cx1, cx0_), x2 = std::min(r.cx2, cx0_ + cols_ - 1);
        const int y1 = std::max(r.cy1, cy0_), y2 = std::min(r.cy2, cy0_ + rows_ - 1);
        for (int cy = y1; cy <= y2; ++cy)
            for (int cx = x1; cx <= x2; ++cx) reach_[areaIndex(cx, cy)].widen(b);
    }

    void remove(std::uint32_t slot, const CellRange& r) {
        if (r.cells() > kBigCells) {
            eraseFrom(big_, slot);
            return;
        }
        for (int cy = r.cy1; cy <= r.cy2; ++cy) {
            for (int cx = r.cx1; cx <= r.cx2; ++cx) {
                if (inArea(cx, cy)) {
                    Cell& c = grid_[areaIndex(cx, cy)];
                    c.erase(slot);
                    if (c.slots.empty()) {
                        unmark(cx, cy);
                        if (keepBounds_) reach_[areaIndex(cx, cy)] = Reach{};
                    }
                    continue;
                }
                auto it = cells_.find(key(cx, cy));
                if (it == cells_.end()) continue;
                it->second.erase(slot);
                if (it->second.slots.empty()) cells_.erase(it);
            }
        }
    }

    // Hands fn every slot filed in a cell the rectangle touches (with
    // repeats, for a slot in several cells).
    template <class F>
    void forEach(double left, double top, double right, double bottom, F&& fn) const {
        visit<false>(
            left, top, right, bottom, [](const Reach&) { return false; }, fn);
    }

    // The same, of the slots filed as targets only (and the big list whole).
    template <class F>
    void forEachTarget(double left, double top, double right, double bottom, F&& fn) const {
        visit<true>(
            left, top, right, bottom, [](const Reach&) { return false; }, fn);
    }

    // Files every slot again as a target or not, by isTarget(slot).
    template <class P>
    void refileTargets(P&& isTarget) {
        auto sortCell = [&](Cell& c) {
            const auto mid = std::stable_partition(c.slots.begin(), c.slots.end(), isTarget);
            c.front = static_cast<std::uint32_t>(mid - c.slots.begin());
        };
        for (Cell& c : grid_) sortCell(c);
        for (auto& [k, c] : cells_) sortCell(c);
    }

    // The same, leaving out cells of the flat array whose every box shares
    // interior with the window (x1, y1, x2, y2) (boxes of no width or height
    // never count as inside it).
    template <class F>
    void forEachReachingOut(double left, double top, double right, double bottom, const Box& window, F&& fn) const {
        visit<false>(
            left, top, right, bottom, [&](const Reach& w) { return w.within(window); }, fn);
    }

    void clear() {
        for (Cell& c : grid_) {
            c.slots.clear();
            c.front = 0;
        }
        std::fill(reach_.begin(), reach_.end(), Reach{});
        std::fill(occupied_.begin(), occupied_.end(), 0);
        cells_.clear();
        big_.clear();
    }

private:
    // One cell's slots: the targets first, then the rest.
    struct Cell {
        std::vector<std::uint32_t> slots;
        std::uint32_t front = 0;  // how many targets lead
        void add(std::uint32_t slot, bool target) {
            slots.push_back(slot);
            if (target) std::swap(slots[front++], slots.back());
        }
        void erase(std::uint32_t slot) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (slots[i] != slot) continue;
                if (i < front) {  // the last target takes its place, and the hole moves out of the targets
                    slots[i] = slots[--front];
                    i = front;
                }
                slots[i] = slots.back();
                slots.pop_back();
                return;
            }
        }
        template <class F>
        void each(bool targetsOnly, F& fn) const {
            const std::size_t n = targetsOnly ? front : slots.size();
            for (std::size_t k = 0; k < n; ++k) fn(slots[k]);
        }
        bool target(std::size_t k) const { return k < front; }
    };

    // Bounds on the boxes of one cell: every left edge is at most maxLeft,
    // every right edge at least minRight, and so on. Filing widens them;
    // removal leaves them (they may claim more than is there, never less)
    // until the cell empties. Floats rounded outward, to keep them small.
    struct Reach {
        static constexpr float kInf = std::numeric_limits<float>::infinity();
        float maxLeft = -kInf, minRight = kInf, maxTop = -kInf, minBottom = kInf;
        // The nearest float at or above v, and at or below it.
        static float up(double v) {
            const float f = static_cast<float>(v);
            return static_cast<double>(f) < v ? neighbour(f, true) : f;
        }
        static float down(double v) {
            const float f = static_cast<float>(v);
            return static_cast<double>(f) > v ? neighbour(f, false) : f;
        }
        // The next float from a finite f upward or downward (std::nextafter,
        // without the library call).
        static float neighbour(float f, bool upward) {
            if (f == 0)
                return upward ? std::numeric_limits<float>::denorm_min() : -std::numeric_limits<float>::denorm_min();
            const auto bits = std::bit_cast<std::uint32_t>(f);
            return std::bit_cast<float>((f > 0) == upward ? bits + 1 : bits - 1);
        }
        void unbounded() { maxLeft = kInf; }
        void widen(const Box& b) {
            if (!(b.left < b.right && b.top < b.bottom)) {  // no width or height, or not a number
                unbounded();
                return;
            }
            maxLeft = std::max(maxLeft, up(b.left));
            minRight = std::min(minRight, down(b.right));
            maxTop = std::max(maxTop, up(b.top));
            minBottom = std::min(minBottom, down(b.bottom));
        }
        // Every box shares interior with w.
        bool within(const Box& w) const {
            return maxLeft < w.right && minRight > w.left && maxTop < w.bottom && minBottom > w.top;
        }
    };

    template <bool TargetsOnly, class Skip, class F>
    void visit(double left, double top, double right, double bottom, Skip&& skip, F&& fn) const {
        const CellRange r = range(left, top, right, bottom);
        for (std::uint32_t s : big_) fn(s);
        // The part inside the flat array.
        const int ax1 = std::max(r.cx1, cx0_), ax2 = std::min(r.cx2, cx0_ + cols_ - 1);
        const int ay1 = std::max(r.cy1, cy0_), ay2 = std::min(r.cy2, cy0_ + rows_ - 1);
        if (ax1 <= ax2 && ay1 <= ay2) {
            const int c1 = ax1 - cx0_, c2 = ax2 - cx0_;
            for (int cy = ay1; cy <= ay2; ++cy) {
                const std::size_t row = static_cast<std::size_t>(cy - cy0_);
                const std::uint64_t* bits = &occupied_[row * static_cast<std::size_t>(words_)];
                const Cell* cells = &grid_[row * static_cast<std::size_t>(cols_)];
                const Reach* reaches = keepBounds_ ? &reach_[row * static_cast<std::size_t>(cols_)] : nullptr;
                for (int w = c1 / 64; w <= c2 / 64; ++w) {
                    std::uint64_t word = bits[w];
                    if (w == c1 / 64) word &= ~std::uint64_t{0} << (c1 % 64);
                    if (w == c2 / 64 && c2 % 64 != 63) word &= (std::uint64_t{1} << (c2 % 64 + 1)) - 1;
                    while (word) {
                        const int c = w * 64 + std::countr_zero(word);
                        word &= word - 1;
                        if (reaches && skip(reaches[c])) continue;
                        cells[c].each(TargetsOnly, fn);
                    }
                }
            }
        }
        // The sparse rest; no cell is in both.
        if (cells_.empty()) return;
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
            for (; it != cells_.end() && it->first <= last; ++it) it->second.each(TargetsOnly, fn);
            if (cy == r.cy2) break;
            ++cy;
        }
    }

    static int cell(double v) {
        if (!(v > -1e12)) v = -1e12;  // also catches NaN
        if (v > 1e12) v = 1e12;
        double c = floorOf(v / kCell);
        if (c < -1e9) c = -1e9;
        if (c > 1e9) c = 1e9;
        return static_cast<int>(c);
    }
    static std::uint64_t key(int cx, int cy) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cy) ^ 0x80000000u) << 32) |
               (static_cast<std::uint32_t>(cx) ^ 0x80000000u);
    }
    static int rowOf(std::uint64_t k) { return static_cast<int>(static_cast<std::uint32_t>(k >> 32) ^ 0x80000000u); }
    static int colOf(std::uint64_t k) { return static_cast<int>(static_cast<std::uint32_t>(k) ^ 0x80000000u); }
    static void eraseFrom(std::vector<std::uint32_t>& v, std::uint32_t slot) {  // the big list
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i] == slot) {
                v[i] = v.back();
                v.pop_back();
                return;
            }
        }
    }

    bool inArea(int cx, int cy) const { return cx >= cx0_ && cx < cx0_ + cols_ && cy >= cy0_ && cy < cy0_ + rows_; }
    std::size_t areaIndex(int cx, int cy) const {
        return static_cast<std::size_t>(cy - cy0_) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(cx - cx0_);
    }
    Cell& cellAt(int cx, int cy) { return inArea(cx, cy) ? grid_[areaIndex(cx, cy)] : cells_[key(cx, cy)]; }
    // The word of the occupied bits holding a cell of the flat array, and its bit there.
    std::uint64_t& wordOf(int cx, int cy) {
        const auto row = static_cast<std::size_t>(cy - cy0_), col = static_cast<std::size_t>(cx - cx0_);
        return occupied_[row * static_cast<std::size_t>(words_) + col / 64];
    }
    std::uint64_t bitOf(int cx) const { return std::uint64_t{1} << ((cx - cx0_) % 64); }
    void mark(int cx, int cy) {
        if (inArea(cx, cy)) wordOf(cx, cy) |= bitOf(cx);
    }
    void unmark(int cx, int cy) { wordOf(cx, cy) &= ~bitOf(cx); }
    // Every (slot, cell) pair filed outside the big list, and whether it is filed as a target there.
    template <class F>
    void forEachFiled(F&& f) const {
        for (int row = 0; row < rows_; ++row)
            for (int col = 0; col < cols_; ++col) {
                const Cell& c = grid_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                                      static_cast<std::size_t>(col)];
                for (std::size_t k = 0; k < c.slots.size(); ++k) f(c.slots[k], cx0_ + col, cy0_ + row, c.target(k));
            }
        for (const auto& [key, c] : cells_)
            for (std::size_t k = 0; k < c.slots.size(); ++k) f(c.slots[k], colOf(key), rowOf(key), c.target(k));
    }

    // The flat array: cols_ by rows_ cells from (cx0_, cy0_), and a bit per cell that holds anything.
    int cx0_ = 0, cy0_ = 0, cols_ = 0, rows_ = 0, words_ = 0;
    std::vector<Cell> grid_;
    bool keepBounds_ = false;
    std::vector<Reach> reach_;  // beside grid_, when kept
    std::vector<std::uint64_t> occupied_;
    std::map<std::uint64_t, Cell> cells_;  // outside the flat array
    std::vector<std::uint32_t> big_;
};

}  // namespace eng
