// Values of the game state and the one tolerance for real comparisons.
#include "engine/value.h"

#include <cmath>

namespace eng {

bool realEquals(double a, double b) { return std::fabs(a - b) <= kRealTolerance; }

double Value::real() const {
    const double* r = std::get_if<double>(&v_);
    return r ? *r : 0.0;
}

const std::string& Value::text() const {
    // Static because the result is a reference, which must outlive the call.
    static const std::string empty;
    const std::string* s = std::get_if<std::string>(&v_);
    return s ? *s : empty;
}

bool operator==(const Value& a, const Value& b) {
    // Kinds are compared first, so unset and 0 differ although both read as 0 through real().
    if (a.v_.index() != b.v_.index()) return false;
    if (a.isReal()) return realEquals(a.real(), b.real());
    if (a.isText()) return a.text() == b.text();
    return true;
}

const Value& ValueArray::operator[](std::ptrdiff_t i) const {
    static const Value unset;
    if (i < 0 || static_cast<std::size_t>(i) >= items_.size()) return unset;
    return items_[static_cast<std::size_t>(i)];
}

Value& ValueArray::operator[](std::ptrdiff_t i) {
    if (i < 0 || static_cast<std::size_t>(i) > kMaxIndex) {
        // Cleared each time, so an earlier stray write is not read back.
        scratch_ = Value();
        return scratch_;
    }
    auto n = static_cast<std::size_t>(i);
    // Even a read through a non-const array grows it: index 5 on one element makes six, 1 to 5
    // unset. Growth can invalidate references handed out earlier.
    if (n >= items_.size()) items_.resize(n + 1);
    return items_[n];
}

}  // namespace eng
