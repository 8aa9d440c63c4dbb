#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AsyncOperation;
class Button;
class Image;
class Text;
}
class SaveDataCom;

// The start-up loader of "Load": chooses the first real scene from the stored record, loads it
// in the background with activation held, and lets it take over once the progress display,
// climbing one step a frame, shows 100 %. An override scene (the app's --scene) replaces its
// choice; an unknown scene name loads "Main".
class LoadManager : public eng::Component {
public:
    LoadManager() = default;
    // Copies the scene-set fields; the copy has loaded nothing.
    LoadManager(const LoadManager& other);

    eng::Handle<eng::Text> ProgressSliderText;
    // The background load, once started.
    std::shared_ptr<eng::AsyncOperation> _async;
    int displayProgress = 0;
    int toProgress = 0;
    // A request dialog that the loader only hides, and its buttons.
    eng::Handle<eng::GameObject> RequestObj;
    eng::Handle<eng::Button> btn_OK;
    eng::Handle<eng::Button> btn_No;
    eng::Handle<eng::GameObject> Bg;
    eng::Handle<eng::GameObject> Text1;
    eng::Handle<eng::GameObject> Text2;
    std::string path;
    bool clickyes = false;
    // The displayed step, 0 to 100; it only grows.
    int nowProcess = 0;
    // The part of the bar already shown at the start; the display runs from value * 100 to 100.
    float value = 0;
    // The bar under the percentage, filled to the shown part.
    eng::Handle<eng::Image> ProgressFill;
    // Lines for `Text2`, one per start: the shown level picks it, so a player sees them in turn.
    std::vector<std::string> tips;

    // The first real scene: "Main" once the first game was played, else "NewChapteb"; a non-empty
    // `sceneOverride` wins.
    static std::string ChooseScene(bool firstGame, const std::string& sceneOverride);
    // The step the display climbs towards for a load progress of 0..1; 0.9 (activation held)
    // counts as complete.
    static int TargetStep(float progress);
    // The display text for a step: "60.00%" for value 0.2 at step 50.
    static std::string ProgressText(float value, int step);
    // The shown part of the bar, 0 to 1, for a step.
    static float ProgressFraction(float value, int step);
    // The tip for the shown level `levelToShow` (1 and up), or empty without tips.
    static std::string TipFor(const std::vector<std::string>& tips, int levelToShow);

    // Shows the loading texts and background, hides the request dialog and starts loading again.
    void ClickNo();
    void ClickYes() {}

private:
    void Start() override;
    void Update() override;
    void BeginLoad();
    // The chapter's background behind the loading display, and the tip line.
    void Dress(const SaveDataCom& record);
};
