#pragma once
// The start-up scene with the real services on the engine's stand-ins: the rewarded-video
// overlay and mediation, the analytics services writing JSON lines into the test's data directory,
// and a reachability the test can switch. A "Main" scene with the sound service and a screen
// that owns a video button stands in for any screen of the game.
#include "FoundationFixture.h"
#include "RecordingServices.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/ConfiguredReachability.h"
#include "engine/services/VideoAds.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/services/AdManager.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/foundation/services/FireBaseManager.h"
#include "game/foundation/services/FoundationServiceTypes.h"
#include "game/foundation/services/RewardVideoButton.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

// Keys that appear nowhere else, so a leak into a log is unmistakable.
inline const std::string AdTestAppKey = "5e1f9a3c";
inline const std::string AdTestGameId = "4480913";

inline eng::Settings AdTestSettings() {
    return eng::Settings::Parse(R"({"SaveKeyText":")" + TestSaveKey + R"(","AdAppKey":")" + AdTestAppKey +
                                    R"(","VideoAdGameId":")" + AdTestGameId + R"(","StoreUrl":"https://example.com"})",
                                "ad test settings");
}

// A screen with one video button: its grant counts and notes what it saw.
class VideoScreen : public eng::Component {
public:
    RewardVideoButton video;
    RewardVideoButton::Button button = RewardVideoButton::VictoryDouble;
    bool isClickBtn = false;
    int grants = 0;
    std::int64_t grantFrame = -1;
    float timeScaleAtGrant = -1;
    bool musicAtGrant = false;

    bool Press() {
        return video.Press(*this, button, [this] { Grant(); }, [this] { return !isClickBtn; });
    }
    void Grant() {
        ++grants;
        isClickBtn = true;
        grantFrame = eng::Time::CurrentFrame();
        timeScaleAtGrant = eng::Time::timeScale();
        const ComAudio* audio = ComAudio::instance();
        musicAtGrant = audio && audio->bgm && audio->bgm->isPlaying();
    }

private:
    void Update() override { video.Update(); }
};

class AdManagerFixture : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        RegisterFoundationServiceTypes();
        previousDataPath = eng::Paths::PersistentDataPath();
        eng::Paths::SetPersistentDataPath(dir.str());
        auto net = std::make_unique<eng::ConfiguredReachability>(true);
        network = net.get();
        previousReachability = eng::NetworkReachability::SetCurrent(std::move(net));
    }

    void TearDown() override {
        FoundationFixture::TearDown();
        eng::NetworkReachability::SetCurrent(std::move(previousReachability));
        eng::Paths::SetPersistentDataPath(previousDataPath);
    }

    // "Load" as the game has it, the catalogue ahead of the shared state; `savePolicy` adds the
    // save policy, whose focus rule stops game time while a video has the focus.
    void LoadStart(bool savePolicy = false) {
        LoadScene("Load", [this, savePolicy](eng::Scene& scene) {
            // The toasts stand in for the panel stack's, kept for the run as the stack is.
            auto toastPanels = std::make_unique<eng::GameObject>("Toasts");
            toastPanels->AddComponent<RecordingToasts>()->calls = &toasts;
            scene.AddRoot(std::move(toastPanels));
            auto services = std::make_unique<eng::GameObject>("Services");
            services->AddComponent<FBLogManager>();
            services->AddComponent<AdManager>();
            services->AddComponent<FireBaseManager>();
            scene.AddRoot(std::move(services));
            auto shared = std::make_unique<eng::GameObject>("GameManager");
            shared->AddComponent<GameManager2>();
            if (savePolicy) shared->AddComponent<SaveManagerCom>();
            scene.AddRoot(std::move(shared));
        });
        eng::MarkPersistent(eng::Find("Toasts"));
        ads = AdManager::Instance();
        ads->buildSettings = AdTestSettings();
        eng::VideoAdSettings video = eng::VideoAds::Get().Settings();
        video.countdownSeconds = 0.5f;
        eng::VideoAds::Get().SetSettings(video);
        RunFrames(1);
        eng::Log::SetDiagnosticsEnabled(true); // the shared state turns them off for the run
        // The second service's check has started on its worker; its result waits in the queue for
        // the next frame, so every run sees the service become ready at the same frame.
        FBLogManager::Services().Secondary().WaitForCheck();
    }

    // Past the service's first second, on a menu screen with music.
    VideoScreen& StartOnScreen(bool savePolicy = false) {
        LoadStart(savePolicy);
        RunFrames(60);
        LoadScene("Main", [](eng::Scene& scene) {
            auto go = std::make_unique<eng::GameObject>("Screen");
            go->AddComponent<ComAudio>();
            go->AddComponent<VideoScreen>();
            scene.AddRoot(std::move(go));
        });
        ComAudio::instance()->ChangeBgm(AudioType::MenuBGM, true);
        RunFrames(1);
        return *eng::FindObjectOfType<VideoScreen>();
    }

    void SetVideo(void (*change)(eng::VideoAdSettings&)) {
        eng::VideoAdSettings s = eng::VideoAds::Get().Settings();
        change(s);
        eng::VideoAds::Get().SetSettings(s);
    }
    eng::VideoOverlay& Overlay() { return eng::VideoAds::Get().Overlay(); }
    // Lets the countdown run out (real time goes on at time scale 0) and presses close.
    void WatchToTheEnd() {
        RunFrames(40);
        Overlay().PressClose();
    }
    bool MusicPlaying() const {
        const ComAudio* audio = ComAudio::instance();
        return audio && audio->bgm && audio->bgm->isPlaying();
    }

    std::vector<nlohmann::ordered_json> Events(const char* file) const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(dir.path() / file);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    // The events of a file, each as its name and its parameters' JSON text, `name` only when given.
    std::vector<std::string> Named(const char* file, const std::string& name = "") const {
        std::vector<std::string> out;
        for (const auto& e : Events(file))
            if (name.empty() || e["name"] == name) out.push_back(e["name"].get<std::string>() + e["params"].dump());
        return out;
    }

    AdManager* ads = nullptr;
    eng::ConfiguredReachability* network = nullptr;
    std::vector<std::string> toasts;

private:
    std::string previousDataPath;
    std::unique_ptr<eng::NetworkReachability> previousReachability;
};
