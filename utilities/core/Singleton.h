#pragma once
// Managers reached through a static `ins` of their own type.
//
// `Singleton<T>` only finds a T in the loaded scenes; `SingletonDD<T>` (SingletonDD.h) finds or
// creates one and keeps it across scene loads. Neither removes duplicates: `ins` keeps answering
// the first one it found while that one lives.
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneQuery.h"

namespace Utilities {

// State shared by every singleton type.
class SingletonRegistry {
public:
    // Set by the first quit notice any singleton receives; from then on no `ins` answers, so
    // nothing is re-created while the game tears down.
    static bool ApplicationQuitting();
    static void MarkApplicationQuitting();
    // Each closed type registers how to clear its statics; the runtime's reset runs them all.
    static void RegisterReset(void (*reset)());
};

namespace detail {

template <class T, bool Create>
class SingletonCore : public Engine::Component {
    // Per-type statics in one object, so the type registers its reset as soon as any of them exists.
    struct Statics {
        Engine::Ref<T> instance;
        std::recursive_mutex instanceLock;
        bool applicationQuitting = false;
        bool searchDisableObjects = false;
        T* (*creator)(Engine::GameObject*) = nullptr;  // kept across resets
        Statics() { SingletonRegistry::RegisterReset(&ResetStatics); }
    };
    static inline Statics statics;

public:
    // When on, a lookup that finds no active instance also looks at inactive objects.
    static inline bool& searchDisableObjects = statics.searchDisableObjects;

    static T* ins() { return Lookup(Create); }
    // The live instance when there is one; never creates (for readers that must not bring a
    // manager to life just by asking).
    static T* Find() { return Lookup(false); }

    // Never searches or creates.
    static bool IsNull() { return !statics.instance; }

    // A base whose game-side type adds the behaviour: `ins` then creates that type (it still
    // finds either one first).
    static void SetCreator(T* (*creator)(Engine::GameObject*)) { statics.creator = creator; }

    void OnApplicationQuit() override {
        statics.applicationQuitting = true;
        SingletonRegistry::MarkApplicationQuitting();
    }

protected:
    // For a scene manager that makes itself when missing (it is not kept across loads).
    static T* FindOrCreate() { return Lookup(true); }

private:
    static T* Lookup(bool create) {
        auto& s = statics;
        if (s.applicationQuitting || SingletonRegistry::ApplicationQuitting()) {
            s.instance.Reset();
            return nullptr;
        }
        // Re-entrant: the Awake of a freshly created T may read T::ins.
        std::lock_guard<std::recursive_mutex> guard(s.instanceLock);
        if (s.instance) return s.instance.Get();
        auto found = Engine::FindObjectsOfType<T>(false);
        if (found.empty() && s.searchDisableObjects) found = Engine::FindObjectsOfType<T>(true);
        if (!found.empty()) {
            s.instance.Reset(found.front());
            return found.front();
        }
        if (create) {
            auto* go = Engine::GameObject::Create(std::string(T::StaticTypeName()));
            T* created = s.creator ? s.creator(go) : go->template AddComponent<T>();
            s.instance.Reset(created);
            go->SetName(std::string(created->TypeName()) + " (Singleton)");
            return created;
        }
        return nullptr;
    }

    static void ResetStatics() {
        statics.instance.Reset();
        statics.applicationQuitting = false;
        statics.searchDisableObjects = false;
    }
};

} // namespace detail

template <class T>
class Singleton : public detail::SingletonCore<T, false> {};

} // namespace Utilities
