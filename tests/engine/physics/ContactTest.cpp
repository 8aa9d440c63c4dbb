/*
 * Checks which objects hear about contacts, in what order and with what data, and what hooks may
 * do while they are being told. ContactLog components note each call in a shared log, which
 * Records filters by hook and receiver, and a test can attach an onContact callback to act in the
 * middle of a dispatch. A run of Steps simulates, delivers the hooks after the world has stepped,
 * and leaves the log to be counted. Records pile up within a test, so a repeated enter or exit
 * shows as a higher count.
 */
#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics2D.h"

namespace physicstest {
namespace {

using namespace eng;

// Provides the common landing scene: ground, a crate with the body and a child with the collider,
// with a ContactLog on all three. One landing therefore gives up to three records.
class ContactTest : public PhysicsFixture {
protected:
    // A crate whose collider sits on a child object, dropping onto static ground.
    GameObject* DropCrate(float height = 1) {
        // The ground is centred at -0.5 and is 1 high, so its surface lies at y = 0.
        Box("Ground", {0, -0.5f}, {10, 1}, true, RigidbodyType2D::Static)->AddComponent<ContactLog>();
        GameObject* crate = Object("Crate", {0, height});
        crate->AddComponent<Rigidbody2D>();
        crate->AddComponent<ContactLog>();
        GameObject* shape = Object("CrateShape", {0, height}, crate);
        shape->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        shape->AddComponent<ContactLog>();
        return crate;
    }
};

TEST_F(ContactTest, LandingReachesBothObjectsAfterTheStepWithPointsNormalAndVelocity) {
    DropCrate();
    Steps(60);
    auto enters = Records("CollisionEnter");
    // Asserted, not expected, because the code below indexes into these records.
    ASSERT_EQ(enters.size(), 3u);
    // Fixture A then fixture B; on each side the collider's object, then the body's object.
    std::vector<std::string> order;
    for (auto& r : enters) order.push_back(r.receiver);
    // Which fixture Box2D takes as A is not fixed by the test, so both orders pass. Within the
    // crate's side, the collider's object must still come before the body's.
    bool groundFirst = order[0] == "Ground";
    std::vector<std::string> expected = groundFirst ? std::vector<std::string>{"Ground", "CrateShape", "Crate"}
                                                    : std::vector<std::string>{"CrateShape", "Crate", "Ground"};
    EXPECT_EQ(order, expected);
    for (auto& r : enters) {
        // Hooks must run once the world is unlocked, since Box2D does not allow bodies or fixtures
        // to be created or destroyed during its step.
        EXPECT_FALSE(r.worldLocked);
        EXPECT_GT(r.collision.pointCount, 0);
        // The normal points towards the receiver: down for the ground, up for the crate and its
        // shape.
        Vec2 up = r.receiver == "Ground" ? Vec2{0, -1} : Vec2{0, 1};
        EXPECT_NEAR(r.collision.normal.x, up.x, 1e-4f);
        EXPECT_NEAR(r.collision.normal.y, up.y, 1e-4f) << r.receiver;
        EXPECT_NEAR(r.collision.contacts[0].point.y, 0, 0.05f);
        // Other minus own: the ground sees the crate coming down, the crate sees the ground coming up.
        float rel = r.collision.relativeVelocity.y;
        // The crate falls 0.5 before it lands, about 3.1 units per second at a gravity of 9.81.
        // The value has to come from before the solver stops the crate, or it would be near zero.
        EXPECT_GT(std::fabs(rel), 3.0f);
        // Compares two truths: the sign must be positive for the crate's side and negative for the
        // ground's.
        EXPECT_EQ(rel > 0, r.receiver != "Ground");
    }
    auto crateSide = Records("CollisionEnter", "Crate")[0].collision;
    // Naming is easy to mix up here: gameObject and rigidbody are the party that was hit, while
    // otherCollider is on the receiver's own side.
    EXPECT_EQ(crateSide.gameObject->name(), "Ground");
    EXPECT_EQ(crateSide.otherCollider->gameObject().name(), "CrateShape");
    EXPECT_NE(crateSide.otherRigidbody, nullptr);
    EXPECT_EQ(crateSide.rigidbody->gameObject().name(), "Ground");
}

TEST_F(ContactTest, TriggersReportEnterAndExitAlsoBetweenTwoSensors) {
    GameObject* zone = Box("Zone", {0, 0}, {2, 2}, false);
    zone->GetComponent<Collider2D>()->SetIsTrigger(true);
    zone->AddComponent<ContactLog>();
    GameObject* probe = Ball("Probe", {-3, 0}, 0.2f);
    probe->GetComponent<Collider2D>()->SetIsTrigger(true);
    probe->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    probe->GetComponent<Rigidbody2D>()->SetLinearVelocity({10, 0});
    probe->AddComponent<ContactLog>();
    // The probe travels 12 units in 60 steps, from -3 to 9, so it passes right through the zone,
    // which spans -1 to 1.
    Steps(60);
    EXPECT_EQ(Records("TriggerEnter", "Zone").size(), 1u);
    EXPECT_EQ(Records("TriggerEnter", "Probe").size(), 1u);
    EXPECT_EQ(Records("TriggerExit", "Zone").size(), 1u);
    EXPECT_EQ(Records("TriggerEnter", "Probe")[0].other, "Zone");
    // An overlap of triggers must not be reported as a collision as well.
    EXPECT_TRUE(Records("CollisionEnter").empty());
}

TEST_F(ContactTest, DisablingAColliderEndsItsContactsAndEnablingStartsThemAgain) {
    GameObject* zone = Box("Zone", {0, 0}, {2, 2}, false);
    auto* shape = zone->GetComponent<Collider2D>();
    shape->SetIsTrigger(true);
    zone->AddComponent<ContactLog>();
    GameObject* probe = Ball("Probe", {0, 0}, 0.2f);
    probe->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    probe->AddComponent<ContactLog>();
    Steps(2);
    ASSERT_EQ(Records("TriggerEnter", "Probe").size(), 1u);
    // Neither object moves in this test, so the exit and the second enter can come only from the
    // switch.
    shape->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(Records("TriggerExit", "Probe").size(), 1u);
    shape->SetEnabled(true);
    Steps(2);
    // Two in total: the first enter is still in the log.
    EXPECT_EQ(Records("TriggerEnter", "Probe").size(), 2u);
}

TEST_F(ContactTest, ACapsuleOfThreeFixturesEntersOnce) {
    Box("Ground", {0, -0.5f}, {10, 1}, true, RigidbodyType2D::Static);
    GameObject* pill = Object("Pill", {0, 2});
    // Fixed rotation keeps the pill level, so several of its fixtures can touch the ground at
    // about the same time.
    pill->AddComponent<Rigidbody2D>()->SetFixedRotation(true);
    auto* capsule = pill->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({1, 0.5f});
    capsule->SetDirection(CapsuleDirection2D::Horizontal);
    pill->AddComponent<ContactLog>();
    Steps(80);
    EXPECT_EQ(capsule->FixtureCount(), 3);
    // Contacts are counted per pair of colliders, not per fixture; otherwise one landing could
    // give several enters, or an exit while another fixture still rests on the ground.
    EXPECT_EQ(Records("CollisionEnter", "Pill").size(), 1u);
    EXPECT_TRUE(Records("CollisionExit", "Pill").empty());
}

TEST_F(ContactTest, DestroyInAHookIsLegalAndTheObjectLeavesPhysicsAtOnce) {
    DropCrate();
    GameObject* crate = Find("Crate");
    // The hook destroys its own object while the dispatch is still running, so the remaining
    // receivers must not be handed a dead one.
    crate->GetComponent<ContactLog>()->onContact = [](ContactLog& self, const ContactRecord&) { Destroy(&self.gameObject()); };
    Find("Ground")->GetComponent<ContactLog>()->onContact = [](ContactLog&, const ContactRecord& r) {
        EXPECT_NE(r.other, "") << "the crate is still there for the rest of this dispatch";
    };
    Steps(60);
    EXPECT_EQ(Find("Crate"), nullptr);
    // The ground's body is the one left.
    EXPECT_EQ(World().BodyCount(), 1);
    EXPECT_EQ(Records("CollisionEnter", "Crate").size(), 1u);
}

TEST_F(ContactTest, ReceiversDeactivatedEarlierInTheDispatchAreSkipped) {
    GameObject* crate = DropCrate();
    GameObject* shape = Find("CrateShape");
    // The collider's object is told first and switches off the body's object.
    shape->GetComponent<ContactLog>()->onContact = [crate](ContactLog&, const ContactRecord&) {
        // The child goes inactive with the crate, even though its own hook is still running.
        crate->SetActive(false);
    };
    Steps(60);
    EXPECT_EQ(Records("CollisionEnter", "CrateShape").size(), 1u);
    // Whether a receiver is active has to be checked just before it is called; a list of receivers
    // settled at the start would still reach the crate.
    EXPECT_TRUE(Records("CollisionEnter", "Crate").empty());
    // The child's collider must leave queries too, although it was its parent that was switched
    // off.
    EXPECT_EQ(Physics2D::OverlapPoint(shape->transform().position().xy()), nullptr);
}

TEST_F(ContactTest, BodyTypeChangeInAHookTakesEffectForTheNextStep) {
    GameObject* crate = DropCrate(3);
    auto* rb = crate->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    // At 0.16 a step without gravity, the 0.4 gap to the catcher closes in the third step. The
    // full 30 steps would cover 4.8, so a crate that failed to stop would be far away.
    rb->SetLinearVelocity({0, -8});
    Box("Catcher", {0, 2}, {1, 0.2f}, false)->GetComponent<Collider2D>()->SetIsTrigger(true);
    Vec2 at;
    crate->GetComponent<ContactLog>()->onContact = [&](ContactLog&, const ContactRecord& r) {
        if (r.hook != "TriggerEnter") return;
        rb->SetBodyType(RigidbodyType2D::Static); // a treasure turning static when hit
        at = rb->position();
    };
    Steps(30);
    ASSERT_EQ(Records("TriggerEnter", "Crate").size(), 1u);
    // Exact equality: the body must not move at all after the position noted in the hook. The
    // single enter asserted above also shows that the type change did not report the overlap
    // again.
    EXPECT_EQ(rb->position(), at);
    EXPECT_EQ(crate->transform().position().xy(), at);
}

TEST_F(ContactTest, FixtureMadeInAHookIsQueryableNowAndCollidesNextStep) {
    GameObject* crate = DropCrate();
    GameObject* extra = nullptr;
    Collider2D* found = nullptr;
    crate->GetComponent<ContactLog>()->onContact = [&](ContactLog&, const ContactRecord& r) {
        // The pointer doubles as a flag, so a later contact cannot make a second plank.
        if (extra || r.hook != "CollisionEnter") return;
        extra = Object("Plank", {5, 3});
        extra->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
        // Asked inside the hook, before another step, so the new collider must be in the world by
        // then.
        found = Physics2D::OverlapPoint({5, 3});
    };
    Steps(60);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(found, extra->GetComponent<Collider2D>());
    // Something dropped on it lands.
    GameObject* ball = Ball("Ball", {5, 4}, 0.2f);
    ball->AddComponent<ContactLog>();
    Steps(60);
    // Plank centre 3, plus half its thickness 0.1, plus the ball's radius 0.2, gives a resting
    // height of 3.3.
    EXPECT_NEAR(ball->transform().position().y, 3 + 0.1f + 0.2f, 0.03f);
}

TEST_F(ContactTest, AThrowingHookIsContainedAndTheOthersStillHear) {
    DropCrate();
    // The throwing receiver comes before the crate's own object, so an exception that ended the
    // dispatch would cost the crate its call.
    Find("CrateShape")->GetComponent<ContactLog>()->onContact = [](ContactLog&, const ContactRecord&) {
        throw std::runtime_error("boom");
    };
    LogCapture cap;
    Steps(60);
    EXPECT_TRUE(cap.Contains("OnCollisionEnter2D"));
    EXPECT_TRUE(cap.Contains("boom"));
    // Both sides are checked because the ground may be told before or after the throw.
    EXPECT_EQ(Records("CollisionEnter", "Crate").size(), 1u);
    EXPECT_EQ(Records("CollisionEnter", "Ground").size(), 1u);
}

TEST_F(ContactTest, DisabledComponentsStillHearContacts) {
    DropCrate();
    // Disabling the component differs from deactivating its object: an inactive object is skipped,
    // a disabled component is still called.
    Find("Crate")->GetComponent<ContactLog>()->SetEnabled(false);
    Steps(60);
    EXPECT_EQ(Records("CollisionEnter", "Crate").size(), 1u);
}

// A trigger on a child of a body that code moves around on the body every step, inside a zone it
// never leaves: slid, turned, and scaled (a scale change rebuilds the fixture).
TEST_F(ContactTest, AColliderMovedOnItsBodyKeepsItsContactsWhileItStillTouches) {
    // One way of changing the probe's local pose at step i. The largest slide is 0.18, the largest
    // turn 203 degrees and the widest scale 1.15, so the half-unit probe stays well inside the 4
    // by 4 zone.
    struct Case {
        const char* name;
        std::function<void(Transform&, int)> move;
    };
    const std::vector<Case> cases = {
        {"slid", [](Transform& t, int i) { t.SetLocalPosition({0.02f * (i % 10), 0, 0}); }},
        {"turned", [](Transform& t, int i) { t.SetLocalEulerAngles({0, 0, 7.0f * i}); }},
        {"scaled", [](Transform& t, int i) { t.SetLocalScale({1 + 0.05f * (i % 4), 1, 1}); }},
    };
    for (const Case& c : cases) {
        LoadScene("Moves");
        // The log is shared between scenes. It is cleared after the load, so nothing from the
        // previous case is counted in this one.
        ContactLog::All().clear();
        Box("Zone", {0, 0}, {4, 4}, false)->GetComponent<Collider2D>()->SetIsTrigger(true);
        GameObject* carrier = Object("Carrier", {0, 0});
        // Without gravity the carrier stays put, and the probe moves only as the case moves it.
        carrier->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        GameObject* probe = Object("Probe", {0, 0}, carrier);
        probe->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        probe->GetComponent<Collider2D>()->SetIsTrigger(true);
        probe->AddComponent<ContactLog>();
        for (int i = 0; i < 30; ++i) {
            c.move(probe->transform(), i);
            Steps(1);
        }
        EXPECT_EQ(Records("TriggerEnter", "Probe").size(), 1u) << c.name;
        // Rebuilding a fixture ends its Box2D contacts, so an exit and a new enter would show up
        // here if they were passed on while the colliders still overlap.
        EXPECT_TRUE(Records("TriggerExit", "Probe").empty()) << c.name;
        // Leaving for real is still heard, once.
        probe->transform().SetLocalPosition({10, 0, 0});
        // Two steps give a repeated exit the chance to show.
        Steps(2);
        EXPECT_EQ(Records("TriggerExit", "Probe").size(), 1u) << c.name;
    }
}

} // namespace
} // namespace physicstest
