#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuild.h"

namespace eng {

namespace {

// A contact as copied inside the step: nothing in it points into Box2D.
struct ContactEvent {
    bool begin = true;
    bool sensor = false;
    Handle<Collider2D> a, b;
    // Stays 0 for sensors and for exits, whose points and normal then keep their defaults.
    int pointCount = 0;
    Vec2 points[2];
    float separations[2] = {0, 0};
    Vec2 normal;   // from A toward B
    Vec2 relative; // B's velocity minus A's
};

// Where an object stands: its world position and the direction of its world x axis, compared
// exactly to notice moves without trigonometry.
struct Pose {
    Vec2 pos;
    Vec2 axis;
    bool operator==(const Pose&) const = default;
    float Angle() const { return std::atan2(axis.y, axis.x); } // radians
};

// The axis keeps its length, so a change of x scale also counts as a move, while atan2 ignores
// that length.
Pose PoseOf(const Affine2& w) { return {{w.tx, w.ty}, {w.a, w.b}}; }

// Brings an angle into (-Pi, Pi], so a difference taken across the seam becomes the short way
// round: from 350 to 10 degrees, -340 turns into +20.
float WrapRadians(float a) {
    a = std::fmod(a, 2 * Pi);
    if (a > Pi) a -= 2 * Pi;
    if (a <= -Pi) a += 2 * Pi;
    return a;
}

// Collider-local -> body-local: the collider's world matrix seen from the body's frame, whose
// rotation is the direction of the body object's x axis (no trigonometry needed).
Affine2 ToBodyFrame(const Affine2& bodyWorld, const Affine2& colliderWorld) {
    float len = std::sqrt(bodyWorld.a * bodyWorld.a + bodyWorld.b * bodyWorld.b);
    // A body object scaled to zero has no x direction, so it counts as unrotated instead of
    // dividing by zero.
    float c = len > 0 ? bodyWorld.a / len : 1, s = len > 0 ? bodyWorld.b / len : 0;
    Affine2 inverse{c, -s, s, c, 0, 0};
    // The inverse undoes the move and then the turn. For a body at (3, 0) turned by 90 degrees,
    // the translation is (0, 3), and a collider at (3, 2) lands on (2, 0) in the body's frame.
    inverse.tx = -(c * bodyWorld.tx + s * bodyWorld.ty);
    inverse.ty = -(-s * bodyWorld.tx + c * bodyWorld.ty);
    return inverse * colliderWorld;
}

// Compares with a tolerance, since a body and collider that move together give slightly different
// products each time. An exact test would rebuild fixtures for mere rounding.
bool Near(const Affine2& x, const Affine2& y) {
    const float e = 1e-5f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
           std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

b2Body* MakeBody(b2World& world, b2BodyType type, const Pose& p, bool enabled) {
    b2BodyDef d;
    d.type = type;
    d.position = ToB2(p.pos);
    d.angle = p.Angle();
    d.enabled = enabled;
    return world.CreateBody(&d);
}

// The transform was set where the body already is (a bone held at its body's pose): rounding
// apart, nothing moved, and a teleport would only wake the body and renew its contacts.
bool StandsAt(const Pose& p, const b2Body* b) {
    b2Vec2 bp = b->GetPosition();
    float len = std::sqrt(p.axis.x * p.axis.x + p.axis.y * p.axis.y);
    if (!(len > 0)) return false;
    const b2Rot& q = b->GetTransform().q;
    const float eps = 1e-5f;
    return std::fabs(p.pos.x - bp.x) < eps && std::fabs(p.pos.y - bp.y) < eps && std::fabs(p.axis.x / len - q.c) < eps &&
           std::fabs(p.axis.y / len - q.s) < eps;
}

// True when the y angle is within one degree of a half turn, in either sense and after whole
// turns: 180, -180 and 540 all count. Seen in 2D, such an object is mirrored.
bool IsMirroredEuler(float y) { return std::fabs(std::fabs(std::fmod(y, 360.0f)) - 180.0f) < 1.0f; }

// Box2D's user data holds a handle (slot and generation), never a pointer: a fixture, body or
// joint that outlives its component reads null.
template <class T> uintptr_t PackHandle(const T* obj) {
    Handle<T> h(obj);
    return (static_cast<uintptr_t>(h.RawSlot()) << 32) | h.RawGeneration();
}
template <class T> T* UnpackHandle(uintptr_t v) {
    return static_cast<T*>(Object::Resolve(static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v & 0xffffffffu)));
}

Collider2D* ColliderOf(const b2Fixture* f) {
    return UnpackHandle<Collider2D>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// What Box2D is handed must be finite and within a range its float arithmetic copes with: a huge
// coordinate makes its bounding boxes overflow and trips its assertions.
bool SafeValue(float v) { return Box2DSafe(v); }
bool SafeVec(Vec2 v) { return Box2DSafe(v); }
bool SafeMatrix(const Affine2& m) {
    return SafeValue(m.a) && SafeValue(m.b) && SafeValue(m.c) && SafeValue(m.d) && SafeValue(m.tx) && SafeValue(m.ty);
}

bool SafePose(const Pose& p) { return SafeVec(p.pos) && SafeVec(p.axis); }

// Logs once per object that a value of it was kept from Box2D.
bool Refuse(const Component& c, const char* what) {
    // Once per object: its body and colliders usually share the one bad pose.
    Log::ErrorOnce("physics-range-" + std::to_string(c.gameObject().InstanceId()), c.TypeName(), " on '", c.gameObject().name(),
                   "': non-finite or out-of-range ", what, " kept from the physics world");
    return false;
}

int Depth(const GameObject& g) {
    int d = 0;
    for (const GameObject* p = g.parent(); p; p = p->parent()) ++d;
    return d;
}

bool Live(const Component& c) { return c.isActiveAndEnabled() && Lifecycle::IsLive(c.gameObject()); }

// Box2D leaves bodies asleep when what held them up goes away; wake what touches or is joined to `b`.
void WakeNeighbours(b2Body* b) {
    for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next)
        if (ce->contact->IsTouching()) ce->other->SetAwake(true);
    // Joined bodies are woken whether they touch or not, because a joint can hold a body up
    // without contact.
    for (b2JointEdge* je = b->GetJointList(); je; je = je->next) je->other->SetAwake(true);
}

} // namespace

struct PhysicsWorld::Impl : b2ContactListener, b2DestructionListener {
    b2World world{b2Vec2(0, kGravity)};
    b2Body* ground = nullptr;
    Scene* scene = nullptr;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> joints;
    std::vector<ContactEvent> events;
    std::map<std::pair<uint64_t, uint64_t>, int> touching;
    // Pairs whose contact ended only because one fixture was taken down to be rebuilt; each becomes
    // an exit after the next step unless the new fixture touches again.
    std::map<std::pair<uint64_t, uint64_t>, ContactEvent> held;
    uint64_t holding = 0; // the collider whose fixtures are being rebuilt
    std::vector<std::function<void()>> queued;
    struct Scheduled {
        int64_t step;
        std::function<void()> fn;
    };
    std::vector<Scheduled> scheduled;
    int64_t steps = 0;
    uint64_t serial = 0;
    uint32_t bodyEpoch = 1;
    uint32_t matrixVersion = 0;
    // What the last refresh saw, so one with nothing new to see returns at once.
    uint64_t seenChanges = ~0ull;
    uint64_t seenStructure = ~0ull;
    bool changed = true;

    Impl() {
        world.SetContactListener(this);
        world.SetDestructionListener(this);
        world.SetAllowSleeping(true);
        world.SetAutoClearForces(true);
        b2BodyDef gd;
        ground = world.CreateBody(&gd);
    }

    void Record(b2Contact* c, bool begin) {
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb) return;
        // Colliders made of several fixtures report one enter and one exit per pair of colliders.
        uint64_t ia = ca->InstanceId(), ib = cb->InstanceId();
        std::pair<uint64_t, uint64_t> key{std::min(ia, ib), std::max(ia, ib)};
        if (begin) {
            if (touching[key]++ > 0) return;
            if (held.erase(key) > 0) return; // a rebuilt fixture touching again: still in contact
        } else {
            auto it = touching.find(key);
            if (it == touching.end()) return;
            if (--it->second > 0) return;
            touching.erase(it);
        }
        ContactEvent e;
        e.begin = begin;
        e.sensor = fa->IsSensor() || fb->IsSensor();
        e.a = Handle<Collider2D>(ca);
        e.b = Handle<Collider2D>(cb);
        if (!begin) {
            if (holding != 0 && (ia == holding || ib == holding))
                held[key] = e; // told only if the rebuilt fixture does not touch again by the step's end
            else
                events.push_back(e);
            return;
        }
        b2Body* ba = fa->GetBody();
        b2Body* bb = fb->GetBody();
        if (!e.sensor) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            e.pointCount = c->GetManifold()->pointCount;
            e.normal = FromB2(wm.normal);
            for (int i = 0; i < e.pointCount && i < 2; ++i) {
                e.points[i] = FromB2(wm.points[i]);
                e.separations[i] = wm.separations[i];
            }
        }
        if (e.pointCount > 0) {
            b2Vec2 at = ToB2(e.points[0]);
            e.relative = FromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
        } else {
            e.relative = FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
        }
        events.push_back(e);
    }

    static bool BySerial(const Collider2D* x, const Collider2D* y) { return x->m_rt->serial < y->m_rt->serial; }

    // A collider moved on its body by a rigid motion (no scale, no mirror) keeps its fixtures: their
    // shapes are moved where a rebuild would put them. False when the move is not rigid.
    static bool MoveInPlace(Collider2D& c, const Affine2& to) {
        if (!SafeMatrix(to)) return false;
        Affine2 d = to * c.m_rt->toBody.Inverse();
        const float e = 1e-4f;
        if (!(std::fabs(d.a - d.d) < e && std::fabs(d.b + d.c) < e && std::fabs(d.a * d.a + d.b * d.b - 1) < e)) return false;
        auto point = [&](b2Vec2& p) { p = ToB2(d.Apply(FromB2(p))); };
        for (b2Fixture* f : c.m_rt->fixtures) {
            b2Shape* s = f->GetShape();
            switch (s->GetType()) {
            case b2Shape::e_circle: point(static_cast<b2CircleShape*>(s)->m_p); break;
            case b2Shape::e_polygon: {
                auto* p = static_cast<b2PolygonShape*>(s);
                for (int32 i = 0; i < p->m_count; ++i) {
                    point(p->m_vertices[i]);
                    p->m_normals[i] = ToB2(d.ApplyVector(FromB2(p->m_normals[i])));
                }
                point(p->m_centroid);
                break;
            }
            case b2Shape::e_edge: {
                auto* ed = static_cast<b2EdgeShape*>(s);
                point(ed->m_vertex0);
                point(ed->m_vertex1);
                point(ed->m_vertex2);
                point(ed->m_vertex3);
                break;
            }
            case b2Shape::e_chain: {
                auto* ch = static_cast<b2ChainShape*>(s);
                for (int32 i = 0; i < ch->m_count; ++i) point(ch->m_vertices[i]);
                point(ch->m_prevVertex);
                point(ch->m_nextVertex);
                break;
            }
            default: return false;
            }
        }
        // Setting the body where it stands brings the moved shapes' bounds into the broad-phase; awake,
        // so its contacts are looked at again even if it was resting.
        b2Body* b = c.m_rt->body;
        b->SetTransform(b->GetPosition(), b->GetAngle());
        b->SetAwake(true);
        WakeNeighbours(b);
        return true;
    }

    // The colliders containing `p`, in fixture creation order.
    std::vector<Collider2D*> ContainingPoint(Vec2 p, uint32_t mask);

    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }

    void SayGoodbye(b2Joint* j) override {
        if (auto* joint = UnpackHandle<Joint2D>(j->GetUserData().pointer)) joint->m_rt->joint = nullptr;
    }
    void SayGoodbye(b2Fixture* f) override {
        changed = true;
        if (Collider2D* c = ColliderOf(f)) {
            auto& v = c->m_rt->fixtures;
            v.erase(std::remove(v.begin(), v.end(), f), v.end());
            if (v.empty()) c->m_rt->body = nullptr;
            c->m_rt->shapeDirty = true;
        }
    }
};

PhysicsWorld::PhysicsWorld() : m(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // The components may outlive the world (scene teardown order): leave them nothing to touch.
    for (Rigidbody2D* rb : m->bodies) {
        rb->m_rt->world = nullptr;
        rb->m_rt->body = nullptr;
    }
    for (Collider2D* c : m->colliders) {
        c->m_rt->world = nullptr;
        c->m_rt->body = c->m_rt->ownBody = nullptr;
        c->m_rt->fixtures.clear();
        c->m_rt->rigidbody = nullptr;
    }
    for (Joint2D* j : m->joints) {
        j->m_rt->world = nullptr;
        j->m_rt->joint = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    PhysicsWorld& w = scene.EnsureExtension<PhysicsWorld>();
    // Refresh compares this pointer with each component's scene to notice objects that were moved
    // elsewhere.
    w.m->scene = &scene;
    return w;
}

PhysicsWorld* PhysicsWorld::Join(Component& c, bool& refused) {
    Scene* s = c.gameObject().scene();
    // The refused flag lives in the component, so the error below is logged once and later enables
    // return quietly. Having no scene does not set it, so such a component may join later.
    if (refused || !s) return nullptr;
    if (s->IsPersistent()) {
        refused = true;
        Log::Error(c.TypeName(), " on persistent object '", c.gameObject().name(),
                   "' gets no body: persistent objects carry no bodies");
        return nullptr;
    }
    // Adds the system that steps the active scene's world, should the engine not have it yet.
    PhysicsSystem::Get();
    return &Of(*s);
}

PhysicsWorld* PhysicsWorld::Active() {
    if (!Engine::HasCurrent()) return nullptr;
    Scene* s = Engine::Current().Scenes().ActiveScene();
    return s ? &Of(*s) : nullptr;
}

bool PhysicsWorld::IsLocked() const { return m->world.IsLocked(); }
int64_t PhysicsWorld::StepCount() const { return m->steps; }
int PhysicsWorld::BodyCount() const { return m->world.GetBodyCount() - 1; } // less the ground anchor
b2World& PhysicsWorld::Box2D() { return m->world; }

void PhysicsWorld::Run(std::function<void()> fn) {
    // While Box2D is locked the call waits until the step has returned. Otherwise it runs before
    // Run returns, so callers must not count on either timing.
    if (IsLocked())
        m->queued.push_back(std::move(fn));
    else
        fn();
}

void PhysicsWorld::Schedule(int stepsAhead, std::function<void()> fn) {
    // At least one step ahead: with 10 steps done, 0 and 1 both run just before step 11, and 3
    // runs before step 13.
    m->scheduled.push_back({m->steps + std::max(stepsAhead, 1), std::move(fn)});
}

// ---- registration ---------------------------------------------------------------------------

void PhysicsWorld::Register(Rigidbody2D& rb) {
    m->changed = true;
    rb.m_rt->world = this;
    m->bodies.push_back(&rb);
    ++m->bodyEpoch;
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
    m->changed = true;
    for (Collider2D* c : m->colliders)
        if (c->m_rt->rigidbody == &rb) {
            RemoveFixtures(*c);
            c->m_rt->rigidbody = nullptr;
        }
    // Box2D removes the joints on the body and tells the joints through SayGoodbye.
    if (b2Body* b = rb.m_rt->body) DestroyBody(b);
    rb.m_rt->body = nullptr;
    rb.m_rt->world = nullptr;
    auto& v = m->bodies;
    v.erase(std::remove(v.begin(), v.end(), &rb), v.end());
    ++m->bodyEpoch;
}

void PhysicsWorld::Register(Collider2D& c) {
    m->changed = true;
    c.m_rt->world = this;
    c.m_rt->shapeDirty = true;
    m->colliders.push_back(&c);
}

void PhysicsWorld::Unregister(Collider2D& c) {
    m->changed = true;
    RemoveFixtures(c);
    if (c.m_rt->ownBody) DestroyBody(c.m_rt->ownBody);
    c.m_rt->ownBody = nullptr;
    c.m_rt->rigidbody = nullptr;
    c.m_rt->world = nullptr;
    auto& v = m->colliders;
    v.erase(std::remove(v.begin(), v.end(), &c), v.end());
}

void PhysicsWorld::Register(Joint2D& j) {
    j.m_rt->world = this;
    m->joints.push_back(&j);
}

void PhysicsWorld::Unregister(Joint2D& j) {
    RemoveJoint(j);
    j.m_rt->world = nullptr;
    auto& v = m->joints;
    v.erase(std::remove(v.begin(), v.end(), &j), v.end());
}

void PhysicsWorld::RemoveJoint(Joint2D& j) {
    if (b2Joint* joint = j.m_rt->joint) {
        // A queued removal may run after the component is gone, so the Box2D joint forgets it at
        // once. Both bodies are woken so that they react to the lost link.
        joint->GetUserData().pointer = 0;
        Run([this, joint] {
            joint->GetBodyA()->SetAwake(true);
            joint->GetBodyB()->SetAwake(true);
            m->world.DestroyJoint(joint);
        });
    }
    j.m_rt->joint = nullptr;
}

void PhysicsWorld::RemoveFixtures(Collider2D& c) {
    if (!c.m_rt->fixtures.empty()) m->changed = true;
    if (b2Body* b = c.m_rt->body; b && !c.m_rt->fixtures.empty()) {
        if (IsLocked()) {
            // Removed after the step; by then the collider may be gone, so the fixtures forget it.
            std::vector<b2Fixture*> gone = c.m_rt->fixtures;
            for (b2Fixture* f : gone) f->GetUserData().pointer = 0;
            for (auto it = m->touching.begin(); it != m->touching.end();)
                it = it->first.first == c.InstanceId() || it->first.second == c.InstanceId() ? m->touching.erase(it) : ++it;
            m->queued.push_back([b, gone] {
                WakeNeighbours(b);
                for (b2Fixture* f : gone) b->DestroyFixture(f);
            });
        } else {
            // Box2D reports the ends of the touching contacts here, so exits go out as usual.
            WakeNeighbours(b);
            for (b2Fixture* f : c.m_rt->fixtures) b->DestroyFixture(f);
        }
        if (c.m_rt->rigidbody) c.m_rt->rigidbody->m_rt->massDirty = true;
    }
    c.m_rt->fixtures.clear();
    c.m_rt->body = nullptr;
    c.m_rt->shapeDirty = true;
}

void PhysicsWorld::DestroyBody(b2Body* b) {
    Run([this, b] {
        // Must come before the destruction, which takes the contact and joint lists with it.
        WakeNeighbours(b);
        m->world.DestroyBody(b);
    });
}

void PhysicsWorld::Refilter(Collider2D& c) {
    int layer = c.gameObject().layer();
    if (layer >= LayerMatrix::kLayers)
        Log::ErrorOnce("physics-layer-" + std::to_string(c.InstanceId()), "collider on '", c.gameObject().name(),
                       "' is on layer ", layer, "; physics layers are 0..15, so it collides with nothing");
    // Box2D lets two fixtures collide when each one's category is in the other's mask. A layer
    // outside 0..15 has category 0, so no mask can match it.
    b2Filter f;
    f.categoryBits = LayerMatrix::CategoryOf(layer);
    f.maskBits = c.m_maskOverride ? static_cast<uint16_t>(*c.m_maskOverride) : LayerMatrix::Global().MaskOf(layer);
    for (b2Fixture* fx : c.m_rt->fixtures) fx->SetFilterData(f);
    // Refresh compares this with the object's current layer, so a layer change needs no
    // notification.
    c.m_rt->layer = layer;
    c.m_rt->filterDirty = false;
}

void PhysicsWorld::UpdateEnabled(Rigidbody2D& rb) {
    b2Body* b = rb.m_rt->body;
    if (!b) return;
    bool want = rb.m_simulated && Live(rb);
    if (b->IsEnabled() == want) return;
    m->changed = true;
    if (want) {
        // Re-enabled where the object is now, as a re-lent pooled body expects.
        Pose p = PoseOf(rb.transform().WorldMatrix());
        if (!SafePose(p)) {
            Refuse(rb, "position or rotation");
            return;
        }
        b->SetTransform(ToB2(p.pos), p.Angle());
        rb.m_rt->syncedPos = rb.m_rt->bodyPos = p.pos;
        rb.m_rt->syncedAxis = p.axis;
        rb.m_rt->bodyAngle = p.Angle();
    } else {
        WakeNeighbours(b);
    }
    b->SetEnabled(want);
}

// ---- refresh --------------------------------------------------------------------------------

namespace {

bool SameChain(const std::vector<uint64_t>& chain, const GameObject& go) {
    size_t i = 0;
    for (const GameObject* g = &go; g; g = g->parent(), ++i)
        if (i >= chain.size() || chain[i] != g->InstanceId()) return false;
    return i == chain.size();
}

} // namespace

void PhysicsWorld::MarkChanged() { m->changed = true; }

void PhysicsWorld::Refresh() {
    if (IsLocked()) return;
    Impl& w = *m;
    uint32_t version = LayerMatrix::Global().Version();
    bool refilterAll = version != w.matrixVersion;
    w.matrixVersion = version;
    // Nothing moved, nothing was switched on or off, no component changed: the world stands as it
    // was made at the last refresh (queries in a row cost no scan).
    const uint64_t structure = GameObject::StructureVersion();
    if (!w.changed && !refilterAll && Transform::ChangeCount() == w.seenChanges && structure == w.seenStructure) return;
    w.changed = false;
    struct Seen {
        Impl& w;
        ~Seen() {
            w.seenChanges = Transform::ChangeCount();
            w.seenStructure = GameObject::StructureVersion();
        }
    } seen{w};

    auto leftScene = [&](Component& c) {
        if (c.gameObject().scene() == w.scene) return false;
        Log::Error("'", c.gameObject().name(), "' left the scene of its physics world (persistent objects carry no ",
                   "bodies); its ", c.TypeName(), " is dropped");
        return true;
    };

    for (size_t i = 0; i < w.bodies.size(); ++i) {
        Rigidbody2D& rb = *w.bodies[i];
        if (leftScene(rb)) {
            rb.m_rt->refused = true;
            Unregister(rb);
            --i;
            continue;
        }
        if (!rb.m_rt->body) {
            Pose p = PoseOf(rb.transform().WorldMatrix());
            if (!SafePose(p)) {
                Refuse(rb, "position or rotation"); // no body until the object stands somewhere sane
                continue;
            }
            b2Body* b = rb.m_rt->body = MakeBody(w.world, ToB2(rb.m_bodyType), p, false); // enabled just below
            b->SetGravityScale(SafeValue(rb.m_gravityScale) ? rb.m_gravityScale : (Refuse(rb, "gravity scale"), 1.0f));
            b->SetFixedRotation(rb.m_fixedRotation);
            b->SetBullet(rb.m_bullet);
            if (SafeVec(rb.m_linearVelocity))
                b->SetLinearVelocity(ToB2(rb.m_linearVelocity));
            else
                Refuse(rb, "velocity");
            if (SafeValue(rb.m_angularVelocity))
                b->SetAngularVelocity(rb.m_angularVelocity * Deg2Rad);
            else
                Refuse(rb, "angular velocity");
            b->GetUserData().pointer = PackHandle(&rb);
            rb.m_rt->syncedPos = rb.m_rt->bodyPos = p.pos;
            rb.m_rt->syncedAxis = p.axis;
            rb.m_rt->bodyAngle = b->GetAngle();
            rb.m_rt->massDirty = true;
            ++w.bodyEpoch;
        }
        UpdateEnabled(rb);
    }

    for (size_t i = 0; i < w.colliders.size(); ++i) {
        Collider2D& c = *w.colliders[i];
        if (leftScene(c)) {
            c.m_rt->refused = true;
            Unregister(c);
            --i;
            continue;
        }
        if (!Live(c)) {
            if (!c.m_rt->fixtures.empty() || c.m_rt->body) RemoveFixtures(c);
            if (c.m_rt->ownBody) DestroyBody(c.m_rt->ownBody);
            c.m_rt->ownBody = nullptr;
            continue;
        }
        GameObject& go = c.gameObject();
        // Unmoved (its transform and everything above it), in an unchanged structure, with nothing
        // of its own to redo: its fixtures stand.
        if (c.m_rt->seenVersion == go.transform().WorldVersion() && c.m_rt->seenStructure == structure &&
            c.m_rt->body && !c.m_rt->shapeDirty && !c.m_rt->filterDirty && !refilterAll &&
            c.m_rt->bodyEpoch == w.bodyEpoch && c.m_rt->layer == go.layer())
            continue;
        // Fixtures taken down here to be built again hold their contacts: a pair that still
        // touches afterwards hears neither an exit nor a second enter.
        struct Holding {
            Impl& w;
            Holding(Impl& world, uint64_t id) : w(world) { w.holding = id; }
            ~Holding() { w.holding = 0; }
        } holding(w, c.InstanceId());
        if (c.m_rt->bodyEpoch != w.bodyEpoch || !SameChain(c.m_rt->chain, go)) {
            c.m_rt->bodyEpoch = w.bodyEpoch;
            c.m_rt->chain.clear();
            Rigidbody2D* found = nullptr;
            for (GameObject* g = &go; g; g = g->parent()) {
                c.m_rt->chain.push_back(g->InstanceId());
                if (!found)
                    if (Rigidbody2D* rb = g->GetComponent<Rigidbody2D>(); rb && rb->m_rt->world == this && rb->m_rt->body)
                        found = rb;
            }
            if (found != c.m_rt->rigidbody) {
                RemoveFixtures(c);
                c.m_rt->rigidbody = found;
            }
        }
        Affine2 colliderWorld = c.transform().WorldMatrix();
        c.m_rt->seenVersion = go.transform().WorldVersion();
        c.m_rt->seenStructure = structure;
        b2Body* target;
        Affine2 toBody;
        if (Rigidbody2D* rb = c.m_rt->rigidbody) {
            if (c.m_rt->ownBody) {
                RemoveFixtures(c);
                DestroyBody(c.m_rt->ownBody);
                c.m_rt->ownBody = nullptr;
            }
            target = rb->m_rt->body;
            toBody = &rb->gameObject() == &go ? ToBodyFrame(colliderWorld, colliderWorld)
                                              : ToBodyFrame(rb->transform().WorldMatrix(), colliderWorld);
        } else {
            if (!c.m_rt->ownBody) {
                Pose p = PoseOf(colliderWorld);
                if (!SafePose(p)) {
                    Refuse(c, "position or rotation");
                    continue;
                }
                c.m_rt->ownBody = MakeBody(w.world, b2_staticBody, p, true);
                c.m_rt->syncedPos = p.pos;
                c.m_rt->syncedAxis = p.axis;
            }
            target = c.m_rt->ownBody;
            toBody = ToBodyFrame(colliderWorld, colliderWorld);
        }
        bool moved = !Near(toBody, c.m_rt->toBody);
        if (moved && !c.m_rt->shapeDirty && c.m_rt->body == target && !c.m_rt->fixtures.empty() &&
            Impl::MoveInPlace(c, toBody)) {
            // Moved on its body with its shape unchanged: the same fixtures, so the same contacts.
            c.m_rt->toBody = toBody;
            if (c.m_rt->rigidbody) c.m_rt->rigidbody->m_rt->massDirty = true;
        } else if (c.m_rt->shapeDirty || c.m_rt->body != target || moved) {
            RemoveFixtures(c);
            if (!SafeMatrix(toBody)) {
                Refuse(c, "position, rotation or scale");
                continue;
            }
            ShapeList shapes;
            ShapeBuild::TakeRejected();
            c.BuildShapes(toBody, shapes);
            if (ShapeBuild::TakeRejected()) Refuse(c, "size or points");
            c.m_rt->serial = ++w.serial;
            // Content writes these fields unchecked; a huge one would give the body an endless mass.
            bool materialSafe = SafeValue(c.m_density) && SafeValue(c.m_friction) && SafeValue(c.m_bounciness);
            if (!materialSafe) Refuse(c, "density, friction or bounciness");
            for (auto& s : shapes) {
                b2FixtureDef fd;
                fd.shape = s.get();
                fd.density = materialSafe ? std::max(c.m_density, 0.0f) : 1.0f;
                fd.friction = materialSafe ? c.m_friction : 0.4f;
                fd.restitution = materialSafe ? c.m_bounciness : 0.0f;
                fd.isSensor = c.m_isTrigger;
                fd.userData.pointer = PackHandle(&c);
                c.m_rt->fixtures.push_back(target->CreateFixture(&fd));
            }
            c.m_rt->body = target;
            c.m_rt->toBody = toBody;
            c.m_rt->shapeDirty = false;
            // A resting body would not look at the new fixture's contacts, and held ones would end.
            if (!c.m_rt->fixtures.empty()) target->SetAwake(true);
            c.m_rt->filterDirty = true;
            if (c.m_rt->rigidbody) c.m_rt->rigidbody->m_rt->massDirty = true;
        }
        if (refilterAll || c.m_rt->filterDirty || c.m_rt->layer != go.layer()) Refilter(c);
    }

    for (Rigidbody2D* rb : w.bodies) {
        b2Body* b = rb->m_rt->body;
        if (!b) continue;
        if (rb->m_rt->massDirty) {
            rb->m_rt->massDirty = false;
            b->ResetMassData();
            if (rb->m_mass > 0 && SafeValue(rb->m_mass) && b->GetType() == b2_dynamicBody) {
                b2MassData md;
                b->GetMassData(&md);
                float k = rb->m_mass / (md.mass > 0 ? md.mass : 1.0f);
                md.mass = rb->m_mass;
                md.I *= k;
                b->SetMassData(&md);
            }
        }
        // Pushes given before the body existed act now that its mass is known.
        if (rb->m_rt->pendingImpulse != Vec2{}) b->ApplyLinearImpulseToCenter(ToB2(rb->m_rt->pendingImpulse), true);
        if (rb->m_rt->pendingForce != Vec2{}) b->ApplyForceToCenter(ToB2(rb->m_rt->pendingForce), true);
        rb->m_rt->pendingImpulse = rb->m_rt->pendingForce = {};
    }
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::FixedStep() {
    Impl& w = *m;
    const float dt = Time::fixedDeltaTime;
    Refresh();

    // Sync from transforms moved by code, tweens, animation or reparenting.
    for (Rigidbody2D* rb : w.bodies) {
        b2Body* b = rb->m_rt->body;
        if (!b || !b->IsEnabled()) continue;
        Pose now = PoseOf(rb->transform().WorldMatrix());
        if (now == Pose{rb->m_rt->syncedPos, rb->m_rt->syncedAxis}) continue;
        if (StandsAt(now, b)) {
            rb->m_rt->syncedPos = now.pos;
            rb->m_rt->syncedAxis = now.axis;
            continue;
        }
        if (!SafePose(now)) {
            Refuse(*rb, "position or rotation"); // the body stays where it was
            continue;
        }
        if (b->GetType() == b2_kinematicBody) {
            // Steered there during the step, so what it moves into is pushed rather than overlapped.
            rb->m_rt->steered = true;
            rb->m_rt->steerSaveV = FromB2(b->GetLinearVelocity());
            rb->m_rt->steerSaveW = b->GetAngularVelocity();
            Vec2 v = (now.pos - FromB2(b->GetPosition())) / dt;
            float av = WrapRadians(now.Angle() - b->GetAngle()) / dt;
            b->SetLinearVelocity(ToB2(rb->m_rt->steerSaveV + v));
            b->SetAngularVelocity(rb->m_rt->steerSaveW + av);
        } else {
            b->SetTransform(ToB2(now.pos), now.Angle());
            if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
            rb->m_rt->bodyPos = now.pos;
            rb->m_rt->bodyAngle = b->GetAngle();
        }
        rb->m_rt->syncedPos = now.pos;
        rb->m_rt->syncedAxis = now.axis;
    }
    for (Collider2D* c : w.colliders) {
        b2Body* b = c->m_rt->ownBody;
        if (!b) continue;
        Pose now = PoseOf(c->transform().WorldMatrix());
        if (now == Pose{c->m_rt->syncedPos, c->m_rt->syncedAxis}) continue;
        if (!SafePose(now)) {
            Refuse(*c, "position or rotation");
            continue;
        }
        b->SetTransform(ToB2(now.pos), now.Angle());
        c->m_rt->syncedPos = now.pos;
        c->m_rt->syncedAxis = now.axis;
    }

    // Joints last: their anchors are read from bodies that now stand where their objects are.
    for (Joint2D* j : w.joints) {
        bool want = Live(*j) && !j->m_rt->broken;
        if (j->m_rt->joint && (!want || j->m_rt->dirty)) RemoveJoint(*j);
        j->m_rt->dirty = false;
        if (!want || j->m_rt->joint) continue;
        Rigidbody2D* own = j->gameObject().GetComponent<Rigidbody2D>();
        if (!own || own->m_rt->world != this) {
            Log::ErrorOnce("joint-body-" + std::to_string(j->InstanceId()), j->TypeName(), " on '",
                           j->gameObject().name(), "' needs a Rigidbody2D on its object");
            continue;
        }
        if (!own->m_rt->body) continue;
        b2Body* a = w.ground;
        Rigidbody2D* other = nullptr;
        if (j->m_connectedBody.WasSet()) {
            other = j->m_connectedBody.Get();
            if (!other) {
                j->m_rt->broken = true;
                continue;
            }
            if (other->m_rt->world != this || !other->m_rt->body) continue;
            a = other->m_rt->body;
        }
        Vec2 anchorB = j->transform().TransformPoint(Vec3(j->m_anchor)).xy();
        Vec2 anchorA = j->m_autoConfigureConnectedAnchor
                           ? anchorB
                           : (other ? other->transform().TransformPoint(Vec3(j->m_connectedAnchor)).xy() : j->m_connectedAnchor);
        if (!SafeVec(anchorA) || !SafeVec(anchorB)) {
            Refuse(*j, "anchor");
            continue;
        }
        b2Joint* made = j->Create(w.world, a, own->m_rt->body, anchorA, anchorB);
        if (made) made->GetUserData().pointer = PackHandle(j);
        j->m_rt->joint = made;
    }

    auto queued = std::move(w.queued);
    w.queued.clear();
    for (auto& fn : queued) fn();
    int64_t next = w.steps + 1;
    std::vector<std::function<void()>> due;
    for (auto it = w.scheduled.begin(); it != w.scheduled.end();) {
        if (it->step <= next) {
            due.push_back(std::move(it->fn));
            it = w.scheduled.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) fn();

    w.world.Step(dt, kVelocityIterations, kPositionIterations);
    w.steps = next;

    // Calls made while locked (none from game code, which never runs inside the step).
    queued = std::move(w.queued);
    w.queued.clear();
    for (auto& fn : queued) fn();

    // Write moving bodies back, parents before children, so each converts under its parent's new pose.
    std::vector<Rigidbody2D*> moved;
    for (Rigidbody2D* rb : w.bodies) {
        b2Body* b = rb->m_rt->body;
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        if (rb->m_rt->steered) {
            rb->m_rt->steered = false;
            b->SetLinearVelocity(ToB2(rb->m_rt->steerSaveV));
            b->SetAngularVelocity(rb->m_rt->steerSaveW);
            if (rb->m_rt->steerSaveV == Vec2{} && rb->m_rt->steerSaveW == 0) {
                // Moved only to follow its transform: the transform already stands there.
                rb->m_rt->bodyPos = FromB2(b->GetPosition());
                rb->m_rt->bodyAngle = b->GetAngle();
                continue;
            }
        }
        if (FromB2(b->GetPosition()) == rb->m_rt->bodyPos && b->GetAngle() == rb->m_rt->bodyAngle) continue;
        rb->m_rt->depth = Depth(rb->gameObject());
        moved.push_back(rb);
    }
    std::stable_sort(moved.begin(), moved.end(),
                     [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->m_rt->depth < y->m_rt->depth; });
    for (Rigidbody2D* rb : moved) {
        b2Body* b = rb->m_rt->body;
        Transform& t = rb->transform();
        Vec2 p = FromB2(b->GetPosition());
        float turn = WrapRadians(b->GetAngle() - rb->m_rt->bodyAngle);
        GameObject* parent = rb->gameObject().parent();
        Affine2 parentWorld = parent ? parent->transform().WorldMatrix() : Affine2{};
        Vec3 lp = t.localPosition();
        Vec2 local = parentWorld.Inverse().Apply(p);
        t.SetLocalPosition({local.x, local.y, lp.z});
        if (turn != 0) {
            // A world turn is a local turn whose sense flips with each mirror above and on the object.
            Vec3 e = t.localEulerAngles();
            float sense = parentWorld.Det() < 0 ? -1.0f : 1.0f;
            if (IsMirroredEuler(e.y)) sense = -sense;
            t.SetLocalEulerAngles({e.x, e.y, WrapAngle(e.z + sense * turn * Rad2Deg)});
        }
        rb->m_rt->bodyPos = p;
        rb->m_rt->bodyAngle = b->GetAngle();
        // Read back exactly as the next sync will, or rounding would look like a move by code.
        Pose seen = PoseOf(t.WorldMatrix());
        rb->m_rt->syncedPos = seen.pos;
        rb->m_rt->syncedAxis = seen.axis;
    }

    // Contacts, after the step, where every call is legal.
    // Exits held over a rebuild come first, where the rebuild stood in the step.
    std::vector<ContactEvent> released;
    for (auto& [key, exit] : w.held) released.push_back(exit);
    w.held.clear();
    w.events.insert(w.events.begin(), released.begin(), released.end());
    auto events = std::move(w.events);
    w.events.clear();
    for (const ContactEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            Handle<Collider2D> ownH = side == 0 ? e.a : e.b;
            Handle<Collider2D> otherH = side == 0 ? e.b : e.a;
            Collider2D* own = ownH.Get();
            Collider2D* other = otherH.Get();
            if (!own || !other) continue;
            Handle<GameObject> receivers[2] = {Handle<GameObject>(&own->gameObject()), {}};
            Rigidbody2D* ownBody = own->attachedRigidbody();
            if (ownBody && &ownBody->gameObject() != &own->gameObject())
                receivers[1] = Handle<GameObject>(&ownBody->gameObject());
            // Box2D's normal points from A to B; each receiver gets it from the other side toward itself.
            float sense = side == 0 ? -1.0f : 1.0f;
            Collision2D col;
            col.pointCount = e.pointCount;
            for (int i = 0; i < e.pointCount; ++i) col.contacts[i] = {e.points[i], e.normal * sense, e.separations[i]};
            col.normal = e.pointCount > 0 ? e.normal * sense : Vec2{};
            col.relativeVelocity = side == 0 ? e.relative : -e.relative;
            for (auto& rh : receivers) {
                own = ownH.Get();
                other = otherH.Get();
                if (!own || !other) break;
                GameObject* g = rh.Get();
                if (!g || g->IsDestroyed() || !g->activeInHierarchy() || !Lifecycle::IsLive(*g)) continue;
                col.collider = other;
                col.rigidbody = other->attachedRigidbody();
                col.gameObject = &other->gameObject();
                col.otherCollider = own;
                col.otherRigidbody = own->attachedRigidbody();
                std::vector<Handle<Component>> comps;
                for (auto& c : g->Components()) comps.emplace_back(c.get());
                // Disabled components hear contacts too; destroyed or deactivated receivers do not.
                for (auto& ch : comps) {
                    Component* c = ch.Get();
                    Collider2D* o = otherH.Get();
                    if (!c || !o || c->IsDestroyed() || g->IsDestroyed() || !g->activeInHierarchy()) continue;
                    if (e.sensor) {
                        if (e.begin)
                            Lifecycle::Call(*c, "OnTriggerEnter2D", [&] { Lifecycle::OnTriggerEnter2D(*c, *o); });
                        else
                            Lifecycle::Call(*c, "OnTriggerExit2D", [&] { Lifecycle::OnTriggerExit2D(*c, *o); });
                    } else {
                        if (e.begin)
                            Lifecycle::Call(*c, "OnCollisionEnter2D", [&] { Lifecycle::OnCollisionEnter2D(*c, col); });
                        else
                            Lifecycle::Call(*c, "OnCollisionExit2D", [&] { Lifecycle::OnCollisionExit2D(*c, col); });
                    }
                }
            }
        }
    }
}

// ---- queries --------------------------------------------------------------------------------

namespace {

bool Passes(const b2Fixture* f, uint32_t mask) {
    const Collider2D* c = ColliderOf(f);
    // A category has 16 bits, so bits 16 and up of the mask match nothing, and a collider with
    // category 0 is not found by any mask.
    return c && !c->IsDestroyed() && (f->GetFilterData().categoryBits & mask) != 0;
}

// Lets a lambda serve as Box2D's callback for box queries. Returning true continues the search.
template <class F> struct QueryFn : b2QueryCallback {
    F fn;
    explicit QueryFn(F f) : fn(std::move(f)) {}
    bool ReportFixture(b2Fixture* f) override { return fn(f); }
};

// The same for rays, where the returned number steers Box2D: -1 ignores the fixture, 0 stops, the
// hit's fraction shortens the ray to it, and 1 goes on at full length.
template <class F> struct RayFn : b2RayCastCallback {
    F fn;
    explicit RayFn(F f) : fn(std::move(f)) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override { return fn(f, p, n, t); }
};

b2AABB Around(Vec2 p, float r) {
    b2AABB box;
    box.lowerBound = ToB2(p - Vec2{r, r});
    box.upperBound = ToB2(p + Vec2{r, r});
    return box;
}

} // namespace

std::vector<Collider2D*> PhysicsWorld::Impl::ContainingPoint(Vec2 p, uint32_t mask) {
    std::vector<Collider2D*> out;
    QueryFn q([&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        // The box query just finds candidates, and TestPoint decides. A collider with several
        // fixtures around the point is listed once. Edges and chains have no inside, so Box2D does
        // not report them here.
        if (Passes(f, mask) && f->TestPoint(ToB2(p)) && std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
        return true;
    });
    world.QueryAABB(&q, Around(p, 1e-4f));
    // Box2D's tree gives candidates in no useful order, so they are sorted by creation.
    std::stable_sort(out.begin(), out.end(), BySerial);
    return out;
}

static bool ValidRay(Vec2 origin, Vec2 direction, float distance, Vec2& unit) {
    if (!Box2DSafe(origin) || !Box2DSafe(direction) || !Box2DSafe(distance)) {
        Log::ErrorOnce("physics-ray-nonfinite", "ray cast with a non-finite or out-of-range origin, direction or length skipped");
        return false;
    }
    unit = direction.Normalized();
    return distance > 0 && unit != Vec2{};
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    Vec2 d;
    if (!ValidRay(origin, direction, distance, d)) return {};
    Refresh();
    // Box2D does not report a shape the ray starts in; the game expects it, first.
    auto inside = m->ContainingPoint(origin, mask);
    // The first-made collider wins when several contain the origin.
    if (!inside.empty()) return {inside.front(), origin, -d, 0, 0};
    RaycastHit2D best;
    RayFn cb([&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) -> float {
        if (!Passes(f, mask)) return -1;
        best = {ColliderOf(f), FromB2(p), FromB2(n), t, t * distance};
        // Shortens the ray to this hit, so later reports can only be nearer and the last one kept
        // is the closest. After a hit at 0.6, a shape at 0.8 is dropped, but one at 0.3 still
        // replaces it.
        return t;
    });
    m->world.RayCast(&cb, ToB2(origin), ToB2(origin + d * distance));
    return best;
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    std::vector<RaycastHit2D> out;
    Vec2 d;
    if (!ValidRay(origin, direction, distance, d)) return out;
    Refresh();
    for (Collider2D* c : m->ContainingPoint(origin, mask)) out.push_back({c, origin, -d, 0, 0});
    std::vector<RaycastHit2D> along;
    RayFn cb([&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) -> float {
        if (Passes(f, mask)) along.push_back({ColliderOf(f), FromB2(p), FromB2(n), t, t * distance});
        // The ray keeps its full length, so colliders behind a hit are reported too.
        return 1;
    });
    m->world.RayCast(&cb, ToB2(origin), ToB2(origin + d * distance));
    std::stable_sort(along.begin(), along.end(), [](auto& x, auto& y) {
        // Hits at the same fraction fall back to creation order, which keeps the result the same
        // from run to run.
        return x.fraction != y.fraction ? x.fraction < y.fraction : Impl::BySerial(x.collider, y.collider);
    });
    // The list is sorted, so the hit kept for a collider with several fixtures is its nearest.
    // Colliders around the origin are already in the result and are not added again.
    for (auto& h : along)
        if (std::none_of(out.begin(), out.end(), [&](auto& o) { return o.collider == h.collider; })) out.push_back(h);
    return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, uint32_t mask) {
    std::vector<Collider2D*> out;
    if (!Box2DSafe(centre) || !Box2DSafe(radius) || radius < 0) return out;
    Refresh();
    b2CircleShape circle;
    circle.m_p = ToB2(centre);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    std::vector<b2Fixture*> seen;
    QueryFn q([&](b2Fixture* f) {
        // A chain reports each of its segments; test the fixture once, against all of them.
        if (!Passes(f, mask) || std::find(seen.begin(), seen.end(), f) != seen.end()) return true;
        seen.push_back(f);
        Collider2D* c = ColliderOf(f);
        if (std::find(out.begin(), out.end(), c) != out.end()) return true;
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
                out.push_back(c);
                break;
            }
        return true;
    });
    m->world.QueryAABB(&q, Around(centre, radius));
    std::stable_sort(out.begin(), out.end(), Impl::BySerial);
    return out;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t mask) {
    if (!Box2DSafe(point)) return nullptr;
    Refresh();
    auto inside = m->ContainingPoint(point, mask);
    return inside.empty() ? nullptr : inside.front();
}

} // namespace eng
