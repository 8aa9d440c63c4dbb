#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>

namespace eng {
class Graphic;
}

// A texture moving over an image: the image shows the "UI/Unlit/AddFlowTex" material, whose
// properties this component refreshes every frame.
class SetFlowTexMaterial2 : public eng::Component {
public:
    static constexpr const char* ShaderName = "UI/Unlit/AddFlowTex";

    SetFlowTexMaterial2() = default;
    // Copies the content fields; the copy finds its own graphic.
    SetFlowTexMaterial2(const SetFlowTexMaterial2& other);

    float widthRate = 1, heightRate = 1, xOffsetRate = 0, yOffsetRate = 0;
    eng::Handle<eng::Graphic> maskableGraphic;
    // Resource path of the moving texture.
    std::string flowTex;
    eng::Color tintCol = eng::Color::White();
    float speed = 2;
    eng::Vec2 tiling{1, 1};
    float amScale = 0.05f;
    float width = 1;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void SetShaderValues();
};
