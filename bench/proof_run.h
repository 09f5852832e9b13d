// A proof run: scripts/test.sh sets KALVORIN_BENCH_PROOF, and each benchmark
// then does the least that shows it still builds and runs (one iteration, one
// repetition, a short stretch of play); figures under the sanitizers mean
// nothing anyway. Without it the benchmarks measure as written.
#pragma once

#include <cstdlib>

namespace bench {

inline bool proofRun() { return std::getenv("KALVORIN_BENCH_PROOF") != nullptr; }

// n, or 1 in a proof run.
inline int full(int n) { return proofRun() ? 1 : n; }

}  // namespace bench
