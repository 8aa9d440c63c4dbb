#pragma once
#include <string>

namespace eng {
class GameObject;
}

// What a game part says when a part it needs is not there: once per asker, object and missing
// part, in the words "Asker: 'Object' has no Part; consequence". The call then goes on without
// it, so a scene that lacks a piece shows it in the log instead of failing silently.
void LogMissingPart(const char* asker, const eng::GameObject& object, const char* part,
                    const std::string& consequence = {});
// The same for a part looked for in a whole scene: "Asker: scene \"Scene\" has no Part; ...".
void LogMissingInScene(const char* asker, const std::string& scene, const char* part,
                       const std::string& consequence = {});
