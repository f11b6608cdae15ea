/*
 * Creates game objects, keeps their cached activity in step with the hierarchy, finds them and
 * tears them down. The runtime's objects map owns each one from Create until TearDownGameObject
 * moves it to the graveyard. An activity change runs from SetActive through RefreshActivity to
 * SyncComponent, parents before children. Callbacks may change components or children midway, so
 * the walks that fire them use weak Refs or re-read the size by index.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RuntimeImpl.h"

namespace Engine {

GameObject::GameObject(std::string name) { name_ = std::move(name); }
GameObject::~GameObject() = default;

// A scene being built wins over the active one. With neither, an "Untitled" scene is made and
// becomes active, so the result is never null.
Scene* Runtime::Impl::SceneForNewRoot() {
    if (buildScene) return buildScene;
    if (!activeScene) {
        scenes.push_back(std::make_unique<Scene>("Untitled", -1));
        activeScene = scenes.back().get();
    }
    return activeScene;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto& I = Runtime::impl();
    auto* go = new GameObject(std::move(name));
    I.objects.emplace(go, std::unique_ptr<GameObject>(go));
    go->creationSeq_ = ++I.seq;
    if (ActivationBatch::Open()) {
        // Marks the object so that SyncComponent holds back its callbacks, and records it with the
        // batch.
        go->deferred_ = true;
        I.batchObjects.emplace_back(go);
    }
    auto t = std::make_unique<Transform>();
    go->transform_ = t.get();
    // Does by hand what AddComponent does, but without SyncComponent, so no callback runs while
    // the object is half built.
    detail::DescribeComponent<Transform>(t.get());
    go->AttachComponent(std::move(t));
    go->scene_ = I.SceneForNewRoot();
    // Every object begins as a root of its scene; a given parent is applied only once scene and
    // activity are set.
    go->scene_->AddRoot(go);
    go->activeInHierarchy_ = true;
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

void GameObject::SetName(std::string value) {
    name_ = std::move(value);
    for (auto& c : components_) c->name_ = name_;
}

void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

bool GameObject::activeInHierarchy() const { return activeInHierarchy_; }

void GameObject::SetActive(bool value) {
    // Compares the object's own flag, not the hierarchy's: SetActive(true) under an inactive
    // parent is stored but leaves activeInHierarchy_ false.
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    if (!IsAlive()) return;
    Transform* p = transform_->parent();
    // Relies on the parent's cached flag being right already, which is why the refresh goes from
    // the top down.
    activeInHierarchy_ = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    Ref<GameObject> self(this);
    // Indexed with the size read each turn, since a callback may add components and reallocate the
    // vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        detail::SyncComponent(components_[i].get());
        if (!self) return;
    }
    // A snapshot of weak references: callbacks may reparent or destroy children while the loop
    // runs.
    std::vector<Ref<Transform>> kids(transform_->children().begin(), transform_->children().end());
    for (auto& k : kids)
        if (k) k->gameObject()->RefreshActivity();
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    c->name_ = name_;
    components_.push_back(std::move(c));
}

void GameObject::RemoveComponent(Component* c) {
    for (auto it = components_.begin(); it != components_.end(); ++it)
        if (it->get() == c) {
            // Kept in the graveyard instead of freed, as one of the component's own methods may
            // still be on the call stack.
            Runtime::impl().graveyard.push_back(std::move(*it));
            components_.erase(it);
            return;
        }
}

void GameObject::SetScene(Scene* s) {
    scene_ = s;
    for (auto* k : transform_->children()) k->gameObject()->SetScene(s);
}

void GameObject::DoDestroy() {}

int GameObject::SendMessage(const std::string& name, const std::any& arg) {
    int n = 0;
    // Collected before the first call: components added by a handler are not called, and those
    // destroyed by one are skipped.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c && c->CallMessage(name, arg)) ++n;
    return n;
}

int GameObject::BroadcastMessage(const std::string& name, const std::any& arg) {
    int n = SendMessage(name, arg);
    std::vector<Ref<Transform>> kids(transform_->children().begin(), transform_->children().end());
    for (auto& k : kids)
        if (k) n += k->gameObject()->BroadcastMessage(name, arg);
    return n;
}

namespace {
template <class F>
GameObject* FindDepthFirst(GameObject* go, F&& pred) {
    // An inactive object ends its branch, because nothing below it can be active.
    if (!go->activeInHierarchy()) return nullptr;
    if (pred(go)) return go;
    for (auto* k : go->transform()->children())
        if (auto* r = FindDepthFirst(k->gameObject(), pred)) return r;
    return nullptr;
}
template <class F>
GameObject* FindInScenes(F&& pred) {
    auto& I = Runtime::impl();
    for (auto& s : I.scenes)
        for (auto* r : s->GetRootGameObjects())
            if (auto* g = FindDepthFirst(r, pred)) return g;
    // Searched after all the listed scenes, so a match in one of those wins.
    for (auto* r : I.ddol->GetRootGameObjects())
        if (auto* g = FindDepthFirst(r, pred)) return g;
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view name) {
    auto slash = name.find('/');
    if (slash == std::string_view::npos) return FindInScenes([&](GameObject* g) { return g->name() == name; });
    std::string_view rootName = name.substr(0, slash);
    if (rootName.empty()) {  // "/a/b": the root is a
        return Find(name.substr(1));
    }
    auto& I = Runtime::impl();
    // For "a/b/c" the slash is at 1: the root must be named "a", and "b/c" goes to
    // Transform::Find. A root without an active match does not end the search; the next root of
    // that name is tried.
    std::vector<Scene*> all;
    for (auto& s : I.scenes) all.push_back(s.get());
    all.push_back(I.ddol.get());
    for (auto* s : all)
        for (auto* r : s->GetRootGameObjects())
            if (r->name() == rootName && r->activeInHierarchy())
                if (auto* t = r->transform()->Find(name.substr(slash + 1)); t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindInScenes([&](GameObject* g) { return g->tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    // The predicate returns false even on a match, so the search never stops early and visits
    // every active object.
    FindInScenes([&](GameObject* g) {
        if (g->tag() == tag) out.push_back(g);
        return false;
    });
    return out;
}

void Runtime::Impl::TearDownGameObject(GameObject* root) {
    if (!root || !root->IsAlive()) return;
    // Filled parent first, and the phases below all walk this same list.
    std::vector<GameObject*> tree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        tree.push_back(g);
        for (auto* k : g->transform()->children()) collect(k->gameObject());
    };
    collect(root);
    // The whole tree is flagged before the first callback, so no OnDisable can reactivate a
    // component further down.
    for (auto* g : tree) {
        g->destroyRequested_ = true;
        for (auto& c : g->components()) c->destroyRequested_ = true;
    }
    // Every OnDisable first, then every OnDestroy.
    for (auto* g : tree)
        for (size_t i = 0; i < g->components().size(); ++i) {
            Component* c = g->components()[i].get();
            GoDormant(c);
            c->StopAllCoroutines();
        }
    for (auto* g : tree)
        for (size_t i = 0; i < g->components().size(); ++i) {
            Component* c = g->components()[i].get();
            if (c->RuntimeState().awoken) CallGuarded(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    // Unhook the root from its parent or scene; the subtree goes with it.
    if (Transform* p = root->transform()->parent()) {
        p->RemoveChildRaw(root->transform());
    } else if (root->scene()) {
        root->scene()->RemoveRoot(root);
    }
    for (auto* g : tree) {
        for (auto& c : g->components()) {
            c->DoDestroy();
            // Marked dead only after all callbacks, so OnDisable and OnDestroy can still reach the
            // other objects of the tree.
            c->MarkDead();
        }
        g->MarkDead();
        auto it = objects.find(g);
        if (it != objects.end()) {
            // Ownership moves out first, so erasing the emptied entry does not delete the object.
            graveyard.push_back(std::move(it->second));
            objects.erase(it);
        }
    }
}

} // namespace Engine
