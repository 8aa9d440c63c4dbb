/*
 * Plays voices on SDL_mixer channels, with slot numbers used directly as channel numbers. Open
 * starts the audio subsystem, then the mixer, and reads back the device format so that clips are
 * decoded into it once. StartSlot then only points a reusable chunk at the cached samples, and the
 * destructor shuts everything down in reverse order.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/core/Log.h"

#include "engine/audio/SilentAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace eng {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(const std::filesystem::path& assetRoot,
                                                           std::string& error) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns how many times the device has been opened, so any nonzero result means
    // the mixer is in use.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        error = "the mixer is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        error = Mix_GetError();
        // Balances the SDL_InitSubSystem call above, since no backend object exists to do it
        // later.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_QuerySpec(&frequency, &format, &channels);
    // SDL_mixer starts with 8 channels, too few for the 33 slots used here.
    Mix_AllocateChannels(VoiceCount);
    return std::unique_ptr<MixerAudioBackend>(
        new MixerAudioBackend(assetRoot, AudioFormat{frequency, format, channels}));
}

std::unique_ptr<AudioBackend> MixerAudioBackend::OpenOrSilent(const std::filesystem::path& assetRoot) {
    std::string error;
    if (auto mixer = Open(assetRoot, error)) return mixer;
    Log::Warn("Audio: no sound device (", error, "); playing silently");
    return std::make_unique<SilentAudioBackend>(assetRoot);
}

MixerAudioBackend::MixerAudioBackend(std::filesystem::path assetRoot, AudioFormat deviceFormat)
    : AudioBackend(std::move(assetRoot)), m_deviceFormat(deviceFormat) {
    for (auto& chunk : m_chunks)
        chunk = std::make_unique<Mix_Chunk>();
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels must go quiet first: the chunks and cached clips they read are freed after this
    // body ends.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::StartSlot(int slot, const AudioClip& clip, int level, bool loop) {
    // The slot is idle already; halting it takes the mixer's lock, so the mixing thread is past its
    // last read of the old chunk before we rewrite it.
    Mix_HaltChannel(slot);
    Mix_Chunk& chunk = *m_chunks[slot];
    // Zero tells SDL_mixer that it does not own the sample buffer, which belongs to the clip.
    chunk.allocated = 0;
    chunk.abuf = const_cast<Uint8*>(clip.Data().data());
    chunk.alen = static_cast<Uint32>(clip.Data().size());
    // The chunk stays at full volume so the channel volume alone sets the level. Chunk and channel
    // volumes multiply, so lowering both would apply the reduction twice.
    chunk.volume = MIX_MAX_VOLUME;
    Mix_Volume(slot, level);
    if (Mix_PlayChannel(slot, &chunk, loop ? -1 : 0) < 0)
        Log::Warn("Audio: cannot play \"", clip.Name(), "\": ", Mix_GetError());
}

void MixerAudioBackend::StopSlot(int slot) {
    Mix_HaltChannel(slot);
}

void MixerAudioBackend::SetSlotLevel(int slot, int level) {
    Mix_Volume(slot, level);
}

bool MixerAudioBackend::SlotBusy(int slot) const {
    return Mix_Playing(slot) != 0;
}

} // namespace eng
