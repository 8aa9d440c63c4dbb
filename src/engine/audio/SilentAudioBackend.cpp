/*
 * Plays sound only on paper: each slot holds what was started on it, and whether it is busy is
 * worked out from elapsed time when asked. Starts, stops and level changes also append a snapshot
 * of the slot to the call log, so the order of updating and recording decides what an entry shows.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <chrono>

namespace eng {

SilentAudioBackend::SilentAudioBackend(std::filesystem::path assetRoot, RealTimeSource now)
    : AudioBackend(std::move(assetRoot)), m_now(std::move(now)) {
    if (!m_now) {
        m_now = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    }
}

void SilentAudioBackend::StartSlot(int slot, const AudioClip& clip, int level, bool loop) {
    // Only the clip's address is kept, so the clip must outlive its stay in the slot.
    m_voices[slot] = Voice{&clip, m_now(), level, loop};
    Record(Call::Kind::Play, slot);
}

void SilentAudioBackend::StopSlot(int slot) {
    // Recorded before the clip is cleared, so the entry still carries its name.
    Record(Call::Kind::Stop, slot);
    m_voices[slot].clip = nullptr;
}

void SilentAudioBackend::SetSlotLevel(int slot, int level) {
    m_voices[slot].level = level;
    Record(Call::Kind::Volume, slot);
}

bool SilentAudioBackend::SlotBusy(int slot) const {
    const Voice& voice = m_voices[slot];
    if (!voice.clip) return false;
    // A one-shot clip of 2 s started at 10 is busy at 11.9 and free at exactly 12.
    return voice.loop || m_now() - voice.start < voice.clip->Length();
}

void SilentAudioBackend::Record(Call::Kind kind, int slot) {
    const Voice& voice = m_voices[slot];
    m_calls.push_back(
        Call{kind, slot, voice.clip ? voice.clip->Name() : std::string(), voice.level, voice.loop});
}

} // namespace eng
