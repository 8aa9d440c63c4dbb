#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace physicstest {

/// One contact callback as a receiver saw it.
struct ContactRecord {
    std::string receiver; // object name of the receiver
    std::string hook;     // "CollisionEnter", "CollisionExit", "TriggerEnter", "TriggerExit"
    std::string other;    // the other collider's object name
    eng::Collision2D collision;
    bool worldLocked = false;
};

/// Records the contacts its object receives; `onContact` runs inside the hook.
class ContactLog : public eng::Component {
public:
    static std::vector<ContactRecord>& All();
    std::function<void(ContactLog&, const ContactRecord&)> onContact;

private:
    void Note(const char* hook, eng::Collider2D& other, const eng::Collision2D* c);
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void OnCollisionExit2D(const eng::Collision2D& c) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
};

/// A headless engine with an empty live scene, the physics types registered and the shipped layer
/// matrix; each frame is exactly one fixed step.
class PhysicsFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `n` frames of one fixed step each.
    void Steps(int n) { RunFrames(n, eng::Time::fixedDeltaTime); }
    eng::PhysicsWorld& World() { return *eng::PhysicsWorld::Active(); }

    eng::GameObject* Object(const std::string& name, eng::Vec2 pos, eng::GameObject* parent = nullptr);
    /// A box collider object, with a body of `type` unless `body` is false.
    eng::GameObject* Box(const std::string& name, eng::Vec2 pos, eng::Vec2 size, bool body = true,
                         eng::RigidbodyType2D type = eng::RigidbodyType2D::Dynamic);
    eng::GameObject* Ball(const std::string& name, eng::Vec2 pos, float radius, bool body = true);
    /// Records matching `hook` and `receiver` (empty matches all).
    static std::vector<ContactRecord> Records(const std::string& hook = "", const std::string& receiver = "");

private:
    eng::LayerMatrix m_savedMatrix;
};

} // namespace physicstest
