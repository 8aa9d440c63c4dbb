#include "engine/render/RendererComponent.h"

#include <unordered_set>

namespace eng {

namespace {
// The render system walks the hierarchy every frame; looking components up here spares it a
// cast per component per frame.
std::unordered_set<const Component*>& Live() {
    static std::unordered_set<const Component*> live;
    return live;
}
} // namespace

RendererComponent::RendererComponent() { Live().insert(this); }

RendererComponent::RendererComponent(const RendererComponent& other)
    : Component(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder) {
    Live().insert(this);
}

RendererComponent::~RendererComponent() { Live().erase(this); }

bool RendererComponent::IsRenderer(const Component* c) { return Live().count(c) != 0; }

} // namespace eng
