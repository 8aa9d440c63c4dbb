#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace eng {

struct AudioSystem::State {
    std::unique_ptr<AudioBackend> backend;
    bool madeOnDemand = false;
    std::vector<AudioSource*> sources;

    // Freed among the process's statics at its exit, possibly before sources that outlive every
    // engine (those of cached templates): they let go of the output while it still exists, so
    // their own end later needs nothing from here.
    ~State() { LetGo(std::move(sources)); }
};

AudioSystem::State& AudioSystem::Shared() {
    static State state;
    return state;
}

void AudioSystem::LetGo(std::vector<AudioSource*> sources) {
    // Players hold their output by reference: they must stop on it while it still exists. The
    // list is already taken, so none is detached twice.
    for (AudioSource* source : sources) source->m_player.reset();
}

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
    LetGo(std::exchange(s.sources, {}));

    std::unique_ptr<AudioBackend> previous = std::move(s.backend);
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
