#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace uitest {

/// Writes every UI event it gets into a shared log as "<label>.<Event>".
class Probe : public eng::Component,
              public eng::IPointerEnterHandler,
              public eng::IPointerExitHandler,
              public eng::IPointerDownHandler,
              public eng::IPointerUpHandler,
              public eng::IPointerClickHandler,
              public eng::ISubmitHandler {
public:
    static std::vector<std::string>& Log();
    std::string label = "p";
    void OnPointerEnter(eng::PointerEventData&) override { Log().push_back(label + ".Enter"); }
    void OnPointerExit(eng::PointerEventData&) override { Log().push_back(label + ".Exit"); }
    void OnPointerDown(eng::PointerEventData&) override { Log().push_back(label + ".Down"); }
    void OnPointerUp(eng::PointerEventData&) override { Log().push_back(label + ".Up"); }
    void OnPointerClick(eng::PointerEventData&) override { Log().push_back(label + ".Click"); }
    void OnSubmit(eng::PointerEventData&) override { Log().push_back(label + ".Submit"); }
};

/// A scene with one canvas laid out for 1080 x 1920 on a 720 x 1280 screen (2/3 of a pixel per
/// canvas unit), and helpers to build elements and to touch them.
class UiFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;

    /// A root canvas matching width against `reference`.
    eng::GameObject* MakeCanvas(const std::string& name, eng::Vec2 reference = {1080, 1920});
    /// An element with a RectTransform centred at `pos` (anchored to the parent's centre).
    eng::GameObject* MakeRect(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size);
    /// The same with an Image (a plain colour) and a Probe labelled `name`.
    eng::GameObject* MakeImage(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size);

    /// Screen pixels of a point of the main canvas.
    static eng::Vec2 Screen(eng::Vec2 canvasPoint) { return {360 + canvasPoint.x * 2 / 3.0f, 640 + canvasPoint.y * 2 / 3.0f}; }
    /// Press and release at a canvas point, one frame each.
    void Tap(eng::Vec2 canvasPoint);
    static std::vector<std::string>& Events() { return Probe::Log(); }

    eng::GameObject* canvas = nullptr;
};

} // namespace uitest
