#pragma once
#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Animator;
class IKManager2D;
class SpriteResolver;
}

// The look and the animation of a character's rig: every sprite resolver (the skin, by label:
// "00" the first skin, "01" the second), every inverse-kinematics solver manager and the body
// animator. It changes the skin, switches the animator and the solvers, and plays an animation
// with a callback once the animator has run long enough.
class BodySkinCtrl : public eng::Component {
public:
    BodySkinCtrl() = default;
    // A copy collects its own rig when it wakes; nothing of the original's run is copied.
    BodySkinCtrl(const BodySkinCtrl& other) : eng::Component(other) {}

    // Collected when the rig wakes, depth first (a node before its children), inactive included.
    std::vector<eng::Handle<eng::SpriteResolver>> _spriteResolvers;
    std::vector<eng::Handle<eng::IKManager2D>> _IKManagers;
    // The first animator of the hierarchy, the rig's own first.
    eng::Handle<eng::Animator> _bodyAni;
    // The callback waiting for the animation, its time and the seconds the animation has run.
    std::function<void()> _onAnimationFinish;
    float _finishCallbackTime = 0;
    float _finishCallbackCountTime = 0;

    // Every resolver whose library has a sprite for (its object's name, `skingName`) takes it;
    // the others keep their picture.
    void ChangeSkin(const std::string& skingName);
    // The label of the first resolver ("" without one).
    std::string GetSkin() const;
    void DisableAnimator();
    void AbleAnimator();
    void DisableAllIK();
    // Plays state `name` on the body animator (enabled, holding its state while disabled later);
    // `onFinish` runs once the animator has run `finishCallbackTime` seconds since.
    void PlayAnimation(const std::string& name, std::function<void()> onFinish, float finishCallbackTime);

private:
    void Awake() override;
    void Update() override;
    void SetAnimatorEnabled(bool on);
};
