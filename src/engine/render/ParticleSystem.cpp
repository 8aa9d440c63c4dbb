/*
 * Moves, emits and draws short-lived particles, and reads their ranges and bursts from JSON.
 * Update hands the frame's game time to Simulate, which moves and retires the living particles
 * first, then gives the step to EmitOver in slices that end at cycle boundaries. EmitOver turns
 * rate and bursts into a count for Emit. Play and Stop just set flags in the shared state, so
 * their effect shows at the next Simulate, which ends by telling listeners once the whole family
 * has died out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

namespace {
constexpr float kGravity = -9.81f;
// A cycle shorter than this would loop forever within one step.
constexpr float kShortestCycle = 0.01f;

// Square root of the area factor, one length scale for an uneven matrix: scales of 2 and 8 give 4.
// The absolute value keeps mirrored objects positive.
float AreaScale(const Affine2& m) { return std::sqrt(std::fabs(m.Det())); }
} // namespace

// A fixed range draws no random number, so making it a real range shifts the picks that follow in
// a seeded run. Reversed bounds are sorted here, as the codec accepts them in either order.
float FloatRange::Pick() const { return min == max ? min : Random::Range(std::min(min, max), std::max(min, max)); }

void FieldCodec<FloatRange>::Read(const nlohmann::json& j, FloatRange& v, LoadContext& c) {
    if (j.is_number()) {
        v.min = v.max = j.get<float>();
        return;
    }
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        c.Fail("expected a number or [min, max]");
    v = {j[0].get<float>(), j[1].get<float>()};
}

void FieldCodec<ParticleBurst>::Read(const nlohmann::json& j, ParticleBurst& v, LoadContext& c) {
    if (!j.is_object()) c.Fail("expected {\"time\": seconds, \"count\": particles}");
    // Starts from defaults, so a key left out of the JSON does not keep the old value.
    v = {};
    for (auto& [key, value] : j.items()) {
        LoadContext::KeyScope k(c, key);
        if (key == "time")
            FieldCodec<float>::Read(value, v.time, c);
        else if (key == "count")
            FieldCodec<int>::Read(value, v.count, c);
        else
            c.Fail("unknown key");
    }
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return gameObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        State& s = *p->m_state;
        // A system already emitting keeps its place in the cycle, while idle ones in the same
        // family still start.
        if (s.emitting) continue;
        s.emitting = true;
        s.played = true;
        s.cycleTime = 0;
        // Drops the fraction of a particle left from an earlier run, so each run starts its count
        // from zero.
        s.rateDebt = 0;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    // `played` stays set: the finish is still owed and is reported when the last particle dies.
    for (ParticleSystem* p : Family(withChildren)) p->m_state->emitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) p->m_state->particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* p : Family(withChildren))
        if (p->m_state->emitting || !p->m_state->particles.empty()) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    // Starts this system alone; a child system decides by its own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // A switched-off effect is gone, not paused: nothing is left to finish.
    State& s = *m_state;
    s.particles.clear();
    s.emitting = false;
    // Forgets the owed finish, so switching an effect off does not call its listeners.
    s.played = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Emit(int count) {
    State& s = *m_state;
    // With 990 of 1000 particles out, a request for 30 gives 10. The room is negative if
    // maxParticles was lowered below the living count, which the next line catches.
    count = std::min(count, maxParticles - static_cast<int>(s.particles.size()));
    if (count <= 0) return;
    Affine2 toWorld = transform().WorldMatrix();
    bool world = simulationSpace == ParticleSpace::World;
    for (int i = 0; i < count; ++i) {
        Particle p;
        float spawnAngle = Random::Range(0, 2 * Pi);
        // The square root spreads spawns evenly over the disc's area: a pick of 0.25 lands at half
        // the radius, which encloses a quarter of the area. Without it they would crowd the
        // centre.
        float spawnRadius = radius > 0 ? radius * std::sqrt(Random::Value()) : 0;
        p.position = Vec2{std::cos(spawnAngle), std::sin(spawnAngle)} * spawnRadius;
        float heading = (direction + Random::Range(-coneAngle, coneAngle)) * Deg2Rad;
        p.velocity = Vec2{std::cos(heading), std::sin(heading)} * startSpeed.Pick();
        // Keeps the lifetime above zero, because Render divides the age by it.
        p.lifetime = std::max(1e-3f, startLifetime.Pick());
        p.size = std::max(0.0f, startSize.Pick());
        // World particles take the object's transform once, here; Local ones stay in object units
        // and get it in Render. Velocity is mapped as a vector, so the object's position does not
        // add to it.
        if (world) {
            p.position = toWorld.Apply(p.position);
            p.velocity = toWorld.ApplyVector(p.velocity);
            p.size *= AreaScale(toWorld);
        }
        s.particles.push_back(p);
    }
}

void ParticleSystem::EmitOver(float from, float to, float cycle) {
    State& s = *m_state;
    // Carries fractions between steps: at rate 10 and steps of 0.016 s each adds 0.16, so the
    // seventh reaches 1.12, emits one particle and keeps 0.12.
    s.rateDebt += std::max(0.0f, rateOverTime) * (to - from);
    // Frame times do not add up exactly: a whole cycle must still give rate x duration.
    int n = static_cast<int>(s.rateDebt + 1e-4f);
    s.rateDebt -= static_cast<float>(n);
    for (const ParticleBurst& b : bursts)
        // A burst at the very end of the cycle goes out with its last step.
        if (b.time >= from && (b.time < to || (to >= cycle && b.time <= cycle))) n += std::max(0, b.count);
    // The debt is already paid, so particles refused at maxParticles are lost, not emitted later.
    Emit(n);
}

void ParticleSystem::Simulate(float dt) {
    State& s = *m_state;
    if (dt > 0) {
        Vec2 gravity{0, kGravity * gravityModifier};
        // Turns world gravity into object units, so particles of a rotated object still fall
        // straight down on screen.
        if (simulationSpace == ParticleSpace::Local) gravity = transform().WorldMatrix().Inverse().ApplyVector(gravity);
        for (Particle& p : s.particles) {
            p.age += dt;
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
        }
        // Removing the dead before emitting frees their places under maxParticles within the same
        // step.
        std::erase_if(s.particles, [](const Particle& p) { return p.age >= p.lifetime; });
    }
    // Emission of this step, cycle by cycle (none while game time stands still).
    float cycle = std::max(kShortestCycle, duration);
    float left = std::max(0.0f, dt);
    // A long step can span several cycles: with a duration of 1, cycleTime 0.9 and dt 0.3, it
    // emits over 0.9 to 1, then, if looping, over 0 to 0.2.
    while (s.emitting && left > 0) {
        float rest = cycle - s.cycleTime;
        bool ends = left >= rest;
        EmitOver(s.cycleTime, ends ? cycle : s.cycleTime + left, cycle);
        if (ends) {
            left -= rest;
            s.cycleTime = 0;
            s.emitting = looping;
        } else {
            s.cycleTime += left;
            left = 0;
        }
    }
    CheckFinished();
}

void ParticleSystem::CheckFinished() {
    State& s = *m_state;
    // Waits for child systems too, so a parent whose own particles are gone reports later.
    if (!s.played || IsAlive(true)) return;
    // Cleared before the calls, so a listener that plays the effect again is owed a new finish.
    s.played = false;
    // Listeners may switch the effect off or add listeners: call a snapshot.
    std::vector<FinishedHandler> listeners = s.finished;
    for (FinishedHandler& fn : listeners)
        Lifecycle::Call(*this, "OnParticleSystemStopped", [&] { fn(*this); });
}

void ParticleSystem::Render(const RenderContext& ctx) {
    const State& s = *m_state;
    if (s.particles.empty()) return;
    Affine2 toPixels = ctx.worldToPixels;
    if (simulationSpace == ParticleSpace::Local) toPixels = toPixels * transform().WorldMatrix();
    // Disc radii need a single scale, so discs stay round even under an uneven transform.
    float pixelScale = AreaScale(toPixels);
    const Sprite* pic = sprite.Get();
    float picSide = pic ? std::max(pic->Size().x, pic->Size().y) : 0;
    for (const Particle& p : s.particles) {
        float t = Clamp01(p.age / p.lifetime);
        Color c = Color::Lerp(startColor, endColor, t);
        float size = p.size * (1 + (endSizeScale - 1) * t);
        // Written as negated comparisons so that NaN is skipped along with zero and negative
        // values.
        if (!(c.a > 0) || !(size > 0)) continue;
        if (pic && picSide > 0) {
            // Fits the picture's longer side to the size: a 2 by 1 sprite at size 0.5 gets k =
            // 0.25 and is drawn 0.5 by 0.25.
            float k = size / picSide;
            // Every particle changes size and colour every frame: a texture of each would be made
            // for one frame only.
            pic->Draw(ctx.renderer, toPixels * Affine2::Translate(p.position) * Affine2::Scale({k, k}), c,
                      SpriteDraw::Triangles);
        } else {
            ctx.renderer.FillCircle(toPixels.Apply(p.position), size * 0.5f * pixelScale, c);
        }
    }
}

} // namespace eng
