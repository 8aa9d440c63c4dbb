#pragma once
#include "engine/audio/AudioBackend.h"

#include <array>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

/// The sound device, through SDL_mixer: one mixer channel per voice. SDL_mixer has one device per
/// process, so only one of these may be open at a time. With SDL_AUDIODRIVER=dummy it opens the
/// dummy device, which consumes sound in real time and outputs nothing.
class MixerAudioBackend final : public AudioBackend {
public:
    /// Opens the device; null with the reason in `error` when there is none (or one is already open).
    static std::unique_ptr<MixerAudioBackend> Open(const std::filesystem::path& assetRoot,
                                                   std::string& error);
    /// The device if it opens; otherwise a `SilentAudioBackend` on the steady clock, after one log line.
    static std::unique_ptr<AudioBackend>
    OpenOrSilent(const std::filesystem::path& assetRoot = DefaultAssetRoot());

    ~MixerAudioBackend() override;
    const char* Name() const override { return "mixer"; }

private:
    MixerAudioBackend(std::filesystem::path assetRoot, AudioFormat deviceFormat);

    std::optional<AudioFormat> ClipFormat() const override { return m_deviceFormat; }
    void StartSlot(int slot, const AudioClip& clip, int level, bool loop) override;
    void StopSlot(int slot) override;
    void SetSlotLevel(int slot, int level) override;
    bool SlotBusy(int slot) const override;

    AudioFormat m_deviceFormat;
    /// The chunk each channel plays, pointing into a cached clip's samples: clips already hold the
    /// device's format, so no copy or allocation happens per play.
    std::array<std::unique_ptr<Mix_Chunk>, VoiceCount> m_chunks;
};

} // namespace eng
