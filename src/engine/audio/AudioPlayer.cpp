/*
 * Tracks one main voice and a list of one-shot voices on a shared backend. The backend may end or
 * reuse a voice at any time, so finished shots are pruned before a new one is added or volumes
 * change.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

namespace eng {

AudioPlayer::AudioPlayer(AudioBackend& backend, VoiceGroup group) : m_backend(backend), m_group(group) {}

AudioPlayer::~AudioPlayer() {
    Stop();
}

void AudioPlayer::SetVolume(float volume) {
    // NaN fails the comparison and becomes 0.
    m_volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
    m_backend.SetVolume(m_voice, m_volume);
    DropFinishedShots();
    for (const Shot& shot : m_shots)
        m_backend.SetVolume(shot.voice, m_volume * shot.scale);
}

void AudioPlayer::Play() {
    m_paused = false;
    m_backend.Stop(m_voice);
    m_voice = m_clip ? m_backend.Play(*m_clip, m_volume, m_loop, m_group) : VoiceHandle{};
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volumeScale) {
    DropFinishedShots();
    // Negative and NaN scales become 0. The scale is kept with the shot so SetVolume can recompute
    // it: scale 0.5 at volume 0.8 sounds at 0.4.
    const float scale = volumeScale > 0 ? volumeScale : 0.0f;
    const VoiceHandle voice = m_backend.Play(clip, m_volume * scale, false, VoiceGroup::Effect);
    if (!voice.IsNull()) m_shots.push_back(Shot{voice, scale});
}

void AudioPlayer::Stop() {
    m_paused = false;
    m_backend.Stop(m_voice);
    m_voice = {};
    for (const Shot& shot : m_shots)
        m_backend.Stop(shot.voice);
    m_shots.clear();
}

void AudioPlayer::Pause() {
    // Read before Stop, which clears the flag. Including the old flag lets a second Pause keep the
    // pending resume.
    const bool resume = m_paused || m_backend.IsPlaying(m_voice);
    Stop();
    m_paused = resume;
}

void AudioPlayer::UnPause() {
    if (m_paused) Play();
}

bool AudioPlayer::IsPlaying() const {
    return m_backend.IsPlaying(m_voice) || std::any_of(m_shots.begin(), m_shots.end(), [&](const Shot& s) {
               return m_backend.IsPlaying(s.voice);
           });
}

void AudioPlayer::DropFinishedShots() {
    std::erase_if(m_shots, [&](const Shot& s) { return !m_backend.IsPlaying(s.voice); });
}

} // namespace eng
