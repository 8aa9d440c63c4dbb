/*
 * Builds a WAV file in memory by appending header fields, then samples, to one byte vector; the
 * order of the calls is the file layout.
 */
#include "WavFile.h"

#include <cstddef>

namespace sfx {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    // Shifting emits the low byte first on any host: 22050 becomes 22 56 00 00 in hex.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

constexpr size_t HeaderSize = 44;

}  // namespace

std::vector<uint8_t> WavFile::Encode() const {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(HeaderSize + dataBytes);
    PutTag(out, "RIFF");
    // This size leaves out the tag and itself: 44 - 8 = 36 header bytes.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
    Put16(out, 2);                                      // bytes per sample frame
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace sfx
