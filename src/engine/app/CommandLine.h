#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// The app's command line:
/// ricochet [--headless] [--frames N] [--seed S] [--data-dir DIR] [--scene NAME]
///          [--screenshot FILE] [--script FILE] [--assets DIR]
struct CommandLine {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string scene;
    std::string screenshot;
    std::string script;
    std::string assets;
    bool help = false;

    /// Parses argv (without the program name). On a bad argument returns nullopt and sets `error`.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    /// What makes a parsed command line impossible to honour, found before the run starts (a
    /// screenshot of no frame, a script path that is no file); empty when there is nothing.
    std::string Problem() const;
};

} // namespace eng
