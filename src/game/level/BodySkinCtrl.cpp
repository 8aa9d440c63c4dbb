/*
 * Looks up the rig's parts once in Awake and keeps them as handles, which each later call tests
 * again before use, so a part that has gone is skipped. PlayAnimation stores a callback with its
 * delay, and Update counts the animator's enabled time and runs the callback when the delay is
 * reached.
 */
#include "game/level/BodySkinCtrl.h"

#include "engine/anim/Animator.h"
#include "engine/anim/IKManager2D.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

template <class T> std::vector<eng::Handle<T>> Collect(const eng::GameObject& root) {
    std::vector<eng::Handle<T>> out;
    for (T* c : root.GetComponentsInChildren<T>(true)) out.emplace_back(c);
    return out;
}

} // namespace

void BodySkinCtrl::Awake() {
    _spriteResolvers = Collect<eng::SpriteResolver>(gameObject());
    _IKManagers = Collect<eng::IKManager2D>(gameObject());
    _bodyAni = gameObject().GetComponentInChildren<eng::Animator>(true);
}

void BodySkinCtrl::ChangeSkin(const std::string& skingName) {
    // A resolver's category is its object's name; a pair its library lacks leaves it as it is.
    for (const auto& handle : _spriteResolvers)
        if (eng::SpriteResolver* resolver = handle.Get())
            resolver->SetCategoryAndLabel(resolver->gameObject().name(), skingName);
}

std::string BodySkinCtrl::GetSkin() const {
    const eng::SpriteResolver* first = _spriteResolvers.empty() ? nullptr : _spriteResolvers.front().Get();
    return first ? first->GetLabel() : "";
}

void BodySkinCtrl::SetAnimatorEnabled(bool on) {
    if (eng::Animator* animator = _bodyAni.Get()) animator->SetEnabled(on);
}

void BodySkinCtrl::DisableAnimator() { SetAnimatorEnabled(false); }

void BodySkinCtrl::AbleAnimator() { SetAnimatorEnabled(true); }

void BodySkinCtrl::DisableAllIK() {
    for (const auto& handle : _IKManagers)
        if (eng::IKManager2D* manager = handle.Get()) manager->SetEnabled(false);
}

void BodySkinCtrl::PlayAnimation(const std::string& name, std::function<void()> onFinish, float finishCallbackTime) {
    eng::Animator* animator = _bodyAni.Get();
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(name);
    animator->SetKeepAnimatorStateOnDisable(true);
    // Read before the move, because a moved-from function no longer tells whether a callback was
    // given. An empty one still replaces, and so cancels, a callback that was waiting.
    const bool given = static_cast<bool>(onFinish);
    _onAnimationFinish = std::move(onFinish);
    _finishCallbackTime = finishCallbackTime;
    if (given) _finishCallbackCountTime = 0;
}

void BodySkinCtrl::Update() {
    eng::Animator* animator = _bodyAni.Get();
    // A disabled animator stops the count, so a waiting callback is postponed, not lost.
    if (!animator || !animator->enabled()) return;
    // Tested before this frame's time is added: with a delay of 0.5 and frames of 0.2, the count
    // reaches 0.6 in the third update and the callback runs in the fourth.
    if (_onAnimationFinish && _finishCallbackCountTime >= _finishCallbackTime) {
        // Dropped before it runs, so the callback may start another animation.
        std::function<void()> finish = std::move(_onAnimationFinish);
        _onAnimationFinish = nullptr;
        finish();
    }
    _finishCallbackCountTime += eng::Time::deltaTime();
}
