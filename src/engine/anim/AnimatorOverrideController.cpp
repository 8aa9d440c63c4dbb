/*
 * Works out which clip an animator state plays by laying a map of replacement clips, keyed by the
 * base's clip names, over a shared controller. Load accepts either kind of controller file: a
 * document with a "base" key goes to FromJson, which copies the base's overrides and adds its own,
 * and any other is wrapped with an empty map. Set and FromJson both test a name against the base
 * before storing it, so ClipOf needs only the state's original clip name.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimJson.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {

bool AnimatorOverrideController::Set(const std::string& originalClipName, const AnimationClip* clip) {
    if (!m_base || !m_base->UsesClip(originalClipName)) {
        Log::Warn("override controller: the base controller has no clip \"", originalClipName, "\"");
        return false;
    }
    // Null erases rather than being stored, so after Set a slot that exists holds a clip and the
    // count covers real replacements only.
    if (clip) m_slots[originalClipName] = clip;
    else m_slots.erase(originalClipName);
    return true;
}

const AnimationClip* AnimatorOverrideController::Get(const std::string& originalClipName) const {
    auto it = m_slots.find(originalClipName);
    return it == m_slots.end() ? nullptr : it->second;
}

// A single lookup, not a chain: with slots A to B and B to C, a state whose own clip is A plays B.
const AnimationClip* AnimatorOverrideController::ClipOf(const AnimatorState& state) const {
    if (!state.clip || m_slots.empty()) return state.clip;
    auto it = m_slots.find(state.clip->name());
    return it == m_slots.end() ? state.clip : it->second;
}

std::shared_ptr<AnimatorOverrideController> AnimatorOverrideController::FromJson(const nlohmann::json& doc,
                                                                                 LoadContext& c) {
    animjson::ExpectObject(doc, {"base", "clips"}, c);
    auto basePath = animjson::Read<std::string>(doc, "base", c);
    // The base may itself be an override file: this one then starts from its slots.
    auto* base = Resources::Load<AnimatorOverrideController>(basePath);
    if (!base) {
        LoadContext::KeyScope k(c, "base");
        c.Fail("no controller \"" + basePath + "\"");
    }
    // The copy brings the inherited slots along, and entries read below overwrite those of the
    // same name: if the base maps "idle" to X and this file maps it to Y, "idle" plays Y.
    auto out = std::make_shared<AnimatorOverrideController>(*base);
    animjson::ForEachMember(doc, "clips", "clip name to clip path", c,
                            [&](const std::string& name, const nlohmann::json& value) {
                                if (!out->m_base->UsesClip(name)) c.Fail("the base controller has no clip of that name");
                                std::string clipPath;
                                FieldCodec<std::string>::Read(value, clipPath, c);
                                const AnimationClip* clip = Resources::Load<AnimationClip>(clipPath);
                                if (!clip) c.Fail("no clip \"" + clipPath + "\"");
                                out->m_slots[name] = clip;
                            });
    return out;
}

std::shared_ptr<AnimatorOverrideController> AnimatorOverrideController::Load(const std::string& path) {
    auto doc = Resources::LoadJson(path);
    if (!doc) return nullptr;
    if (doc->is_object() && doc->contains("base")) {
        // Overrides name their bases by path; a loop of them would never end.
        static std::vector<std::string> loading;
        // The list holds the paths of the override loads still in progress. If a names b and b
        // names a, loading a pushes a, its base pushes b, and b's base then finds a here.
        if (std::find(loading.begin(), loading.end(), path) != loading.end())
            throw ContentError(path + ".json: base: the override controllers name each other in a loop");
        // Pop takes the entry off on return and on a throw alike, so a failed load does not make
        // the next attempt look like a loop.
        loading.push_back(path);
        struct Pop {
            ~Pop() { loading.pop_back(); }
        } pop;
        LoadContext ctx(path + ".json");
        return FromJson(*doc, ctx);
    }
    auto* plain = Resources::Load<AnimatorController>(path);
    return plain ? std::make_shared<AnimatorOverrideController>(plain) : nullptr;
}

} // namespace eng
