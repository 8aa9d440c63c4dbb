/*
 * Construction and destruction both raise one shared counter, so a create-destroy pair adds two.
 */
#include "engine/render/RendererComponent.h"

namespace eng {

namespace {
std::uint64_t g_changes = 0;
} // namespace

RendererComponent::RendererComponent() { ++g_changes; }

// A defaulted copy would go uncounted; new fields must be copied here by hand.
RendererComponent::RendererComponent(const RendererComponent& other)
    : Component(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder) {
    ++g_changes;
}

RendererComponent::~RendererComponent() { ++g_changes; }

std::uint64_t RendererComponent::Changes() { return g_changes; }

} // namespace eng
