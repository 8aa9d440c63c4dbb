/*
 * Keeps the sound settings on the component and creates a player only when a sound is first
 * started. Play copies the settings to that player just before starting it, which is why most
 * setters take effect late. Having a player and being listed in AudioSystem go together: Player
 * sets up both and DropPlayer undoes both.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

AudioSource::AudioSource() = default;

// The player is left out, so the copy makes its own on first use and never controls the original's
// voices.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      m_clip(other.m_clip),
      m_volume(other.m_volume),
      m_pitch(other.m_pitch),
      m_loop(other.m_loop),
      m_group(other.m_group) {}

AudioSource::~AudioSource() {
    DropPlayer();
}

void AudioSource::SetVolume(float volume) {
    m_volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
    if (m_player) m_player->SetVolume(m_volume);
}

void AudioSource::Play() {
    if (!CanStart()) return;
    AudioPlayer& player = Player();
    // A clip that fails to load arrives as null; the player then still ends the previous sound but
    // starts nothing.
    player.SetClip(m_clip.empty() ? nullptr : AudioSystem::Current().LoadClip(m_clip));
    player.SetVolume(m_volume);
    player.SetLoop(m_loop);
    player.SetGroup(m_group);
    player.Play();
}

void AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
    if (!CanStart()) return;
    const AudioClip* clip = AudioSystem::Current().LoadClip(clipPath);
    // Unlike Play, a failed load here leaves current sounds alone.
    if (!clip) return;
    AudioPlayer& player = Player();
    player.SetVolume(m_volume);
    player.PlayOneShot(*clip, volumeScale);
}

void AudioSource::Stop() {
    if (m_player) m_player->Stop();
}

bool AudioSource::isPlaying() const {
    return m_player && m_player->IsPlaying();
}

void AudioSource::OnEnable() {
    // Runs on every enable, so switching a source off and on restarts its clip.
    if (playOnAwake && !m_clip.empty()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    DropPlayer();
}

bool AudioSource::CanStart() const {
    if (!isActiveAndEnabled()) {
        Log::WarnOnce("AudioSource.disabled", "AudioSource: a disabled or inactive source cannot play");
        return false;
    }
    // An unsupported pitch only warns; the sound still starts.
    if (m_pitch != 1.0f)
        Log::WarnOnce("AudioSource.pitch", "AudioSource: only pitch 1 is played");
    return true;
}

AudioPlayer& AudioSource::Player() {
    if (!m_player) {
        m_player = std::make_unique<AudioPlayer>(AudioSystem::Current(), m_group);
        AudioSystem::Attach(*this);
    }
    return *m_player;
}

void AudioSource::DropPlayer() {
    if (!m_player) return;
    // Destroying the player stops its voices through the backend, so this must happen while that
    // backend still exists. OnDestroy and the destructor both get here, and the second call
    // returns early.
    m_player.reset();
    AudioSystem::Detach(*this);
}

} // namespace eng
