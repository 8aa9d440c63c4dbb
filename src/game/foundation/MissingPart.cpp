/*
 * Builds the error line for a missing part and the key for ErrorOnce, so that a part missed every
 * frame does not flood the log.
 */
#include "game/foundation/MissingPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

std::string Tail(const std::string& consequence) { return consequence.empty() ? "" : "; " + consequence; }

} // namespace

void LogMissingPart(const char* asker, const eng::GameObject& object, const char* part,
                    const std::string& consequence) {
    eng::Log::ErrorOnce(std::string("missing:") + asker + ":" + object.name() + ":" + part, asker, ": '",
                        object.name(), "' has no ", part, Tail(consequence));
}

void LogMissingInScene(const char* asker, const std::string& scene, const char* part,
                       const std::string& consequence) {
    // The word "scene" in the key keeps a scene apart from an object of the same name.
    eng::Log::ErrorOnce(std::string("missing:") + asker + ":scene " + scene + ":" + part, asker, ": scene \"",
                        scene, "\" has no ", part, Tail(consequence));
}
