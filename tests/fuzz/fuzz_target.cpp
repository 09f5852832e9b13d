// One libFuzzer target; KALVORIN_FUZZ_PARSER names which parser it drives.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "parsers.h"

namespace {

void (*chosen())(std::string_view) {
    for (const fuzz::Parser& p : fuzz::kParsers)
        if (std::strcmp(p.name, KALVORIN_FUZZ_PARSER) == 0) return p.run;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the name is looked up for the first input only and later inputs reuse the
    // pointer.
    static void (*const run)(std::string_view) = chosen();
    // The bytes have no terminating zero, so the size travels with them.
    run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
