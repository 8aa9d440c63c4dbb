#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

class AnimationClip;
class AnimatorController;
struct AnimatorState;

/// What an animator runs: a base controller plus clip slots keyed by the base's own clip names
/// ("Hero_begin", "Enemy_idle"). A slot swaps the clip in every state that plays the original. With
/// no slots it is the plain controller. A plain value: copying one (an override of an override)
/// keeps the same base and copies the slots, so keys are always the base controller's clip names.
class AnimatorOverrideController {
public:
    AnimatorOverrideController() = default;
    /// An override of `base` with every slot empty. The controller is an asset the cache keeps.
    explicit AnimatorOverrideController(const AnimatorController* base) : m_base(base) {}

    const AnimatorController* baseController() const { return m_base; }
    explicit operator bool() const { return m_base != nullptr; }

    /// Puts `clip` in the slot of the base clip named `originalClipName`; null empties the slot.
    /// Returns false (and logs) when no state of the base plays a clip of that name.
    bool Set(const std::string& originalClipName, const AnimationClip* clip);
    /// The clip in the slot, or null when the slot is empty.
    const AnimationClip* Get(const std::string& originalClipName) const;
    /// The clip a state of the base plays here: the slot's clip, or the state's own.
    const AnimationClip* ClipOf(const AnimatorState& state) const;
    size_t overridesCount() const { return m_slots.size(); }

    /// Reads an override file {"base": path, "clips": {name: clip path}} (docs/anim-formats.md).
    static std::shared_ptr<AnimatorOverrideController> FromJson(const nlohmann::json& doc, LoadContext& ctx);
    /// The Resources loader for anything an animator's `controller` names: an override file, or a
    /// plain controller file (then an override with no slots).
    static std::shared_ptr<AnimatorOverrideController> Load(const std::string& path);

private:
    const AnimatorController* m_base = nullptr;
    std::map<std::string, const AnimationClip*, std::less<>> m_slots;
};

} // namespace eng
