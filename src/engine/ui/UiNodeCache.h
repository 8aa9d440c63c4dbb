#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Canvas;
class Component;
class GameObject;
class Graphic;
class IRaycastFilter;
class Mask;
class RectMask2D;
class RectTransform;

/// The UI components of each object, found once and kept until the object's component list
/// changes, so the per-frame UI walk does no type tests.
class UiNodeCache {
public:
    struct Node {
        Handle<RectTransform> rect;
        Handle<Graphic> graphic;
        Handle<Canvas> canvas;
        Handle<Mask> mask;
        Handle<RectMask2D> rectMask;
        /// Components implementing IRaycastFilter; the pointer is valid while the handle resolves.
        std::vector<std::pair<Handle<Component>, const IRaycastFilter*>> filters;
        size_t componentCount = 0;
    };

    /// The node of `go`, looked up again when a component was added or removed since last time.
    const Node& Get(const GameObject& go);
    void Forget(const GameObject& go);
    void Clear() { m_nodes.clear(); }

private:
    static bool Current(const Node& n, const GameObject& go);
    static void Fill(Node& n, const GameObject& go);
    std::unordered_map<uint64_t, Node> m_nodes;
};

} // namespace eng
