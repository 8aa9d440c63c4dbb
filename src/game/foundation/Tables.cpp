/*
 * Keeps one process-wide state behind the static calls: the asset source, the log hook, a
 * generation number and the bad indexes already logged. Reads go to the source when one is set,
 * else to the engine's resources. Replacing the source also resets, so a holder of older tables
 * can tell from the generation that they are stale.
 */
#include "game/foundation/Tables.h"

#include "engine/core/Resources.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <utility>

namespace {

struct TablesState {
    Tables::Source source;
    Tables::LogHook log;
    std::uint64_t generation = 1;
    std::set<std::pair<std::string, long long>> reportedIndexes;
};

// Built on the first call, so code running during static initialisation finds it ready.
TablesState& State() {
    static TablesState state;
    return state;
}

}  // namespace

void Tables::SetSource(Source source) {
    State().source = std::move(source);
    Reset();
}

void Tables::SetLogHook(LogHook hook) { State().log = std::move(hook); }

std::optional<std::string> Tables::Read(std::string_view assetPath) {
    const Source& source = State().source;
    return source ? source(assetPath) : ReadAssetFile(assetPath);
}

std::optional<std::string> Tables::ReadAssetFile(std::string_view assetPath) {
    // Through the engine's resources, so the app's asset folder (--assets) is the one read.
    return eng::Resources::ReadText(std::string(assetPath), ".json");
}

void Tables::Reset() {
    TablesState& state = State();
    ++state.generation;
    state.reportedIndexes.clear();
}

std::uint64_t Tables::Generation() { return State().generation; }

void Tables::Log(std::string_view message) {
    const LogHook& hook = State().log;
    if (hook) {
        hook(message);
    } else {
        std::cerr << message << '\n';
    }
}

void Tables::ReportBadIndex(std::string_view assetPath, long long index, std::size_t rowCount) {
    auto key = std::make_pair(std::string(assetPath), index);
    // insert gives false for a pair already held: index 9 of one asset logs once, while index 10
    // logs separately.
    if (!State().reportedIndexes.insert(std::move(key)).second) return;
    std::ostringstream message;
    message << assetPath << ": no row " << index << " (the table has " << rowCount << " rows)";
    Log(message.str());
}
