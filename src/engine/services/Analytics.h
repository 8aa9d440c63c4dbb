#pragma once
#include <filesystem>

#include "engine/core/EngineSystem.h"
#include "engine/services/AttributionAnalytics.h"
#include "engine/services/PrimaryAnalytics.h"
#include "engine/services/SecondaryAnalytics.h"
#include "engine/services/StandardAnalytics.h"

namespace eng {

class Engine;

/// The analytics stand-ins of one engine, each appending its events to its own file in one data
/// directory: the first and second analytics services, the engine's standard events and the
/// attribution service.
class Analytics : public EngineSystem {
public:
    Analytics(Engine& engine, const std::filesystem::path& dataDir);

    /// Adds the services to the current engine, writing under `dataDir` (the app's data directory).
    /// When they were added already they stay as they are; a different directory is an error line.
    static Analytics& Install(const std::filesystem::path& dataDir);
    /// The current engine's services. Without `Install` they are added with no data directory: a
    /// warning, and every event is dropped.
    static Analytics& Get();

    const std::filesystem::path& DataDir() const { return m_dataDir; }
    PrimaryAnalytics& Primary() { return m_primary; }
    SecondaryAnalytics& Secondary() { return m_secondary; }
    StandardAnalytics& Standard() { return m_standard; }
    AttributionAnalytics& Attribution() { return m_attribution; }

private:
    std::filesystem::path m_dataDir;
    PrimaryAnalytics m_primary;
    SecondaryAnalytics m_secondary;
    StandardAnalytics m_standard;
    AttributionAnalytics m_attribution;
};

} // namespace eng
