#pragma once
// Runs the real executable headless, as a player's machine or CI would, and reads what it stored.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/Settings.h"
#include "engine/core/SystemClock.h"
#include "game/foundation/SaveCodec.h"

namespace gamerun {

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The exit code of `ricochet --headless <args>`; -1 when it did not exit normally. With
/// `output`, what it wrote to stdout and stderr goes there.
inline int RunGame(const std::string& args, std::string* output = nullptr) {
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() / ("ricochet-run-" + std::to_string(::getpid()) + ".log");
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + RICOCHET_BINARY +
                      "' --headless " + args + " > '" + (output ? log.string() : std::string("/dev/null")) + "' 2>&1";
    int status = std::system(cmd.c_str());
    if (output) {
        *output = ReadAll(log);
        std::error_code ignored;
        std::filesystem::remove(log, ignored);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The save file of a data folder, deciphered with the game's own settings.
inline SaveCodec::Decoded Decode(const std::filesystem::path& file) {
    eng::Settings settings = eng::Settings::Load();
    return SaveCodec::Decode(ReadAll(file), settings.SaveKey(), eng::SystemClock::Instance());
}

} // namespace gamerun
