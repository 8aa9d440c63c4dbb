/*
 * Gives each test its own engine and steps it by hand with a chosen frame time, so results do not
 * depend on the wall clock. Recorder components append their hook calls to one static log, and
 * IndexOf turns an entry into a position so that tests can compare order. The log and the type
 * registry outlive a test, so SetUp clears the one and fills the other only once.
 */
#include "support/EngineFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace testsupport {

void EngineFixture::SetUp() {
    // Whatever a test's game code writes (analytics lines, saves) goes to a scratch folder, never
    // into the source tree the tests run in.
    static const std::string scratch = [] {
        // The process id keeps test processes that run side by side apart. Within one process the
        // folder is made once and shared by its tests.
        auto dir = std::filesystem::temp_directory_path() / ("ricochet-test-data-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    eng::Paths::SetPersistentDataPath(scratch);
    Recorder::Register();
    Recorder::Log().clear();
    engine = std::make_unique<eng::Engine>();
}

void EngineFixture::TearDown() {
    engine.reset();
    // The scale is static and outlives the engine, so a test that stopped time must not hand that
    // on to the next.
    eng::Time::SetTimeScale(1);
}

eng::Scene& EngineFixture::LoadScene(const std::string& name, std::function<void(eng::Scene&)> build) {
    engine->Scenes().RegisterBuilder(name, build ? build : [](eng::Scene&) {});
    engine->Scenes().LoadSceneNow(name);
    return *engine->Scenes().ActiveScene();
}

void EngineFixture::RunFrames(int n, float frameTime) {
    for (int i = 0; i < n; ++i) engine->Frame(frameTime);
}

std::vector<std::string>& Recorder::Log() {
    static std::vector<std::string> log;
    return log;
}

void Recorder::Register() {
    if (!eng::TypeRegistry::Global().Find("Recorder"))
        eng::TypeRegistry::Global().Register<Recorder>("Recorder").Field("label", &Recorder::label);
}

void Recorder::Awake() {
    Log().push_back(label + ".Awake");
    if (onAwake) onAwake(*this);
}
void Recorder::OnEnable() { Log().push_back(label + ".OnEnable"); }
void Recorder::Start() {
    Log().push_back(label + ".Start");
    if (onStart) onStart(*this);
}
void Recorder::Update() {
    Log().push_back(label + ".Update");
    if (onUpdate) onUpdate(*this);
}
void Recorder::FixedUpdate() { Log().push_back(label + ".FixedUpdate"); }
void Recorder::LateUpdate() { Log().push_back(label + ".LateUpdate"); }
void Recorder::OnDisable() { Log().push_back(label + ".OnDisable"); }
void Recorder::OnDestroy() { Log().push_back(label + ".OnDestroy"); }
void Recorder::OnApplicationFocus(bool f) { Log().push_back(label + (f ? ".Focus(true)" : ".Focus(false)")); }
void Recorder::OnApplicationQuit() { Log().push_back(label + ".Quit"); }

int IndexOf(const std::string& entry) {
    auto& l = Recorder::Log();
    // Finds the first match, so a hook that ran several times reports its earliest call.
    auto it = std::find(l.begin(), l.end(), entry);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

} // namespace testsupport
