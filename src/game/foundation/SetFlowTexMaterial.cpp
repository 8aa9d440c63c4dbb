/*
 * Runs a repeating shine on an image by animating moveTime and colour alpha and copying them into
 * a shader material. Update() counts frame time and restarts the one sweep tween made in Start().
 * That tween puts the material on the image when it plays, refreshes it on each update, and hands
 * over to AfterSweep(), which fades it and takes the material off. m_showing tells
 * SetShaderValues() whether the image is to receive the refreshed material.
 */
#include "game/foundation/SetFlowTexMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/foundation/SpriteRates.h"

#include <algorithm>

namespace {
constexpr float SweepPeriod = 4;
constexpr float SweepSeconds = 1;
constexpr float FadeSeconds = 0.5f;
constexpr float RestoredAlpha = 150.0f / 255.0f;
} // namespace

SetFlowTexMaterial::SetFlowTexMaterial(const SetFlowTexMaterial& o)
    : eng::Component(o), widthRate(o.widthRate), heightRate(o.heightRate), xOffsetRate(o.xOffsetRate),
      yOffsetRate(o.yOffsetRate), shader(o.shader), color(o.color), power(o.power), speed(o.speed),
      largeWidth(o.largeWidth), littleWidth(o.littleWidth), length(o.length), skewRadio(o.skewRadio),
      moveTime(o.moveTime), delayTime(o.delayTime), endMoveTime(o.endMoveTime), canBuy(o.canBuy) {}

void SetFlowTexMaterial::Awake() {
    maskableGraphic = gameObject().GetComponent<eng::Graphic>();
    eng::Image* img = gameObject().GetComponent<eng::Image>();
    image = img;
    if (!img) return;
    imageMat = eng::UiMaterial{shader, {}};
    const SpriteRates rates = SpriteRates::OfWholeTexture();
    widthRate = rates.widthRate;
    heightRate = rates.heightRate;
    xOffsetRate = rates.xOffsetRate;
    yOffsetRate = rates.yOffsetRate;
    DropMaterial();
}

void SetFlowTexMaterial::Start() {
    SetShaderValues();
    // Two Yoyo loops take moveTime to 1 and back, 1 s each way. Auto-kill is off because Update()
    // restarts this same tween and PauseFlow() rewinds it.
    tw = eng::Tweens::To(
             this, [this] { return moveTime; }, [this](float v) { moveTime = v; }, 1.0f, SweepSeconds)
             .SetLoops(2, eng::LoopType::Yoyo)
             .SetDelay(delayTime)
             .SetAutoKill(false)
             .OnPlay([this] { TakeMaterial(); })
             .OnUpdate([this] { SetShaderValues(); })
             .OnComplete([this] { AfterSweep(); });
}

// Two 0.5 s tweens run side by side. The first only changes color.a; the second moves moveTime
// and, through SetShaderValues(), pushes both to the shader.
void SetFlowTexMaterial::AfterSweep() {
    eng::Tweens::To(
        this, [this] { return color.a; }, [this](float a) { color.a = a; }, 0.0f, FadeSeconds)
        .SetEase(eng::Ease::OutCubic)
        .OnComplete([this] { color.a = RestoredAlpha; });
    eng::Tweens::To(
        this, [this] { return moveTime; }, [this](float v) { moveTime = v; }, 1.0f, FadeSeconds)
        .OnUpdate([this] { SetShaderValues(); })
        .OnComplete([this] { DropMaterial(); });
}

void SetFlowTexMaterial::Update() {
    if (!canBuy) return;
    time += eng::Time::deltaTime();
    if (time > SweepPeriod) {
        tw.Restart();
        time = 0;
    }
}

void SetFlowTexMaterial::OnDisable() { DropMaterial(); }

void SetFlowTexMaterial::PauseFlow() {
    if (!canBuy) return;
    canBuy = false;
    tw.Rewind();
    DropMaterial();
}

void SetFlowTexMaterial::ResumeFlow() {
    if (canBuy) return;
    canBuy = true;
    time = 0;
}

void SetFlowTexMaterial::TakeMaterial() {
    m_showing = true;
    if (eng::Image* img = image.Get()) img->SetMaterial(imageMat);
}

void SetFlowTexMaterial::DropMaterial() {
    // With the flag down, a later SetShaderValues() still fills imageMat but does not put it back
    // on the image.
    m_showing = false;
    if (eng::Image* img = image.Get()) img->ClearMaterial();
}

void SetFlowTexMaterial::SetShaderValues() {
    skewRadio = std::clamp(skewRadio, 0.0f, 1.0f);
    length = std::clamp(length, 0.0f, 0.5f);
    imageMat.SetColor("_FlowlightColor", color);
    imageMat.SetFloat("_Power", power);
    imageMat.SetFloat("_MoveSpeed", speed);
    imageMat.SetFloat("_LargeWidth", largeWidth);
    imageMat.SetFloat("_LittleWidth", littleWidth);
    imageMat.SetFloat("_SkewRadio", skewRadio);
    imageMat.SetFloat("_Lengthlitandlar", length);
    imageMat.SetFloat("_MoveTime", moveTime);
    imageMat.SetFloat("_WidthRate", widthRate);
    imageMat.SetFloat("_HeightRate", heightRate);
    imageMat.SetFloat("_XOffset", xOffsetRate);
    imageMat.SetFloat("_YOffset", yOffsetRate);
    // Gives the image the changed material again, only during a sweep, so the call in Start() does
    // not switch the shine on.
    if (m_showing) TakeMaterial();
}
