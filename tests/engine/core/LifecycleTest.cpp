/*
 * Runs an engine frame by frame and checks which callbacks its components get, and in what order.
 * Recorder components append entries such as "a.Awake" to one shared log, and the tests compare
 * places in it through IndexOf, which gives -1 for an entry that is not there. A test loads a
 * scene, makes objects, runs frames and reads the log. Where only later events matter, it first
 * runs a frame to get waking and starting out of the way, then clears the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace eng;
using testsupport::EngineFixture;
using testsupport::IndexOf;
using testsupport::Recorder;

namespace {

// The label is written after AddComponent has returned, so whatever the recorder logs inside that
// call does not carry it.
Recorder* AddRecorder(GameObject* go, const std::string& label) {
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    return r;
}

class LifecycleTest : public EngineFixture {};

TEST_F(LifecycleTest, EveryAwakeOfALoadedSceneRunsBeforeAnyStart) {
    // The objects are built loose and handed to the scene by AddRoot. Their labels are set before
    // the scene wakes them, which is why Awake is logged as "a.Awake" and so on.
    LoadScene("A", [](Scene& s) {
        for (const char* n : {"a", "b", "c"}) {
            auto go = std::make_unique<GameObject>(n);
            auto* r = go->AddComponent<Recorder>();
            r->label = n;
            s.AddRoot(std::move(go));
        }
    });
    RunFrames(1);
    // The latest Awake is set against the earliest Start, so one object starting before its
    // neighbours have woken is enough to fail.
    int lastAwake = std::max({IndexOf("a.Awake"), IndexOf("b.Awake"), IndexOf("c.Awake")});
    int firstStart = std::min({IndexOf("a.Start"), IndexOf("b.Start"), IndexOf("c.Start")});
    // With no Awake logged, lastAwake would be -1 and the comparison below would pass for nothing;
    // this stops the test first.
    ASSERT_GE(lastAwake, 0);
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_LT(IndexOf("a.Start"), IndexOf("a.Update"));
}

TEST_F(LifecycleTest, InstantiateWakesInsideTheCallAndStartsBeforeFirstUpdate) {
    LoadScene();
    auto tmpl = std::make_unique<GameObject>("Bullet");
    tmpl->AddComponent<Recorder>()->label = "t";
    GameObject* copy = Instantiate(*tmpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Bullet(Clone)");
    // No frame has run yet, so these entries come from inside Instantiate, under the label "t"
    // that the copy took from its template.
    EXPECT_GE(IndexOf("t.Awake"), 0);
    EXPECT_GE(IndexOf("t.OnEnable"), 0);
    EXPECT_EQ(IndexOf("t.Start"), -1) << "Start never runs inside Instantiate";
    copy->GetComponent<Recorder>()->label = "set"; // the caller's write is seen in Start
    RunFrames(2);
    EXPECT_GE(IndexOf("set.Start"), 0);
    // A missing entry reads as -1, so these two checks also require an Update and a FixedUpdate
    // within the two frames.
    EXPECT_LT(IndexOf("set.Start"), IndexOf("set.Update"));
    EXPECT_LT(IndexOf("set.Start"), IndexOf("set.FixedUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWakeAtFirstActivation) {
    LoadScene();
    auto tmpl = std::make_unique<GameObject>("Boss");
    AddRecorder(tmpl.get(), "b");
    // The copy is inactive from the start, rather than switched off after waking, so its Awake is
    // still owed when SetActive(true) comes.
    GameObject* boss = Instantiate(*tmpl, nullptr, {.inactive = true});
    RunFrames(2);
    EXPECT_EQ(IndexOf("b.Awake"), -1);
    boss->SetActive(true);
    // Awake has to come inside SetActive, as no frame runs in between; Start may wait for the
    // frame that follows.
    EXPECT_GE(IndexOf("b.Awake"), 0);
    RunFrames(1);
    EXPECT_GE(IndexOf("b.Start"), 0);
}

TEST_F(LifecycleTest, EnableAndDisableFollowEveryToggleIncludingAParent) {
    LoadScene();
    GameObject* parent = CreateObject("p");
    GameObject* child = CreateObject("c", parent);
    AddRecorder(child, "c");
    RunFrames(1);
    Recorder::Log().clear();
    // Neither the child nor its component is touched here: the parent's state reaches down to the
    // recorder and gives the first OnDisable and OnEnable. The second pair comes from the
    // component's own switch.
    parent->SetActive(false);
    parent->SetActive(true);
    child->GetComponent<Recorder>()->SetEnabled(false);
    child->GetComponent<Recorder>()->SetEnabled(true);
    std::vector<std::string> want = {"c.OnDisable", "c.OnEnable", "c.OnDisable", "c.OnEnable"};
    EXPECT_EQ(Recorder::Log(), want);
    EXPECT_EQ(IndexOf("c.Awake"), -1) << "Awake runs once";
}

// A parent's OnDisable that switches a child off (a shell hiding its grenade, say) must still
// disable the child, or the child never hears OnEnable when it is switched on again.
struct HidesChildOnDisable : Component {
    // Must be set before the component is first disabled, since OnDisable follows the pointer
    // without a check.
    GameObject* child = nullptr;
    void OnDisable() override { child->SetActive(false); }
};

TEST_F(LifecycleTest, AChildSwitchedOffInItsParentsOnDisableIsDisabledAndLaterEnabledAgain) {
    LoadScene();
    GameObject* parent = CreateObject("p");
    GameObject* child = CreateObject("c", parent);
    AddRecorder(child, "c");
    parent->AddComponent<HidesChildOnDisable>()->child = child;
    RunFrames(1);
    Recorder::Log().clear();
    // The child goes off for two reasons in one call, its parent and its own switch, yet its
    // recorder must log a single OnDisable.
    parent->SetActive(false);
    // This logs nothing for the child, whose own switch is still off; its OnEnable comes with the
    // next line.
    parent->SetActive(true);
    child->SetActive(true);
    std::vector<std::string> want = {"c.OnDisable", "c.OnEnable"};
    EXPECT_EQ(Recorder::Log(), want);
}

TEST_F(LifecycleTest, DestroyMarksThenTheFlushCallsOnDestroyAndHandlesReadNull) {
    LoadScene();
    GameObject* go = CreateObject("x");
    auto* r = AddRecorder(go, "x");
    Handle<GameObject> h(go);
    Handle<Recorder> hr(r);
    bool destroyedInUpdate = false;
    // The object destroys itself in the middle of its own Update. Destroy just marks it, so the
    // callback can finish, and the flush ends it later in the same frame. The flag is captured by
    // reference and has to outlive the frames run below.
    r->onUpdate = [&](Recorder& self) {
        if (!destroyedInUpdate) {
            destroyedInUpdate = true;
            Destroy(&self.gameObject());
        }
    };
    RunFrames(1);
    EXPECT_GE(IndexOf("x.OnDestroy"), 0);
    EXPECT_EQ(IndexOf("x.LateUpdate"), -1) << "a marked object gets no further callbacks";
    EXPECT_FALSE(h);
    EXPECT_FALSE(hr);
    RunFrames(1);
    // One Update over two frames: the second frame no longer reaches the object.
    EXPECT_EQ(std::count(Recorder::Log().begin(), Recorder::Log().end(), "x.Update"), 1);
}

TEST_F(LifecycleTest, DestroyAtOnceDetachesAndNullsHandlesBeforeTheFlush) {
    LoadScene();
    GameObject* parent = CreateObject("hand");
    GameObject* gun = CreateObject("gun", parent);
    AddRecorder(gun, "g");
    RunFrames(1);
    Handle<GameObject> h(gun);
    DestroyAtOnce(gun);
    // The handle, the parent's child list and the search by name all lose the gun inside the call,
    // and OnDisable is logged there too. OnDestroy alone is left for the next frame.
    EXPECT_FALSE(h);
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(Find("gun"), nullptr);
    EXPECT_GE(IndexOf("g.OnDisable"), 0);
    EXPECT_EQ(IndexOf("g.OnDestroy"), -1);
    RunFrames(1);
    EXPECT_GE(IndexOf("g.OnDestroy"), 0);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveASceneChangeOthersAreDestroyed) {
    LoadScene("One");
    GameObject* keep = CreateObject("Keep");
    AddRecorder(keep, "keep");
    GameObject* child = CreateObject("Child", keep);
    GameObject* lose = CreateObject("Lose");
    AddRecorder(lose, "lose");
    MarkPersistent(child); // acts on the root
    Handle<GameObject> hk(keep), hl(lose);
    // The builder is empty, so an object found after the change must have come over from "One".
    engine->Scenes().RegisterBuilder("Two", [](Scene&) {});
    engine->Scenes().LoadScene("Two");
    RunFrames(1);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Two");
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hl);
    EXPECT_GE(IndexOf("lose.OnDestroy"), 0);
    EXPECT_EQ(IndexOf("keep.OnDestroy"), -1);
    EXPECT_EQ(Find("Keep"), keep);
}

TEST_F(LifecycleTest, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    LoadScene();
    auto* a = AddRecorder(CreateObject("a"), "a");
    AddRecorder(CreateObject("b"), "b");
    // The exception is contained per callback: b still gets its Update, and a itself still gets
    // its LateUpdate in the same frame.
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    LogCapture cap;
    RunFrames(1);
    EXPECT_TRUE(cap.Contains("Update of Recorder on 'a' failed: boom"));
    EXPECT_GE(IndexOf("b.Update"), 0);
    EXPECT_GE(IndexOf("a.LateUpdate"), 0);
}

TEST_F(LifecycleTest, FindsSeeActiveObjectsInDepthFirstOrder) {
    LoadScene();
    GameObject* a = CreateObject("a");
    a->SetTag("Enemy");
    GameObject* a1 = CreateObject("a1", a);
    a1->SetTag("Enemy");
    GameObject* b = CreateObject("b");
    b->SetTag("Enemy");
    GameObject* hidden = CreateObject("h");
    hidden->SetTag("Enemy");
    hidden->SetActive(false);
    // A parent comes before its children and a whole tree before the next root: a, a1, b. The
    // inactive h has the tag too but is left out.
    std::vector<GameObject*> want = {a, a1, b};
    EXPECT_EQ(FindGameObjectsWithTag("Enemy"), want);
    EXPECT_EQ(FindWithTag("Enemy"), a);
    EXPECT_EQ(Find("h"), nullptr);
    EXPECT_EQ(FindByPath("a/a1"), a1);
}

TEST_F(LifecycleTest, FocusIsEdgeTriggeredAndQuitReachesEveryone) {
    LoadScene();
    AddRecorder(CreateObject("a"), "a");
    RunFrames(1);
    Recorder::Log().clear();
    engine->SetFocus(true); // already focused: nothing
    engine->SetFocus(false);
    engine->SetFocus(false);
    engine->SetFocus(true);
    engine->Quit();
    // Four SetFocus calls give two entries, since a call that repeats the present state is
    // dropped. No frame runs before the log is read, so the entries come straight from the calls.
    std::vector<std::string> want = {"a.Focus(false)", "a.Focus(true)", "a.Quit"};
    EXPECT_EQ(Recorder::Log(), want);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseIncludingAMirror) {
    LoadScene();
    GameObject* parent = CreateObject("p");
    parent->transform().SetLocalPosition({2, 1, 0});
    parent->transform().SetLocalEulerAngles({0, 180, 30});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = CreateObject("c");
    child->transform().SetPosition({5, -3, 0});
    child->transform().SetEulerAngles({0, 0, 45});
    // With true the world pose is kept, so the local pose has to be worked out back through the
    // parent's shift, 30 degree turn, half turn about y and scale of 2.
    child->SetParent(parent, true);
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, -3, 1e-4);
    EXPECT_NEAR(child->transform().eulerAngles().z, 45, 1e-3);
    EXPECT_NEAR(child->transform().eulerAngles().y, 0, 1e-3);
    // Mirrored parent: the child's local right axis points the other way in the world.
    GameObject* c2 = CreateObject("c2", parent);
    // c2 has no turn of its own, so its right axis is the parent's: 30 degrees about z gives x =
    // cos 30, about 0.866, and the half turn about y makes it -0.866.
    Vec2 r = c2->transform().right();
    EXPECT_NEAR(r.x, -std::cos(30 * Deg2Rad), 1e-4);
}

} // namespace
