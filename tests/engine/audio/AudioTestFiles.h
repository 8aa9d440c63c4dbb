#pragma once
#include "engine/core/Log.h"
// Small helpers for the audio tests: a temporary asset folder holding WAVs written on the spot, and a
// capture of the log lines SDL prints.
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audiotest {

/// A clip of silence at 1000 frames a second, 16-bit mono: `frames` / 1000 seconds long.
inline eng::AudioClip MakeClip(const char* name, int frames) {
    return eng::AudioClip(name, eng::AudioFormat{1000, AUDIO_S16LSB, 1},
                          std::vector<std::uint8_t>(static_cast<size_t>(frames) * 2));
}

/// An asset root under the temp folder with an "Audio" folder, removed when done.
class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ricochet-audio-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "Audio");
    }
    ~TempAssets() { std::filesystem::remove_all(root); }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    /// Writes "Audio/<name>.wav": a 440 Hz sine, 16-bit mono at `rate`, `seconds` long.
    std::filesystem::path WriteSine(const std::string& name, double seconds, int rate = 22050) const {
        const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
        std::vector<std::int16_t> samples(frames);
        for (std::uint32_t i = 0; i < frames; ++i)
            samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
        const std::uint32_t dataBytes = frames * 2;

        const std::filesystem::path file = root / "Audio" / (name + ".wav");
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1); // PCM
        u16(1); // mono
        u32(static_cast<std::uint32_t>(rate));
        u32(static_cast<std::uint32_t>(rate) * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
        return file;
    }

    std::filesystem::path root;
};

/// Collects SDL's log lines while alive, then restores the previous output.
class LogCapture : public eng::LogCapture {
public:
    const std::vector<std::string>& lines = Lines();
};

} // namespace audiotest
