/*
 * Keeps one set of analytics services on the current engine, created by whichever of Install and
 * Get runs first, and that first call fixes the data directory.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

Analytics::Analytics(Engine& engine, const std::filesystem::path& dataDir)
    : m_dataDir(dataDir), m_primary(engine.Queue(), dataDir), m_secondary(engine.Queue(), dataDir),
      m_standard(dataDir), m_attribution(dataDir) {}

Analytics& Analytics::Install(const std::filesystem::path& dataDir) {
    Engine& engine = Engine::Current();
    if (auto* a = engine.GetSystem<Analytics>()) {
        if (a->m_dataDir != dataDir)
            Log::Error("analytics: already writing to ", a->m_dataDir.string(), "; ", dataDir.string(), " ignored");
        return *a;
    }
    return engine.AddSystem<Analytics>(engine, dataDir);
}

Analytics& Analytics::Get() {
    Engine& engine = Engine::Current();
    if (auto* a = engine.GetSystem<Analytics>()) return *a;
    Log::Warn("analytics: used before it was given a data directory; events are dropped");
    // The empty path stays with the system, so a later Install with a real directory finds a
    // mismatch, logs an error and events are still dropped.
    return engine.AddSystem<Analytics>(engine, std::filesystem::path());
}

} // namespace eng
