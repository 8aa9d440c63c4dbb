#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiRect.h"

namespace eng {

/// What a quad or mesh is textured with.
struct UiTexture {
    enum class Source {
        None,         // plain colour
        Sprite,       // a sprite by resource path ("UI/Wanted/wantedbg_3")
        RenderTarget, // a render target by the id its camera registered
    };
    Source source = Source::None;
    std::string name;
    bool operator==(const UiTexture&) const = default;
};

/// A quad that lays its sprite out sliced (see NineSlice): the border in the sprite's own units
/// (picture units, or texture pixels) from its left, bottom, right and top edges, and how many
/// of those units one screen pixel of the quad spans, so the corners keep their own size.
struct UiSlice {
    float left = 0, bottom = 0, right = 0, top = 0;
    float unitsPerPixel = 1;
    bool operator==(const UiSlice&) const = default;
};

/// One corner of a UI mesh: screen pixels (bottom-left origin), texture coordinates 0..1 across the
/// sprite (or target) with (0, 0) at its bottom-left, and a colour already multiplied by the
/// graphic's.
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color = Color::White();
    bool operator==(const UiVertex&) const = default;
};

/// One drawing step of the UI, in drawing order (back to front).
///
/// Space: screen pixels with a bottom-left origin, y up; the renderer flips y once. Texture
/// coordinates run 0..1 over the sprite's own rectangle (not its atlas), (0, 0) at the bottom-left.
struct UiDrawCommand {
    enum class Kind {
        Quad,     // `corners` textured by `texture` over `uv`, tinted by `color`
        Mesh,     // triangles `indices` over `vertices`, textured by `texture`
        Text,     // one run of one line, already placed: `text` at `pixelSize` filling `rect`
        PushClip, // later steps are limited to `clip` (already intersected with enclosing clips)
        PopClip,  // back to the clip before the matching PushClip
    };
    Kind kind = Kind::Quad;

    // Quad and Mesh
    UiTexture texture;
    /// The graphic's material, or null; it points into the graphic and is valid until the UI
    /// changes (use the list in the frame it was built).
    const UiMaterial* material = nullptr;
    /// Quad corners: bottom-left, top-left, top-right, bottom-right of the element (rotation and
    /// mirroring included).
    std::array<Vec2, 4> corners{};
    /// Part of the texture shown by a quad, in 0..1 texture coordinates.
    UiRect uv{0, 0, 1, 1};
    /// A sliced quad's border; a quad without one stretches its sprite.
    std::optional<UiSlice> slice;
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    // Quad tint, text colour
    Color color = Color::White();

    // Text: plain text (colour tags already applied as runs), drawn from the top-left corner of
    // `rect`, whose size is the run's measured width and the line height
    std::string text;
    int pixelSize = 0;
    UiRect rect;
    /// The font face by name (empty: the regular face) and, when above 0, the width in pixels of
    /// the outline to draw in place of the glyphs (the run's own draw comes as a later step).
    std::string face;
    int outline = 0;

    // PushClip
    UiRect clip;
};

/// The UI of a frame as drawing steps; built by UiSystem::BuildDrawList, drawn by the renderer.
class UiDrawList {
public:
    void Clear() { m_commands.clear(); }
    const std::vector<UiDrawCommand>& Commands() const { return m_commands; }
    size_t size() const { return m_commands.size(); }
    const UiDrawCommand& operator[](size_t i) const { return m_commands[i]; }

    void AddQuad(const std::array<Vec2, 4>& corners, const UiRect& uv, Color color, UiTexture texture,
                 const UiMaterial* material, std::optional<UiSlice> slice = std::nullopt);
    void AddMesh(std::vector<UiVertex> vertices, std::vector<int> indices, UiTexture texture,
                 const UiMaterial* material);
    void AddText(std::string text, int pixelSize, const UiRect& rect, Color color, std::string face = {},
                 int outline = 0);
    void PushClip(const UiRect& clip);
    void PopClip();

private:
    std::vector<UiDrawCommand> m_commands;
};

} // namespace eng
