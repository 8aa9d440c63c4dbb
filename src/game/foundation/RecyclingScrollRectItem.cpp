/*
 * Shows a long list with a small set of cells that move to new indices as the user scrolls.
 * InitList sizes the content for the full count, makes the cells and listens to the scroll view;
 * OnValueChange then works out the range of indices to cover and hands cells that left it to
 * indices that entered it. dic_itemIndex maps each covered index to its cell, and SetItem keeps
 * map, position, name and the caller's callback in step. InitList has to run first, since the
 * sizes and the cell count come from it.
 */
#include "game/foundation/RecyclingScrollRectItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Rounds up for a of 0 or more and b above 0: 7 cells in 3 columns give (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Positions then count from the parent's top left corner, right for positive x and down for
// negative y, which is what PositionOf produces.
void AnchorTopLeft(eng::RectTransform& rt) {
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({0, 1});
    rt.SetPivot({0, 1});
}

} // namespace

RecyclingScrollRectItem::RecyclingScrollRectItem(const RecyclingScrollRectItem& o)
    : eng::Component(o), verticalOrHorizontal(o.verticalOrHorizontal), m_spacing(o.m_spacing), m_padding(o.m_padding),
      rowCount(o.rowCount), columnCount(o.columnCount) {}

void RecyclingScrollRectItem::InitList(int count, UpdateListItem action) {
    dic_itemIndex.clear();
    lastStartIndex = m_startIndex = m_endIndex = 0;
    m_listCount = count;
    UpdateListItemAction = std::move(action);

    eng::GameObject* viewArea = gameObject().GetChild(0);
    eng::GameObject* content = viewArea ? viewArea->GetChild(0) : nullptr;
    eng::GameObject* templ = content ? content->GetChild(0) : nullptr;
    eng::RectTransform* contentRect = content ? content->GetComponent<eng::RectTransform>() : nullptr;
    eng::RectTransform* templRect = templ ? templ->GetComponent<eng::RectTransform>() : nullptr;
    if (!contentRect || !templRect) {
        eng::Log::Error("RecyclingScrollRectItem \"", gameObject().name(),
                        "\": needs a visible area holding the content holding the template cell");
        return;
    }
    rectContent = contentRect;
    m_item = templRect;

    // Both counts are used as divisors, here and in PositionOf.
    if (rowCount <= 0 || columnCount <= 0) {
        eng::Log::Error("横纵必须大于0");
    } else {
        if (auto* own = gameObject().GetComponent<eng::RectTransform>()) {
            scrollWidth = own->rect().width;
            scrollHeigh = own->rect().height;
        }
        AnchorTopLeft(*templRect);
        AnchorTopLeft(*contentRect);
        m_itemWidth = templRect->rect().width;
        m_itemHeight = templRect->rect().height;
        const int n = std::max(0, m_listCount);
        eng::Vec2 size = contentRect->sizeDelta();
        if (IsVertical()) {
            // Two lines more than fit in view, so that a partly scrolled line is covered: 3
            // columns and 4 rows give 18 cells, or 10 when the list has only 10 items.
            totalCreatItemCount = std::min(n, columnCount * (rowCount + 2));
            // The content gets the length of the whole list although few cells exist. With padding
            // 10, height 100, spacing 20 and 7 items in 3 columns it is 10 + 120 * 3 = 370.
            size.y = m_padding.y + (m_itemHeight + m_spacing.y) * CeilDiv(n, columnCount);
        } else {
            totalCreatItemCount = std::min(n, rowCount * (columnCount + 2));
            size.x = m_padding.x + (m_itemWidth + m_spacing.x) * CeilDiv(n, rowCount);
        }
        contentRect->SetSizeDelta(size);
        contentRect->SetAnchoredPosition({0, 0});
    }

    for (int i = 0; i < totalCreatItemCount; ++i) {
        // Child 0 is the template itself, which serves as the first cell; cells from an earlier
        // InitList are reused before new ones are made.
        eng::GameObject* cell = content->GetChild(i);
        if (!cell) cell = eng::Instantiate(*templ, content);
        cell->SetName(std::to_string(i));
        cell->transform().SetLocalScale({1, 1, 1});
        SetItem(*cell, i);
    }
    // Switches off cells left over from a longer list. With no items that includes the template.
    if (content->childCount() >= totalCreatItemCount)
        for (int i = 0; i < content->childCount(); ++i) content->GetChild(i)->SetActive(i < totalCreatItemCount);

    eng::ScrollRect* scroll = gameObject().GetComponentInChildren<eng::ScrollRect>(true);
    if (!scroll) {
        eng::Log::Error("RecyclingScrollRectItem \"", gameObject().name(), "\": no scroll view");
        return;
    }
    // The listener holds a handle instead of `this`, so a scroll after the list is gone does
    // nothing.
    eng::Handle<RecyclingScrollRectItem> self(this);
    scroll->onValueChanged.AddListener([self](eng::Vec2 position) {
        if (RecyclingScrollRectItem* list = self.Get()) list->OnValueChange(position);
    });
}

eng::Vec2 RecyclingScrollRectItem::PositionOf(int index) const {
    const float pitchX = m_itemWidth + m_spacing.x;
    const float pitchY = m_itemHeight + m_spacing.y;
    // A vertical list fills row by row, a horizontal one column by column. Index 7 with 3 per line
    // is column 1, row 2 in the first case and column 2, row 1 in the second.
    const int column = IsVertical() ? index % columnCount : index / rowCount;
    const int row = IsVertical() ? index / columnCount : index % rowCount;
    return {m_padding.x + pitchX * column, -pitchY * row - m_padding.y};
}

void RecyclingScrollRectItem::SetItem(eng::GameObject& cell, int index) {
    dic_itemIndex[index] = &cell;
    if (auto* rt = cell.GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition(PositionOf(index));
    cell.SetName(std::to_string(index));
    if (UpdateListItemAction) UpdateListItemAction(cell, index);
}

int RecyclingScrollRectItem::FirstIndexAt(float p) const {
    const bool vertical = IsVertical();
    const float cell = vertical ? m_itemHeight : m_itemWidth;
    const float pitch = vertical ? m_itemHeight + m_spacing.y : m_itemWidth + m_spacing.x;
    const float margin = vertical ? m_padding.y : m_padding.x;
    const float visible = vertical ? scrollHeigh : scrollWidth;
    const eng::RectTransform* content = rectContent.Get();
    const float length = content ? (vertical ? content->sizeDelta().y : content->sizeDelta().x) : 0;
    const int perLine = vertical ? columnCount : rowCount;
    // `p` is the distance scrolled. Up to one cell past the margin the list still starts at index
    // 0.
    if (p <= cell + margin) return 0;
    // At the far end the range is the last totalCreatItemCount items: 20 items and 18 cells start
    // at 2.
    if (p >= length - visible - margin) return std::max(0, m_listCount - totalCreatItemCount);
    return (static_cast<int>(std::ceil((p - margin) / pitch)) - 1) * perLine;
}

void RecyclingScrollRectItem::OnValueChange(eng::Vec2) {
    // Every item already has its own cell, so nothing needs to move.
    if (totalCreatItemCount >= m_listCount) return;
    eng::RectTransform* content = rectContent.Get();
    if (!content) return;
    const eng::Vec2 at = content->anchoredPosition();
    // Scrolling moves the content up, to positive y, or left, to negative x, hence the absolute
    // value.
    int first = FirstIndexAt(IsVertical() ? at.y : std::fabs(at.x));
    int last = first + totalCreatItemCount - 1;
    if (last >= m_listCount) {
        // Shifts the range back without shrinking it, so all cells stay in use: 20 items, 18 cells
        // and first = 3 become 2 to 19.
        last = m_listCount - 1;
        first = last - totalCreatItemCount + 1;
    }
    if (first == lastStartIndex) return;
    lastStartIndex = m_startIndex = first;
    m_endIndex = last;

    newIndexList.clear();
    changeIndexList.clear();
    for (int i = first; i <= last; ++i)
        if (!dic_itemIndex.count(i)) newIndexList.push_back(i);
    // Collected before any move, because the loop below changes the map. Going from 0-17 to 3-20
    // frees 0, 1 and 2 for 18, 19 and 20.
    for (const auto& [index, cell] : dic_itemIndex)
        if (index < first || index > last) changeIndexList.push_back(index);
    // The lists can differ in length once a cell has been destroyed and its entry dropped.
    const size_t pairs = std::min(newIndexList.size(), changeIndexList.size());
    for (size_t k = 0; k < pairs; ++k) {
        const int entry = newIndexList[k];
        if (entry < 0 || entry >= m_listCount) continue;
        // Read before the erase; SetItem then enters the cell under its new index, so a cell is
        // never listed twice.
        eng::GameObject* cell = dic_itemIndex[changeIndexList[k]].Get();
        dic_itemIndex.erase(changeIndexList[k]);
        if (cell) SetItem(*cell, entry);
    }
}
