// The template cache lives for the whole run and is freed among the process's static objects, in
// whatever order they happened to be made. A tool or a test fixture that clears the cache before it
// makes its first object makes the cache first, so the cache goes last: its templates' objects and
// sources must still end cleanly then.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace eng {
namespace {

// The order of a level checker's run, in a process of its own so no earlier test has made the
// statics first: the cache, then the output and an engine, a template with a sound source, the
// engine gone, the output taken down, and the process quits with the template still cached.
void RunLikeTheLevelCheckerAndQuit() {
    Resources::ClearCache();
    RegisterAudioTypes();
    {
        audiotest::TempAssets assets;
        assets.WriteSine("Shot", 0.2);
        std::ofstream(assets.root / "Speaker.json") << R"({
            "name": "Speaker",
            "components": [{"type": "AudioSource", "clip": "Audio/Shot", "playOnAwake": false}],
            "children": [{"name": "Cone", "components": [{"type": "AudioSource", "clip": "Audio/Shot"}]}]
        })";
        Resources::SetRoot(assets.root.string());
        AudioSystem::Install(AudioSystem::EngineTimedSilent(assets.root));
        {
            Engine engine;
            engine.Scenes().RegisterBuilder("Level", [](Scene&) {});
            engine.Scenes().LoadSceneNow("Level");
            GameObject* speaker = Resources::LoadTemplate("Speaker");
            if (!speaker) std::exit(2);
            Instantiate(*speaker)->GetComponent<AudioSource>()->Play();
            engine.Frame(1.0f / 60);
        }
        AudioSystem::Install(nullptr);
        // A template is active and enabled, so code may sound its source straight from the cache:
        // that one holds a voice on the output made on demand until the very end.
        GameObject* speaker = Resources::LoadTemplate("Speaker");
        speaker->GetComponent<AudioSource>()->Play();
        if (!speaker->GetComponent<AudioSource>()->isPlaying()) std::exit(3);
    }
    std::exit(0);
}

TEST(CachedTemplateExit, TemplatesCachedBeforeAnyObjectEndCleanlyAtTheProcessExit) {
    // Re-run in a fresh process: a forked child would inherit the statics this process made.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunLikeTheLevelCheckerAndQuit(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace eng
