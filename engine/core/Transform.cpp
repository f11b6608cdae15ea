/*
 * Stores a local pose per object and derives the world matrix, its inverse and the world rotation
 * on demand by recursing up the parents. Setters write the local fields and end in Touched, which
 * marks the caches of the whole subtree dirty; getters rebuild just the cache they need.
 * World-space setters first convert their input into the parent's space. Reparenting keeps
 * parent_, children_ and the scene's root list in step, so an object is listed either under its
 * parent or as a root.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RuntimeImpl.h"

namespace Engine {

// Has to follow every write to a local field, or stale world values are served. Only this
// transform gets hasChanged and a new poseVersion_; descendants merely have their caches marked,
// so a child's version does not reveal that its parent moved.
void Transform::Touched() {
    hasChanged = true;
    ++poseVersion_;
    MarkWorldDirty();
}

// A clean transform has clean parents, so a dirty one already has a dirty subtree.
void Transform::MarkWorldDirty() {
    // All three flags are needed to stop early. After a read of rotation alone, rotationDirty_ is
    // clear while worldDirty_ is still set, and children may hold clean rotations that must be
    // invalidated as well.
    if (worldDirty_ && rotationDirty_ && inverseDirty_) return;
    worldDirty_ = rotationDirty_ = inverseDirty_ = true;
    for (auto* c : children_) c->MarkWorldDirty();
}

const Matrix4x4& Transform::WorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

// Goes through WorldMatrix, so a clean inverse implies a clean world matrix here and in all
// parents; the early exit in MarkWorldDirty depends on that.
const Matrix4x4& Transform::WorldInverse() const {
    if (inverseDirty_) {
        worldInverse_ = WorldMatrix().inverse();
        inverseDirty_ = false;
    }
    return worldInverse_;
}

// Composed from rotations alone rather than extracted from the matrix, so scale cannot distort it.
const Quaternion& Transform::WorldRotation() const {
    if (rotationDirty_) {
        worldRotation_ = parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_;
        rotationDirty_ = false;
    }
    return worldRotation_;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// Counts the transform itself as its own child, which is how SetParent also refuses to parent an
// object to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::RemoveChildRaw(Transform* child) { std::erase(children_, child); }

// Moves the object between child and root lists, taking over the new parent's scene. With
// worldPositionStays the local pose is recomputed to keep the world pose; otherwise the local
// values stay and the object jumps along with its new parent.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot parent '" + gameObject()->name() + "' under its own child.");
        return;
    }
    // The world pose must be read before parent_ changes, because these getters go through the old
    // parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    GameObject* go = gameObject();
    if (parent_) {
        parent_->RemoveChildRaw(this);
    } else if (go->scene()) {
        go->scene()->RemoveRoot(go);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (parent_->gameObject()->scene() != go->scene()) go->SetScene(parent_->gameObject()->scene());
    } else {
        // A detached object stays in the scene it was in; only one without a scene gets the
        // default for new roots.
        Scene* s = go->scene() ? go->scene() : Runtime::impl().SceneForNewRoot();
        go->SetScene(s);
        s->AddRoot(go);
    }
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(pos);
            localRotation_ = Quaternion::Inverse(parent_->rotation()) * rot;
            Vector3 ps = parent_->lossyScale();
            // A parent axis scaled to almost zero cannot be divided out, so the world scale is
            // then used as the local one. Normally a world scale of 6 under a parent of 4 gives
            // 1.5.
            auto safeDiv = [](float a, float b) { return std::abs(b) > 1e-8f ? a / b : a; };
            localScale_ = Vector3(safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z));
        } else {
            localPosition_ = pos;
            localRotation_ = rot;
            localScale_ = scale;
        }
    }
    Touched();
    // Comes last, so anything it triggers sees the final parent, scene and pose.
    go->RefreshActivity();
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) {
        auto it = std::find(list.begin(), list.end(), this);
        return static_cast<int>(it - list.begin());
    }
    Scene* s = gameObject()->scene();
    // A root that belongs to no scene has no siblings to count.
    if (!s) return 0;
    const auto& roots = s->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
}

// The index applies to the list after this object has been taken out: moving A to 2 in A B C D
// gives B C A D. Out-of-range values are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        std::erase(list, this);
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else if (Scene* s = gameObject()->scene()) {
        auto& roots = s->MutableRoots();
        std::erase(roots, gameObject());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, gameObject());
    }
}

// Any index beyond the list works, since SetSiblingIndex clamps it to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Descends one name per path segment, direct children only, and returns this transform for an
// empty path. The first child with a matching name is taken without backtracking: if two children
// are called "a" and only the second has a "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, so the loop needs its own copy.
    auto kids = children_;
    for (auto* k : kids) k->SetParent(nullptr, true);
}

void Transform::SetLocalPosition(const Vector3& v) {
    localPosition_ = v;
    Touched();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalizing here stops rounding errors from building up when Rotate is applied frame after
    // frame.
    localRotation_ = q.normalized();
    Touched();
}
void Transform::SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
void Transform::SetLocalScale(const Vector3& v) {
    localScale_ = v;
    Touched();
}

Matrix4x4 Transform::localToWorldMatrix() const { return WorldMatrix(); }
Matrix4x4 Transform::worldToLocalMatrix() const { return WorldInverse(); }

// Needs only the parent's matrix, so this transform's own cache is left alone. Under an unrotated
// parent at x 10 with scale 2, a local x of 3 gives 16.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::SetPosition(const Vector3& v) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(v) : v;
    Touched();
}
Quaternion Transform::rotation() const { return WorldRotation(); }
void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    Touched();
}
void Transform::SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}
// Multiplies scales axis by axis and ignores rotation, so it is only an approximation when a
// rotated child sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f, Vector3(0, 1, 0))); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return WorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return WorldInverse().MultiplyPoint3x4(p); }
// Directions are only rotated and keep their length; TransformVector also applies scale.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return WorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return WorldInverse().MultiplyVector(v); }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // In Self space the delta follows the object's axes but is not scaled, so moving by 1 covers
    // one world unit.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the pivot, then turns the object by the same rotation so it keeps
    // facing the pivot the same way. A half turn about Y around x 1 takes an object from x 3 to x
    // -1.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // unchanged.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

} // namespace Engine
