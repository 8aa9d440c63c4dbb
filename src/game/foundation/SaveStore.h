#pragma once
#include "game/foundation/SaveDataCom.h"

#include <memory>
#include <optional>
#include <string>

namespace eng {
class Clock;
class Settings;
}

// The save file of one data directory, and the one record read from it for the run.
// Writes replace the file atomically; nothing here throws at its caller: failures are logged
// and the game goes on.
class SaveStore {
public:
    // `dataDirectory` is the engine's persistent data directory; the settings give the key
    // text (copied). `clock` is not owned and must outlive the store.
    SaveStore(std::string dataDirectory, const eng::Settings& settings, const eng::Clock& clock);

    // The store of the running game. Unless one was installed, it is made on the first call for
    // eng::Paths::PersistentDataPath() with the key of the build's settings file and the device
    // clock. Null when the settings cannot be read or lack a proper key (logged): then no save is
    // read or written for the run.
    static SaveStore* Shared();
    // Makes `store` the running game's store and hands back the previous one (tests, or an app
    // that chooses its own); null goes back to making one on the next Shared() call.
    static std::unique_ptr<SaveStore> Install(std::unique_ptr<SaveStore> store);

    // The data directory followed by "/ComData".
    const std::string& SaveDirectory() const { return m_directory; }
    // SaveDirectory() followed by "/ComSave".
    const std::string& SaveFileName() const { return m_fileName; }

    // Start-up step: creates the save directory, and writes the default record when there is
    // no save file. Does not read the file.
    void EnsureDefaultFile();

    // The record: read from the file on the first call, the same object on every later one.
    // A missing file, or one that is empty or does not decode to a record, gives the default
    // record, which is written and read back; an unreadable file is first renamed aside to
    // "ComSave.unreadable-YYYYMMDD-HHMMSS" (local time), never deleted.
    SaveDataCom& Load();
    // The record once Load() has run, else null.
    SaveDataCom* Record() { return m_record ? &*m_record : nullptr; }

    // Writes the held record whole; does nothing and returns false while no record is held.
    bool Save();
    // Writes `record` whole. False when the write failed: the failure is logged and the file
    // keeps its previous content. Also false, without writing, for the rest of a run whose
    // unreadable file could not be moved aside, so that file survives.
    bool Save(const SaveDataCom& record);

    // True from the moment the record started over because the file could not be read, until
    // UnreadableNoticeShown(): the player is to be told once, on screen.
    bool UnreadableNoticePending() const { return m_unreadableNotice; }
    void UnreadableNoticeShown() { m_unreadableNotice = false; }

private:
    SaveDataCom ReadOrStartOver();
    SaveDataCom WriteDefaultAndReadBack();

    std::string m_directory;
    std::string m_fileName;
    std::string m_key;
    const eng::Clock& m_clock;
    std::optional<SaveDataCom> m_record;
    bool m_savesOff = false;
    bool m_unreadableNotice = false;
};
