// Values of the game state: a real, a text, or unset.
//
// Globals with no start value are unset: an unset value compares unequal to
// every number and reads as 0 or "", so a reader never crashes. Every chain of
// equality tests on reals goes through realEquals, one tolerance for the game.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

// Absolute tolerance of real comparisons: 1.0 + 30 * 0.02 must equal 1.6.
inline constexpr double kRealTolerance = 1e-7;

// True when a and b are equal within kRealTolerance.
bool realEquals(double a, double b);

// One value: unset, a 64-bit real or a UTF-8 text.
class Value {
public:
    Value() = default;
    Value(double r) : v_(r) {}
    Value(int r) : v_(static_cast<double>(r)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    bool isUnset() const { return v_.index() == 0; }
    bool isReal() const { return v_.index() == 1; }
    bool isText() const { return v_.index() == 2; }

    // The real, or 0 when unset or a text.
    double real() const;
    // The text, or "" when unset or a real.
    const std::string& text() const;

    // Unset and texts equal no number; reals compare with realEquals.
    friend bool operator==(const Value& a, double b) { return a.isReal() && realEquals(a.real(), b); }
    friend bool operator==(const Value& a, int b) { return a == static_cast<double>(b); }
    friend bool operator==(const Value& a, std::string_view b) { return a.isText() && a.text() == b; }
    friend bool operator==(const Value& a, const char* b) { return a == std::string_view(b); }
    // Same kind and equal (reals with the tolerance); two unset values are equal.
    friend bool operator==(const Value& a, const Value& b);

    // Exact identity, for snapshot and save round-trip checks.
    bool identical(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, double, std::string> v_;
};

// A global: a small array of values indexed from 0. Reading past the end gives
// an unset value; writing past the end grows the array up to kMaxIndex.
class ValueArray {
public:
    static constexpr std::size_t kMaxIndex = 4096;

    ValueArray() = default;
    ValueArray(Value v) : items_{std::move(v)} {}
    // So a global can start as `ValueArray velocidad = 0;`.
    ValueArray(double v) : items_{Value(v)} {}
    ValueArray(int v) : items_{Value(v)} {}
    ValueArray(const char* v) : items_{Value(v)} {}

    // Read access: past the end (or a negative index) reads unset.
    const Value& operator[](std::ptrdiff_t i) const;
    // Write access: grows to i + 1 when i <= kMaxIndex; beyond that a scratch
    // value absorbs the write, so a bad index never corrupts memory.
    Value& operator[](std::ptrdiff_t i);

    // Index 0 shortcuts: most globals are one-element arrays.
    ValueArray& operator=(const Value& v) {
        (*this)[0] = v;
        return *this;
    }
    ValueArray& operator=(double v) {
        (*this)[0] = Value(v);
        return *this;
    }
    ValueArray& operator=(int v) {
        (*this)[0] = Value(v);
        return *this;
    }
    double real() const { return (*this)[0].real(); }
    friend bool operator==(const ValueArray& a, double b) { return a[0] == b; }
    friend bool operator==(const ValueArray& a, int b) { return a[0] == b; }

    std::size_t size() const { return items_.size(); }
    const std::vector<Value>& items() const { return items_; }
    std::vector<Value>& items() { return items_; }

private:
    std::vector<Value> items_;
    Value scratch_;
};

}  // namespace eng
