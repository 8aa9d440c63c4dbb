#pragma once
#include "engine/audio/AudioBackend.h"

#include <vector>

namespace eng {

/// A sound player on a backend, with the settings a sound source component carries: a clip, a
/// volume, looping and a voice group. `Play` runs the clip on the player's own voice, restarting it;
/// `PlayOneShot` adds sounds that overlap it and each other. Pitch is always 1. The backend must
/// outlive the player; destroying the player stops its sounds.
class AudioPlayer {
public:
    explicit AudioPlayer(AudioBackend& backend, VoiceGroup group = VoiceGroup::Effect);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// The clip `Play` uses, owned by the backend; null plays nothing. A new clip applies at the next `Play`.
    void SetClip(const AudioClip* clip) { m_clip = clip; }
    const AudioClip* Clip() const { return m_clip; }
    /// Volume 0..1 (clamped); applies at once to everything this player is sounding.
    void SetVolume(float volume);
    float Volume() const { return m_volume; }
    /// Applies at the next `Play`.
    void SetLoop(bool loop) { m_loop = loop; }
    bool Loop() const { return m_loop; }
    /// Where `Play` sounds; applies at the next `Play`. One-shots are always effects.
    void SetGroup(VoiceGroup group) { m_group = group; }
    VoiceGroup Group() const { return m_group; }

    /// Starts the clip from its beginning, ending what `Play` started before.
    void Play();
    /// Plays `clip` once at `Volume() * volumeScale` without cutting off anything this player sounds.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    /// Silences everything this player sounds.
    void Stop();
    /// Like `Stop`, but remembers whether `Play`'s sound was on, for `UnPause`.
    void Pause();
    /// After a `Pause` that cut off `Play`'s sound, plays the clip again from its beginning (the
    /// position is not kept); nothing otherwise.
    void UnPause();
    /// True while `Play`'s sound or any one-shot still sounds.
    bool IsPlaying() const;

private:
    struct Shot {
        VoiceHandle voice;
        float scale;
    };
    void DropFinishedShots();

    AudioBackend& m_backend;
    const AudioClip* m_clip = nullptr;
    float m_volume = 1;
    bool m_loop = false;
    bool m_paused = false;
    VoiceGroup m_group;
    VoiceHandle m_voice;
    std::vector<Shot> m_shots;
};

} // namespace eng
