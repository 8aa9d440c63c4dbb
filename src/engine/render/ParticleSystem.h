#pragma once
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/render/NotCopied.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SpriteRef.h"

namespace eng {

/// A value picked uniformly between min and max (equal for a fixed value).
struct FloatRange {
    float min = 0, max = 0;
    /// Uniform in [min, max] from eng::Random.
    float Pick() const;
};

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

enum class ParticleSpace { Local, World };

/// Short-lived points of colour (sparks, blood, smoke) emitted from the object and simulated on
/// game time in Update: they stand still at time scale 0. Each particle starts at the emitter (a
/// disc of `radius` around the object), flies in `direction` plus or minus `coneAngle` at a start
/// speed, falls with gravity, fades from startColor to endColor and grows from its start size to
/// endSizeScale times it over its lifetime. Drawn as discs, or as `sprite` scaled to the size.
///
/// In Local space particles move with the object; in World space they stay where they were
/// emitted. Either way the object's scale at emission scales positions, speeds and sizes.
/// Random picks come from eng::Random, so a seeded run repeats.
class ParticleSystem : public RendererComponent {
public:
    /// Seconds of one cycle of emission.
    float duration = 1;
    /// Starts a new cycle at the end of each one; otherwise emission stops after `duration`.
    bool looping = false;
    /// Plays each time the object becomes active (pooled effects replay when lent again).
    bool playOnAwake = true;
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{5, 5};
    /// Diameter in world units.
    FloatRange startSize{0.2f, 0.2f};
    Color startColor = Color::White();
    Color endColor = Color::White();
    float endSizeScale = 1;
    /// Multiples of the world's gravity (0, -9.81).
    float gravityModifier = 0;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;
    /// Particles per second while emitting.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    /// Direction of emission in the object's space, degrees from +x (90 is up).
    float direction = 90;
    /// Largest deviation from `direction`, degrees (180 emits all round).
    float coneAngle = 25;
    /// Radius of the emitting disc, world units.
    float radius = 0;
    /// Drawn per particle when set; discs otherwise.
    SpriteRef sprite;

    /// Called once each time the system (and its child systems) has finished after a Play: no
    /// longer emitting and no particle left. For pools taking effects back. Not copied.
    using FinishedHandler = std::function<void(ParticleSystem&)>;
    void AddFinishedListener(FinishedHandler fn) { m_state->finished.push_back(std::move(fn)); }

    /// Starts emitting from the beginning of a cycle; does nothing while already emitting.
    void Play(bool withChildren = true);
    /// Stops emitting; particles already out live on.
    void Stop(bool withChildren = true);
    /// Removes every particle.
    void Clear(bool withChildren = true);
    /// Emitting or with particles left (or, with children, any child system alive).
    bool IsAlive(bool withChildren = true) const;
    bool isEmitting() const { return m_state->emitting; }
    int particleCount() const { return static_cast<int>(m_state->particles.size()); }
    /// Emits `count` particles now (at most up to maxParticles).
    void Emit(int count);
    /// Advances the simulation by `dt` seconds (what Update does with the frame's game time).
    void Simulate(float dt);

    struct Particle {
        Vec2 position, velocity; // in the simulation space
        float age = 0, lifetime = 1, size = 1;
    };
    const std::vector<Particle>& particles() const { return m_state->particles; }

    void Render(const RenderContext& ctx) override;

private:
    struct State {
        std::vector<Particle> particles;
        std::vector<FinishedHandler> finished;
        bool emitting = false;
        bool played = false; // a finish is owed
        float cycleTime = 0;
        float rateDebt = 0;
    };
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void EmitOver(float from, float to, float cycle);
    void CheckFinished();
    std::vector<ParticleSystem*> Family(bool withChildren) const;

    NotCopied<State> m_state;
};

template <> struct EnumNames<ParticleSpace> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<ParticleSpace, const char*>, 2> names{
        {{ParticleSpace::Local, "Local"}, {ParticleSpace::World, "World"}}};
};

/// A number (fixed) or [min, max].
template <> struct FieldCodec<FloatRange> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, FloatRange& v, LoadContext& c);
};
/// {"time": seconds, "count": particles}.
template <> struct FieldCodec<ParticleBurst> {
    static constexpr bool HasRefs = false;
    static void Read(const nlohmann::json& j, ParticleBurst& v, LoadContext& c);
};

} // namespace eng
