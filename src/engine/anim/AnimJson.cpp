/*
 * Strict checks shared by the animation loaders: they turn misspelt keys and wrongly typed members
 * into errors that carry the key path.
 */
#include "engine/anim/AnimJson.h"

namespace eng::animjson {

void ExpectObject(const nlohmann::json& j, std::initializer_list<const char*> allowed, LoadContext& c) {
    if (!j.is_object()) c.Fail("expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (!known) {
            LoadContext::KeyScope k(c, it.key());
            c.Fail("unknown key");
        }
    }
}

const nlohmann::json& ArrayOr(const nlohmann::json& j, const char* key, LoadContext& c) {
    // The result is a reference, so the empty array must outlive the call.
    static const nlohmann::json empty = nlohmann::json::array();
    if (!j.contains(key)) return empty;
    if (!j[key].is_array()) {
        LoadContext::KeyScope k(c, key);
        c.Fail("expected an array");
    }
    return j[key];
}

} // namespace eng::animjson
