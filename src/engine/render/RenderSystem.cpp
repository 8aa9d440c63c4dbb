/*
 * Draws a frame: finds the renderers, sorts them, shows them through each camera and lets overlays
 * draw on top. Collect keeps the sorted list between frames and calls Walk only when renderers or
 * cameras come or go, or a renderer's ancestors or scene change. DrawFrame passes that one list to
 * DrawWorld for each camera, those with a target texture before the main one. The system also
 * holds the sprite cache, the textures baked from vector sprites and the camera targets, all made
 * by its renderer and released before it.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"

namespace eng {

namespace {
RenderSystem* g_current = nullptr;
// Rises when a system starts or ends and when the asset root changes, so a sprite pointer obtained
// under an older value may be dead.
uint64_t g_generation = 1;
constexpr float kMaxBakeSide = 1024;
} // namespace

RenderSystem::RenderSystem(Renderer& renderer) : m_renderer(&renderer) { Init(); }

// m_renderer is read from m_owned because the parameter is null after the move.
RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer)
    : m_owned(std::move(renderer)), m_renderer(m_owned.get()) {
    Init();
}

// Makes this system the current one and remembers the one before it, so the destructor can give
// the place back.
void RenderSystem::Init() {
    m_sprites = std::make_unique<SpriteCache>(*m_renderer, Resources::Root());
    Screen::SetSize(m_renderer->Width(), m_renderer->Height());
    m_previous = g_current;
    g_current = this;
    ++g_generation;
}

RenderSystem::~RenderSystem() {
    // Textures go before the renderer that made them (an owned one goes last, as a member).
    m_targets.clear();
    m_baked.clear();
    m_sprites.reset();
    if (g_current == this) g_current = m_previous;
    ++g_generation;
}

RenderSystem* RenderSystem::Current() { return g_current; }
uint64_t RenderSystem::Generation() {
    if (g_current) g_current->Sprites(); // a changed asset root makes a new generation
    return g_generation;
}

// Replaces the cache when the asset root has changed, which ends references and sprites from
// earlier calls. The baked textures go too: they are found by sprite address, and a new sprite
// could land on an old one's address.
SpriteCache& RenderSystem::Sprites() {
    if (m_sprites->AssetRoot() != Resources::Root()) {
        m_baked.clear();
        m_sprites = std::make_unique<SpriteCache>(*m_renderer, Resources::Root());
        ++g_generation;
    }
    return *m_sprites;
}

const Sprite* RenderSystem::LoadSprite(std::string_view path) {
    return g_current ? g_current->Sprites().Load(path) : nullptr;
}

// A sprite with its own texture is answered directly. A vector sprite is drawn once into a target
// and found by its address from then on.
const Texture* RenderSystem::SpriteTexture(const Sprite& sprite, PixelRect& rect) {
    if (const Texture* t = sprite.GetTexture()) {
        rect = sprite.Rect();
        return t;
    }
    auto it = m_baked.find(&sprite);
    if (it == m_baked.end()) {
        Baked baked;
        PixelRect art = sprite.Rect();
        // Shrinks large art to fit and never enlarges: 2048 x 512 gets scale 0.5 and a 1024 x 256
        // target.
        float scale = std::min(1.0f, kMaxBakeSide / std::max(art.w, art.h));
        int w = std::max(1, static_cast<int>(std::ceil(art.w * scale)));
        int h = std::max(1, static_cast<int>(std::ceil(art.h * scale)));
        baked.texture = m_renderer->CreateTarget(w, h);
        if (baked.texture && sprite.Picture()) {
            m_renderer->PushTarget(*baked.texture);
            m_renderer->Clear(Color::Clear());
            // Picture units, y up from the artboard's corner, to the target's rows.
            Affine2 toPixels{scale, 0, 0, -scale, 0, static_cast<float>(h)};
            sprite.Picture()->Draw(*m_renderer, toPixels);
            m_renderer->PopTarget();
        } else if (!baked.texture) {
            Log::WarnOnce("bake:" + std::to_string(reinterpret_cast<uintptr_t>(&sprite)),
                          "a vector sprite could not be drawn into a texture: ", m_renderer->LastError());
        }
        baked.rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        // A null texture is stored as well, so a failed sprite is not tried again on each call.
        it = m_baked.emplace(&sprite, std::move(baked)).first;
    }
    rect = it->second.rect;
    return it->second.texture.get();
}

int RenderSystem::AddOverlay(Overlay draw, int order) {
    int id = m_nextOverlay++;
    m_overlays.push_back({id, order, std::move(draw)});
    // The stable sort keeps overlays of equal order as they were added: with A at 0 and B at 5, a
    // new C at 0 draws between them.
    std::stable_sort(m_overlays.begin(), m_overlays.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(m_overlays, [id](const OverlayEntry& e) { return e.id == id; });
}

// Null until a camera with this target has been drawn. DrawFrame replaces the texture when the
// target's size changes, so fetch the pointer again rather than keep it.
Texture* RenderSystem::TargetTexture(const std::string& id) const {
    auto it = m_targets.find(id);
    return it == m_targets.end() ? nullptr : it->second.get();
}

// Headless, the picture is saved at once and the result is real. Otherwise true only means queued:
// DrawFrame saves it, and a failure then shows in the log alone.
bool RenderSystem::Screenshot(const std::string& path) {
    if (m_renderer->IsHeadless()) {
        if (m_renderer->SaveScreenshot(path)) return true;
        Log::Error("screenshot ", path, " failed: ", m_renderer->LastError());
        return false;
    }
    m_pendingShots.push_back(path);
    return true;
}

bool RenderSystem::Sees(const Camera& camera, const RendererComponent& r) {
    const GameObject& go = r.gameObject();
    if (!camera.SeesLayer(go.layer())) return false;
    float depth = go.transform().WorldZ() - camera.transform().WorldZ();
    // The near plane is exclusive and the far plane inclusive, so an object at the camera's own
    // depth is unseen when nearClipPlane is 0.
    return depth > camera.nearClipPlane && depth <= camera.farClipPlane;
}

// Takes a snapshot of what decides a renderer's place and visibility, for Collect to compare with
// the last one.
RenderSystem::Seen RenderSystem::Look(const RendererComponent& r) {
    Seen s;
    const GameObject& go = r.gameObject();
    bool active = r.enabled() && !r.IsDestroyed();
    std::uint64_t lineage = 1469598103934665603ull;
    const GameObject* top = &go;
    // The climb goes on past an inactive parent, so the lineage stays the same when objects are
    // merely switched on or off, and that costs a sort instead of a walk.
    for (const GameObject* g = &go; g; g = g->parent()) {
        active = active && g->activeSelf() && !g->IsDestroyed();
        // Multiplying after each address makes the order of the ancestors count, not just which
        // they are.
        lineage = (lineage ^ reinterpret_cast<std::uintptr_t>(g)) * 1099511628211ull;
        top = g;
    }
    const Scene* scene = top->scene();
    s.lineage = (lineage ^ reinterpret_cast<std::uintptr_t>(scene)) * 1099511628211ull;
    s.drawable = active && scene && scene->IsLive();
    s.layer = SortingLayers::Order(r.sortingLayerName);
    s.order = r.sortingOrder;
    return s;
}

void RenderSystem::Walk() {
    ++m_walks;
    m_known.clear();
    m_cameras.clear();
    // Noted before the walk, so a renderer made during it still counts as a change next time.
    m_changesSeen = RendererComponent::Changes();
    m_cameraChangesSeen = Camera::Changes();
    if (!Engine::HasCurrent()) return;
    std::uint64_t rank = 0;
    Engine::Current().ForEachObject(true, [&](GameObject& go) {
        for (auto& c : go.Components()) {
            // Renderers that are not drawable are listed too, since Collect must notice when they
            // become so. The rank records the walk order, which settles ties in the sort.
            if (auto* r = dynamic_cast<RendererComponent*>(c.get())) m_known.push_back({r, rank++, Look(*r)});
            if (auto* cam = dynamic_cast<Camera*>(c.get())) m_cameras.emplace_back(cam);
        }
        return true;
    });
}

const std::vector<RenderSystem::Item>& RenderSystem::Collect() {
    // Renderers made or destroyed since: their places are found by a walk. Otherwise a look at
    // each known renderer says whether it changed its lineage (a walk again) or only whether or
    // where it is drawn (a new sort).
    bool walk = m_changesSeen != RendererComponent::Changes() || m_cameraChangesSeen != Camera::Changes();
    bool sort = walk || m_items.empty();
    // Skipped when a counter moved, because m_known holds plain pointers and some may then point
    // at destroyed renderers.
    for (std::size_t i = 0; !walk && i < m_known.size(); ++i) {
        Seen now = Look(*m_known[i].renderer);
        if (now == m_known[i].seen) continue;
        walk = now.lineage != m_known[i].seen.lineage;
        m_known[i].seen = now;
        sort = true;
    }
    if (walk) Walk();
    if (!sort) return m_items;
    std::vector<const Known*> drawn;
    for (const Known& k : m_known)
        if (k.seen.drawable) drawn.push_back(&k);
    // Layer comes before order, so layer 0 with order 5 draws before layer 1 with order -3. Ranks
    // are unique, so no two compare equal and a plain sort gives a fixed result.
    std::sort(drawn.begin(), drawn.end(), [](const Known* a, const Known* b) {
        if (a->seen.layer != b->seen.layer) return a->seen.layer < b->seen.layer;
        if (a->seen.order != b->seen.order) return a->seen.order < b->seen.order;
        return a->rank < b->rank;
    });
    m_items.clear();
    for (const Known* k : drawn) m_items.push_back({k->renderer, k->seen.layer, k->seen.order});
    return m_items;
}

// Tests layer and depth only; a renderer outside the camera's view sideways is still listed.
std::vector<RendererComponent*> RenderSystem::DrawList(const Camera& camera) {
    std::vector<RendererComponent*> out;
    for (const Item& i : Collect())
        if (Sees(camera, *i.renderer)) out.push_back(i.renderer);
    return out;
}

void RenderSystem::DrawWorld(const Camera& camera, const std::vector<Item>& items) {
    // The product applies the camera's map first and the renderer's YUp map second.
    RenderContext ctx{*m_renderer, this, &camera, m_renderer->YUp() * camera.WorldToScreenAtPlane(),
                      camera.PixelsPerUnitAt(camera.PlaneDepth())};
    for (const Item& i : items) {
        RendererComponent& r = *i.renderer;
        // An earlier renderer's drawing cannot destroy anything, but stay safe with content code
        // that draws.
        if (!r.isActiveAndEnabled() || !Sees(camera, r)) continue;
        r.Render(ctx);
    }
}

void RenderSystem::DrawFrame() {
    Screen::SetSize(m_renderer->Width(), m_renderer->Height());
    Camera* mainCamera = Camera::main();
    m_renderer->BeginFrame(mainCamera && mainCamera->targetTexture.empty() ? mainCamera->backgroundColor
                                                                            : Color::Black());
    // Has to come before the camera loop, since the walk inside it is what refreshes m_cameras.
    const std::vector<Item>& items = Collect();

    std::vector<Camera*> targetCameras;
    for (const Handle<Camera>& h : m_cameras)
        if (Camera* c = h.Get(); c && !c->targetTexture.empty() && c->isActiveAndEnabled()) targetCameras.push_back(c);
    // Lower depth draws first, so a camera can show the texture of one with a lower depth from
    // this same frame.
    std::stable_sort(targetCameras.begin(), targetCameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* cam : targetCameras) {
        int w = static_cast<int>(cam->targetSize.x), h = static_cast<int>(cam->targetSize.y);
        if (w <= 0 || h <= 0) continue;
        // Cameras naming the same target share one texture, and the later one clears what the
        // earlier one drew. After a failure the slot stays null, so creation is tried again next
        // frame while the warning is logged once.
        std::unique_ptr<Texture>& target = m_targets[cam->targetTexture];
        if (!target || target->Width() != w || target->Height() != h) target = m_renderer->CreateTarget(w, h);
        if (!target) {
            Log::WarnOnce("target:" + cam->targetTexture, "render target \"", cam->targetTexture,
                          "\" could not be made: ", m_renderer->LastError());
            continue;
        }
        m_renderer->PushTarget(*target);
        m_renderer->Clear(cam->backgroundColor);
        DrawWorld(*cam, items);
        m_renderer->PopTarget();
    }

    // A main camera with a target was already drawn above; the screen then shows black with the
    // overlays.
    if (mainCamera && mainCamera->targetTexture.empty()) DrawWorld(*mainCamera, items);

    // Overlays may add or remove overlays while drawing.
    std::vector<OverlayEntry> overlays = m_overlays;
    // Running from the copy keeps a callback alive even if it removes itself. An overlay added now
    // starts next frame, and one removed by an earlier overlay is skipped.
    for (OverlayEntry& o : overlays) {
        bool still = std::any_of(m_overlays.begin(), m_overlays.end(), [&](const OverlayEntry& e) { return e.id == o.id; });
        if (still && o.draw) o.draw(*m_renderer);
    }

    // Saved after the overlays, so they are in the picture, and before EndFrame. Failed paths are
    // dropped with the rest, not retried.
    for (const std::string& path : m_pendingShots)
        if (!m_renderer->SaveScreenshot(path)) Log::Error("screenshot ", path, " failed: ", m_renderer->LastError());
    m_pendingShots.clear();
    m_renderer->EndFrame();
}

// With m_frameDrawing off, the phase draws nothing and frames come only from direct calls to
// DrawFrame.
void RenderSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Draw && m_frameDrawing) DrawFrame();
}

} // namespace eng
