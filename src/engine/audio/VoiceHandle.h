#pragma once
#include <cstdint>

namespace eng {

/// Names one voice started on an `AudioBackend`. The generation is checked on every use, so a handle
/// whose voice has ended, been stopped or been taken over by another sound does nothing. A
/// default-constructed handle is null and never names a voice.
struct VoiceHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; ///< 0 only in the null handle.

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const VoiceHandle&) const = default;
};

} // namespace eng
