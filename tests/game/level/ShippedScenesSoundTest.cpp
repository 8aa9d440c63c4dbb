// Every game scene as shipped carries the sound service: loaded from its file, it starts its music
// and a button's effect reaches the sound output. Only the start-up scene "Load" has none, as the
// sound is decided; the engine's own check scenes (RenderCheck, Sandbox) are not the game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/FoundationFixture.h"
#include "game/foundation/LevelContract.h"
#include "game/level/GameTypes.h"

namespace {

using Call = eng::SilentAudioBackend::Call;

class ShippedScenesSound : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        eng::RegisterUiTypes();
        eng::RegisterRenderTypes();
        eng::RegisterPhysicsTypes();
        eng::RegisterAnimTypes();
        RegisterGameTypes();
    }

    // The scene files of the shipped content, by name.
    static std::vector<std::string> ShippedScenes() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(RICOCHET_ASSET_DIR) + "/Scenes"))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool Played(bool music, const std::string& clip = "") const {
        const auto& calls = audio->Calls();
        return std::any_of(calls.begin(), calls.end(), [&](const Call& c) {
            const bool onMusicVoice = c.slot == eng::AudioBackend::VoiceCount - 1;
            return c.kind == Call::Kind::Play && onMusicVoice == music && (clip.empty() || c.clip == clip);
        });
    }
};

TEST_F(ShippedScenesSound, EveryGameSceneButTheLoaderHoldsTheSoundServiceAndSounds) {
    LoadStartScene();
    RunFrames(1);
    SaveDataCom::Instance().FirstGame = true; // no tutorial holding the first level
    int checked = 0;
    for (const std::string& name : ShippedScenes()) {
        if (name == LevelContract::SceneLoad || name == "RenderCheck" || name == "Sandbox") continue;
        SCOPED_TRACE(name);
        audio->ClearCalls();
        eng::LogCapture log;
        ASSERT_TRUE(engine->Scenes().LoadSceneNow(name)) << log.Text();
        eng::UiSystem::Get().SetScreenSize({720, 1280});
        RunFrames(2);
        ComAudio* sound = ComAudio::instance();
        ASSERT_NE(sound, nullptr) << "no sound service";
        EXPECT_EQ(sound->gameObject().scene(), engine->Scenes().ActiveScene()) << "the service is the scene's own";
        EXPECT_TRUE(Played(true, "StageBGM")) << "the scene's music";
        eng::GameObject* button = eng::CreateObject("Button");
        GameManager2::Instance()->BtnToBig(*button);
        EXPECT_TRUE(Played(false, "MenuBtn")) << "a button's effect";
        ++checked;
    }
    EXPECT_GE(checked, 11) << "the chapter intro and the ten levels";
}

} // namespace
