#pragma once
#include <string>

// The scene to load for `name`: the name itself when such a scene exists; otherwise "Main", with
// an error line naming the missing scene (a damaged stored level must not strand the player).
std::string SceneOrMain(const std::string& name);
