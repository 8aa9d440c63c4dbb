#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Where the data tables come from and where their complaints go. Every table
/// reads its asset through one source and logs through one hook, so the app can
/// point both at the engine's resource loader and log without the tables knowing.
/// Main thread only.
class Tables {
public:
    /// Asset path (e.g. "DataAssets/GunItem") to the asset's text; nullopt when there is no such asset.
    using Source = std::function<std::optional<std::string>(std::string_view assetPath)>;
    using LogHook = std::function<void(std::string_view message)>;

    /// Replaces the source (an empty function restores the file source). Drops every
    /// held table and the memory of logged bad indexes, so the next use loads anew.
    static void SetSource(Source source);
    /// Replaces the log hook (an empty function restores standard error).
    static void SetLogHook(LogHook hook);

    /// The text of an asset through the current source.
    static std::optional<std::string> Read(std::string_view assetPath);
    /// The file source: "<asset root>/" + assetPath + ".json" through eng::Resources.
    static std::optional<std::string> ReadAssetFile(std::string_view assetPath);

    /// Drops every held table, as when the engine unloads the assets; the next use loads again.
    static void Reset();
    /// Changes whenever the held tables are dropped; a table held under another generation is stale.
    static std::uint64_t Generation();

    static void Log(std::string_view message);
    /// Logs an index outside a table, once per (asset, index) until the next Reset.
    static void ReportBadIndex(std::string_view assetPath, long long index, std::size_t rowCount);
};
