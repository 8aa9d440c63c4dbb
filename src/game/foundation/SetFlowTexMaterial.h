#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiMaterial.h"

#include <string>

namespace eng {
class Graphic;
class Image;
}

// A shine that sweeps across an image: every 4 s of frame time the image takes the shine
// material for a sweep there and back (after `delayTime`), which then fades out and drops the
// material. The look is the material's shader; this component drives its properties.
class SetFlowTexMaterial : public eng::Component {
public:
    SetFlowTexMaterial() = default;
    // Copies the content fields; the copy makes its own material and sweep.
    SetFlowTexMaterial(const SetFlowTexMaterial& other);

    float widthRate = 1, heightRate = 1, xOffsetRate = 0, yOffsetRate = 0;
    // The shine shader's name.
    std::string shader;
    eng::Color color{1, 0.92f, 0.016f, 1};
    float power = 0.55f;
    float speed = 5;
    float largeWidth = 0.003f;
    float littleWidth = 0.0003f;
    // Kept within 0..0.5 when pushed.
    float length = 0.1f;
    // Kept within 0..1 when pushed.
    float skewRadio = 0.2f;
    // The sweep's position, animated 0..1.
    float moveTime = 0;
    // Seconds before each sweep.
    float delayTime = 0;
    float endMoveTime = 0;

    eng::Handle<eng::Graphic> maskableGraphic;
    eng::Handle<eng::Image> image;
    // Its own material: what the image shows while sweeping.
    eng::UiMaterial imageMat;
    // Sweeping is on.
    bool canBuy = true;
    // Seconds since the last sweep began.
    float time = 0;
    // The sweep, kept for reuse.
    eng::Tween tw;

    // When sweeping: turns it off, rewinds the sweep and removes the material.
    void PauseFlow();
    // When not sweeping: turns it on and restarts the 4 s count.
    void ResumeFlow();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Writes every value into the material (and into the image while it shows it).
    void SetShaderValues();
    void TakeMaterial();
    void DropMaterial();
    void AfterSweep();

    bool m_showing = false;
};
