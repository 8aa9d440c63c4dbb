/*
 * Reads WAV files through SDL and holds the result as PCM of whole frames. LoadWav loads the file,
 * converts it in place when the wanted layout differs, and passes the bytes to the constructor,
 * which trims them and derives the length.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

// The header writes this code as a plain number, so the build fails here if it ever differs from
// SDL's constant.
static_assert(AudioFormat{}.sampleFormat == AUDIO_S16LSB);

int AudioFormat::FrameBytes() const {
    return static_cast<int>(SDL_AUDIO_BITSIZE(sampleFormat) / 8) * channels;
}

AudioClip::AudioClip(std::string name, AudioFormat format, std::vector<std::uint8_t> pcm)
    : m_name(std::move(name)), m_format(format), m_pcm(std::move(pcm)) {
    // The floor of 1 keeps a format with zero channels from causing a division by zero. With
    // 16-bit stereo a frame is 4 bytes, so 10 bytes are cut to 8, which is 2 frames.
    const size_t frameBytes = static_cast<size_t>(std::max(1, m_format.FrameBytes()));
    m_pcm.resize(m_pcm.size() - m_pcm.size() % frameBytes);
    const size_t frames = m_pcm.size() / frameBytes;
    m_length =
        m_format.frequency > 0 ? static_cast<float>(static_cast<double>(frames) / m_format.frequency) : 0;
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string name,
                                              const std::optional<AudioFormat>& target, std::string& error) {
    SDL_AudioSpec loaded{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &loaded, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    const AudioFormat own{loaded.freq, loaded.format, loaded.channels};
    const AudioFormat want = target.value_or(own);

    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, own.sampleFormat, static_cast<Uint8>(own.channels), own.frequency,
                          want.sampleFormat, static_cast<Uint8>(want.channels), want.frequency);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts inside this buffer and may need up to len_mult times the input size on the way:
    // 1000 bytes with a multiplier of 4 need 4000.
    std::vector<std::uint8_t> pcm(static_cast<size_t>(length) *
                                  static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::copy(buffer, buffer + length, pcm.begin());
    SDL_FreeWAV(buffer);
    if (built > 0) {
        cvt.buf = pcm.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        // The converted data usually fills only part of the work buffer, so the rest is cut off.
        pcm.resize(static_cast<size_t>(cvt.len_cvt));
    } else {
        pcm.resize(length);
    }
    return std::make_unique<AudioClip>(std::move(name), want, std::move(pcm));
}

} // namespace eng
