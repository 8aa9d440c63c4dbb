#pragma once
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace animtest {

/// An engine with the anim types registered and the asset root at tests/data, stepping frames of
/// 1/64 s so that state times are exact.
class AnimFixture : public testsupport::EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        eng::RegisterAnimTypes();
        eng::RegisterRenderTypes();
        m_oldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(RICOCHET_TEST_DATA);
        eng::Resources::ClearCache();
        LoadScene();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot(m_oldRoot);
    }

    /// Runs frames covering `seconds` of game time.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    /// "Hero" with "Body" under it, and under Body "Head" (a resolver-less bone), "Hand"; plus a
    /// sprite renderer "Flame" under the root. The animator on the root runs `controller`.
    eng::GameObject* MakeRig(const std::string& controller = "anim/Hero") {
        auto* root = eng::CreateObject("Hero");
        auto* body = eng::CreateObject("Body", root);
        eng::CreateObject("Head", body);
        eng::CreateObject("Hand", body);
        eng::CreateObject("Flame", root)->AddComponent<eng::SpriteRenderer>();
        root->AddComponent<eng::Animator>()->SetController(controller);
        return root;
    }

    static eng::Animator& AnimatorOf(eng::GameObject* go) { return *go->GetComponent<eng::Animator>(); }
    static float BodyRotation(eng::GameObject* rig) { return rig->Find("Body")->transform().localEulerAngles().z; }
    static std::string State(eng::GameObject* rig) { return AnimatorOf(rig).GetCurrentAnimatorStateInfo().name; }
    static float Normalized(eng::GameObject* rig) {
        return AnimatorOf(rig).GetCurrentAnimatorStateInfo().normalizedTime;
    }

private:
    std::string m_oldRoot;
};

} // namespace animtest
