/*
 * Caches decoded clips by resource path and maps play requests onto a fixed array of voice slots,
 * leaving the device work to the virtual slot functions. Play picks a slot, silences it if it is
 * busy and raises its generation, then returns a handle pairing the two. Stop, SetVolume and
 * IsPlaying first pass their handle through Resolve, so a handle whose slot was reused or fell
 * idle has no effect.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

AudioBackend::AudioBackend(std::filesystem::path assetRoot) : m_assetRoot(std::move(assetRoot)) {}

AudioBackend::~AudioBackend() = default;

std::filesystem::path AudioBackend::DefaultAssetRoot() {
    return RICOCHET_ASSET_DIR;
}

int AudioBackend::LevelOf(float volume) {
    // NaN would survive clamp and reach the device as garbage.
    if (!(volume > 0)) return 0;
    // Rounds to the nearest level: 0.5 gives 64, 0.3 gives 38.4 and so 38, and 2.0 is capped to 1
    // and gives 128.
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MaxLevel));
}

const AudioClip* AudioBackend::LoadClip(std::string_view resourcePath) {
    const std::optional<std::string> normal = Resources::Normalise(resourcePath);
    // A refused path has no normal form, so its raw text becomes the key and the refusal can be
    // cached too.
    const std::string key = normal.value_or(std::string(resourcePath));
    if (auto found = m_clips.find(key); found != m_clips.end()) return found->second.get();

    std::unique_ptr<AudioClip> clip;
    if (!normal) {
        Log::Error("AudioClip: refused resource path \"", key, "\"");
    } else {
        const std::filesystem::path file = m_assetRoot / (*normal + ".wav");
        const size_t slash = normal->rfind('/');
        std::string name = slash == std::string::npos ? *normal : normal->substr(slash + 1);
        std::string error;
        clip = AudioClip::LoadWav(file, std::move(name), ClipFormat(), error);
        if (!clip)
            Log::Error("AudioClip: cannot load \"", key, "\" from ", file.string(), ": ", error);
    }
    // A failed load is stored as a null entry, so the lookup above finds it next time without
    // reading the disk. Growing the map moves only the owning pointers, so clip addresses already
    // handed out stay valid.
    return m_clips.emplace(key, std::move(clip)).first->second.get();
}

int AudioBackend::ChooseSlot(VoiceGroup group) const {
    // Music has just slot 32, returned even when busy; Play then stops what sounds there.
    if (group == VoiceGroup::Music) return VoiceCount - 1;
    int oldest = 0;
    for (int slot = 0; slot < EffectVoiceCount; ++slot) {
        if (!SlotBusy(slot)) return slot;
        if (m_startOrder[slot] < m_startOrder[oldest]) oldest = slot;
    }
    return oldest;
}

VoiceHandle AudioBackend::Play(const AudioClip& clip, float volume, bool loop, VoiceGroup group) {
    // A looping voice over no samples would spin the device's mixing loop.
    if (clip.Data().empty()) return {};
    const int slot = ChooseSlot(group);
    if (SlotBusy(slot)) StopSlot(slot);
    std::uint32_t& generation = m_generation[slot];
    // Zero is skipped when the counter wraps, because it marks a slot that was never started.
    if (++generation == 0) generation = 1;
    m_startOrder[slot] = ++m_starts;
    StartSlot(slot, clip, LevelOf(volume), loop);
    return VoiceHandle{static_cast<std::uint32_t>(slot), generation};
}

std::optional<int> AudioBackend::Resolve(VoiceHandle voice) const {
    if (voice.IsNull() || voice.slot >= static_cast<std::uint32_t>(VoiceCount)) return std::nullopt;
    const int slot = static_cast<int>(voice.slot);
    if (m_generation[slot] != voice.generation || !SlotBusy(slot)) return std::nullopt;
    return slot;
}

void AudioBackend::Stop(VoiceHandle voice) {
    if (const auto slot = Resolve(voice)) StopSlot(*slot);
}

void AudioBackend::SetVolume(VoiceHandle voice, float volume) {
    if (const auto slot = Resolve(voice)) SetSlotLevel(*slot, LevelOf(volume));
}

bool AudioBackend::IsPlaying(VoiceHandle voice) const {
    return Resolve(voice).has_value();
}

} // namespace eng
