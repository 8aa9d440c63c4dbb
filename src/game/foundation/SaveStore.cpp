/*
 * Finds, reads and writes the save file and holds the one record that the game changes in memory.
 * Load() goes through ReadOrStartOver() once; a missing file, or an unreadable one that could be
 * moved aside, leads on to WriteDefaultAndReadBack(). Both Save() overloads end in the same atomic
 * write, and the one taking a record leaves m_record alone, so a default can be written before any
 * record is held. Once m_savesOff is set, the store writes nothing more.
 */
#include "game/foundation/SaveStore.h"

#include "engine/core/Clock.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "game/foundation/SaveCodec.h"

#include <cstdio>
#include <memory>

namespace {

// The ways out for this file's messages: troubles are errors, so they reach the log even with
// diagnostics switched off. Messages name paths and reasons, never the key or the file's content.
void Log(const std::string& line) { eng::Log::Error("SaveStore: ", line); }
void Note(const std::string& line) { eng::Log::Info("SaveStore: ", line); }

// The device clock of the moment, so a store made before a test swaps the clock still follows it.
class CurrentClock final : public eng::Clock {
public:
    eng::DateTime Now() const override { return eng::Clock::Current().Now(); }
    int UtcOffsetSeconds(eng::DateTime local) const override { return eng::Clock::Current().UtcOffsetSeconds(local); }
    eng::DateTime LocalFromUtc(std::int64_t utcTicks) const override {
        return eng::Clock::Current().LocalFromUtc(utcTicks);
    }
};

// `tried` remembers a failed creation, so the settings are not loaded, and the error not logged,
// again on each Shared() call.
struct SharedStore {
    std::unique_ptr<SaveStore> store;
    bool tried = false;
};

SharedStore& Shared() {
    static SharedStore shared;
    return shared;
}

// Zero padding turns month 3, day 5 into 0305, so names sort by time. The usual 27 characters and
// the terminator fit in the 40 bytes.
std::string AsideSuffix(eng::DateTime now) {
    char buf[40];
    std::snprintf(buf, sizeof buf, ".unreadable-%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return buf;
}

} // namespace

SaveStore::SaveStore(std::string dataDirectory, const eng::Settings& settings, const eng::Clock& clock)
    : m_directory(eng::FileSystem::Join(dataDirectory, "ComData")),
      m_fileName(eng::FileSystem::Join(m_directory, "ComSave")),
      m_key(settings.SaveKey()),
      m_clock(clock) {}

SaveStore* SaveStore::Shared() {
    SharedStore& shared = ::Shared();
    if (!shared.store && !shared.tried) {
        shared.tried = true;
        // Static because the store keeps only a reference to its clock and lives on after this
        // call.
        static const CurrentClock clock;
        try {
            const eng::Settings settings = eng::Settings::Load();
            shared.store = std::make_unique<SaveStore>(eng::Paths::PersistentDataPath(), settings, clock);
        } catch (const std::exception& e) {
            // Settings errors name the file and the setting, never a value.
            Log(std::string("no save key (") + e.what() + "); nothing is read or written this run");
        }
    }
    return shared.store.get();
}

std::unique_ptr<SaveStore> SaveStore::Install(std::unique_ptr<SaveStore> store) {
    SharedStore& shared = ::Shared();
    // The old store is moved out before the assignment, which would otherwise destroy it together
    // with the record that callers may still refer to.
    std::unique_ptr<SaveStore> previous = std::move(shared.store);
    shared.store = std::move(store);
    shared.tried = false;
    return previous;
}

void SaveStore::EnsureDefaultFile() {
    std::error_code error;
    if (!eng::FileSystem::CreateDirectories(m_directory, error))
        Log("cannot create " + m_directory + ": " + error.message());
    // This overload leaves m_record empty, so the first Load() still reads the file.
    if (!eng::FileSystem::Exists(m_fileName)) Save(SaveDataCom::GetDefaultSaveData());
}

SaveDataCom& SaveStore::Load() {
    // Nothing in the class resets m_record afterwards, so the returned reference stays good for
    // the life of the store.
    if (!m_record) m_record = ReadOrStartOver();
    return *m_record;
}

bool SaveStore::Save() { return m_record && Save(*m_record); }

bool SaveStore::Save(const SaveDataCom& record) {
    if (m_savesOff) return false;
    std::error_code error;
    try {
        // Encoding finishes before the write begins, so a record that fails to encode leaves the
        // file untouched.
        if (eng::FileSystem::WriteFileAtomic(m_fileName, SaveCodec::Encode(record, m_key, m_clock), error))
            return true;
        Log("cannot write " + m_fileName + ": " + error.message() + "; the previous file is kept");
    } catch (const std::exception& e) {
        Log("cannot save to " + m_fileName + ": " + e.what() + "; the previous file is kept");
    }
    return false;
}

SaveDataCom SaveStore::ReadOrStartOver() {
    if (!eng::FileSystem::Exists(m_fileName)) {
        Note("no save file at " + m_fileName + "; starting from the default record");
        return WriteDefaultAndReadBack();
    }
    std::error_code error;
    std::string reason;
    if (std::optional<std::string> text = eng::FileSystem::ReadFile(m_fileName, error)) {
        // Every way of failing to read the record is an unreadable file; none may escape to
        // the loading screen, which would wait for the record for ever.
        try {
            SaveCodec::Decoded decoded = SaveCodec::Decode(*text, m_key, m_clock);
            if (decoded.record) return std::move(*decoded.record);
            reason = decoded.detail;
        } catch (const std::exception&) {
            // The exception's own text is left out of the log line.
            reason = "it cannot be decoded";
        }
    } else {
        reason = "it cannot be read: " + error.message();
    }

    // Set before the rename is tried, so the player is told whichever way it ends.
    m_unreadableNotice = true;
    // The rename must come before the default is written, since both use the same file name.
    std::optional<std::string> aside = eng::FileSystem::RenameAside(m_fileName, AsideSuffix(m_clock.Now()), error);
    if (!aside) {
        // Any write now would destroy the only copy of the old progress.
        m_savesOff = true;
        Log("save file " + m_fileName + " is unreadable (" + reason + ") and cannot be moved aside (" +
            error.message() + "); playing from the default record with saving off for this run");
        return SaveDataCom::GetDefaultSaveData();
    }
    Log("save file " + m_fileName + " is unreadable (" + reason + "); moved to " + *aside +
        "; starting from the default record");
    return WriteDefaultAndReadBack();
}

SaveDataCom SaveStore::WriteDefaultAndReadBack() {
    SaveDataCom fallback = SaveDataCom::GetDefaultSaveData();
    std::error_code error;
    eng::FileSystem::CreateDirectories(m_directory, error);
    // When the default cannot be written the game plays on from memory, and later saves try again
    // because m_savesOff stays false.
    if (!Save(fallback)) return fallback;
    std::optional<std::string> text = eng::FileSystem::ReadFile(m_fileName, error);
    SaveCodec::Decoded decoded = text ? SaveCodec::Decode(*text, m_key, m_clock) : SaveCodec::Decoded{};
    if (decoded.record) return std::move(*decoded.record);
    Log("the default record just written to " + m_fileName + " does not read back; keeping it in memory");
    return fallback;
}
