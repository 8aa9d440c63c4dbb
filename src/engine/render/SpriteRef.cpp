/*
 * Looks a path up once per render system generation and keeps the answer, null included, until the
 * generation changes; a direct sprite skips all this.
 */
#include "engine/render/SpriteRef.h"

#include "engine/render/RenderSystem.h"

namespace eng {

const Sprite* SpriteRef::Get() const {
    if (m_direct) return m_direct;
    if (m_path.empty()) return nullptr;
    uint64_t generation = RenderSystem::Generation();
    if (m_generation != generation) {
        m_generation = generation;
        RenderSystem* system = RenderSystem::Current();
        m_cached = system ? system->Sprites().Load(m_path) : nullptr;
    }
    return m_cached;
}

} // namespace eng
