/*
 * Animates a panel in and out and wires its dim background to the panel stack. Set-up runs once
 * through EnsureCreated, reached from Awake or from the stack, and OnEnter and OnExit then start
 * ToBig and ToSmall. Both share the two tween members and stop the running pair before they start
 * a new one.
 */
#include "game/foundation/PanelBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/ComPanelType.h"
#include "game/foundation/PanelManager.h"

namespace {

constexpr float PopSeconds = 0.2f;
constexpr float DimAlpha = 210.0f / 255.0f;

eng::Tween FadeTo(eng::Image& image, float alpha, float seconds) {
    eng::Image* img = &image; // the tween dies with the image
    return eng::Tweens::To(
        img, [img] { return img->color.a; }, [img](float a) { img->color.a = a; }, alpha, seconds);
}

} // namespace

PanelBase::PanelBase(const PanelBase& other) : eng::Component(other), blackBack(other.blackBack) {}

void PanelBase::Awake() { EnsureCreated(); }

void PanelBase::EnsureCreated() {
    if (m_created) return;
    // Set before the set-up runs, so a nested call during OnCreate returns at once.
    m_created = true;
    if (blackBack) {
        eng::GameObject* dim = DimBackground();
        eng::Button* button = dim ? dim->GetComponent<eng::Button>() : nullptr;
        if (button)
            button->onClick.AddListener([] {
                // Closes whatever is on top of the stack, not this panel by name; None is not
                // StorePanel, so PopPanel takes its plain branch.
                if (PanelManager* manager = PanelManager::Instance()) manager->PopPanel(ComPanelType::None);
            });
        else
            eng::Log::Error("panel \"", gameObject().name(), "\" closes on its dim background but it has no button");
    }
    OnCreate();
}

eng::GameObject* PanelBase::DimBackground() const { return gameObject().GetChild(0); }

eng::GameObject* PanelBase::Content() const {
    eng::GameObject* dim = DimBackground();
    return dim ? dim->GetChild(0) : nullptr;
}

eng::Image* PanelBase::DimImage() const {
    eng::GameObject* dim = DimBackground();
    return dim ? dim->GetComponent<eng::Image>() : nullptr;
}

void PanelBase::OnEnter() { ToBig(); }

void PanelBase::OnExit() { ToSmall(); }

void PanelBase::KillPopTweens() {
    m_fade.Kill();
    m_scale.Kill();
}

void PanelBase::ToBig() {
    KillPopTweens();
    // A finished shrink leaves the whole panel at scale 0, which would hide the content however
    // far it grows.
    transform().SetLocalScale({1, 1, 1});
    eng::GameObject* content = Content();
    if (!content) {
        eng::Log::ErrorOnce("panel-layout:" + gameObject().name(), "panel \"", gameObject().name(),
                            "\" has no dim background with content to show");
        return;
    }
    content->transform().SetLocalScale({0, 0, 0});
    if (eng::Image* dim = DimImage()) m_fade = FadeTo(*dim, DimAlpha, PopSeconds);
    m_scale = eng::Tweens::Scale(*content, 1.0f, PopSeconds).SetEase(eng::Ease::OutBack);
}

void PanelBase::ToSmall() {
    KillPopTweens();
    eng::GameObject* content = Content();
    if (!content) {
        // With no content there is nothing to animate, so the panel is hidden at once.
        transform().SetLocalScale({0, 0, 0});
        return;
    }
    if (eng::Image* dim = DimImage()) m_fade = FadeTo(*dim, 0, PopSeconds);
    eng::GameObject* panel = &gameObject(); // the tween dies with the content, a child of the panel
    // The panel itself is scaled to 0 only after the content has shrunk, or the animation would
    // not be seen. The callback belongs to m_scale, so ToBig stops it by killing that tween.
    m_scale = eng::Tweens::Scale(*content, 0.0f, PopSeconds)
                  .SetEase(eng::Ease::InBack)
                  .OnComplete([panel] { panel->transform().SetLocalScale({0, 0, 0}); });
}
