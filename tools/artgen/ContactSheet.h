#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace art {

/// Views of the written art for a person to look at, rendered headless into PNG files: what
/// the pictures look like once the engine tessellates them, and whether a rig put together
/// from the body plan stands up. Each returns an error message, empty on success.
class ContactSheet {
public:
    /// The pictures at these resource paths under `assetDir`, each scaled into a square cell
    /// of `cell` pixels, `columns` to a row, over a checked backdrop.
    static std::string Pictures(const std::filesystem::path& assetDir, const std::vector<std::string>& paths,
                                const std::string& png, int columns = 8, int cell = 160);
    /// Each character folder ("Characters/Tobin") assembled from its parts by the body plan,
    /// in four poses a row: skin 00 standing, skin 01 standing, aiming `gunPath`, and dead.
    /// The interface kit as the game shows it: the font faces with their outline and shadow,
    /// every kit picture (the sliced ones at two sizes, so stretched corners would show), bars at
    /// two fills, and every icon, over the game's sky blue.
    static std::string Kit(const std::filesystem::path& assetDir, const std::string& png);
    static std::string Rigs(const std::filesystem::path& assetDir, const std::vector<std::string>& characters,
                            const std::string& gunPath, const std::string& png, int cell = 360);
};

} // namespace art
