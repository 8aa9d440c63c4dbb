#pragma once
// A headless engine with what the foundation's components stand on: a save store in a temporary
// data directory under the test key, a fake device clock, a silent sound output over the shipped
// sounds that records what would play, and nothing else: the services a test needs are added to its scenes.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Objects.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveCodec.h"
#include "game/foundation/SaveManagerCom.h"
#include "game/foundation/SaveStore.h"
#include "SaveTestKit.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class FoundationFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::RegisterAudioTypes();
        RegisterFoundationTypes();
        ComEventCenter::Reset();
        eng::Clock::SetCurrent(&clock);
        auto made = std::make_unique<SaveStore>(dir.str(), TestSettings(), clock);
        store = made.get();
        SaveStore::Install(std::move(made));
        auto silent = eng::AudioSystem::EngineTimedSilent(RICOCHET_ASSET_DIR);
        audio = silent.get();
        eng::AudioSystem::Install(std::move(silent));
    }

    // A player's tap on a point of a 1080 x 1920 canvas shown on a 720 x 1280 screen (origin at
    // the centre, y up): a finger down, a frame, the finger up, a frame.
    void TapCanvas(eng::Vec2 canvasPoint) {
        const eng::Vec2 screen{360 + canvasPoint.x * 2 / 3, 640 + canvasPoint.y * 2 / 3};
        eng::EventSystem::Current().PointerDown(0, screen);
        RunFrames(1);
        eng::EventSystem::Current().PointerUp(0, screen);
        RunFrames(1);
    }

    void TearDown() override {
        EngineFixture::TearDown();
        eng::AudioSystem::Install(nullptr);
        SaveStore::Install(nullptr);
        eng::Clock::SetCurrent(nullptr);
        ComEventCenter::Reset();
        eng::Log::SetDiagnosticsEnabled(true);
    }

    // The start-up scene as the game has it: one object with the save policy and the shared state.
    void LoadStartScene() {
        LoadScene("Load", [](eng::Scene& scene) {
            auto go = std::make_unique<eng::GameObject>("GameManager");
            go->AddComponent<GameManager2>();
            go->AddComponent<SaveManagerCom>();
            scene.AddRoot(std::move(go));
        });
    }

    std::string SaveFile() const { return (dir.path() / "ComData" / "ComSave").string(); }
    bool SaveFileExists() const { return std::filesystem::exists(SaveFile()); }
    // The record in the save file, read independently of the store.
    std::optional<SaveDataCom> FileRecord() const {
        std::error_code ec;
        std::optional<std::string> text = eng::FileSystem::ReadFile(SaveFile(), ec);
        if (!text) return std::nullopt;
        return SaveCodec::Decode(*text, TestSaveKey, clock).record;
    }

    testsupport::TempDir dir;
    eng::FakeClock clock{TestDate(2024, 5, 1, 10, 0, 0), 0};
    SaveStore* store = nullptr;
    eng::SilentAudioBackend* audio = nullptr;
};
