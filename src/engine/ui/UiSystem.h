#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiNodeCache.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Canvas;
class Graphic;
class UiTrigger;

/// The UI of the current engine: the screen it is laid out on, its canvases as layers, raycasts,
/// pointer events (EventSystem), the draw list, and the UI trigger pass.
///
/// Frame: at the input phase the canvases are fitted to the screen and queued pointer input runs;
/// after LateUpdate (post-late-update phase) UI triggers are compared. Drawing is on demand: the
/// renderer calls BuildDrawList when it draws the UI over the game.
class UiSystem : public EngineSystem {
public:
    /// Width and height in pixels (a bottom-left origin) to a text's width and line height in
    /// pixels at a font size of `pixelSize` pixels.
    using TextMeasure = std::function<Vec2(std::string_view utf8, int pixelSize)>;
    /// The same in a named font face (empty: the regular one).
    using FaceTextMeasure = std::function<Vec2(std::string_view utf8, int pixelSize, const std::string& face)>;
    /// A sprite's own size in canvas units (its pixels at 100 per unit), or nullopt when unknown.
    using SpriteSizeLookup = std::function<std::optional<Vec2>(const std::string& path)>;

    UiSystem();
    ~UiSystem() override;

    /// The current engine's UI, added on first use.
    static UiSystem& Get();
    /// The current engine's UI if there is one (no engine, or none yet: null).
    static UiSystem* Find();

    /// Screen size in pixels (720 x 1280 until told otherwise); refits the root canvases at once.
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return m_screen; }

    /// Replaces the text measure (the renderer gives its font's). The default is a fixed-width
    /// stand-in: 0.6 of the size per character, lines 1.17 times the size, no font needed.
    void SetTextMeasure(TextMeasure fn);
    /// A measure that knows the font faces; a plain one measures every face alike.
    void SetTextMeasure(FaceTextMeasure fn);
    Vec2 MeasureText(std::string_view utf8, int pixelSize, const std::string& face = {}) const;
    static Vec2 ApproximateTextSize(std::string_view utf8, int pixelSize);
    /// Where SetNativeSize learns sprite sizes (the renderer's sprite cache). None by default.
    void SetSpriteSizeLookup(SpriteSizeLookup fn) { m_spriteSize = std::move(fn); }
    std::optional<Vec2> SpriteSize(const std::string& path) const;

    EventSystem& Events() { return m_events; }

    /// Every raycast target under a screen point, the topmost first: layers from the highest
    /// sorting order down, inside a layer from the last drawn. A target is an active, enabled
    /// graphic with raycastTarget whose rectangle holds the point, inside every clip above it, and
    /// accepted by every raycast filter on its object and its ancestors within the layer. While a
    /// modal layer is up, layers under it are not searched.
    std::vector<RaycastResult> RaycastAll(Vec2 screen);
    /// A modal canvas is active.
    bool ModalActive();

    /// The UI's drawing steps for this frame, back to front, in screen pixels.
    void BuildDrawList(UiDrawList& out);

    /// Fits every root canvas to the screen (size, and its place at the world origin).
    void RefreshCanvases();
    /// Compares UI triggers now and sends enter and exit (run each frame after LateUpdate).
    void RunTriggerPass();

    // Registration by the components themselves.
    void AddCanvas(Canvas& c);
    void RemoveCanvas(Canvas& c);
    void AddTrigger(UiTrigger& t);
    void RemoveTrigger(UiTrigger& t);

    void OnPhase(FramePhase phase) override;
    void OnObjectDestroyed(GameObject& go) override;
    void OnSceneLoaded(Scene& s) override;

private:
    /// One element met by the walk of a layer.
    struct Element {
        GameObject* object = nullptr;
        Graphic* graphic = nullptr; // active and enabled, or null
        bool drawGraphic = true;    // false for a Mask that hides its own graphic
        UiRect rect;                // local rectangle (canvas units)
        Affine2 toScreen;           // local space to screen pixels
        std::optional<UiRect> clip; // screen clip in force, if any
    };

    struct Layer {
        Canvas* canvas = nullptr;
        Canvas* root = nullptr;
        int order = 0;
        bool modal = false;
    };
    class Visitor {
    public:
        virtual ~Visitor() = default;
        virtual void Visit(const Element& e) = 0;
        virtual void PushClip(const UiRect&) {}
        virtual void PopClip() {}
    };

    std::vector<Layer> CollectLayers();
    Canvas* RootCanvasOf(Canvas& c);
    void Walk(const Layer& layer, Visitor& v);
    void WalkNode(GameObject& go, bool isLayerRoot, const UiRect& parentRect, const Affine2& parentToScreen,
                  const std::optional<UiRect>& clip, Visitor& v);
    bool PassesFilters(GameObject& go, const GameObject& layerRoot, Vec2 screen);
    std::optional<UiRect> WorldBounds(GameObject& go);

    Vec2 m_screen{720, 1280};
    FaceTextMeasure m_measure;
    SpriteSizeLookup m_spriteSize;
    UiNodeCache m_nodes;
    EventSystem m_events;
    std::vector<Handle<Canvas>> m_canvases;
    std::vector<Handle<UiTrigger>> m_triggers;
    struct Pair {
        Handle<UiTrigger> a, b;
    };
    std::map<std::pair<uint64_t, uint64_t>, Pair> m_overlaps;
};

} // namespace eng
