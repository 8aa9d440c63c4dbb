#pragma once
#include <cstdint>
#include <vector>

namespace sfx {

/// A 16-bit PCM mono WAV file in memory.
struct WavFile {
    int sampleRate = 0;
    std::vector<int16_t> samples;

    /// The whole file: a 44-byte RIFF header ("RIFF", "WAVE", a 16-byte "fmt " chunk of
    /// format 1, one channel, 16 bits, then "data"), samples little-endian.
    std::vector<uint8_t> Encode() const;
};

}  // namespace sfx
