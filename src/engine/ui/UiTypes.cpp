/*
 * Tells the type registry which content keys each UI component accepts, which member each key
 * fills and how enum values are spelled. Plain members are registered with Field. Values that need
 * a check, a setter or a shape of their own use Custom, which takes a reader from JSON and a
 * function that copies the value between two components. The enum tables and the two helpers exist
 * only to serve RegisterUiTypes, which fills the global registry once.
 */
#include "engine/ui/UiTypes.h"

#include <array>
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTrigger.h"

namespace eng {

// These specializations stand ahead of the registrations because C++ requires one to be declared
// before the first use that would instantiate it. The array size is written by hand: a new
// enumerator needs a row and a larger count. Too many rows do not compile, while too large a count
// leaves an entry with a null name.
template <> struct EnumNames<Image::Type> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<Image::Type, const char*>, 3> names{
        {{Image::Type::Simple, "Simple"}, {Image::Type::Filled, "Filled"}, {Image::Type::Sliced, "Sliced"}}};
};
template <> struct EnumNames<Image::FillMethod> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<Image::FillMethod, const char*>, 2> names{
        {{Image::FillMethod::Horizontal, "Horizontal"}, {Image::FillMethod::Radial360, "Radial360"}}};
};
template <> struct EnumNames<TextAnchor> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<TextAnchor, const char*>, 9> names{{
        {TextAnchor::UpperLeft, "UpperLeft"},
        {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},
        {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"},
        {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},
        {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"},
    }};
};
template <> struct EnumNames<ScrollRect::MovementType> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<ScrollRect::MovementType, const char*>, 3> names{
        {{ScrollRect::MovementType::Unrestricted, "Unrestricted"},
         {ScrollRect::MovementType::Elastic, "Elastic"},
         {ScrollRect::MovementType::Clamped, "Clamped"}}};
};
template <> struct EnumNames<CanvasScaler::ScreenMatchMode> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<CanvasScaler::ScreenMatchMode, const char*>, 2> names{
        {{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
         {CanvasScaler::ScreenMatchMode::Expand, "Expand"}}};
};

namespace {

// Registers the keys shared by everything drawable and returns the builder, so the caller can
// chain the type's own fields. The field types are spelled out because a pointer to an inherited
// member carries the class that declares it, not G.
template <class G> TypeBuilder<G> RegisterGraphic(const char* name) {
    return TypeRegistry::Global()
        .Register<G>(name)
        .template Field<Color>("color", &G::color)
        .template Field<bool>("raycastTarget", &G::raycastTarget);
}

// The last two numbers are a size, not the far corner: [0.5, 0, 0.5, 1] is the right half of a
// unit rectangle. The shape is checked before any element is indexed.
UiRect ReadRect(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array() || j.size() != 4) ctx.Fail("expected [x, y, width, height]");
    return {ReadFloat(j[0], ctx), ReadFloat(j[1], ctx), ReadFloat(j[2], ctx), ReadFloat(j[3], ctx)};
}

} // namespace

void RegisterUiTypes() {
    TypeRegistry& reg = TypeRegistry::Global();
    // Canvas stands for the whole set: once it is found, nothing below is registered again.
    // Registering Canvas anywhere else first would therefore leave the other types out.
    if (reg.Find("Canvas")) return;

    reg.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot)
        .Field("sizeDelta", &RectTransform::m_sizeDelta)
        .Custom("anchoredPosition", [](RectTransform& rt, const nlohmann::json& j, LoadContext& ctx) {
            Vec2 p;
            FieldCodec<Vec2>::Read(j, p, ctx);
            // The position is only noted here; ApplyPending puts it in force when the UI walk or
            // the trigger pass next reaches the element. The copy function carries the pending
            // value along, so a copy made before that moment keeps its position.
            rt.SetPendingAnchoredPosition(p);
        },
        [](const RectTransform& from, RectTransform& to) { to.m_pending = from.m_pending; });
    reg.Register<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("modal", &Canvas::modal);
    reg.Register<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode);

    RegisterGraphic<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        // A component's "type" key names the component, so content sets the image's type here.
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Custom("fillAmount", [](Image& img, const nlohmann::json& j, LoadContext& ctx) {
            // Goes through the setter, as the copy below does, so a loaded amount is treated like
            // one set from code.
            img.SetFillAmount(ReadFloat(j, ctx));
        },
        [](const Image& from, Image& to) { to.SetFillAmount(from.fillAmount()); })
        .Custom("border", [](Image& img, const nlohmann::json& j, LoadContext& ctx) {
            // One number for all four sides, or [left, bottom, right, top].
            if (j.is_number()) {
                // A plain 8 means 8 on every side.
                float b = ReadFloat(j, ctx);
                if (b < 0) ctx.Fail("a border is never negative");
                img.border = {b, b, b, b};
                return;
            }
            if (!j.is_array() || j.size() != 4) ctx.Fail("expected a number or [left, bottom, right, top]");
            // The order runs left, bottom, right, top: [10, 4, 12, 6] puts 4 at the bottom and 6
            // at the top.
            img.border = {ReadFloat(j[0], ctx), ReadFloat(j[1], ctx), ReadFloat(j[2], ctx), ReadFloat(j[3], ctx)};
            // Zero is accepted, so single sides can go without a border; one negative side rejects
            // the whole list.
            if (img.border.left < 0 || img.border.bottom < 0 || img.border.right < 0 || img.border.top < 0)
                ctx.Fail("a border is never negative");
        },
        [](const Image& from, Image& to) { to.border = from.border; })
        .Field("borderScale", &Image::borderScale);
    RegisterGraphic<RawImage>("RawImage")
        .Field("texture", &RawImage::texture)
        .Custom("uvRect", [](RawImage& img, const nlohmann::json& j, LoadContext& ctx) { img.uvRect = ReadRect(j, ctx); },
                [](const RawImage& from, RawImage& to) { to.uvRect = from.uvRect; });
    // The color and raycastTarget keys already come from RegisterGraphic, so only the text's own
    // keys follow.
    RegisterGraphic<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("font", &Text::font)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("shadowColor", &Text::shadowColor)
        .Field("shadowOffset", &Text::shadowOffset);

    reg.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    // A type without fields still needs its entry, because the registry finds types by name.
    reg.Register<RectMask2D>("RectMask2D");
    reg.Register<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("pressedSprite", &Button::pressedSprite);
    reg.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
    // The range and the value are written straight to their members, so no setter runs between
    // keys and their order in the content does not matter: a value of 5 read before a maxValue of
    // 10 is stored as 5.
    reg.Register<Slider>("Slider")
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("interactable", &Slider::interactable)
        .Field("minValue", &Slider::m_min)
        .Field("maxValue", &Slider::m_max)
        .Field("value", &Slider::m_value);
    // The area has no key of its own: it is the rectangle of the RectTransform on the same object,
    // and without one the trigger pass skips the trigger.
    reg.Register<UiTrigger>("UiTrigger");
}

} // namespace eng
