/*
 * Records UI drawing steps by appending one command per call, so the order of calls is the drawing
 * order. Each method sets the kind and the fields that kind uses, and leaves the others at their
 * defaults. Clip changes are entries in the same sequence, and UiRenderer::Draw keeps their pushes
 * and pops balanced on replay.
 */
#include "engine/ui/UiDrawList.h"

namespace eng {

void UiDrawList::AddQuad(const std::array<Vec2, 4>& corners, const UiRect& uv, Color color, UiTexture texture,
                         const UiMaterial* material, std::optional<UiSlice> slice) {
    // The reference holds only until the next append, which may move the vector's storage.
    UiDrawCommand& c = m_commands.emplace_back();
    c.kind = UiDrawCommand::Kind::Quad;
    c.slice = slice;
    c.corners = corners;
    c.uv = uv;
    c.color = color;
    c.texture = std::move(texture);
    c.material = material;
}

void UiDrawList::AddMesh(std::vector<UiVertex> vertices, std::vector<int> indices, UiTexture texture,
                         const UiMaterial* material) {
    // The command's color stays white here, since a mesh carries its colours in its vertices.
    UiDrawCommand& c = m_commands.emplace_back();
    c.kind = UiDrawCommand::Kind::Mesh;
    c.vertices = std::move(vertices);
    c.indices = std::move(indices);
    c.texture = std::move(texture);
    c.material = material;
}

void UiDrawList::AddText(std::string text, int pixelSize, const UiRect& rect, Color color, std::string face,
                         int outline) {
    UiDrawCommand& c = m_commands.emplace_back();
    c.kind = UiDrawCommand::Kind::Text;
    c.text = std::move(text);
    c.pixelSize = pixelSize;
    c.rect = rect;
    c.color = color;
    c.face = std::move(face);
    c.outline = outline;
}

void UiDrawList::PushClip(const UiRect& clip) {
    UiDrawCommand& c = m_commands.emplace_back();
    c.kind = UiDrawCommand::Kind::PushClip;
    c.clip = clip;
}

void UiDrawList::PopClip() { m_commands.emplace_back().kind = UiDrawCommand::Kind::PopClip; }

} // namespace eng
