/*
 * Keeps one process-wide directory, "." until set; trailing separators are stripped, so "saves//"
 * becomes "saves", while a lone "/" stays.
 */
#include "engine/core/Paths.h"

namespace eng {

namespace {
std::string& DataPath() {
    static std::string p = ".";
    return p;
}
} // namespace

const std::string& Paths::PersistentDataPath() { return DataPath(); }

void Paths::SetPersistentDataPath(std::string dir) {
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    DataPath() = dir.empty() ? std::string(".") : dir;
}

} // namespace eng
