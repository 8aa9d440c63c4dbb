#pragma once
#include <string>

namespace eng {

/// Where the game keeps what it writes (the save file, analytics logs): SDL's pref path for the game,
/// or the app's --data-dir. Always ends without a trailing separator.
class Paths {
public:
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string dir);
};

} // namespace eng
