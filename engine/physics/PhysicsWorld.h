#pragma once
// The Bullet world behind Physics, Rigidbody and Collider. Internal to engine/physics: the only
// place that names Bullet.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;
class Component;
class GameObject;
struct Ray;

class PhysicsWorld {
public:
    // One world per runtime generation: a runtime reset drops everything without notices.
    static PhysicsWorld& Get();
    static PhysicsWorld* IfExists();
    ~PhysicsWorld();

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ColliderChanged(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void BodyFlagsChanged(Rigidbody* rb);  // kinematic, gravity, constraints, mass, drag

    btRigidBody* Native(const Rigidbody* rb) const;
    Rigidbody* AttachedBody(const Collider* c) const;
    Vector3 PreStepVelocity(const Collider* c) const;
    bool ColliderBounds(const Collider* c, Vector3& lo, Vector3& hi) const;
    void ApplySleepThreshold(Rigidbody* rb);

    void Step(float dt);
    // Calls `call` on every component of the collider's object and of its body's object; a
    // throwing callback is logged and the others still run.
    static void Deliver(Collider* at, const std::function<void(Component&)>& call);
    // Whether any component Deliver would reach at `at` overrides OnTriggerStay.
    static bool ListensToStay(Collider* at);
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers);
    void RefreshFilters();  // the layer matrix changed
    // True while the exits of a collider that is being disabled or destroyed are raised.
    bool removalExit() const { return removalExit_; }

    Vector3 gravity = {0, -9.81f, 0};
    void SetGravity(const Vector3& g);
    std::array<uint32_t, 32> layerMask;
    bool autoSimulation = true;

    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int objectCount() const { return world_->getNumCollisionObjects(); }

    // One object in the Bullet world: a body (compound of its solid colliders) or a lone collider.
    struct Entry {
        Ref<Rigidbody> body;                  // set for a body
        Ref<Collider> collider;               // set for a lone collider
        std::vector<Ref<Collider>> children;  // a body's solid colliders, by compound child index
        Ref<Transform> transform;
        std::unique_ptr<btCollisionShape> shape;
        std::vector<std::unique_ptr<btCollisionShape>> childShapes;
        std::unique_ptr<btCollisionObject> object;
        Rigidbody* owner = nullptr;  // the body a lone trigger rides on
        int layer = 0;
        bool trigger = false;
        bool hasBody = false;  // belongs to a body (dynamic or kinematic)
        bool dynamic = false;  // moved by the simulation
        Vector3 lastPos;
        Vector3 preVelocity;  // before the last step's solver, for contact reports
        Quaternion lastRot;
        bool pendingMove = false, pendingTurn = false;
        bool aabbDirty = false;  // a fixed collider moved since the broadphase last saw it
        uint64_t poseKey = 0;    // the transform chain as lastPos and lastRot were read from it
        Vector3 movePos;
        Quaternion moveRot;
        Collider* ColliderAt(int childIndex) const;
    };
    Entry* BodyEntry(const Rigidbody* rb) const;

private:
    PhysicsWorld();
    void Insert(Entry& e);
    void Extract(Entry& e);
    void BuildBody(Entry& e);
    void BuildLone(Entry& e, Collider* c);
    void Place(Collider* c);
    void ReassignColliders();
    void SyncFromTransforms(bool applyMoves);
    void SyncToTransforms();
    void CollectContacts();
    void RaiseExitsFor(const Collider* c);
    void RemoveLone(Collider* c);
    Rigidbody* OwnerOf(const Collider* c) const;  // the nearest body in the world at or above c

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::unordered_map<const Rigidbody*, std::unique_ptr<Entry>> bodies_;
    std::unordered_map<const Collider*, std::unique_ptr<Entry>> lones_;
    std::unordered_map<const Collider*, Entry*> colliderOwner_;  // collider -> the entry holding it
    std::vector<Ref<Collider>> allColliders_;
    std::unordered_map<const GameObject*, int> bodyObjects_;  // objects carrying a body in bodies_, by count

    // Touching pairs from the last step, keyed by collider; the older collider (lower instance
    // id) first, so a pair's sides and the order of its notices never depend on addresses.
    struct PairKey {
        const Collider* a;
        const Collider* b;
        bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const { return std::hash<const void*>()(k.a) * 31 ^ std::hash<const void*>()(k.b); }
    };
    struct PairState {
        Ref<Collider> a, b;
        bool trigger = false;
        bool seen = false;
        bool fresh = false;  // touched for the first time this step
        std::vector<ContactPoint> contacts;  // as seen from a
    };
    std::unordered_map<PairKey, PairState, PairHash> pairs_;
    unsigned long long generation_ = 0;
    bool removalExit_ = false;
    int hookId_ = 0;
    bool stepping_ = false;
    friend class Physics;
};

} // namespace Engine
