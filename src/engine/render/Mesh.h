#pragma once
#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"
#include <vector>

namespace eng {

/// An untextured, indexed triangle list with a colour per vertex, in whatever space its
/// builder chose (a vector picture's mesh is in picture units, y up). Renderer::DrawMesh maps it
/// to target pixels at draw time.
struct Mesh {
    std::vector<Vec2> positions;
    std::vector<Rgba8> colors;
    std::vector<int> indices;

    /// Adds a vertex and returns its index.
    int AddVertex(Vec2 p, Rgba8 c) {
        positions.push_back(p);
        colors.push_back(c);
        return static_cast<int>(positions.size()) - 1;
    }
    void AddTriangle(int i, int j, int k) { indices.insert(indices.end(), {i, j, k}); }
    bool Empty() const { return indices.empty(); }
    void Clear() {
        positions.clear();
        colors.clear();
        indices.clear();
    }
};

} // namespace eng
