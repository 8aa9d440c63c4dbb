/*
 * Turns changes of a component's enabled flag into lifecycle calls, and answers queries through
 * its object, Lifecycle and the type registry.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

Component::Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}

Transform& Component::transform() const { return m_gameObject->transform(); }

void Component::SetEnabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    GameObject::BumpStructureVersion();
    // The flag is already stored, so enabling a component under an inactive object leaves it true
    // without EnableComponent being called here.
    if (!m_gameObject || m_destroyed || !Lifecycle::IsLive(*m_gameObject) || !m_gameObject->activeInHierarchy())
        return;
    if (on)
        Lifecycle::EnableComponent(*this);
    else
        Lifecycle::DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return Lifecycle::ActiveAndEnabled(*this); }

std::string Component::TypeName() const { return TypeRegistry::Global().NameOf(*this); }

} // namespace eng
