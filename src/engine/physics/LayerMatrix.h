#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

/// Which layers collide with which. Physics gives a collider on layer n the category bit 1 << n, so
/// only layers 0..15 take part in collisions. Loaded from "Physics/LayerMatrix" on first use:
///
///   {"layers": {"Default": 0, "Bullet": 12, ...},          names given to layer indices (0..15)
///    "ignore": [["Bullet", "Bullet"], ["Bullet", 9], ...]}   pairs that do not collide
///
/// Every pair not listed collides. Names are also registered with Layers, so content can name layers.
class LayerMatrix {
public:
    static constexpr int kLayers = 16;

    /// The matrix in use; read from the asset on first use (all pairs collide when it is missing).
    static LayerMatrix& Global();

    /// Replaces the matrix from a parsed file; throws ContentError naming `file` and the key.
    void Load(const nlohmann::json& doc, const std::string& file);
    /// Re-reads "Physics/LayerMatrix" (after the asset root changed). False when missing or broken.
    bool LoadAsset();

    /// True when colliders on layers a and b collide; false for any layer outside 0..15.
    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool on);
    /// The mask bits of layer n (0 outside 0..15).
    uint16_t MaskOf(int layer) const;
    /// Category bit of layer n (0 outside 0..15).
    static uint16_t CategoryOf(int layer);
    /// Changes whenever the matrix changes, so worlds know to refilter.
    uint32_t Version() const { return m_version; }

private:
    std::array<uint16_t, kLayers> m_masks = AllCollide();
    uint32_t m_version = 1;
    static std::array<uint16_t, kLayers> AllCollide();
};

} // namespace eng
