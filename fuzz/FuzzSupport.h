#pragma once
// What every fuzz target shares: a quiet log, a clock that stands still in a zone with an offset (so
// runs repeat and local dates carry one), and the key the save seeds were enciphered with.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/FakeClock.h"
#include "engine/core/Log.h"

namespace fuzz {

// 32 bytes, as the save codec needs; the seeds in corpus/save_file were written with it.
inline constexpr std::string_view SaveKey = "ricochet-fuzz-key-0123456789abcd";

/// Drops every log line: bad input is the normal case here, and printing it would be most of the work.
/// RICOCHET_FUZZ_LOG=1 keeps them, to see what one saved input does.
inline void QuietLog() {
    if (std::getenv("RICOCHET_FUZZ_LOG")) return;
    eng::Log::SetDiagnosticsEnabled(false);
    eng::Log::SetSink([](eng::Log::Level, std::string_view) {});
}

/// 2024-03-10 12:00 local, five and a half hours east of UTC.
inline const eng::Clock& Clock() {
    static const eng::FakeClock clock(*eng::DateTime::FromCivil(2024, 3, 10, 12), 5 * 3600 + 1800);
    return clock;
}

/// A broken promise of the code under test: print it and abort, so libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
