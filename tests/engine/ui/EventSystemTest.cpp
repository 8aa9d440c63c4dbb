/*
 * Touches are queued through UiPointer or played whole by Tap, delivered as frames run, and
 * observed as strings that probes add to one shared list, made of the probe's label and the
 * event's name. Because the list keeps growing, a test clears it before checking a new gesture.
 * Most checks compare the full sequence, so an extra or misplaced event fails just as a missing
 * one does. Positions are canvas units from the screen centre, and Screen turns them into pixels
 * for the pointer and for raycasts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/IRaycastFilter.h"
#include "engine/ui/Text.h"

using namespace eng;
using uitest::Probe;
using uitest::UiFixture;
using Seq = std::vector<std::string>;

namespace {

/// Back: 400 x 400 at the centre; Front: 200 x 200 at (100, 0), drawn over Back's right half.
class EventSystemTest : public UiFixture {
protected:
    // The base setup runs first because both images hang from canvas. Back must be made before
    // Front: the later sibling is drawn on top and is hit first.
    void SetUp() override {
        UiFixture::SetUp();
        back = MakeImage(canvas, "Back", {0, 0}, {400, 400});
        front = MakeImage(canvas, "Front", {100, 0}, {200, 200});
    }
    GameObject* back = nullptr;
    GameObject* front = nullptr;
};

TEST_F(EventSystemTest, APressAndReleaseOverAnElementIsAClick) {
    Tap({-150, 0});
    EXPECT_EQ(Events(), (Seq{"Back.Enter", "Back.Down", "Back.Up", "Back.Click", "Back.Exit"}));
}

TEST_F(EventSystemTest, TheTopmostTargetTakesThePressAndBlocksWhatLiesUnder) {
    Tap({100, 0});
    EXPECT_EQ(Events(), (Seq{"Front.Enter", "Front.Down", "Front.Up", "Front.Click", "Front.Exit"}));

    // Whatever takes Front out of the raycast lets the touch reach Back.
    auto* image = front->GetComponent<Image>();
    struct Case {
        const char* name;
        std::function<void()> hide, show;
    };
    const Case cases[] = {
        {"raycastTarget off", [&] { image->raycastTarget = false; }, [&] { image->raycastTarget = true; }},
        {"image disabled", [&] { image->SetEnabled(false); }, [&] { image->SetEnabled(true); }},
        {"shrunk to nothing", [&] { front->transform().SetLocalScale({0, 0, 1}); },
         [&] { front->transform().SetLocalScale({1, 1, 1}); }},
        {"object inactive", [&] { front->SetActive(false); }, [&] { front->SetActive(true); }},
    };
    // The cases share one Front, so show has to undo hide before the next case. EXPECT lets the
    // body go on after a mismatch, so show still runs then.
    for (const Case& c : cases) {
        Events().clear();
        c.hide();
        Tap({100, 0});
        EXPECT_EQ(Events(), (Seq{"Back.Enter", "Back.Down", "Back.Up", "Back.Click", "Back.Exit"})) << c.name;
        c.show();
    }
    // Transparent still blocks.
    Events().clear();
    // Zero alpha changes what is seen but not what is hit. Index 1 is the press, because the enter
    // event comes before it.
    image->color.a = 0;
    Tap({100, 0});
    EXPECT_EQ(Events().at(1), "Front.Down");
}

TEST_F(EventSystemTest, TheReleaseGoesToThePressedElementWhereverTheFingerLifts) {
    // Each step gets its own frame here. The press binds the pointer to Front, so the release goes
    // there even though Back is under the finger by then, and the click is withheld because the
    // two elements differ.
    UiPointer::Down(0, Screen({100, 0}));
    RunFrames(1);
    UiPointer::Move(0, Screen({-150, 0}));
    RunFrames(1);
    UiPointer::Up(0, Screen({-150, 0}));
    RunFrames(1);
    EXPECT_EQ(Events(), (Seq{"Front.Enter", "Front.Down", "Front.Exit", "Back.Enter", "Front.Up", "Back.Exit"}))
        << "no click anywhere, and Back never saw a press";

    // Lifting off every element still releases the pressed one.
    Events().clear();
    // Press and release share one frame, and the release brings its own position. It lies outside
    // both images, so the exit is raised before the release is delivered.
    UiPointer::Down(0, Screen({100, 0}));
    UiPointer::Up(0, Screen({500, 900}));
    RunFrames(1);
    EXPECT_EQ(Events(), (Seq{"Front.Enter", "Front.Down", "Front.Exit", "Front.Up"}));

    // Wandering off and coming back before lifting is still a click.
    Events().clear();
    UiPointer::Down(0, Screen({100, 0}));
    UiPointer::Move(0, Screen({-150, 0}));
    UiPointer::Move(0, Screen({120, 10}));
    UiPointer::Up(0, Screen({120, 10}));
    RunFrames(1);
    // Comparing just the last two entries leaves out the enter and exit events of the detour.
    EXPECT_EQ(Events().back(), "Front.Exit");
    EXPECT_EQ(Events().at(Events().size() - 2), "Front.Click");
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndEnterCoversAncestors) {
    // A label inside a button: the label is hit, the button's object handles it.
    GameObject* button = MakeRect(canvas, "Button", {-300, 600}, {200, 80});
    button->AddComponent<Image>();
    int clicks = 0;
    button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // The probe sits on the button and the label has none, so the log shows where events end up
    // after bubbling, not what was hit.
    button->AddComponent<Probe>()->label = "Button";
    GameObject* label = MakeRect(button, "Label", {0, 0}, {180, 60});
    label->AddComponent<Text>()->text = "OK";

    UiPointer::Move(0, Screen({-300, 600}));
    RunFrames(1);
    // This Events() belongs to UiSystem and gives live pointer state. The fixture's Events() is
    // the string log.
    auto* data = UiSystem::Get().Events().PointerData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->pointerCurrentRaycast.object(), label);
    EXPECT_EQ(data->hovered.size(), 3u) << "label, button and canvas";
    UiPointer::Down(0, Screen({-300, 600}));
    UiPointer::Up(0, Screen({-300, 600}));
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Events(), (Seq{"Button.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Exit"}));

    // Hovering from the label onto the button's own edge does not leave the button.
    Events().clear();
    UiPointer::Move(0, Screen({-300, 600}));
    // The label spans x from -390 to -210 and the button from -400 to -300 + 100 = -200, so -395
    // is on the button's own margin. The hit object changes from label to button, but the button
    // stays hovered as an ancestor or as the hit itself, so no exit or second enter is logged.
    UiPointer::Move(0, Screen({-395, 600}));
    RunFrames(1);
    EXPECT_EQ(Events(), (Seq{"Button.Enter"}));
}

TEST_F(EventSystemTest, HandlersRunInOrderAndAThrowingOneIsContained) {
    GameObject* go = MakeImage(canvas, "Pair", {-300, -600}, {100, 100});
    // MakeImage has already added a probe, so this relabels it, and the second one added below
    // gets its own label.
    go->GetComponent<Probe>()->label = "a";
    struct Thrower : Component, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken handler"); }
    };
    // The thrower sits between the two probes in component order, so seeing b.Down after a.Down
    // proves that dispatch goes on past the exception.
    go->AddComponent<Thrower>();
    go->AddComponent<Probe>()->label = "b";
    auto* button = go->AddComponent<Button>();
    std::vector<int> calls;
    auto listener = [&] { calls.push_back(1); };
    button->onClick.AddListener(listener);
    int second = button->onClick.AddListener([&] { calls.push_back(2); });
    button->onClick.AddListener(listener);

    LogCapture cap;
    Tap({-300, -600});
    EXPECT_EQ(Events(), (Seq{"a.Enter", "b.Enter", "a.Down", "b.Down", "a.Up", "b.Up", "a.Click", "b.Click", "a.Exit",
                             "b.Exit"}));
    EXPECT_TRUE(cap.Contains("broken handler"));
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1})) << "add order, and a listener added twice runs twice";

    calls.clear();
    // Removal goes by the id that AddListener returned, so it takes out just that entry. The two
    // entries of the shared listener stay, which gives {1, 1} once the button is interactable
    // again.
    button->onClick.RemoveListener(second);
    button->interactable = false;
    Tap({-300, -600});
    EXPECT_TRUE(calls.empty());
    button->interactable = true;
    Tap({-300, -600});
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
}

/// Lets touches through one rectangle and blocks everywhere else (or everywhere, without a hole).
struct HoleFilter : Component, IRaycastFilter {
    Handle<RectTransform> hole;
    // True means the filtered element counts as hit and blocks; false lets the touch fall through.
    // An unset or dead hole handle gives null and blocks, and so does a screen point that can't be
    // converted to local coordinates.
    bool IsRaycastLocationValid(Vec2 screen) const override {
        RectTransform* h = hole.Get();
        if (!h) return true;
        auto local = h->ScreenPointToLocal(screen);
        return !(local && h->rect().Contains(*local));
    }
};

TEST_F(EventSystemTest, RaycastAllListsTargetsFromTheTopAndFiltersCanOpenHoles) {
    GameObject* dim = MakeImage(canvas, "Dim", {0, 0}, {1080, 1920});
    auto hitNames = [&](Vec2 p) {
        std::vector<std::string> names;
        for (auto& r : UiSystem::Get().RaycastAll(Screen(p))) names.push_back(r.object()->name());
        return names;
    };
    EXPECT_EQ(hitNames({100, 0}), (std::vector<std::string>{"Dim", "Front", "Back"}));

    auto* filter = dim->AddComponent<HoleFilter>();
    EXPECT_EQ(hitNames({100, 0}), (std::vector<std::string>{"Dim", "Front", "Back"})) << "no hole: blocks all";
    // Front spans x from 0 to 200 and y from -100 to 100, so (100, 0) falls in the hole while
    // (-150, 0) does not and Dim stays on top there.
    filter->hole = front->GetComponent<RectTransform>();
    EXPECT_EQ(hitNames({100, 0}), (std::vector<std::string>{"Front", "Back"})) << "inside the hole";
    EXPECT_EQ(hitNames({-150, 0}), (std::vector<std::string>{"Dim", "Back"})) << "outside the hole";

    // A filter on a parent covers its children too.
    GameObject* group = MakeRect(canvas, "Group", {0, 0}, {10, 10});
    MakeImage(group, "Inside", {100, 0}, {50, 50});
    // Inside has no filter of its own, yet the hole on Group removes it from the hits. Dim is
    // still missing from the list because its own filter is active too.
    group->AddComponent<HoleFilter>()->hole = front->GetComponent<RectTransform>();
    EXPECT_EQ(hitNames({100, 0}), (std::vector<std::string>{"Front", "Back"}));
}

/// Passes the press, release and click it catches on to `target` when `target` is under the pointer.
struct Permeate : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    Handle<GameObject> target;
    // Walks the hits from the top, passes over anything that isn't the target, the cover included,
    // and sends the kinds in the given order. Returning after the match keeps them from being sent
    // twice. The null check stops a missing hit object from matching a target that is gone. If the
    // target isn't under the pointer, nothing is sent.
    void Pass(PointerEventData& e, std::initializer_list<UiEventKind> kinds) {
        for (auto& hit : UiSystem::Get().RaycastAll(e.position))
            if (hit.object() && hit.object() == target.Get()) {
                for (UiEventKind k : kinds) EventSystem::Execute(*hit.object(), k, e);
                return;
            }
    }
    void OnPointerDown(PointerEventData& e) override { Pass(e, {UiEventKind::PointerDown}); }
    void OnPointerUp(PointerEventData& e) override { Pass(e, {UiEventKind::PointerUp}); }
    void OnPointerClick(PointerEventData& e) override { Pass(e, {UiEventKind::Submit, UiEventKind::PointerClick}); }
};

TEST_F(EventSystemTest, EventsCanBeResentToAChosenObjectUnderTheCover) {
    GameObject* cover = MakeRect(canvas, "Cover", {0, 0}, {1080, 1920});
    cover->AddComponent<Image>();
    cover->AddComponent<Permeate>()->target = front;

    Tap({100, 0});
    // Front gets no enter or exit because Permeate forwards just the press, release and click.
    // Submit precedes Click because OnPointerClick lists them in that order.
    EXPECT_EQ(Events(), (Seq{"Front.Down", "Front.Up", "Front.Submit", "Front.Click"}));
    Events().clear();
    Tap({-150, 0});
    EXPECT_TRUE(Events().empty()) << "Back is under the cover but not the chosen target";
}

TEST_F(EventSystemTest, PointerOverUiUsesTheLastKnownPositionEvenWithNoFingerDown) {
    EXPECT_FALSE(UiPointer::IsOverUi()) << "no pointer has reported yet";
    Tap({-150, 0});
    EXPECT_TRUE(UiPointer::IsOverUi()) << "the finger lifted over Back";
    EXPECT_TRUE(UiPointer::IsOverUi(0));
    EXPECT_FALSE(UiPointer::IsOverUi(1));
    back->SetActive(false);
    EXPECT_FALSE(UiPointer::IsOverUi()) << "answered from the UI as it is now";
    // No frame runs after this move, so the answer has to come from the reported position and not
    // from delivered events.
    UiPointer::Move(0, Screen({100, 0}));
    EXPECT_TRUE(UiPointer::IsOverUi()) << "a hover counts before its event is delivered";
    UiPointer::Move(0, Screen({-500, -900}));
    EXPECT_FALSE(UiPointer::IsOverUi());
}

TEST_F(EventSystemTest, AModalLayerTakesAllPointerInput) {
    GameObject* overlay = MakeCanvas("VideoOverlay");
    auto* oc = overlay->GetComponent<Canvas>();
    oc->modal = true;
    oc->sortingOrder = 100;
    MakeImage(overlay, "Close", {400, 800}, {100, 100});
    // This canvas sorts above the overlay, 200 against 100, but is not modal itself, so the
    // overlay keeps the pointer.
    GameObject* below = MakeCanvas("Above");
    below->GetComponent<Canvas>()->sortingOrder = 200;

    EXPECT_TRUE(UiPointer::ModalActive());
    UiPointer::Move(0, Screen({-500, -900}));
    EXPECT_TRUE(UiPointer::IsOverUi()) << "over empty screen, but the modal layer owns the pointer";
    Tap({100, 0});
    EXPECT_TRUE(Events().empty()) << "nothing under the modal layer is reached";
    Tap({400, 800});
    EXPECT_EQ(Events(), (Seq{"Close.Enter", "Close.Down", "Close.Up", "Close.Click", "Close.Exit"}));

    // Deactivating the overlay is enough to give input back; its modal flag is still set.
    overlay->SetActive(false);
    EXPECT_FALSE(UiPointer::ModalActive());
    Events().clear();
    Tap({100, 0});
    EXPECT_EQ(Events().at(1), "Front.Down");
}

} // namespace
