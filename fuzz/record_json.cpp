// The record's JSON: whatever reads as a record must write out and read back as the same record,
// and write the same text again (dates keep their kind, floats their value).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/foundation/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    SaveCodec::Decoded first = SaveCodec::FromJson(json, fuzz::Clock());
    if (!first.record) return 0;
    const std::string written = SaveCodec::ToJson(*first.record, fuzz::Clock());
    SaveCodec::Decoded again = SaveCodec::FromJson(written, fuzz::Clock());
    if (!again.record) {
        std::fprintf(stderr, "%s\n%s\n", again.detail.c_str(), written.c_str());
        fuzz::Fail("a written record reads back");
    }
    if (!(*again.record == *first.record)) {
        std::fprintf(stderr, "%s\n", written.c_str());
        fuzz::Fail("a written record reads back as the same record");
    }
    if (SaveCodec::ToJson(*again.record, fuzz::Clock()) != written)
        fuzz::Fail("a record read back writes the same text");
    return 0;
}
