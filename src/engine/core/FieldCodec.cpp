/*
 * Reads vectors and colours from JSON and keeps the state of one file's load: key path, declared
 * ids and postponed reference lookups. Handle fields only queue a lookup while being read, so
 * RunDeferred must come after every DeclareId and while the fields to be filled are still at the
 * same addresses.
 */
#include "engine/core/FieldCodec.h"

namespace eng {

std::string LoadContext::KeyPath() const {
    std::string out;
    for (auto& k : m_keys) {
        // Index keys bring their own bracket and take no dot: "objects", "[2]", "speed" gives
        // "objects[2].speed".
        if (!out.empty() && k.front() != '[') out += '.';
        out += k;
    }
    return out.empty() ? std::string("(top)") : out;
}

void LoadContext::Fail(const std::string& message) const { throw ContentError(m_file + ": " + KeyPath() + ": " + message); }

void LoadContext::DeclareId(const std::string& id, GameObject* go) {
    if (!m_ids.emplace(id, go).second) Fail("duplicate id \"" + id + "\"");
}

GameObject* LoadContext::ResolveRef(const std::string& ref) const {
    std::string body = ref.substr(1);
    size_t slash = body.find('/');
    // Without a slash the count is npos, so the id is the whole body.
    std::string id = body.substr(0, slash);
    auto it = m_ids.find(id);
    if (it == m_ids.end()) return nullptr;
    if (slash == std::string::npos) return it->second;
    return it->second->Find(body.substr(slash + 1));
}

void LoadContext::RunDeferred() {
    // Moved out first, so a callback that calls Defer cannot disturb this loop; its entry waits
    // for the next RunDeferred.
    auto list = std::move(m_deferred);
    m_deferred.clear();
    for (auto& f : list) f();
}

float ReadFloat(const nlohmann::json& j, LoadContext& c) {
    float v = 0;
    FieldCodec<float>::Read(j, v, c);
    return v;
}

void FieldCodec<Vec2>::Read(const nlohmann::json& j, Vec2& v, LoadContext& c) {
    if (!j.is_array() || j.size() != 2) c.Fail("expected [x, y]");
    // No key scope is pushed per element, so a bad number is reported under the array's key.
    v = {ReadFloat(j[0], c), ReadFloat(j[1], c)};
}

void FieldCodec<Vec3>::Read(const nlohmann::json& j, Vec3& v, LoadContext& c) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) c.Fail("expected [x, y] or [x, y, z]");
    v = {ReadFloat(j[0], c), ReadFloat(j[1], c), j.size() == 3 ? ReadFloat(j[2], c) : 0.0f};
}


void FieldCodec<Color>::Read(const nlohmann::json& j, Color& v, LoadContext& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        uint8_t ch[4];
        if (!ParseHexRgba(s, ch)) c.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + s + "\"");
        v = Color::Bytes(ch[0], ch[1], ch[2], ch[3]);
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) c.Fail("expected [r, g, b(, a)] or \"#RRGGBB\"");
    v = {ReadFloat(j[0], c), ReadFloat(j[1], c), ReadFloat(j[2], c), j.size() == 4 ? ReadFloat(j[3], c) : 1.0f};
}

} // namespace eng
