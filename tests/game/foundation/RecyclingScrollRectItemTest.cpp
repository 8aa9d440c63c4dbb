/*
 * Checks a scroll list that keeps a small set of cell objects and hands them new entries as the
 * content moves. MakeList builds the scene objects and layout settings, Init lays out the cells
 * and notes the fills in filled, and ScrollTo shifts the content and runs a frame so that the list
 * can react. The tests then compare filled, the list's entry-to-cell map and the cell positions.
 * Order matters: content is null until MakeList has run, and Init works from the settings made
 * before it.
 */
#include "game/foundation/RecyclingScrollRectItem.h"

#include "FoundationUiFixture.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class RecyclingScrollRectItemTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        LoadUiScene("Main");
    }

    // A 600 x 800 list of 180 x 200 cells, gaps 10 and 20, margins 15 and 25.
    RecyclingScrollRectItem& MakeList(EVerticalOrHorizontal direction, int rows, int columns) {
        eng::GameObject* go = eng::CreateObject("List", canvas);
        go->AddComponent<eng::RectTransform>()->SetSizeDelta({600, 800});
        eng::GameObject* view = eng::CreateObject("Viewport", go);
        Stretch(*view->AddComponent<eng::RectTransform>());
        eng::GameObject* contentGo = eng::CreateObject("Content", view);
        content = contentGo->AddComponent<eng::RectTransform>();
        eng::CreateObject("Cell", contentGo)->AddComponent<eng::RectTransform>()->SetSizeDelta({180, 200});
        auto* scroll = go->AddComponent<eng::ScrollRect>();
        scroll->content = content;
        scroll->viewport = view->GetComponent<eng::RectTransform>();
        // Unrestricted movement without inertia leaves the content exactly where ScrollTo puts it,
        // even beyond its end.
        scroll->movementType = eng::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        auto* list = go->AddComponent<RecyclingScrollRectItem>();
        list->verticalOrHorizontal = direction;
        list->rowCount = rows;
        list->columnCount = columns;
        list->m_spacing = {10, 20};
        list->m_padding = {15, 25};
        return *list;
    }

    void Init(RecyclingScrollRectItem& list, int count) {
        list.InitList(count, [this](eng::GameObject& cell, int index) { filled.emplace_back(&cell, index); });
    }
    void ScrollTo(eng::Vec2 position) {
        content->SetAnchoredPosition(position);
        RunFrames(1);
    }
    // Entry to the name of the cell showing it.
    std::map<int, eng::GameObject*> Shown(const RecyclingScrollRectItem& list) const {
        // Ordered by entry, so begin() is the first entry with a cell and rbegin() the last.
        std::map<int, eng::GameObject*> out;
        for (const auto& [index, cell] : list.dic_itemIndex) out[index] = cell.Get();
        return out;
    }
    static eng::Vec2 At(const eng::GameObject* cell) { return cell->GetComponent<eng::RectTransform>()->anchoredPosition(); }

    eng::RectTransform* content = nullptr;
    std::vector<std::pair<eng::GameObject*, int>> filled;
};

// Two rows beyond rowCount would make (2 + 2) * 3 = 12 cells, but five entries need no more than
// five. MakeList already put one child under the content, so a total of five shows that it does
// not remain as a sixth.
TEST_F(RecyclingScrollRectItemTest, AShortListMakesACellPerEntryAndNeverRecycles) {
    RecyclingScrollRectItem& list = MakeList(EVerticalOrHorizontal::Vertical, 2, 3);
    Init(list, 5);
    EXPECT_EQ(list.totalCreatItemCount, 5);
    EXPECT_EQ(content->gameObject().childCount(), 5);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 25 + 220 * 2);
    ASSERT_EQ(filled.size(), 5u);
    EXPECT_EQ(filled[4].second, 4);
    EXPECT_EQ(filled[4].first->name(), "4");
    // Entry 4 of three columns is row 1, column 1: one pitch of 180 + 10 to the right and one of
    // 200 + 20 down.
    EXPECT_EQ(At(filled[4].first), (eng::Vec2{15 + 190, -220 - 25}));
    EXPECT_EQ(At(filled[0].first), (eng::Vec2{15, -25}));

    filled.clear();
    // 300 is past 246, where the thirty-entry list below moves on to entry 3.
    ScrollTo({0, 300});
    EXPECT_TRUE(filled.empty());
}

TEST_F(RecyclingScrollRectItemTest, ScrollingMovesTheCellsThatLeaveToTheEntriesThatEnter) {
    RecyclingScrollRectItem& list = MakeList(EVerticalOrHorizontal::Vertical, 4, 3);
    Init(list, 30);
    EXPECT_EQ(list.totalCreatItemCount, 18);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 25 + 220 * 10);
    const std::map<int, eng::GameObject*> before = Shown(list);

    filled.clear();
    ScrollTo({0, 25 + 2 * 220}); // exactly two pitches past the margin
    // At exactly 465 the second row does not yet count as gone, so one row has left and its three
    // cells are refilled.
    EXPECT_EQ(list.m_startIndex, 3);
    EXPECT_EQ(filled.size(), 3u);

    filled.clear();
    ScrollTo({0, 25 + 2 * 220 + 1}); // a little more than two pitches
    EXPECT_EQ(list.m_startIndex, 6);
    EXPECT_EQ(list.m_endIndex, 23);
    std::map<int, eng::GameObject*> now = Shown(list);
    ASSERT_EQ(now.size(), 18u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(now.at(18 + k), before.at(k)) << "the cell of entry " << k << " shows entry " << 18 + k;
        EXPECT_EQ(now.at(18 + k)->name(), std::to_string(18 + k));
    }
    EXPECT_EQ(At(now.at(18)), (eng::Vec2{15, -220 * 6 - 25}));
    EXPECT_EQ(At(now.at(23)), (eng::Vec2{15 + 2 * 190, -220 * 7 - 25}));
    EXPECT_EQ(now.count(0), 0u);

    filled.clear();
    ScrollTo({0, 25 + 2 * 220 + 2});
    EXPECT_TRUE(filled.empty()) << "an unchanged first entry does nothing";

    // Far beyond the content's height of 2225, the window still ends at the last entry and so
    // starts at 30 - 18 = 12.
    ScrollTo({0, 5000}); // the very end
    now = Shown(list);
    EXPECT_EQ(now.begin()->first, 12);
    EXPECT_EQ(now.rbegin()->first, 29);

    // Built again: the cells are reused and the list starts over at the top.
    filled.clear();
    Init(list, 30);
    EXPECT_EQ(content->gameObject().childCount(), 18);
    EXPECT_EQ(content->anchoredPosition(), (eng::Vec2{0, 0}));
    EXPECT_EQ(Shown(list).rbegin()->first, 17);
}

TEST_F(RecyclingScrollRectItemTest, AHorizontalListRunsInColumnsAndEndsAtTheLastEntry) {
    // Entries run down a column before the next one starts, so with two rows entry 3 is column 1,
    // row 1.
    RecyclingScrollRectItem& list = MakeList(EVerticalOrHorizontal::Horizontal, 2, 2);
    Init(list, 10);
    EXPECT_EQ(list.totalCreatItemCount, 8);
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 15 + 190 * 5);
    EXPECT_EQ(At(Shown(list).at(3)), (eng::Vec2{15 + 190, -220 - 25}));
    // Two columns of 190 lie past the margin at 400, but starting at entry 4 would take eight
    // cells to entry 11. The window starts at 10 - 8 = 2 instead.
    ScrollTo({-400, 0});
    const auto now = Shown(list);
    EXPECT_EQ(now.begin()->first, 2);
    EXPECT_EQ(now.rbegin()->first, 9);
}

TEST_F(RecyclingScrollRectItemTest, ACountOfZeroRowsOrColumnsIsReported) {
    RecyclingScrollRectItem& list = MakeList(EVerticalOrHorizontal::Vertical, 0, 3);
    // Has to exist before Init to catch the message. The zero row count alone sets it off.
    eng::LogCapture log;
    Init(list, 10);
    EXPECT_TRUE(log.Contains("横纵必须大于0"));
    EXPECT_TRUE(filled.empty());
}

TEST_F(RecyclingScrollRectItemTest, TheFirstEntryFollowsTheScrollDistance) {
    RecyclingScrollRectItem& list = MakeList(EVerticalOrHorizontal::Vertical, 4, 3);
    Init(list, 30);
    // A row leaves once the distance exceeds its edge: 25 + 220 = 245 still gives 0, 246 gives 3.
    // At 1399 six rows have left, hence 18. From 1400, which equals 2225 - 800 - 25, the first
    // entry is held at 30 - 18 = 12.
    const std::pair<float, int> cases[] = {{0, 0}, {225, 0}, {245, 0}, {246, 3}, {465, 3}, {466, 6}, {1399, 18}, {1400, 12}};
    for (auto [p, first] : cases) EXPECT_EQ(list.FirstIndexAt(p), first) << p;
}

} // namespace
