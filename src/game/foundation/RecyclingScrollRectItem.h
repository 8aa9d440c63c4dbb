#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
class RectTransform;
}

enum class EVerticalOrHorizontal { Vertical, Horizontal };

template <>
struct eng::EnumNames<EVerticalOrHorizontal> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<EVerticalOrHorizontal, const char*>, 2> names{
        {{EVerticalOrHorizontal::Vertical, "Vertical"}, {EVerticalOrHorizontal::Horizontal, "Horizontal"}}};
};

// A scrolling grid that keeps only as many cell objects as fit in the visible area plus two spare
// rows (or columns): as it scrolls, cells that leave the window move to the entries that enter it
// and the screen fills them again. Layout: the list's object holds the visible area as its first
// child, the visible area holds the content as its first child, and the content's first child is
// the template cell. The scroll view (on the list's object or below it) reports the moves.
class RecyclingScrollRectItem : public eng::Component {
public:
    // Fills `cell` for entry `index`.
    using UpdateListItem = std::function<void(eng::GameObject& cell, int index)>;

    RecyclingScrollRectItem() = default;
    // Copies the content fields; the copy has no list yet.
    RecyclingScrollRectItem(const RecyclingScrollRectItem& other);

    EVerticalOrHorizontal verticalOrHorizontal = EVerticalOrHorizontal::Vertical;
    // Gaps between cells: x between columns, y between rows.
    eng::Vec2 m_spacing;
    // Margin before the first column (x) and above the first row (y).
    eng::Vec2 m_padding;
    // Vertical: `columnCount` cells a row, `rowCount` rows visible; horizontal the other way round.
    int rowCount = 0;
    int columnCount = 0;

    eng::Handle<eng::RectTransform> rectContent;
    int totalCreatItemCount = 0;
    eng::Handle<eng::RectTransform> m_item;
    float m_itemWidth = 0;
    float m_itemHeight = 0;
    int m_listCount = 0;
    UpdateListItem UpdateListItemAction;
    int lastStartIndex = 0;
    int m_startIndex = 0;
    int m_endIndex = 0;
    // Entry to the cell showing it.
    std::map<int, eng::Handle<eng::GameObject>> dic_itemIndex;
    float scrollHeigh = 0;
    float scrollWidth = 0;
    std::vector<int> newIndexList;
    std::vector<int> changeIndexList;

    // (Re)builds the list for `count` entries and fills the first cells. Every call registers the
    // move notice once more (repeats are harmless: an unchanged first entry does nothing).
    void InitList(int count, UpdateListItem action);
    // The content moved: recycles the cells that left the window.
    void OnValueChange(eng::Vec2 normalizedPosition);

    // The first entry shown for a scroll distance `p` along the list, before the window is pushed
    // back to end at the last entry.
    int FirstIndexAt(float p) const;

private:
    eng::Vec2 PositionOf(int index) const;
    void SetItem(eng::GameObject& cell, int index);
    bool IsVertical() const { return verticalOrHorizontal == EVerticalOrHorizontal::Vertical; }
};
