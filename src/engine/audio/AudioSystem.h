#pragma once
#include "engine/audio/SilentAudioBackend.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace eng {

class AudioSource;

/// The one sound output of the process, which every `AudioSource` plays on. The app installs it
/// (the mixer for a window, a silent backend for a headless run); until something is installed, a
/// silent backend over the content root, timed by the current engine's real time, is made on first
/// use, so tests and tools never open a device. Main thread only.
class AudioSystem {
public:
    /// The installed backend, or the silent one made on first use.
    static AudioBackend& Current();
    /// Makes `backend` (owned) the output and hands back the one it replaces (null when there was
    /// none or it was the one made on demand, which is destroyed). Every source first stops and lets
    /// go of its player on the old output; it plays on the new one from its next `Play`. Null goes
    /// back to a silent backend made on the next use.
    static std::unique_ptr<AudioBackend> Install(std::unique_ptr<AudioBackend> backend);
    /// A silent output over `assetRoot` whose voices end by the current engine's real time (0 while
    /// there is no engine), so sounds end in the same frame on every run.
    static std::unique_ptr<SilentAudioBackend> EngineTimedSilent(const std::filesystem::path& assetRoot);

private:
    friend class AudioSource;
    struct State;
    static State& Shared();
    /// Sources holding a player on the current output, told when that output is replaced or goes.
    static void Attach(AudioSource& source);
    static void Detach(AudioSource& source);
    /// Stops and frees the players of `sources`, already taken off the list.
    static void LetGo(std::vector<AudioSource*> sources);
};

} // namespace eng
