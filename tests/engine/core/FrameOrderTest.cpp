// The order of the frame's parts: modules within each phase in their one fixed order whenever they
// were made, and the frame hooks in scene order whatever order components were enabled in.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

using namespace eng;
using testsupport::Recorder;

namespace {

std::vector<std::string>& PhaseLog() {
    static std::vector<std::string> log;
    return log;
}

// Modules that note the Input phase; two of them take places in the fixed order.
template <int N> class Noting : public EngineSystem {
    void OnPhase(FramePhase p) override {
        if (p == FramePhase::Input) PhaseLog().push_back(std::to_string(N));
    }
};
using Early = Noting<1>;
using Late = Noting<2>;
using UnlistedA = Noting<3>;
using UnlistedB = Noting<4>;

// Makes another module while its own phase runs.
class Maker : public EngineSystem {
    void OnPhase(FramePhase p) override {
        if (p != FramePhase::Input) return;
        PhaseLog().push_back("maker");
        if (!Engine::Current().GetSystem<Early>()) Engine::Current().AddSystem<Early>();
        if (!Engine::Current().GetSystem<Late>()) Engine::Current().AddSystem<Late>();
    }
};

} // namespace

template <> inline constexpr int eng::kSystemOrder<Early> = 15;
template <> inline constexpr int eng::kSystemOrder<Maker> = 25;
template <> inline constexpr int eng::kSystemOrder<Late> = 65;

namespace {

class FrameOrderTest : public testsupport::EngineFixture {};

TEST_F(FrameOrderTest, ModulesRunEachPhaseInTheFixedOrderWhateverOrderTheyWereMadeIn) {
    LoadScene();
    PhaseLog().clear();
    engine->AddSystem<UnlistedA>();
    engine->AddSystem<Late>();
    engine->AddSystem<UnlistedB>();
    engine->AddSystem<Early>();
    RunFrames(1);
    std::vector<std::string> want = {"1", "2", "3", "4"};
    EXPECT_EQ(PhaseLog(), want);
}

TEST_F(FrameOrderTest, AModuleMadeDuringAPhaseRunsInItOnlyWhenItStandsAfterTheOneRunning) {
    LoadScene();
    PhaseLog().clear();
    engine->AddSystem<Maker>();
    RunFrames(2);
    // Frame 1: the maker (25) makes Early (15, already passed) and Late (65, still to come).
    std::vector<std::string> want = {"maker", "2", "1", "maker", "2"};
    EXPECT_EQ(PhaseLog(), want);
}

TEST_F(FrameOrderTest, HooksRunInSceneOrderAndChangesDuringAPassTakeEffectAtOnce) {
    LoadScene();
    GameObject* a = CreateObject("a");
    GameObject* b = CreateObject("b", a);
    GameObject* c = CreateObject("c");
    auto add = [](GameObject* g, const std::string& label) {
        auto* r = g->AddComponent<Recorder>();
        r->label = label;
        return r;
    };
    // Made in the order c, b, a; enabled late for b: the hooks still follow the tree.
    Recorder* rc = add(c, "c");
    Recorder* rb = add(b, "b");
    rb->SetEnabled(false);
    Recorder* ra = add(a, "a");
    rb->SetEnabled(true);
    RunFrames(1);
    Recorder::Log().clear();
    RunFrames(1);
    auto updates = [] {
        std::vector<std::string> out;
        for (auto& e : Recorder::Log())
            if (e.find(".Update") != std::string::npos) out.push_back(e);
        return out;
    };
    EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));

    // a turns c off and destroys b during its Update: neither is called later in that pass; an
    // object made there starts and updates from the next frame on.
    bool once = true;
    ra->onUpdate = [&](Recorder&) {
        if (!once) return;
        once = false;
        rc->SetEnabled(false);
        Destroy(b);
        add(CreateObject("d"), "d");
    };
    Recorder::Log().clear();
    RunFrames(1);
    EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update"}));
    Recorder::Log().clear();
    rc->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "c.Update", "d.Update"}));
    EXPECT_LT(testsupport::IndexOf("d.Start"), testsupport::IndexOf("d.Update"));
}

} // namespace
