/*
 * Keeps a local pose and the parent and child links as the source values, and derives the world
 * pose from them into cached matrices and a cached rotation. Each cache has its own dirty flag, so
 * after a move a reader pays only for the value it asks for. The templates at the end belong to
 * GameObject but walk this hierarchy, two going down through the children and one going up through
 * the parents. They sit here because their bodies need the complete Transform type.
 */
#pragma once
// Position, rotation and scale in a hierarchy. Rotations read back as Euler angles in [0, 360).
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

enum class Space { World, Self };

class Transform : public Component {
    ROADVEX_TYPE(Transform)
public:
    // Null marks the top of a hierarchy; GetComponentInParent ends its climb there.
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // The live list, not a copy: adding or removing a child while iterating over it can invalidate
    // the iterators.
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // Direct child by name, or a "a/b/c" path below this transform.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& v);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    // Worked out from the quaternion on each call, so a component set to -90 is not read back as
    // -90.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& v);

    Vector3 position() const;
    void SetPosition(const Vector3& v);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& f);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    // Rotates about the object's own axes (Self) or the world axes.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
    // Reads the target's position once; the transform does not follow it afterwards.
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0)) { LookAt(target.position(), worldUp); }

    // Set whenever the pose changes; readers clear it.
    bool hasChanged = true;
    // Bumped on every pose change of this transform (not of its parents).
    unsigned long long poseVersion() const { return poseVersion_; }

    // Runtime bookkeeping.
    void RemoveChildRaw(Transform* child);

private:
    void Touched();
    // The world pose is computed on demand and kept until this transform or a parent moves.
    void MarkWorldDirty();
    const Matrix4x4& WorldMatrix() const;
    const Quaternion& WorldRotation() const;
    const Matrix4x4& WorldInverse() const;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{0, 0, 0, 1};
    Vector3 localScale_{1, 1, 1};
    // A counter serves several observers, each comparing it with the value it last saw, whereas
    // hasChanged is lost to the others once one reader clears it.
    unsigned long long poseVersion_ = 0;
    // The caches are mutable so that the const accessors can refill them on demand.
    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_{0, 0, 0, 1};
    mutable Matrix4x4 worldInverse_;
    // All three flags start true, so the initial contents of the caches are not taken for a pose.
    mutable bool worldDirty_ = true;
    mutable bool rotationDirty_ = true;
    mutable bool inverseDirty_ = true;
};

} // namespace Engine

namespace Engine {

// Depth-first search: this object first, then each child's whole subtree in sibling order,
// stopping at the first match.
template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its entire subtree, not just for itself.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (auto* t = transform_->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Collects in the same order as GetComponentInChildren, so the first element is what that method
// would return. Each level builds its own vector, which the caller then appends.
template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < transform_->childCount(); ++i)
        for (auto* t : transform_->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

// The climb starts at this object itself, so its own component wins over a parent's.
template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // An inactive object is skipped but does not end the climb, because continue still moves
        // on to the parent.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

} // namespace Engine
