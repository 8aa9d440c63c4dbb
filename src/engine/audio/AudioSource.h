#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace eng {

class AudioPlayer;

/// A sound player on an object, over the process-wide output (`AudioSystem`). It plays its clip,
/// named by resource path ("Audio/MenuBtn"), at its volume, once or looping; `PlayOneShot` adds
/// overlapping sounds. Sounds run on real time, whatever the time scale. Disabling the component,
/// deactivating its object or destroying it stops everything it sounds. A disabled or inactive
/// source does not start sounds.
///
/// Content fields: "clip" (resource path), "volume" (0..1), "pitch", "loop", "playOnAwake"
/// (play when enabled), "group" ("Effect" or "Music": the music voice holds one sound at a time).
class AudioSource : public Component {
public:
    AudioSource();
    /// Copies the settings; the copy sounds nothing until played.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    /// The clip `Play` uses, as a resource path; empty plays nothing. Applies at the next `Play`.
    void SetClip(std::string path) { m_clip = std::move(path); }
    const std::string& clip() const { return m_clip; }
    /// Volume 0..1 (clamped); applies at once to what is sounding.
    void SetVolume(float volume);
    float volume() const { return m_volume; }
    /// Only pitch 1 is played: the outputs have no resampling. Another value is kept and played at 1,
    /// with one warning.
    void SetPitch(float pitch) { m_pitch = pitch; }
    float pitch() const { return m_pitch; }
    /// Applies at the next `Play`.
    void SetLoop(bool loop) { m_loop = loop; }
    bool loop() const { return m_loop; }
    bool playOnAwake = true;
    /// Applies at the next `Play`.
    void SetGroup(VoiceGroup group) { m_group = group; }
    VoiceGroup group() const { return m_group; }

    /// Plays the clip from its beginning, ending what the last `Play` started.
    void Play();
    /// Plays `clipPath` once at `volume() * volumeScale`, over whatever this source sounds.
    void PlayOneShot(const std::string& clipPath, float volumeScale = 1);
    /// Silences everything this source sounds.
    void Stop();
    /// True while the clip of `Play` or a one-shot still sounds.
    bool isPlaying() const;

private:
    friend class AudioSystem;
    friend void RegisterAudioTypes();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// False (with one warning) when the source may not start sounds now.
    bool CanStart() const;
    AudioPlayer& Player();
    /// Stops and frees the player; the next sound makes one on the current output.
    void DropPlayer();

    std::string m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    VoiceGroup m_group = VoiceGroup::Effect;
    std::unique_ptr<AudioPlayer> m_player;
};

} // namespace eng
