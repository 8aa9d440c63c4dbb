#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

class GameObject;

enum class LoopType { Restart, Yoyo };

/// Handle to a running tween; a default one, or one whose tween was killed, does nothing. A tween
/// with auto-kill off stays valid after completion (restartable); killing a finished one is a no-op.
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : m_id(id) {}

    Tween& SetEase(Ease e);
    Tween& SetDelay(float seconds);
    /// `count` plays (-1 endless). Yoyo with 2 goes there and back.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, ignoring the time scale (toasts).
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetAutoKill(bool autoKill);
    /// After the delay, when the start value is read.
    Tween& OnPlay(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    /// Removes the tween; with `complete` it first jumps to the end and fires OnComplete.
    void Kill(bool complete = false);
    /// Back to the start, delay included, and plays again.
    void Restart();
    /// Back to the start value and paused.
    void Rewind();
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    uint64_t id() const { return m_id; }
    explicit operator bool() const { return IsActive(); }

private:
    uint64_t m_id = 0;
};

/// Tween makers. Each reads its start value when play begins (after the delay) and has the end value
/// fixed now. A tween bound to a target dies silently with it; a hidden target keeps it running.
namespace Tweens {

/// Generic value tween; `target` may be null (then it lives until it completes or is killed).
Tween To(const Object* target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween To(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
Tween To(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

Tween Move(GameObject& go, Vec3 end, float duration);
/// Moves to the current world position of `target` read when play begins.
Tween MoveToObject(GameObject& go, const GameObject& target, float duration);
Tween LocalMove(GameObject& go, Vec3 end, float duration);
Tween LocalMoveX(GameObject& go, float end, float duration);
Tween LocalMoveY(GameObject& go, float end, float duration);
Tween Scale(GameObject& go, Vec3 end, float duration);
Tween Scale(GameObject& go, float end, float duration);
Tween LocalRotateZ(GameObject& go, float endDegrees, float duration);
/// World path through `waypoints` in straight segments from the position at play start.
Tween Path(GameObject& go, std::vector<Vec3> waypoints, float duration);

/// Kills every tween bound to `target` (with `complete`, each first jumps to its end).
void KillAll(const Object& target, bool complete = false);
/// Number of live tweens (tests, benchmarks).
size_t Count();

} // namespace Tweens

} // namespace eng
