#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

/// What a clip curve drives on its bound object.
enum class ClipProperty {
    Position, // local position: [x, y] leaves z alone, [x, y, z] sets it; linear
    Rotation, // local Euler z in degrees (x, y kept); linear on the raw angle, no wrapping
    Scale,    // local scale, like Position; linear
    Active,   // the object's own active flag; held from key to key
    Label,    // the label of the object's SpriteResolver (its category kept); held
    Sprite,   // the sprite of the object's SpriteRenderer, by resource path; held (frame by frame)
    Color,    // the colour of the object's SpriteRenderer; linear
};

/// One animated value of one object. Keys are in time order; before the first key the first value
/// holds, after the last the last.
struct ClipCurve {
    /// Object path from the animator's object ("Body/ArmL"); empty for the animator's own object.
    std::string path;
    ClipProperty property = ClipProperty::Position;
    /// Numbers per key: 2 or 3 for Position and Scale, 1 for Rotation and Active, 4 for Color, 0 for
    /// Label and Sprite.
    int dims = 0;
    std::vector<float> times;
    std::vector<float> numbers;      // dims per key
    std::vector<std::string> texts;  // one per key for Label and Sprite

    /// Interpolates the numbers at `t` into `out` (dims values).
    void SampleNumbers(float t, float* out) const;
    /// Index of the key in force at `t` (the last one at or before it; 0 before the first).
    size_t HeldKey(float t) const;
};

/// A call by function name at a clip time, delivered to receivers registered on the animator.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

/// A clip asset: curves over time for the bones and sprites below an animator, and events. Clips
/// are shared and never change once loaded.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, std::vector<ClipCurve> curves, std::vector<AnimationEvent> events);

    /// The clip's name, which override controllers use as the slot key ("Hero_begin").
    const std::string& name() const { return m_name; }
    /// Seconds; a clip with no positive length counts as 1 s for time and looping.
    float length() const { return m_length; }
    const std::vector<ClipCurve>& curves() const { return m_curves; }
    /// In time order.
    const std::vector<AnimationEvent>& events() const { return m_events; }

    /// Reads a clip file (docs/anim-formats.md); `defaultName` is used when the file has no "name".
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& doc, const std::string& defaultName,
                                                   LoadContext& ctx);
    /// The Resources loader: "<path>.json", named after the path's last part unless it says otherwise.
    static std::shared_ptr<AnimationClip> Load(const std::string& path);

private:
    std::string m_name;
    float m_length;
    std::vector<ClipCurve> m_curves;
    std::vector<AnimationEvent> m_events;
};

} // namespace eng
