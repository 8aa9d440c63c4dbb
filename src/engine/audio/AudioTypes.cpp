/*
 * Ties each AudioSource content key to the member or setter that the type registry reads and
 * copies through.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

#include <array>
#include <utility>

namespace eng {

// Spellings for the "group" field; a further VoiceGroup value needs its own pair and a larger
// array size.
template <> struct EnumNames<VoiceGroup> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<VoiceGroup, const char*>, 2> names{
        {{VoiceGroup::Effect, "Effect"}, {VoiceGroup::Music, "Music"}}};
};

void RegisterAudioTypes() {
    auto& r = TypeRegistry::Global();
    if (r.Find("AudioSource")) return;
    // Volume alone goes through its setter, on reading and copying alike, so its clamp to 0..1
    // applies.
    r.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::m_clip)
        .Custom("volume", [](AudioSource& s, const nlohmann::json& j, LoadContext& c) { s.SetVolume(ReadFloat(j, c)); },
                [](const AudioSource& from, AudioSource& to) { to.SetVolume(from.volume()); })
        .Field("pitch", &AudioSource::m_pitch)
        .Field("loop", &AudioSource::m_loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("group", &AudioSource::m_group);
}

} // namespace eng
