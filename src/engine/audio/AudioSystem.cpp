/*
 * Owns the process-wide output and the list of sources that hold a player on it. Current fills an
 * empty output with a silent one, and Install swaps outputs after making each listed source
 * release its player.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

struct State {
    std::unique_ptr<AudioBackend> backend;
    bool madeOnDemand = false;
    std::vector<AudioSource*> sources;
};

State& Shared() {
    static State state;
    return state;
}

} // namespace

AudioBackend& AudioSystem::Current() {
    State& s = Shared();
    if (!s.backend) {
        s.backend = EngineTimedSilent(Resources::Root());
        s.madeOnDemand = true;
    }
    return *s.backend;
}

std::unique_ptr<AudioBackend> AudioSystem::Install(std::unique_ptr<AudioBackend> backend) {
    State& s = Shared();
    // Players hold their output by reference: they must let go while it still exists.
    std::vector<AudioSource*> sources = std::move(s.sources);
    // DropPlayer calls Detach, which erases from the shared list. Looping over a moved-out copy
    // keeps those erasures from invalidating the iteration.
    s.sources.clear();
    for (AudioSource* source : sources) source->DropPlayer();

    std::unique_ptr<AudioBackend> previous = std::move(s.backend);
    // An output made on demand is destroyed here, so the caller receives null instead of a backend
    // it never installed.
    if (s.madeOnDemand) previous.reset();
    s.backend = std::move(backend);
    s.madeOnDemand = false;
    return previous;
}

std::unique_ptr<SilentAudioBackend> AudioSystem::EngineTimedSilent(const std::filesystem::path& assetRoot) {
    return std::make_unique<SilentAudioBackend>(assetRoot, [] {
        return Engine::HasCurrent() ? Time::unscaledTime() : 0.0;
    });
}

void AudioSystem::Attach(AudioSource& source) {
    Shared().sources.push_back(&source);
}

void AudioSystem::Detach(AudioSource& source) {
    std::erase(Shared().sources, &source);
}

} // namespace eng
