#include "game/level/BodySkinCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/level/LevelSeamsB.h"

namespace {

std::vector<eng::Handle<eng::Component>> Collect(
    const std::function<std::vector<eng::Component*>(eng::GameObject&)>& find, eng::GameObject& root) {
    std::vector<eng::Handle<eng::Component>> out;
    if (find)
        for (eng::Component* c : find(root)) out.emplace_back(c);
    return out;
}

} // namespace

void BodySkinCtrl::Awake() {
    const LevelSeamsB::Anim& anim = LevelSeamsB::Get().anim;
    _spriteResolvers = Collect(anim.spriteResolvers, gameObject());
    _IKManagers = Collect(anim.ikManagers, gameObject());
    std::vector<eng::Handle<eng::Component>> animators = Collect(anim.animators, gameObject());
    _bodyAni = animators.empty() ? eng::Handle<eng::Component>() : animators.front();
}

void BodySkinCtrl::ChangeSkin(const std::string& skingName) {
    const LevelSeamsB::Anim& anim = LevelSeamsB::Get().anim;
    if (!anim.hasSprite || !anim.setCategoryAndLabel) return;
    for (const auto& handle : _spriteResolvers) {
        eng::Component* resolver = handle.Get();
        if (!resolver) continue;
        const std::string& category = resolver->gameObject().name();
        if (anim.hasSprite(*resolver, category, skingName)) anim.setCategoryAndLabel(*resolver, category, skingName);
    }
}

std::string BodySkinCtrl::GetSkin() const {
    const auto& getLabel = LevelSeamsB::Get().anim.getLabel;
    if (_spriteResolvers.empty() || !getLabel) return "";
    eng::Component* first = _spriteResolvers.front().Get();
    return first ? getLabel(*first) : "";
}

void BodySkinCtrl::SetAnimatorEnabled(bool on) {
    if (eng::Component* animator = _bodyAni.Get()) animator->SetEnabled(on);
}

void BodySkinCtrl::DisableAnimator() { SetAnimatorEnabled(false); }

void BodySkinCtrl::AbleAnimator() { SetAnimatorEnabled(true); }

void BodySkinCtrl::DisableAllIK() {
    for (const auto& handle : _IKManagers)
        if (eng::Component* manager = handle.Get()) manager->SetEnabled(false);
}

void BodySkinCtrl::PlayAnimation(const std::string& name, std::function<void()> onFinish, float finishCallbackTime) {
    eng::Component* animator = _bodyAni.Get();
    if (!animator) return;
    const LevelSeamsB::Anim& anim = LevelSeamsB::Get().anim;
    animator->SetEnabled(true);
    if (anim.play) anim.play(*animator, name);
    if (anim.setKeepStateOnDisable) anim.setKeepStateOnDisable(*animator, true);
    const bool given = static_cast<bool>(onFinish);
    _onAnimationFinish = std::move(onFinish);
    _finishCallbackTime = finishCallbackTime;
    if (given) _finishCallbackCountTime = 0;
}

void BodySkinCtrl::Update() {
    eng::Component* animator = _bodyAni.Get();
    if (!animator || !animator->enabled()) return;
    if (_onAnimationFinish && _finishCallbackCountTime >= _finishCallbackTime) {
        // Dropped before it runs, so the callback may start another animation.
        std::function<void()> finish = std::move(_onAnimationFinish);
        _onAnimationFinish = nullptr;
        finish();
    }
    _finishCallbackCountTime += eng::Time::deltaTime();
}
