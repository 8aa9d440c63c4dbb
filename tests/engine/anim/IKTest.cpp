/*
 * Checks two-bone limb solving and the world placement of bones against positions worked out by
 * hand. Each IK test builds a rig with MakeArm, moves the target or the bones, runs frames and
 * compares the world positions of hand and elbow. The pose is written while a frame runs, so the
 * results are read only after RunFrames. The PlaceBone test differs: it calls the function
 * directly and reads the bone's matrix at once, with no frame between.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/BonePose.h"
#include "engine/anim/IKManager2D.h"
#include "engine/anim/LimbSolver2D.h"

using namespace eng;

namespace {

/// Moves an object to a spot in LateUpdate, to show that the solvers run after it.
class LateMover : public Component {
public:
    GameObject* what = nullptr;
    Vec3 to;

private:
    void LateUpdate() override {
        if (what) what->transform().SetPosition(to);
    }
};

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

} // namespace

class IKTest : public animtest::AnimFixture {
protected:
    /// A two-bone arm of unit bones from the rig's origin along +x, solved toward "Target".
    struct Arm {
        GameObject* rig;
        GameObject* upper;
        GameObject* lower;
        GameObject* hand;
        GameObject* target;
        IKManager2D* ik;
        LimbSolver2D* solver;
    };
    // The defaults put the elbow at (1, 0) and the hand at (2, 0), so the arm can reach 2 units
    // from the origin. The rig's scale scales that reach as well: at 1.5 each bone is 1.5 long in
    // the world.
    Arm MakeArm(Vec3 rigScale = {1, 1, 1}, Vec3 rigEuler = {}, Vec3 upperEuler = {}) {
        Arm a;
        a.rig = CreateObject("Rig");
        a.rig->transform().SetLocalScale(rigScale);
        a.rig->transform().SetLocalEulerAngles(rigEuler);
        a.upper = CreateObject("Upper", a.rig);
        a.upper->transform().SetLocalEulerAngles(upperEuler);
        a.lower = CreateObject("Lower", a.upper);
        a.lower->transform().SetLocalPosition({1, 0});
        a.hand = CreateObject("Hand", a.lower);
        a.hand->transform().SetLocalPosition({1, 0});
        // Made outside the rig, so the rig's scale and rotation do not move it and tests can place
        // it in world space. For the same reason, destroying the rig does not remove it.
        a.target = CreateObject("Target");
        auto* solverObject = CreateObject("LimbSolver2D_R", a.rig);
        a.solver = solverObject->AddComponent<LimbSolver2D>();
        a.solver->SetChain(a.upper, a.lower, a.hand);
        a.solver->SetTarget(a.target);
        a.ik = a.rig->AddComponent<IKManager2D>();
        a.ik->AddSolver(*a.solver);
        return a;
    }
    static Vec2 World(GameObject* go) { return go->transform().position().xy(); }
};

TEST_F(IKTest, TheHandReachesAReachableTargetBendingTheChosenWay) {
    // For the unit arm, the target lies sqrt(2) from the shoulder, so the bones meet at a right
    // angle and just two elbows fit: for (1, 1) these are (0, 1) and (1, 0). The hand is the same
    // in both, so only the elbow check tells whether the bend went the right way. The mirrored
    // cases aim at (-1, 1), where the choice is (0, 1) or (-1, 0).
    struct Case {
        const char* what;
        Vec3 rigScale;
        Vec3 rigEuler;
        Vec3 upperEuler;
        bool flip;
        Vec2 target;
        Vec2 elbow;
    } cases[] = {
        {"plain", {1, 1, 1}, {}, {}, false, {1, 1}, {0, 1}},
        {"flipped", {1, 1, 1}, {}, {}, true, {1, 1}, {1, 0}},
        // Facing left by scale or by a half turn about y: the bend mirrors with the rig.
        {"mirrored by scale", {-1, 1, 1}, {}, {}, false, {-1, 1}, {0, 1}},
        {"mirrored by y", {1, 1, 1}, {0, 180, 0}, {}, true, {-1, 1}, {-1, 0}},
        // A mirrored bone turns the other way for the same change of its angle.
        {"mirrored bone", {1, 1, 1}, {}, {0, 180, 0}, true, {-1, 1}, {0, 1}},
        {"scaled up", {1.5f, 1.5f, 1}, {}, {}, false, {1.5f, 1.5f}, {0, 1.5f}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Arm arm = MakeArm(c.rigScale, c.rigEuler, c.upperEuler);
        arm.solver->SetFlip(c.flip);
        arm.target->transform().SetPosition({c.target.x, c.target.y});
        RunFrames(1, kFrame);
        ExpectNear(World(arm.hand), c.target, "hand");
        ExpectNear(World(arm.lower), c.elbow, "elbow");
        // Rig and target are separate roots, so each case removes both before the next one builds
        // its own under the same names.
        Destroy(arm.rig);
        Destroy(arm.target);
    }
}

// The target is 5 away and the arm reaches 2, so the hand stops at (0, 2) with the elbow halfway.
// The 70 degree start shows that the solver straightens the lower bone itself rather than leaving
// its angle alone.
TEST_F(IKTest, AnUnreachableTargetGetsAStraightArmPointingAtIt) {
    Arm arm = MakeArm();
    arm.lower->transform().SetLocalEulerAngles({0, 0, 70}); // start bent
    arm.target->transform().SetPosition({0, 5});
    RunFrames(1, kFrame);
    ExpectNear(World(arm.lower), {0, 1}, "elbow");
    ExpectNear(World(arm.hand), {0, 2}, "hand");
}

// The target gets its position only during LateUpdate of the single frame that runs. The hand can
// be at (1, -1) after that frame only if the solver read the target later than that.
TEST_F(IKTest, SolversRunAfterLateUpdateAndUseInactiveTargets) {
    Arm arm = MakeArm();
    auto* mover = arm.rig->AddComponent<LateMover>();
    mover->what = arm.target;
    mover->to = {1, -1};
    arm.target->SetActive(false);
    RunFrames(1, kFrame);
    ExpectNear(World(arm.hand), {1, -1}, "hand");
}

// The bones keep the last angles written to them, so the hand stays at (1, 1) however far the
// target moves on.
TEST_F(IKTest, ADisabledManagerKeepsTheLastPose) {
    Arm arm = MakeArm();
    arm.target->transform().SetPosition({1, 1});
    RunFrames(1, kFrame);
    arm.ik->SetEnabled(false);
    arm.target->transform().SetPosition({0, 2});
    RunFrames(3, kFrame);
    ExpectNear(World(arm.hand), {1, 1}, "hand");

    // A disabled solver is skipped too, while its manager runs.
    arm.ik->SetEnabled(true);
    // Switched off before another frame runs. Otherwise the manager, enabled again, would already
    // move the hand to the new target.
    arm.solver->SetEnabled(false);
    RunFrames(1, kFrame);
    ExpectNear(World(arm.hand), {1, 1}, "hand");
    arm.solver->SetEnabled(true);
    RunFrames(1, kFrame);
    ExpectNear(World(arm.hand), {0, 2}, "hand");
}

// The parent is offset, and the bone starts away from the goal, so a local position mistaken for a
// world one would fail the check.
TEST_F(IKTest, PlaceBonePutsABoneOnAWorldPoseUnderAnyParent) {
    struct Case {
        const char* what;
        Vec3 parentScale;
        Vec3 parentEuler;
        Vec3 boneScale;
        Vec3 boneEuler;
    } cases[] = {
        {"plain", {1, 1, 1}, {}, {1, 1, 1}, {}},
        {"turned, scaled parent", {2, 0.5f, 1}, {0, 0, 30}, {1, 1, 1}, {0, 0, -10}},
        {"mirrored parent", {-1, 1, 1}, {0, 0, 15}, {1, 1, 1}, {}},
        {"mirrored bone", {1, 1, 1}, {0, 180, 0}, {1, 1, 1}, {0, 180, 40}},
        {"negative bone scale", {1, 1, 1}, {}, {-1, 1, 1}, {0, 0, 5}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* parent = CreateObject("Parent");
        parent->transform().SetLocalPosition({3, -1, 0});
        parent->transform().SetLocalScale(c.parentScale);
        parent->transform().SetLocalEulerAngles(c.parentEuler);
        auto* bone = CreateObject("Bone", parent);
        bone->transform().SetLocalScale(c.boneScale);
        bone->transform().SetLocalEulerAngles(c.boneEuler);
        // The depth of 2 is there for the last check: placing a bone in the plane must leave its
        // local z as it was.
        bone->transform().SetLocalPosition({0.5f, 0.5f, 2});

        PlaceBone(bone->transform(), {-2, 4}, 120);
        Affine2 w = bone->transform().WorldMatrix();
        ExpectNear({w.tx, w.ty}, {-2, 4}, "position");
        // The angle is that of the bone's x axis, read from the world matrix, so scale signs
        // count. With a bone scale of -1 in x the axis points backwards, and a turn of -60 degrees
        // about z is what makes it point to 120. Expected angles must stay between -180 and 180,
        // the range atan2 returns.
        EXPECT_NEAR(std::atan2(w.b, w.a) * Rad2Deg, 120, 1e-3f);
        EXPECT_FLOAT_EQ(bone->transform().localPosition().z, 2);
        Destroy(parent);
    }
}
