/*
 * Puts the flowing-texture material on the object's image once, in Awake(), and then writes the
 * component's fields into it from Start() and on every Update(). Because the fields are pushed
 * each frame, a change made to them at run time shows without any further call. The material is
 * reached through the graphic each time, not kept here.
 */
#include "game/foundation/SetFlowTexMaterial2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"
#include "game/foundation/SpriteRates.h"

namespace {
constexpr float ClipSoft = 10;
}

SetFlowTexMaterial2::SetFlowTexMaterial2(const SetFlowTexMaterial2& o)
    : eng::Component(o), widthRate(o.widthRate), heightRate(o.heightRate), xOffsetRate(o.xOffsetRate),
      yOffsetRate(o.yOffsetRate), flowTex(o.flowTex), tintCol(o.tintCol), speed(o.speed), tiling(o.tiling),
      amScale(o.amScale), width(o.width) {}

void SetFlowTexMaterial2::Awake() {
    maskableGraphic = gameObject().GetComponent<eng::Graphic>();
    eng::Image* image = gameObject().GetComponent<eng::Image>();
    // Without an image no material is installed and the rate fields keep the values they had.
    if (!image) return;
    image->SetMaterial(eng::UiMaterial{ShaderName, {}});
    const SpriteRates rates = SpriteRates::OfWholeTexture();
    widthRate = rates.widthRate;
    heightRate = rates.heightRate;
    xOffsetRate = rates.xOffsetRate;
    yOffsetRate = rates.yOffsetRate;
    eng::Log::Info(" widthRate", widthRate, ", heightRate", heightRate, "， xOffsetRate", xOffsetRate, "， yOffsetRate",
                   yOffsetRate);
}

void SetFlowTexMaterial2::Start() { SetShaderValues(); }

void SetFlowTexMaterial2::Update() { SetShaderValues(); }

void SetFlowTexMaterial2::SetShaderValues() {
    eng::Graphic* graphic = maskableGraphic.Get();
    eng::UiMaterial* material = graphic ? graphic->material() : nullptr;
    // A missing graphic or material just skips this push; the next Update() tries again.
    if (!material) return;
    material->SetTexture("_FlowTex", flowTex);
    material->SetColor("_FlowlightColor", tintCol);
    material->SetFloat("_MoveSpeed", speed);
    material->SetVector("_Tiling", tiling);
    material->SetFloat("_AmScale", amScale);
    material->SetFloat("_WidthRate", widthRate);
    material->SetFloat("_HeightRate", heightRate);
    material->SetFloat("_XOffset", xOffsetRate);
    material->SetFloat("_YOffset", yOffsetRate);
    // Both clip softness values are the same constant, not a field, so content cannot vary them.
    material->SetFloat("_ClipSoftX", ClipSoft);
    material->SetFloat("_ClipSoftY", ClipSoft);
    material->SetFloat("_Width", width);
}
