/*
 * Keeps a Bullet world in step with the engine's transforms, bodies and colliders. A Rigidbody has
 * an entry whose compound shape gathers its solid colliders; a trigger, or a solid collider
 * without a body, has a lone entry. Step copies changed transforms into Bullet, simulates, writes
 * dynamic poses back, then compares the touching pairs with those of the step before and delivers
 * the notices. Bullet objects and colliderOwner_ hold raw pointers to entries, so an entry must
 * leave the world and that map before it is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

namespace {

std::unique_ptr<PhysicsWorld> g_world;

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// Exact comparison on purpose of the sync code: the smallest change of a pose counts as a
// teleport, and an untouched pose compares equal.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
// Gives null for a plain collision object, which is what lone entries hold.
btRigidBody* AsBody(btCollisionObject* o) { return o ? btRigidBody::upcast(o) : nullptr; }
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Changes whenever the transform or any parent above it is posed, scaled or reparented, so a
// pose that nobody touched is not read back through the whole hierarchy every step.
uint64_t ChainKey(const Transform* t) {
    uint64_t h = 1469598103934665603ull;
    for (; t; t = t->parent()) {
        // The address goes in beside the version, so a new parent whose version happens to match
        // the old one's still changes the key.
        h = (h ^ reinterpret_cast<uintptr_t>(t)) * 1099511628211ull;
        h = (h ^ t->poseVersion()) * 1099511628211ull;
    }
    return h;
}

// World matrices and rotations of the parents met in one pass over the world, worked out as the
// transform itself does, so the results are the same to the bit. Sensors riding on a car share
// its matrix instead of each walking the hierarchy again.
class ParentPoses {
public:
    Vector3 Position(const Transform* t) {
        const Transform* p = t->parent();
        return p ? Of(p).first.MultiplyPoint3x4(t->localPosition()) : t->localPosition();
    }
    Quaternion Rotation(const Transform* t) {
        const Transform* p = t->parent();
        return p ? Of(p).second * t->localRotation() : t->localRotation();
    }
    Vector3 TransformPoint(const Transform* t, const Vector3& local) {
        // The transform's own matrix is worked out afresh and only its parents are cached, since
        // siblings share parents but not this matrix.
        Matrix4x4 own = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
        const Transform* p = t->parent();
        return (p ? Of(p).first * own : own).MultiplyPoint3x4(local);
    }
    // Must be called after a transform is written during the pass, or its children would be placed
    // by the old parent pose.
    void Clear() { seen_.clear(); }

private:
    const std::pair<Matrix4x4, Quaternion>& Of(const Transform* p) {
        // The first request for a parent fills the slot and later ones reuse it. References into
        // an unordered_map survive later insertions, so the result stays valid until Clear.
        auto [it, fresh] = seen_.try_emplace(p);
        if (fresh) it->second = {p->localToWorldMatrix(), p->rotation()};
        return it->second;
    }
    std::unordered_map<const Transform*, std::pair<Matrix4x4, Quaternion>> seen_;
};

PhysicsWorld::Entry* EntryOf(const btCollisionObject* o) { return o ? static_cast<PhysicsWorld::Entry*>(o->getUserPointer()) : nullptr; }

// Pairs that could never push each other nor raise a notice are dropped before the narrow phase:
// this is what keeps the many trigger volumes and kinematic traffic cheap.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both sides must accept each other's layer; one cleared bit in either mask is enough to
        // drop the pair.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        auto* a = EntryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        auto* b = EntryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return true;
        // Neither side belongs to a body, so both are fixed; two fixed objects get no notices
        // about each other, even when one is a trigger.
        if (!a->hasBody && !b->hasBody) return false;
        // Two solids that cannot be pushed, such as a kinematic body and a wall, have nothing to
        // solve. A pair with a trigger passes, because its overlap still has to be reported.
        if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
        if (a->owner && a->owner == b->owner) return false;  // parts of one body
        // A trigger riding on a body ignores that body's own solid shapes. The test runs both ways
        // because either proxy may be the trigger.
        if (a->owner && b->body && a->owner == b->body.Raw()) return false;
        if (b->owner && a->body && b->owner == a->body.Raw()) return false;
        return true;
    }
};

// Fixed colliders keep their box until something moves them: re-sending every unmoved box to
// the broadphase each step was most of its cost on a road full of barriers and volumes.
struct World : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            int flags = o->getCollisionFlags();
            // A fixed object is skipped unless SyncFromTransforms has marked its box dirty.
            // Triggers riding on a body carry the kinematic flag as well, so they miss this branch
            // and are refreshed while active.
            if ((flags & btCollisionObject::CF_STATIC_OBJECT) && !(flags & btCollisionObject::CF_KINEMATIC_OBJECT)) {
                auto* e = EntryOf(o);
                if (e && !e->aabbDirty) continue;
                if (e) e->aabbDirty = false;
            } else if (!o->isActive()) {
                continue;
            }
            updateSingleAabb(o);
        }
    }
};

std::unique_ptr<btCollisionShape> MakeShape(const Collider* c, const Vector3& scale) {
    Vector3 s = Abs(scale);
    switch (c->shape()) {
    case ColliderShape::Box: {
        // Bullet takes half extents. Size (2, 1, 4) at scale (1, -2, 1) gives (1, 1, 2): mirrored
        // scales count by their absolute value, and a flat box keeps a small thickness.
        Vector3 h = Vector3::Scale(static_cast<const BoxCollider*>(c)->size(), s) * 0.5f;
        return std::make_unique<btBoxShape>(btVector3(std::max(h.x, 0.001f), std::max(h.y, 0.001f), std::max(h.z, 0.001f)));
    }
    case ColliderShape::Sphere: {
        // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
        // becomes 1.5.
        float r = static_cast<const SphereCollider*>(c)->radius() * std::max({s.x, s.y, s.z});
        return std::make_unique<btSphereShape>(std::max(r, 0.001f));
    }
    case ColliderShape::Capsule: {
        auto* cap = static_cast<const CapsuleCollider*>(c);
        int d = cap->direction();
        float axisScale = d == 0 ? s.x : (d == 1 ? s.y : s.z);
        // The radius follows the larger of the two scales across the axis, while the height
        // follows the scale along it.
        float radiusScale = d == 0 ? std::max(s.y, s.z) : (d == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
        float r = std::max(cap->radius() * radiusScale, 0.001f);
        // Bullet's capsule height excludes the caps. Height 2 with radius 0.5 leaves 1 between the
        // cap centres; height 1 leaves 0, and a smaller height is held at 0, which makes a sphere.
        float straight = std::max(cap->height() * axisScale - 2.0f * r, 0.0f);
        if (d == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
        if (d == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
        return std::make_unique<btCapsuleShape>(r, straight);
    }
    }
    return std::make_unique<btSphereShape>(0.5f);
}

} // namespace

// Most volumes overlap something all the time and nobody asks how long: a "stay" goes out only
// where one of the components Deliver would call takes it.
bool PhysicsWorld::ListensToStay(Collider* at) {
    auto listens = [](GameObject* go) {
        if (!go || !go->IsAlive()) return false;
        for (auto& c : go->components())
            if (c->RuntimeState().hasTriggerStay) return true;
        return false;
    };
    if (listens(at->gameObject())) return true;
    Rigidbody* rb = at->attachedRigidbody();
    // Looks at the same two objects as Deliver, the collider's own and its body's, and asks one
    // object just once when they are the same.
    return rb && rb->gameObject() != at->gameObject() && listens(rb->gameObject());
}

void PhysicsWorld::Deliver(Collider* at, const std::function<void(Component&)>& call) {
    // The targets are gathered before the first call, because a handler may add or destroy
    // components and so change the lists being walked.
    std::vector<Ref<Component>> targets;
    auto add = [&](GameObject* go) {
        if (!go || !go->IsAlive()) return;
        for (auto& c : go->components())
            if (dynamic_cast<Transform*>(c.get()) == nullptr) targets.emplace_back(c.get());
    };
    add(at->gameObject());
    if (Rigidbody* rb = at->attachedRigidbody(); rb && rb->gameObject() != at->gameObject()) add(rb->gameObject());
    for (auto& r : targets) {
        Component* c = r.Get();
        // Looked up again right before the call: an earlier handler may have destroyed this
        // component or asked for its destruction. An exception is logged, and the remaining
        // targets are still told.
        if (!c || c->IsDestroyRequested()) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in physics notice of ") + c->gameObject()->name() + " (" + std::string(c->TypeName()) + "): " + e.what());
        } catch (...) {
            Debug::LogError(std::string("Exception in physics notice of ") + c->gameObject()->name());
        }
    }
}

namespace {

Vector3 VelocityOf(Collider* c) {
    auto* w = PhysicsWorld::IfExists();
    // A null collider, or no world, counts as standing still.
    return c && w ? w->PreStepVelocity(c) : Vector3{};
}

Collision MakeCollision(Collider* self, Collider* other, std::vector<ContactPoint> contacts) {
    Collision col;
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.contacts = std::move(contacts);
    // Uses the speeds from before the step, since the solver has already taken out the impact by
    // the time the notice goes out. With 10 for this side and 4 for the other along one axis, the
    // result is 6.
    col.relativeVelocity = VelocityOf(self) - VelocityOf(other);
    return col;
}

std::vector<ContactPoint> Flipped(const std::vector<ContactPoint>& in) {
    // Works on a copy, so the first side's contacts keep their direction. Positions and separation
    // are the same for both sides.
    std::vector<ContactPoint> out = in;
    for (auto& p : out) {
        p.normal = -p.normal;
        std::swap(p.thisCollider, p.otherCollider);
    }
    return out;
}

} // namespace

Collider* PhysicsWorld::Entry::ColliderAt(int childIndex) const {
    if (collider) return collider.Get();
    // The index follows the order in which BuildBody added the shapes. An index out of range, such
    // as -1 from a hit that names no child, falls back to the first collider, and a body without
    // colliders gives null.
    if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) return children[childIndex].Get();
    return children.empty() ? nullptr : children.front().Get();
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!IfExists()) {
        g_world.reset(new PhysicsWorld());
    }
    return *g_world;
}

PhysicsWorld* PhysicsWorld::IfExists() {
    // A world from an earlier runtime generation is destroyed here, and Get then builds a new one.
    // A pointer to the world should therefore be fetched again rather than kept.
    if (g_world && g_world->generation_ != Runtime::Generation()) g_world.reset();
    return g_world.get();
}

PhysicsWorld::PhysicsWorld() {
    generation_ = Runtime::Generation();
    layerMask.fill(0xFFFFFFFFu);
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // Bullet then looks for overlapping pairs in its collide pass rather than at every insertion
    // or move of a box.
    broadphase->m_deferedcollide = true;
    broadphase_ = std::move(broadphase);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The world keeps raw pointers to the dispatcher, broadphase, solver and configuration, so
    // these are built first and must outlive it.
    world_ = std::make_unique<World>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(ToBt(gravity));
    filter_ = std::make_unique<PairFilter>();
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    hookId_ = Runtime::AddHook(HookPhase::FixedStep, [] {
        // The world is looked up on each run instead of being captured, so the hook cannot reach
        // one that has been replaced.
        if (auto* w = IfExists(); w && w->autoSimulation) w->Step(Time::fixedDeltaTime());
    });
    // Pointer notices for colliders, once the UI has read this frame's pointer (-50).
    Runtime::AddHook(HookPhase::FrameBegin, [] {
        if (IfExists()) ColliderPointer::Update();
    }, -40);
}

PhysicsWorld::~PhysicsWorld() {
    // Objects leave the world before they are freed.
    for (auto& [k, e] : bodies_)
        if (e->object) world_->removeCollisionObject(e->object.get());
    for (auto& [k, e] : lones_)
        if (e->object) world_->removeCollisionObject(e->object.get());
    // Freed by hand so that it goes before the parts it points to, whatever the order of the
    // members.
    world_.reset();
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity = g;
    world_->setGravity(ToBt(g));
    for (auto& [rb, e] : bodies_)
        if (auto* body = AsBody(e->object.get()); body && rb->useGravity()) {
            // A sleeping body would otherwise rest on under the old pull, so it gets the new value
            // and is woken.
            body->setGravity(ToBt(g));
            body->activate();
        }
}

void PhysicsWorld::Insert(Entry& e) {
    // The group is the single bit of the layer and the mask is its row in the matrix: layer 3
    // gives group 8. Bullet stores both on insertion, so a later change needs an Extract and
    // another Insert.
    int group = static_cast<int>(1u << e.layer);
    int mask = static_cast<int>(layerMask[e.layer]);
    if (auto* body = AsBody(e.object.get())) world_->addRigidBody(body, group, mask);
    else world_->addCollisionObject(e.object.get(), group, mask);
}

void PhysicsWorld::Extract(Entry& e) {
    // Does nothing for an entry that is not in the world. Bullet drops its own overlaps and
    // contacts for the object, but pairs_ is left alone, so taking an object out and putting it
    // back raises no exit by itself.
    if (e.object && e.object->getBroadphaseHandle()) world_->removeCollisionObject(e.object.get());
}

// Only objects that carry a body in the world are searched: most of a collider's parents
// have none, and this runs for every collider whenever a body comes or goes.
Rigidbody* PhysicsWorld::OwnerOf(const Collider* c) const {
    // Starts at the collider's own object and goes up, so the nearest registered body wins over
    // one further up. A Rigidbody that is not in bodies_ is passed over.
    for (Transform* t = c->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!bodyObjects_.count(go)) continue;
        for (auto& comp : go->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && bodies_.count(rb)) return rb;
    }
    return nullptr;
}

PhysicsWorld::Entry* PhysicsWorld::BodyEntry(const Rigidbody* rb) const {
    auto it = bodies_.find(rb);
    return it == bodies_.end() ? nullptr : it->second.get();
}

btRigidBody* PhysicsWorld::Native(const Rigidbody* rb) const {
    auto* e = BodyEntry(rb);
    return e ? AsBody(e->object.get()) : nullptr;
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* c) const {
    auto it = colliderOwner_.find(c);
    if (it == colliderOwner_.end()) return nullptr;
    Entry* e = it->second;
    // A body's entry names the body itself; a lone entry names the body it rides on, or null when
    // it is fixed.
    return e->body ? e->body.Get() : e->owner;
}

Vector3 PhysicsWorld::PreStepVelocity(const Collider* c) const {
    auto it = colliderOwner_.find(c);
    if (it == colliderOwner_.end()) return {};
    const Entry* e = it->second;
    // A riding trigger has no speed of its own, so the entry of its body is read instead. Fixed
    // colliders give zero.
    if (e->owner) e = BodyEntry(e->owner);
    return e && e->body ? e->preVelocity : Vector3{};
}

void PhysicsWorld::BuildBody(Entry& e) {
    Rigidbody* rb = e.body.Get();
    if (!rb) return;
    Transform* tf = rb->transform();
    auto* old = AsBody(e.object.get());
    // The pending velocities serve the first build. A rebuild takes the live ones from the old
    // body instead, so changing a shape does not stop a moving object.
    Vector3 lin = rb->pendingVelocity_, ang = rb->pendingAngular_;
    int activation = ACTIVE_TAG;
    if (old) {
        lin = FromBt(old->getLinearVelocity());
        ang = FromBt(old->getAngularVelocity());
        activation = old->getActivationState();
        // The old body must leave the world first, because its compound still points to the child
        // shapes freed below.
        Extract(e);
    }
    // Raw pointers are used because a child may already be gone. A mapping is erased only while it
    // still points here, since the collider may have been handed to another entry.
    for (auto& c : e.children)
        if (auto it = colliderOwner_.find(c.Raw()); it != colliderOwner_.end() && it->second == &e) colliderOwner_.erase(it);
    e.children.clear();
    e.childShapes.clear();

    Vector3 pos = tf->position();
    Quaternion rot = tf->rotation();
    Quaternion inv = Quaternion::Inverse(rot);
    auto compound = std::make_unique<btCompoundShape>();
    auto isBelow = [tf](const Collider* c) { return c->transform()->IsChildOf(tf); };
    for (auto& ref : allColliders_) {
        Collider* c = ref.Get();
        // Triggers stay alone, and a collider under a nested body belongs to that body. The check
        // for lying below tf comes first, so OwnerOf walks up only for colliders that could
        // qualify.
        if (!c || c->isTrigger() || !isBelow(c) || OwnerOf(c) != rb) continue;
        if (lones_.count(c)) RemoveLone(c);  // it joins the body now
        Transform* ct = c->transform();
        auto shape = MakeShape(c, ct->lossyScale());
        // The child's pose is taken relative to the body's position and rotation. A body at x = 10
        // without rotation and a collider centre at x = 12 give an offset of 2. The scale is left
        // out because MakeShape has already put it into the shape.
        Vector3 rel = inv * (ct->TransformPoint(c->center()) - pos);
        btTransform local(ToBt(inv * ct->rotation()), ToBt(rel));
        // The compound, childShapes and children must keep the same order: ColliderAt and
        // ColliderBounds use one index for both shape and collider.
        compound->addChildShape(local, shape.get());
        e.childShapes.push_back(std::move(shape));
        e.children.emplace_back(c);
        colliderOwner_[c] = &e;
    }
    bool kinematic = rb->isKinematic();
    // Bullet takes a mass of 0 to mean a body that forces cannot move, so a dynamic body is held
    // just above it.
    float mass = kinematic ? 0.0f : std::max(rb->mass(), 0.0001f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        // A body without shapes has nothing to compute the inertia from, and an inertia of zero
        // would keep it from ever turning, so it falls back to its mass.
        if (compound->getNumChildShapes() > 0) compound->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(mass, mass, mass);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    info.m_startWorldTransform = btTransform(ToBt(rot), ToBt(pos));
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(&e);
    if (kinematic) {
        // Kinematic bodies are kept awake, so their boxes are refreshed every step and their moves
        // are noticed.
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    } else if (activation == ISLAND_SLEEPING || activation == WANTS_DEACTIVATION) {
        // Keeps a resting body at rest through a rebuild. The kinematic DISABLE_DEACTIVATION state
        // is not carried over, so a body that turns dynamic can fall asleep again.
        body->setActivationState(activation);
    }
    if (!rb->useGravity()) {
        // Set before Insert, because adding a rigid body gives it the world's gravity unless this
        // flag is present.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    uint32_t k = rb->constraints();
    // A factor of 0 blocks an axis: freezing only y gives (1, 0, 1), so impulses along y have no
    // effect.
    body->setLinearFactor(btVector3(k & FreezePositionX ? 0 : 1, k & FreezePositionY ? 0 : 1, k & FreezePositionZ ? 0 : 1));
    body->setAngularFactor(btVector3(k & FreezeRotationX ? 0 : 1, k & FreezeRotationY ? 0 : 1, k & FreezeRotationZ ? 0 : 1));
    // Drag as "lose this fraction per second", so both engines agree on exp(-drag * t).
    body->setDamping(1.0f - std::exp(-std::max(rb->drag(), 0.0f)), 1.0f - std::exp(-std::max(rb->angularDrag(), 0.0f)));
    body->setLinearVelocity(ToBt(lin));
    body->setAngularVelocity(ToBt(ang));

    // The body holds a raw pointer to the compound. Moving the unique_ptr keeps the address, and
    // the entry keeps the shape alive along with the object.
    e.shape = std::move(compound);
    e.object = std::move(body);
    e.transform = Ref<Transform>(tf);
    e.layer = tf->gameObject()->layer();
    e.hasBody = true;
    e.dynamic = !kinematic;
    e.trigger = false;
    // The last pose is recorded so the next sync does not take the build for a teleport. The key
    // of 0 only makes that sync read the pose once more and compare.
    e.lastPos = pos;
    e.lastRot = rot;
    e.poseKey = 0;
    Insert(e);
    // Runs last, because it reaches the new body through bodies_ and e.object, and may put it to
    // sleep.
    ApplySleepThreshold(rb);
}

void PhysicsWorld::BuildLone(Entry& e, Collider* c) {
    Transform* tf = c->transform();
    Rigidbody* owner = OwnerOf(c);
    e.shape = MakeShape(c, tf->lossyScale());
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(e.shape.get());
    obj->setWorldTransform(btTransform(ToBt(tf->rotation()), ToBt(tf->TransformPoint(c->center()))));
    int flags = obj->getCollisionFlags();
    // The trigger still produces contact points, from which notices are made, but the solver does
    // not push anything.
    if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (owner) {
        // A collider riding on a body moves with it, so it counts as kinematic and stays awake; a
        // fixed one is static and keeps its box until it is moved.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        obj->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    obj->setCollisionFlags(flags);
    obj->setUserPointer(&e);
    e.object = std::move(obj);
    e.collider = Ref<Collider>(c);
    e.transform = Ref<Transform>(tf);
    e.owner = owner;
    e.layer = tf->gameObject()->layer();
    e.trigger = c->isTrigger();
    e.hasBody = owner != nullptr;
    // Copied from the owner for PairFilter, so BodyFlagsChanged has to renew it when the body
    // switches between kinematic and dynamic.
    e.dynamic = owner && !owner->isKinematic();
    e.lastPos = tf->position();
    e.lastRot = tf->rotation();
    Insert(e);
}

// A solid collider under a body joins the body; anything else stands alone.
void PhysicsWorld::Place(Collider* c) {
    Rigidbody* rb = OwnerOf(c);
    // The whole compound is built again, and BuildBody finds c in allColliders_, which is why
    // AddCollider must list it before calling Place.
    if (rb && !c->isTrigger()) {
        BuildBody(*bodies_[rb]);
        return;
    }
    auto e = std::make_unique<Entry>();
    BuildLone(*e, c);
    colliderOwner_[c] = e.get();
    lones_[c] = std::move(e);
}

void PhysicsWorld::AddCollider(Collider* c) {
    allColliders_.emplace_back(c);
    Place(c);
}

void PhysicsWorld::RemoveLone(Collider* c) {
    auto it = lones_.find(c);
    if (it == lones_.end()) return;
    Extract(*it->second);
    lones_.erase(it);
    colliderOwner_.erase(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    // Must come first: the handlers still need colliderOwner_ to find the body that c belongs to
    // and its speed.
    RaiseExitsFor(c);
    // Taken off the list before the rebuild below, which would otherwise pick c up again.
    // References that have gone dead are swept out as well.
    std::erase_if(allColliders_, [c](const Ref<Collider>& r) { return r.Raw() == c || !r; });
    if (lones_.count(c)) {
        RemoveLone(c);
    } else if (auto it = colliderOwner_.find(c); it != colliderOwner_.end()) {
        Entry* e = it->second;
        colliderOwner_.erase(it);
        BuildBody(*e);
    }
}

void PhysicsWorld::ColliderChanged(Collider* c) {
    auto it = colliderOwner_.find(c);
    if (it == colliderOwner_.end()) return;
    Entry* e = it->second;
    // The old entry or compound is discarded and the shape made anew. Since pairs_ is not touched,
    // the change raises no exit here; the next CollectContacts finds out what still touches.
    if (lones_.count(c)) {
        RemoveLone(c);
    } else {
        colliderOwner_.erase(it);
        BuildBody(*e);  // without c if it became a trigger
    }
    if (!colliderOwner_.count(c)) Place(c);  // unless the body took it back
}

// After a body came or went, every collider is checked for the entry it now belongs to.
void PhysicsWorld::ReassignColliders() {
    // Works in two phases, detaching the misplaced colliders before attaching them again, so that
    // OwnerOf and the maps are read in a settled state.
    std::vector<Collider*> stale;
    for (auto& ref : allColliders_) {
        Collider* c = ref.Get();
        if (!c) continue;
        Rigidbody* want = OwnerOf(c);
        auto it = colliderOwner_.find(c);
        Entry* e = it == colliderOwner_.end() ? nullptr : it->second;
        // A lone entry is right when its owner is the wanted body and the collider is a trigger or
        // has no body. A collider inside a compound is right when that compound belongs to the
        // wanted body.
        bool ok = e && (e->collider ? (e->owner == want && (c->isTrigger() || !want)) : (e->body.Raw() == want));
        if (!ok) stale.push_back(c);
    }
    // Each affected body is listed once, so four colliders that change to the same body cost one
    // rebuild rather than four.
    std::vector<Entry*> rebuild;
    for (Collider* c : stale) {
        auto it = colliderOwner_.find(c);
        if (it != colliderOwner_.end()) {
            Entry* e = it->second;
            if (lones_.count(c)) RemoveLone(c);
            else {
                colliderOwner_.erase(it);
                if (std::find(rebuild.begin(), rebuild.end(), e) == rebuild.end()) rebuild.push_back(e);
            }
        }
    }
    for (Collider* c : stale) {
        Rigidbody* rb = OwnerOf(c);
        if (rb && !c->isTrigger()) {
            Entry* e = bodies_[rb].get();
            if (std::find(rebuild.begin(), rebuild.end(), e) == rebuild.end()) rebuild.push_back(e);
        } else {
            Place(c);
        }
    }
    // The entry is looked up among the live bodies before it is rebuilt, so a pointer that has
    // left bodies_ is passed over.
    for (Entry* e : rebuild)
        for (auto& [rb, be] : bodies_)
            if (be.get() == e) BuildBody(*e);
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (bodies_.count(rb)) return;
    auto e = std::make_unique<Entry>();
    e->body = Ref<Rigidbody>(rb);
    Entry* raw = e.get();
    bodies_[rb] = std::move(e);
    // Counted rather than flagged, because one object may carry more than one Rigidbody. The entry
    // is registered before BuildBody, since OwnerOf accepts a body only once both maps know it.
    ++bodyObjects_[rb->gameObject()];
    BuildBody(*raw);
    // BuildBody gathers solid colliders only; triggers below the new body get their owner here.
    ReassignColliders();
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    auto it = bodies_.find(rb);
    if (it == bodies_.end()) return;
    auto e = std::move(it->second);
    // The body is unlisted first, so OwnerOf no longer finds it and its colliders go to a body
    // further up or stand alone. The local e keeps the entry alive until Bullet and colliderOwner_
    // have let go of it.
    bodies_.erase(it);
    if (auto o = bodyObjects_.find(rb->gameObject()); o != bodyObjects_.end() && --o->second <= 0) bodyObjects_.erase(o);
    Extract(*e);
    for (auto& c : e->children)
        if (auto o = colliderOwner_.find(c.Raw()); o != colliderOwner_.end() && o->second == e.get()) colliderOwner_.erase(o);
    ReassignColliders();
}

void PhysicsWorld::BodyFlagsChanged(Rigidbody* rb) {
    if (auto* e = BodyEntry(rb)) {
        BuildBody(*e);
        // Riding triggers learn whether their body is dynamic now.
        for (auto& [c, le] : lones_)
            if (le->owner == rb) {
                // Bullet asks the pair filter when a pair is formed, so the trigger is put in
                // again for its new dynamic flag to count.
                Extract(*le);
                le->dynamic = !rb->isKinematic();
                Insert(*le);
            }
    }
}

void PhysicsWorld::ApplySleepThreshold(Rigidbody* rb) {
    auto* body = Native(rb);
    if (!body || rb->isKinematic()) return;
    float t = rb->sleepThreshold();
    // The largest float asks for a body that is put to sleep at once: it is stopped, and its
    // limits are set so high that ordinary motion stays below them.
    if (t >= FLT_MAX) {
        body->setSleepingThresholds(1e18f, 1e18f);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setActivationState(ISLAND_SLEEPING);
        return;
    }
    // Energy per unit mass e = v^2 / 2, so the speed threshold is sqrt(2e).
    float v = std::sqrt(2.0f * std::max(t, 0.0f));
    // A threshold of 0.005 gives sqrt(0.01) = 0.1, used for linear and angular speed alike.
    // Negative values count as 0.
    body->setSleepingThresholds(v, v);
}

bool PhysicsWorld::ColliderBounds(const Collider* c, Vector3& lo, Vector3& hi) const {
    auto it = colliderOwner_.find(c);
    if (it == colliderOwner_.end()) return false;
    const Entry* e = it->second;
    btVector3 a, b;
    if (e->collider) {
        e->object->getCollisionShape()->getAabb(e->object->getWorldTransform(), a, b);
    } else {
        auto* compound = static_cast<const btCompoundShape*>(e->shape.get());
        for (int i = 0; i < static_cast<int>(e->children.size()); ++i)
            if (e->children[i].Raw() == c) {
                // A child's box is its own shape placed by the body's pose times its pose in the
                // compound, so other colliders of the same body do not widen it.
                compound->getChildShape(i)->getAabb(e->object->getWorldTransform() * compound->getChildTransform(i), a, b);
                break;
            }
    }
    lo = FromBt(a);
    hi = FromBt(b);
    return true;
}

void PhysicsWorld::RefreshFilters() {
    for (auto& [k, e] : bodies_) {
        // Group and mask are read on insertion, so a change of the layer matrix reaches existing
        // objects only by taking them out and putting them back.
        Extract(*e);
        Insert(*e);
    }
    for (auto& [k, e] : lones_) {
        Extract(*e);
        Insert(*e);
    }
}

// Poses set on transforms since the last step are teleports: the velocity is kept and no contact
// state is dropped, so shifting the whole world leaves every overlap as it was.
void PhysicsWorld::SyncFromTransforms(bool applyMoves) {
    auto checkLayer = [this](Entry& e, Transform* tf) {
        int layer = tf->gameObject()->layer();
        if (layer == e.layer) return;
        Extract(e);
        e.layer = layer;
        Insert(e);
    };
    // Lives for this one pass, since cached poses go stale as soon as game code moves a parent.
    ParentPoses poses;
    for (auto& [rb, ep] : bodies_) {
        Entry& e = *ep;
        Transform* tf = e.transform.Get();
        auto* body = AsBody(e.object.get());
        if (!tf || !body) continue;
        checkLayer(e, tf);
        if (uint64_t key = ChainKey(tf); key != e.poseKey) {
            e.poseKey = key;
            Vector3 p = poses.Position(tf);
            Quaternion r = poses.Rotation(tf);
            // A changed key only says that something in the chain was written. The pose itself is
            // compared before Bullet is touched, so writing the same values again does not count
            // as a move.
            if (!Same(p, e.lastPos) || !Same(r, e.lastRot)) {
                btTransform t(ToBt(r), ToBt(p));
                body->setWorldTransform(t);
                // Both poses jump together, so Bullet sees no distance travelled and a teleported
                // kinematic body gains no speed from it.
                body->setInterpolationWorldTransform(t);
                e.lastPos = p;
                e.lastRot = r;
            }
        }
        if (applyMoves && e.dynamic) {
            uint32_t k = rb->constraints() & FreezePosition;
            if (k) {
                // Frozen axes hold whatever velocity was written to them.
                btVector3 v = body->getLinearVelocity() * body->getLinearFactor();
                body->setLinearVelocity(v);
            }
            if (rb->constraints() & FreezeRotation) body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
            // Kept for the collision notices, which are built after the solver has changed the
            // velocity.
            e.preVelocity = FromBt(body->getLinearVelocity());
        } else if (applyMoves) {
            e.preVelocity = {};
        }
        if (applyMoves && (e.pendingMove || e.pendingTurn)) {
            btTransform t = body->getWorldTransform();
            if (e.pendingMove) t.setOrigin(ToBt(e.movePos));
            if (e.pendingTurn) t.setRotation(ToBt(e.moveRot));
            body->setWorldTransform(t);
            // A kinematic body keeps its old interpolation pose here: Bullet derives its speed
            // from the distance between the two poses, which lets it push and carry what it
            // touches.
            if (e.dynamic) body->setInterpolationWorldTransform(t);
            body->activate();
            e.pendingMove = e.pendingTurn = false;
            if (!e.dynamic) {
                // The transform follows the kinematic move at once.
                tf->SetPositionAndRotation(FromBt(t.getOrigin()), FromBt(t.getRotation()));
                // Read back and stored so the next sync does not take this move for a teleport and
                // cancel the speed.
                e.lastPos = tf->position();
                e.lastRot = tf->rotation();
                e.poseKey = ChainKey(tf);
                poses.Clear();  // something below may hang from it
            }
        }
    }
    for (auto& [c, ep] : lones_) {
        Entry& e = *ep;
        Transform* tf = e.transform.Get();
        Collider* col = e.collider.Get();
        if (!tf || !col) continue;
        checkLayer(e, tf);
        uint64_t key = ChainKey(tf);
        if (key == e.poseKey) continue;
        e.poseKey = key;
        btTransform t(ToBt(poses.Rotation(tf)), ToBt(poses.TransformPoint(tf, col->center())));
        // The chain may have changed without moving this collider; its box is then left as it is.
        if (t == e.object->getWorldTransform()) continue;
        e.object->setWorldTransform(t);
        e.aabbDirty = true;
    }
}

void PhysicsWorld::SyncToTransforms() {
    for (auto& [rb, ep] : bodies_) {
        Entry& e = *ep;
        if (!e.dynamic) continue;
        auto* body = AsBody(e.object.get());
        Transform* tf = e.transform.Get();
        // Sleeping bodies have not moved, so their transforms are not written and their keys stay
        // unchanged.
        if (!body || !tf || !body->isActive()) continue;
        const btTransform& t = body->getWorldTransform();
        tf->SetPositionAndRotation(FromBt(t.getOrigin()), FromBt(t.getRotation()));
        // The pose is read back from the transform, not taken from Bullet: the trip through the
        // parent's local space can round it, and the next sync would take that difference for a
        // teleport.
        e.lastPos = tf->position();
        e.lastRot = tf->rotation();
        e.poseKey = ChainKey(tf);
    }
}

void PhysicsWorld::Step(float dt) {
    // A call that arrives while poses are being synced or simulated is ignored. The flag is
    // cleared before the notices go out.
    if (stepping_) return;
    stepping_ = true;
    SyncFromTransforms(true);
    // With 0 sub-steps Bullet takes one step exactly dt long instead of cutting time into its own
    // fixed steps.
    world_->stepSimulation(dt, 0);
    SyncToTransforms();
    stepping_ = false;
    CollectContacts();
}

void PhysicsWorld::CollectContacts() {
    // Pairs still unmarked after the manifolds have been read no longer touch, and they get an
    // exit below.
    for (auto& [k, ps] : pairs_) ps.seen = false;
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int nc = m->getNumContacts();
        if (nc == 0) continue;
        Entry* ea = EntryOf(m->getBody0());
        Entry* eb = EntryOf(m->getBody1());
        if (!ea || !eb) continue;
        bool trig = ea->trigger || eb->trigger;
        for (int j = 0; j < nc; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (trig && pt.getDistance() > 0.0f) continue;  // a trigger counts real overlap only
            Collider* ca = ea->ColliderAt(pt.m_index0);
            Collider* cb = eb->ColliderAt(pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            // Bullet may list the two objects in either order, so the lower instance id goes
            // first: ids 7 and 4 are stored as 4 and 7 both times, and one pair has one key.
            bool swap = cb->GetInstanceID() < ca->GetInstanceID();
            PairKey key{swap ? cb : ca, swap ? ca : cb};
            auto [it, inserted] = pairs_.try_emplace(key);
            PairState& ps = it->second;
            if (inserted) {
                ps.a = Ref<Collider>(const_cast<Collider*>(key.a));
                ps.b = Ref<Collider>(const_cast<Collider*>(key.b));
                ps.trigger = trig;
                ps.fresh = true;
            }
            // The first point of this step throws out the points of the last one. Later points,
            // also from other manifolds of the same pair, are added to it.
            if (!ps.seen) {
                ps.seen = true;
                ps.contacts.clear();
            }
            if (!trig) {
                // Bullet's normal points from body1 to body0.
                Vector3 normal = FromBt(pt.m_normalWorldOnB);
                ContactPoint cp;
                cp.separation = pt.getDistance();
                // The stored points are from the view of a. When the order was swapped, a is
                // Bullet's body1, so B's position and the opposite normal belong to it.
                if (!swap) {
                    cp.point = FromBt(pt.getPositionWorldOnA());
                    cp.normal = normal;
                } else {
                    cp.point = FromBt(pt.getPositionWorldOnB());
                    cp.normal = -normal;
                }
                cp.thisCollider = const_cast<Collider*>(key.a);
                cp.otherCollider = const_cast<Collider*>(key.b);
                ps.contacts.push_back(cp);
            }
        }
    }

    enum class Kind { Enter, Stay, Exit };
    struct Notice {
        Kind kind;
        bool trigger;
        Ref<Collider> a, b;
        std::vector<ContactPoint> contacts;
    };
    // Notices are collected as copies before any handler runs, because a handler that disables a
    // collider erases from pairs_ through RaiseExitsFor.
    std::vector<Notice> notices;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        PairState& ps = it->second;
        // When either collider is already gone the pair is dropped without a notice.
        if (!ps.a || !ps.b) {
            it = pairs_.erase(it);
            continue;
        }
        bool isNew = ps.fresh;
        ps.fresh = false;
        if (!ps.seen) {
            notices.push_back({Kind::Exit, ps.trigger, ps.a, ps.b, {}});
            it = pairs_.erase(it);
            continue;
        }
        if (isNew) notices.push_back({Kind::Enter, ps.trigger, ps.a, ps.b, ps.contacts});
        else if (ps.trigger && (ListensToStay(ps.a.Raw()) || ListensToStay(ps.b.Raw()))) notices.push_back({Kind::Stay, true, ps.a, ps.b, {}});
        ++it;
    }
    // Enters before stays before exits keeps the order of a frame readable; within a kind the
    // colliders' creation order decides, so a seeded run plays the same in any process.
    std::sort(notices.begin(), notices.end(), [](const Notice& x, const Notice& y) {
        if (x.kind != y.kind) return x.kind < y.kind;
        // No handler has run since the references were checked above, so they can be followed
        // here.
        int xa = x.a->GetInstanceID(), ya = y.a->GetInstanceID();
        if (xa != ya) return xa < ya;
        return x.b->GetInstanceID() < y.b->GetInstanceID();
    });
    for (auto& nt : notices) {
        Collider* a = nt.a.Get();
        Collider* b = nt.b.Get();
        // A handler of an earlier notice may have destroyed either collider. The same check is
        // repeated before each component and before the second side is told.
        if (!a || !b) continue;
        if (nt.trigger) {
            auto call = [&](Collider* self, Collider* other) {
                Deliver(self, [&](Component& c) {
                    if (!nt.a || !nt.b) return;
                    if (nt.kind == Kind::Enter) c.OnTriggerEnter(*other);
                    else if (nt.kind == Kind::Stay) c.OnTriggerStay(*other);
                    else c.OnTriggerExit(*other);
                });
            };
            call(a, b);
            if (nt.a && nt.b) call(b, a);
        } else {
            // Both views are made before the first call, so what a's handlers do to the bodies
            // does not change the data b receives.
            Collision forA = MakeCollision(a, b, nt.contacts);
            Collision forB = MakeCollision(b, a, Flipped(nt.contacts));
            auto call = [&](Collider* self, const Collision& col) {
                Deliver(self, [&](Component& c) {
                    if (!nt.a || !nt.b) return;
                    if (nt.kind == Kind::Enter) c.OnCollisionEnter(col);
                    else c.OnCollisionExit(col);
                });
            };
            call(a, forA);
            if (nt.a && nt.b) call(b, forB);
        }
    }
}

// A collider that leaves the world while touching something says goodbye at once, while both
// sides are still there to be told.
void PhysicsWorld::RaiseExitsFor(const Collider* c) {
    // The pairs are moved out of pairs_ first. A handler that removes another collider then finds
    // them gone, and no exit is sent twice.
    std::vector<PairState> gone;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a == c || it->first.b == c) {
            gone.push_back(std::move(it->second));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(gone.begin(), gone.end(), [](const PairState& x, const PairState& y) {
        // A collider that is already gone sorts as 0; the loop below skips its pair.
        int xa = x.a ? x.a->GetInstanceID() : 0, ya = y.a ? y.a->GetInstanceID() : 0;
        if (xa != ya) return xa < ya;
        return (x.b ? x.b->GetInstanceID() : 0) < (y.b ? y.b->GetInstanceID() : 0);
    });
    // Restored at the end rather than cleared, because a handler may remove a collider and enter
    // this method again while the outer removal is still being reported.
    bool outer = removalExit_;
    removalExit_ = true;
    for (auto& ps : gone) {
        Collider* a = ps.a.Get();
        Collider* b = ps.b.Get();
        if (!a || !b) continue;
        if (ps.trigger) {
            Deliver(a, [&](Component& x) { x.OnTriggerExit(*b); });
            Deliver(b, [&](Component& x) { x.OnTriggerExit(*a); });
        } else {
            Collision forA = MakeCollision(a, b, {});
            Collision forB = MakeCollision(b, a, {});
            Deliver(a, [&](Component& x) { x.OnCollisionExit(forA); });
            Deliver(b, [&](Component& x) { x.OnCollisionExit(forB); });
        }
    }
    removalExit_ = outer;
}

namespace {
struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
    bool hitTriggers;
    int childIndex = -1;
    ClosestHit(const btVector3& from, const btVector3& to, bool triggers) : ClosestRayResultCallback(from, to), hitTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Unlike PairFilter, this tests one direction: the object's layer bit against the ray's
        // mask. The object's own mask plays no part.
        if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) return false;
        auto* e = EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return !(e && e->trigger && !hitTriggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child's index in the triangle field. Results arrive as
        // nearer hits are found, so the last index kept belongs to the closest one.
        childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};
} // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    SyncFromTransforms(false);  // queries see poses and layers set since the last step
    // Bullet needs a finite end point, so an unlimited ray is cut at a million units.
    float dist = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + ray.direction * dist);
    ClosestHit cb(from, to, hitTriggers);
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = layerMask;
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    Entry* e = EntryOf(cb.m_collisionObject);
    Collider* c = e ? e->ColliderAt(cb.childIndex) : nullptr;
    // A hit on an object that leads to no collider counts as no hit, and the caller's struct is
    // left as it was.
    if (!c) return false;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    hit.transform = c->transform();
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld).normalized();
    // The fraction is the share of the ray's length: 0.25 of 200 gives 50. This is a true distance
    // as long as the ray's direction has unit length.
    hit.distance = cb.m_closestHitFraction * dist;
    return true;
}

} // namespace Engine
