/*
 * Turns the argument list into a CommandLine in two stages. Parse walks the list once and stops at
 * the first bad argument, while Problem looks at an already parsed result for values that are well
 * formed but can't work together or on this disk. Both report by text: Parse through its error
 * parameter, Problem through its return value.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <filesystem>

namespace eng {

namespace {
// Accepts the string only if the number uses all of it: "12x" stops at the x and fails, as do an
// empty string, a leading space or plus sign, a value too large for T, and "-1" for an unsigned T.
template <class T> bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

const char* CommandLine::Usage() {
    return "usage: ricochet [--headless] [--frames N] [--seed S] [--data-dir DIR] [--scene NAME]\n"
           "                [--screenshot FILE] [--script FILE] [--assets DIR]\n";
}

std::string CommandLine::Problem() const {
    // Without --frames the optional is empty and passes; only an explicit 0 is refused.
    if (!screenshot.empty() && frames && *frames == 0) return "--screenshot needs at least one frame; --frames 0 draws none";
    std::error_code error;
    // A directory opens as an empty script, so the run would go on with no touches at all.
    if (!script.empty() && std::filesystem::exists(script, error) && !std::filesystem::is_regular_file(script, error))
        return "--script " + script + " is not a file";
    return {};
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop doesn't
        // read a value as an option.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--frames") {
            auto v = value("a frame count");
            int64_t n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, n) || n < 0) {
                error = "--frames needs a whole number >= 0, not \"" + *v + "\"";
                return std::nullopt;
            }
            c.frames = n;
        } else if (a == "--seed") {
            auto v = value("a number");
            uint64_t s = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, s)) {
                error = "--seed needs a whole number, not \"" + *v + "\"";
                return std::nullopt;
            }
            c.seed = s;
        } else if (a == "--data-dir" || a == "--scene" || a == "--screenshot" || a == "--script" || a == "--assets") {
            auto v = value(a == "--scene" ? "a scene name" : "a path");
            if (!v) return std::nullopt;
            // Empty means "not given" in these fields, so an explicit empty value is refused. A
            // repeated option overwrites the earlier one.
            if (v->empty()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            std::string& dst = a == "--data-dir"     ? c.dataDir
                               : a == "--scene"      ? c.scene
                               : a == "--screenshot" ? c.screenshot
                               : a == "--script"     ? c.script
                                                     : c.assets;
            dst = *v;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    return c;
}

} // namespace eng
