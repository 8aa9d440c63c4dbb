#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

/// Layout of PCM sample data: frames per second, SDL sample format code (AUDIO_S16SYS and kin), and
/// interleaved channels.
struct AudioFormat {
    int frequency = 44100;
    std::uint16_t sampleFormat = 0x8010; ///< AUDIO_S16LSB; spelled out so this header needs no SDL.
    int channels = 2;

    /// Bytes of one frame (one sample for every channel).
    int FrameBytes() const;
    bool operator==(const AudioFormat&) const = default;
};

/// A decoded sound: interleaved PCM in the format of the backend that loaded it. Immutable once made;
/// a backend keeps its clips for the whole run, so a `const AudioClip*` it hands out stays valid
/// until the backend is destroyed.
class AudioClip {
public:
    /// Wraps PCM already in `format`. A trailing partial frame is dropped.
    AudioClip(std::string name, AudioFormat format, std::vector<std::uint8_t> pcm);

    /// Decodes a WAV file (any encoding SDL reads) and converts it to `target`, or keeps the file's
    /// own format when `target` is empty. `name` becomes the clip's name. Returns null and sets
    /// `error` when the file is missing or unreadable.
    static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string name,
                                              const std::optional<AudioFormat>& target, std::string& error);

    /// The file name without folder or extension ("MenuBtn").
    const std::string& Name() const { return m_name; }
    /// Duration of one play through, in seconds of real time.
    float Length() const { return m_length; }
    const AudioFormat& Format() const { return m_format; }
    /// The PCM bytes, whole frames only.
    std::span<const std::uint8_t> Data() const { return m_pcm; }

private:
    std::string m_name;
    AudioFormat m_format;
    std::vector<std::uint8_t> m_pcm;
    float m_length = 0;
};

} // namespace eng
