/*
 * Sets up a fresh scene, screen and canvas for each UI test and supplies the helpers that build
 * rectangles and tap on them.
 */
#include "UiFixture.h"

#include "engine/ui/UiTypes.h"

using namespace eng;

namespace uitest {

// The log is shared by all probes and outlives a test, so SetUp must clear it.
std::vector<std::string>& Probe::Log() {
    static std::vector<std::string> log;
    return log;
}

void UiFixture::SetUp() {
    EngineFixture::SetUp();
    RegisterUiTypes();
    Probe::Log().clear();
    LoadScene("Ui");
    UiSystem::Get().SetScreenSize({720, 1280});
    canvas = MakeCanvas("Canvas");
}

GameObject* UiFixture::MakeCanvas(const std::string& name, Vec2 reference) {
    GameObject* go = CreateObject(name);
    go->AddComponent<RectTransform>();
    go->AddComponent<CanvasScaler>()->referenceResolution = reference;
    go->AddComponent<Canvas>();
    return go;
}

GameObject* UiFixture::MakeRect(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* go = CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    // The offset counts from the parent's centre until a test changes the anchors.
    rt->SetAnchoredPosition(pos);
    return go;
}

GameObject* UiFixture::MakeImage(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* go = MakeRect(parent, name, pos, size);
    go->AddComponent<Image>();
    go->AddComponent<Probe>()->label = name;
    return go;
}

void UiFixture::Tap(Vec2 canvasPoint) {
    UiPointer::Down(0, Screen(canvasPoint));
    // Running a frame between press and release lets the UI handle each separately.
    RunFrames(1);
    UiPointer::Up(0, Screen(canvasPoint));
    RunFrames(1);
}

} // namespace uitest
