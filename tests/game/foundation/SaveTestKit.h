#pragma once
#include "engine/core/FakeClock.h"
#include "engine/core/Settings.h"

#include <string>

// A key for tests only; the game's own key stays in the build's settings file.
inline const std::string TestSaveKey = "0123456789abcdef0123456789ABCDEF";

inline eng::Settings TestSettings() {
    return eng::Settings::Parse(R"({"SaveKeyText":")" + TestSaveKey +
                                    R"(","AdAppKey":"0a1b2c3d","VideoAdGameId":"1234567","StoreUrl":"https://example.com"})",
                                "test settings");
}

inline eng::DateTime TestDate(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, std::int64_t frac = 0,
                              eng::DateKind kind = eng::DateKind::Bare) {
    return *eng::DateTime::FromCivil(y, mo, d, h, mi, s, frac, kind);
}
