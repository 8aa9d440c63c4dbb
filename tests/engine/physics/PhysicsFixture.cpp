/*
 * Builds the scene objects for the physics tests and records their contact callbacks. The four
 * hooks all go through Note, which fills a record, stores it in a list shared by all logs and then
 * calls onContact. SetUp empties that list and saves the global layer matrix, which TearDown
 * restores.
 */
#include "PhysicsFixture.h"

#include "engine/core/Objects.h"

namespace physicstest {

using namespace eng;

std::vector<ContactRecord>& ContactLog::All() {
    // Static, so records survive the objects that made them, and also the test; hence the clear in
    // SetUp.
    static std::vector<ContactRecord> all;
    return all;
}

void ContactLog::Note(const char* hook, Collider2D& other, const Collision2D* c) {
    ContactRecord r;
    r.receiver = gameObject().name();
    r.hook = hook;
    r.other = other.gameObject().name();
    // Trigger hooks pass null, which leaves the collision at its defaults.
    if (c) r.collision = *c;
    PhysicsWorld* w = PhysicsWorld::Active();
    r.worldLocked = w && w->IsLocked();
    // Stored before onContact runs, so a callback that throws or destroys its object still leaves
    // a record.
    All().push_back(r);
    if (onContact) onContact(*this, r);
}

void ContactLog::OnCollisionEnter2D(const Collision2D& c) { Note("CollisionEnter", *c.collider, &c); }
void ContactLog::OnCollisionExit2D(const Collision2D& c) { Note("CollisionExit", *c.collider, &c); }
void ContactLog::OnTriggerEnter2D(Collider2D& other) { Note("TriggerEnter", other, nullptr); }
void ContactLog::OnTriggerExit2D(Collider2D& other) { Note("TriggerExit", other, nullptr); }

void PhysicsFixture::SetUp() {
    EngineFixture::SetUp();
    RegisterPhysicsTypes();
    // Copied before the test body can edit the matrix.
    m_savedMatrix = LayerMatrix::Global();
    ContactLog::All().clear();
    LoadScene("PhysicsTest");
}

void PhysicsFixture::TearDown() {
    EngineFixture::TearDown();
    LayerMatrix::Global() = m_savedMatrix;
    LayerMatrix::Global().SetCollides(0, 0, true); // a new version, so later worlds refilter
}

GameObject* PhysicsFixture::Object(const std::string& name, Vec2 pos, GameObject* parent) {
    GameObject* g = CreateObject(name, parent);
    // Set after parenting and as a world position, so a child's coordinates are not relative to
    // its parent.
    g->transform().SetPosition({pos.x, pos.y, 0});
    return g;
}

GameObject* PhysicsFixture::Box(const std::string& name, Vec2 pos, Vec2 size, bool body, RigidbodyType2D type) {
    GameObject* g = Object(name, pos);
    if (body) g->AddComponent<Rigidbody2D>()->SetBodyType(type);
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    return g;
}

GameObject* PhysicsFixture::Ball(const std::string& name, Vec2 pos, float radius, bool body) {
    GameObject* g = Object(name, pos);
    if (body) g->AddComponent<Rigidbody2D>();
    g->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return g;
}

std::vector<ContactRecord> PhysicsFixture::Records(const std::string& hook, const std::string& receiver) {
    std::vector<ContactRecord> out;
    for (auto& r : ContactLog::All())
        if ((hook.empty() || r.hook == hook) && (receiver.empty() || r.receiver == receiver)) out.push_back(r);
    return out;
}

} // namespace physicstest
