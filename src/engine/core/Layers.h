#pragma once
#include <string>

namespace eng {

/// Names of the 32 object layers. Physics maps layer n to category bit 1 << n, so layers that collide
/// stay below 16.
class Layers {
public:
    /// Index of a named layer, or -1.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void SetName(int layer, const std::string& name);
};

} // namespace eng
