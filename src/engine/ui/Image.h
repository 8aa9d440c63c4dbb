#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// A sprite (or a plain colour without one) stretched over the element's rectangle, whole or
/// filled in part (bars, rings), or sliced: its corners keep their size and its edges and middle
/// stretch, so one picture makes buttons and panels of any size.
class Image final : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Radial360 };
    /// Horizontal fills grow from fillOrigin 0 = left, 1 = right.
    /// Radial fills start at fillOrigin 0 = bottom, 1 = right, 2 = top, 3 = left.
    enum class Origin360 { Bottom, Right, Top, Left };

    /// Resource path of the sprite; empty draws the colour alone.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Sliced: the corners' size from the sprite's left, bottom, right and top edges, in its own
    /// units (picture units of a vector picture, pixels of a PNG), which are canvas units at the
    /// sprite's native size. A rectangle smaller than two borders shrinks both alike.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Border border;
    /// Sliced: how large the corners are drawn, as a share of their native size (0.5 halves them).
    float borderScale = 1;

    /// 0..1; set values are clamped (above 1 is full, NaN is empty). A sliced image shows a
    /// share below 1 as a shorter slice from fillOrigin (0 left, 1 right), so a bar's rounded end
    /// stays round.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    /// Sizes the rectangle to the sprite's own size (canvas units at 100 pixels per unit), with the
    /// anchors collapsed to anchorMin. Without a sprite size (no sprite, or none found) nothing
    /// changes and one line is logged.
    void SetNativeSize();

    void PopulateDraw(UiDrawBuilder& out) const override;

    /// The visible part of a radial fill of `amount` (strictly between 0 and 1) as a triangle fan
    /// in the unit square (0..1 on both axes, y up): the centre first, then the edge from the start
    /// direction round to the end direction.
    static std::vector<Vec2> RadialFillFan(float amount, Origin360 origin, bool clockwise);
    /// The same for an image without a sprite: the pie of the disc inscribed in the unit square,
    /// its rim sampled at least every 10 degrees.
    static std::vector<Vec2> RadialFillDisc(float amount, Origin360 origin, bool clockwise);

private:
    float m_fillAmount = 1;
};

} // namespace eng
