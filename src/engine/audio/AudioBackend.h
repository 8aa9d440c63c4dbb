#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceHandle.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

/// Which voices a sound may use: one of the effect voices, or the single music voice.
enum class VoiceGroup { Effect, Music };

/// A sound output: loads clips and plays them on a fixed set of voices. `EffectVoiceCount` effect
/// voices overlap freely; the one music voice holds at most one sound, so starting music ends the
/// music before it. Everything runs on real time, so the game's time scale never slows or stops a
/// sound. Main thread only. Clips and handles it gives out must not be used after it is destroyed.
class AudioBackend {
public:
    static constexpr int EffectVoiceCount = 32;
    static constexpr int VoiceCount = EffectVoiceCount + 1; ///< The music voice is the last.
    static constexpr int MaxLevel = 128;                    ///< Device level of volume 1.

    virtual ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    /// The content folder used when none is given: the source tree's assets.
    static std::filesystem::path DefaultAssetRoot();
    /// Volume 0..1 (clamped) as a device level 0..`MaxLevel`.
    static int LevelOf(float volume);

    /// The clip at a resource path such as "Audio/MenuBtn", read from "<asset root>/Audio/MenuBtn.wav"
    /// on first request and kept for the run. A path that is absolute, has "..", or names no readable
    /// WAV gives null, and the first such request logs one line; later requests answer from the cache.
    const AudioClip* LoadClip(std::string_view resourcePath);

    /// Starts `clip` from its beginning at `volume` (0..1), forever when `loop`. A free effect voice is
    /// used; when all are busy the one started longest ago is stopped and reused. Music replaces the
    /// sound on the music voice. An empty clip plays nothing and gives the null handle.
    VoiceHandle Play(const AudioClip& clip, float volume, bool loop, VoiceGroup group = VoiceGroup::Effect);
    /// Stops the voice; nothing when the handle is stale.
    void Stop(VoiceHandle voice);
    /// Changes the volume (0..1) of a playing voice; nothing when the handle is stale.
    void SetVolume(VoiceHandle voice, float volume);
    /// True while the voice sounds: until its clip ends, or until stopped when looping.
    bool IsPlaying(VoiceHandle voice) const;

    /// Which output this is ("mixer", "silent"), for diagnostics.
    virtual const char* Name() const = 0;

protected:
    explicit AudioBackend(std::filesystem::path assetRoot);

    /// The PCM layout clips are decoded into for this output; empty keeps each file's own.
    virtual std::optional<AudioFormat> ClipFormat() const = 0;
    /// Device primitives on voice slots 0..VoiceCount-1. A slot given to `StartSlot` is never busy.
    virtual void StartSlot(int slot, const AudioClip& clip, int level, bool loop) = 0;
    virtual void StopSlot(int slot) = 0;
    virtual void SetSlotLevel(int slot, int level) = 0;
    virtual bool SlotBusy(int slot) const = 0;

private:
    int ChooseSlot(VoiceGroup group) const;
    std::optional<int> Resolve(VoiceHandle voice) const;

    std::filesystem::path m_assetRoot;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> m_clips;
    std::array<std::uint32_t, VoiceCount> m_generation{};
    std::array<std::uint64_t, VoiceCount> m_startOrder{};
    std::uint64_t m_starts = 0;
};

} // namespace eng
