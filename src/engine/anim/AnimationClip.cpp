/*
 * Reads animation clips from JSON and samples their curves. Load parses the file, FromJson checks
 * it and builds curves and events, and the constructor puts the events in time order. A curve
 * keeps its key times in one list and its values in a parallel one, numbers or texts depending on
 * the property. Sampling relies on what loading enforces: at least one key, times in order and one
 * width for all keys.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimJson.h"
#include "engine/core/Resources.h"

namespace eng {

namespace {

struct PropertyName {
    ClipProperty property;
    const char* name;
};
// The error text in ParseProperty repeats these names, so a new property has to be added in both
// places.
constexpr PropertyName kProperties[] = {
    {ClipProperty::Position, "position"}, {ClipProperty::Rotation, "rotation"}, {ClipProperty::Scale, "scale"},
    {ClipProperty::Active, "active"},     {ClipProperty::Label, "label"},       {ClipProperty::Sprite, "sprite"},
    {ClipProperty::Color, "color"},
};

ClipProperty ParseProperty(const std::string& s, LoadContext& c) {
    for (auto& p : kProperties)
        if (s == p.name) return p.property;
    c.Fail("unknown property \"" + s + "\" (position, rotation, scale, active, label, sprite, color)");
}

// Appends one key's value to the curve, fixing the curve's width on the first key.
void ReadKeyValue(const nlohmann::json& v, ClipCurve& curve, LoadContext& c) {
    // ReadCurve adds the key's time before its value is read, so a single time means this is the
    // first key, which sets the width. A position curve that starts with [x, y] then rejects a
    // later [x, y, z].
    auto width = [&](int dims) {
        if (curve.times.size() == 1) curve.dims = dims;
        else if (curve.dims != dims) c.Fail("every key of a curve needs the same number of values");
    };
    switch (curve.property) {
    case ClipProperty::Position:
    case ClipProperty::Scale: {
        if (!v.is_array() || (v.size() != 2 && v.size() != 3)) c.Fail("expected [x, y] or [x, y, z]");
        width(static_cast<int>(v.size()));
        for (auto& e : v) curve.numbers.push_back(ReadFloat(e, c));
        break;
    }
    case ClipProperty::Rotation:
        width(1);
        curve.numbers.push_back(ReadFloat(v, c));
        break;
    case ClipProperty::Active: {
        width(1);
        bool b = false;
        FieldCodec<bool>::Read(v, b, c);
        // Stored as 1 or 0 to share the number list; SampleNumbers would blend between them, while
        // HeldKey finds the key whose value holds.
        curve.numbers.push_back(b ? 1.0f : 0.0f);
        break;
    }
    case ClipProperty::Color: {
        width(4);
        Color col;
        FieldCodec<Color>::Read(v, col, c);
        curve.numbers.insert(curve.numbers.end(), {col.r, col.g, col.b, col.a});
        break;
    }
    case ClipProperty::Label:
    case ClipProperty::Sprite: {
        // Text curves have width 0 and put nothing in the number list; text i belongs to time i.
        width(0);
        std::string s;
        FieldCodec<std::string>::Read(v, s, c);
        curve.texts.push_back(std::move(s));
        break;
    }
    }
}

ClipCurve ReadCurve(const nlohmann::json& j, LoadContext& c) {
    animjson::ExpectObject(j, {"path", "property", "keys"}, c);
    ClipCurve curve;
    curve.path = animjson::ReadOr<std::string>(j, "path", "", c);
    {
        auto prop = animjson::Read<std::string>(j, "property", c);
        LoadContext::KeyScope k(c, "property");
        curve.property = ParseProperty(prop, c);
    }
    animjson::ForEachItem(j, "keys", c, [&](const nlohmann::json& key) {
        animjson::ExpectObject(key, {"t", "v"}, c);
        float t = animjson::Read<float>(key, "t", c);
        // Equal times are allowed and make a jump: the value changes at once from the earlier key
        // to the later.
        if (t < 0 || (!curve.times.empty() && t < curve.times.back())) c.Fail("key times must be >= 0 and in order");
        if (!key.contains("v")) c.Fail("missing \"v\"");
        curve.times.push_back(t);
        LoadContext::KeyScope kv(c, "v");
        ReadKeyValue(key["v"], curve, c);
    });
    if (curve.times.empty()) {
        LoadContext::KeyScope k(c, "keys");
        c.Fail("a curve needs at least one key");
    }
    return curve;
}

} // namespace

size_t ClipCurve::HeldKey(float t) const {
    // The last key at or before t: upper_bound finds the first key after it.
    auto it = std::upper_bound(times.begin(), times.end(), t);
    // With times 0, 1, 1, 2 and t = 1 the first later key is index 3, so the result is 2, the last
    // of the equal keys. A time before the first key gives 0.
    return it == times.begin() ? 0 : static_cast<size_t>(it - times.begin()) - 1;
}

// Writes one value per dimension to the output, which must have room for them. The curve needs at
// least one key.
void ClipCurve::SampleNumbers(float t, float* out) const {
    size_t i = HeldKey(t);
    const float* a = numbers.data() + i * dims;
    // Holds the first value before the first key and the last value after the last key, and copies
    // a key hit exactly.
    if (i + 1 >= times.size() || t <= times[i]) {
        std::copy(a, a + dims, out);
        return;
    }
    const float* b = a + dims;
    float span = times[i + 1] - times[i];
    // Keys at 1 and 3 with values 10 and 20 give, at t = 1.5, a fraction of 0.25 and the value
    // 12.5.
    float u = span > 0 ? (t - times[i]) / span : 1.0f;
    for (int d = 0; d < dims; ++d) out[d] = a[d] + (b[d] - a[d]) * u;
}

AnimationClip::AnimationClip(std::string name, float length, std::vector<ClipCurve> curves,
                             std::vector<AnimationEvent> events)
    : m_name(std::move(name)), m_length(length > 0 ? length : 1.0f), m_curves(std::move(curves)),
      m_events(std::move(events)) {
    // A stable sort keeps events with the same time in file order.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& doc, const std::string& defaultName,
                                                       LoadContext& c) {
    animjson::ExpectObject(doc, {"name", "length", "curves", "events"}, c);
    std::string name = animjson::ReadOr<std::string>(doc, "name", defaultName, c);
    float end = 0;
    std::vector<ClipCurve> curves;
    animjson::ForEachItem(doc, "curves", c, [&](const nlohmann::json& j) {
        curves.push_back(ReadCurve(j, c));
        // Safe to take the last time, since ReadCurve refuses a curve without keys.
        end = std::max(end, curves.back().times.back());
    });
    std::vector<AnimationEvent> events;
    animjson::ForEachItem(doc, "events", c, [&](const nlohmann::json& j) {
        animjson::ExpectObject(j, {"time", "function"}, c);
        AnimationEvent e;
        e.time = animjson::Read<float>(j, "time", c);
        e.functionName = animjson::Read<std::string>(j, "function", c);
        if (e.time < 0) c.Fail("event time must be >= 0");
        if (e.functionName.empty()) c.Fail("event needs a function name");
        end = std::max(end, e.time);
        events.push_back(std::move(e));
    });
    // Without a given length the clip ends at its latest key or event. If that is 0, as for a
    // single pose, the constructor makes it 1; only a length written in the file is rejected for
    // not being above 0.
    float length = animjson::ReadOr<float>(doc, "length", end, c);
    if (doc.contains("length") && !(length > 0)) {
        LoadContext::KeyScope k(c, "length");
        c.Fail("length must be above 0");
    }
    return std::make_shared<AnimationClip>(std::move(name), length, std::move(curves), std::move(events));
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
    // The default name is the last part of the path: "hero/run" gives "run". Without a slash, npos
    // + 1 wraps to 0 and the whole path is used.
    std::string base = path.substr(path.find_last_of('/') + 1);
    return animjson::LoadFile(path, [&](const nlohmann::json& doc, LoadContext& c) { return FromJson(doc, base, c); });
}

} // namespace eng
