#pragma once
#include "engine/audio/AudioBackend.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace eng {

/// An output with no device, for headless runs and tests. It keeps the play state a device would
/// have: a voice sounds from its start until its clip's length has passed on the real-time source,
/// or until stopped when looping. Every play, stop and volume change reaching a voice is recorded.
class SilentAudioBackend final : public AudioBackend {
public:
    /// Seconds of real (unscaled) time; only differences are used.
    using RealTimeSource = std::function<double()>;

    /// One call that reached a voice, in order.
    struct Call {
        enum class Kind { Play, Stop, Volume };
        Kind kind;
        int slot;         ///< Voice slot; `AudioBackend::VoiceCount - 1` is the music voice.
        std::string clip; ///< Name of the clip on the voice.
        int level;        ///< Device level 0..128 after the call.
        bool loop;        ///< Whether the voice loops.
    };

    /// Clips load from `assetRoot`. Without a time source the steady clock is used; tests pass one
    /// they advance by hand.
    explicit SilentAudioBackend(std::filesystem::path assetRoot = DefaultAssetRoot(),
                                RealTimeSource now = {});

    const char* Name() const override { return "silent"; }

    /// Every call so far, oldest first.
    const std::vector<Call>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }

private:
    std::optional<AudioFormat> ClipFormat() const override { return std::nullopt; }
    void StartSlot(int slot, const AudioClip& clip, int level, bool loop) override;
    void StopSlot(int slot) override;
    void SetSlotLevel(int slot, int level) override;
    bool SlotBusy(int slot) const override;
    void Record(Call::Kind kind, int slot);

    struct Voice {
        const AudioClip* clip = nullptr; ///< Null while the slot has been stopped.
        double start = 0;
        int level = 0;
        bool loop = false;
    };

    RealTimeSource m_now;
    std::array<Voice, VoiceCount> m_voices{};
    std::vector<Call> m_calls;
};

} // namespace eng
