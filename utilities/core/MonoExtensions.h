#pragma once
// Small operations any component uses: calls by name after a delay, delayed actions as tasks,
// the connectivity checks, click bindings, and walking and querying the scene tree.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Transform.h"
#include "utilities/core/Members.h"
#include "utilities/core/StringExtensions.h"

namespace Utilities {

class MonoExtensions {
public:
    // Calls by name: the host's message registered under `action` (Component::RegisterMessage).
    static void _Invoke(Engine::Component* me, const std::string& action, float time);
    static void _InvokeRepeating(Engine::Component* me, const std::string& action, float time, float repeatRate);
    static void _CancelInvoke(Engine::Component* me, const std::string& action);

    // Tasks on `me` that call the action after `time` seconds of game time (once / forever).
    static Engine::TaskHandle DelayedInvoke(Engine::Component* me, std::function<void()> theDelegate, float time);
    static Engine::TaskHandle RepeatInvoke(Engine::Component* me, std::function<void()> theDelegate, float time);
    // The name piece 2's callers use for DelayedInvoke.
    static Engine::TaskHandle Coroutine(Engine::Component* me, std::function<void()> theDelegate, float time) {
        return DelayedInvoke(me, std::move(theDelegate), time);
    }

    // Starts on `me` a HEAD request (5 s time-out); `status` gets true only for a 200 answer.
    // An empty url means the settings' internetCheckUrl.
    static void CheckInternet(Engine::Component* me, std::function<void(bool)> status, std::string url = {});
    // Blocks the calling worker thread until the GET (redirects followed) answers or its own
    // short time-out passes; any error answers false. Refused (false) on the main thread.
    // An empty url and a time-out of 0 mean the settings' blocking address and time-out.
    static bool CheckInternet(std::string url = {}, double timeoutSeconds = 0);
    // The thread the blocking check refuses to run on (the frame loop's).
    static void SetMainThread();

    // Each call adds one more listener that calls OnClick with a copy of param.
    template <class Button, class T, class F>
    static void AddEventListener(Button& button, T param, F OnClick) {
        button.onClick.AddListener([param, OnClick]() { OnClick(param); });
    }

    template <class T>
    static T* GetOrAddComponent(Engine::Component* child) {
        if (auto* existing = child->GetComponent<T>()) return existing;
        return child->gameObject()->AddComponent<T>();
    }

    static std::vector<Engine::Transform*> GetChilds(Engine::Transform* root);

    // One entry per direct child, empty where the child has no T.
    template <class T>
    static std::vector<T*> GetChildsByComponent(Engine::Transform* root) {
        std::vector<T*> out;
        for (auto* child : GetChilds(root)) out.push_back(child->GetComponent<T>());
        return out;
    }

    // Every T in every loaded scene, inactive ones included; objects kept across loads are not searched.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        return Engine::FindObjectsOfType<T>(true, false);
    }

    static void SetLayerRecursively(Engine::GameObject* obj, int layer);
    static std::string GetApplicationSystemLanguage();

    // True when `other` is NOT roughly ahead: the cosine to it is below 0.7. This reads backwards
    // but it is what the callers were written against; an `other` at the same spot answers true.
    static bool IsSameDirection(const Engine::Transform* me, const Engine::Transform* other);

    template <class From, class To>
    static void CopyFieldsTo(const From& fromObject, To& toObject) {
        Members::CopyFields(fromObject, toObject);
    }

    // The most frequent value; ties go to the value seen first. Throws for an empty sequence.
    template <class Seq>
    static auto MostCommon(const Seq& list) {
        using T = std::decay_t<decltype(*std::begin(list))>;
        std::vector<std::pair<T, size_t>> groups;
        for (const auto& v : list) {
            auto it = std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == v; });
            if (it == groups.end()) groups.push_back({v, 1});
            else ++it->second;
        }
        if (groups.empty()) throw std::invalid_argument("Sequence contains no elements");
        std::stable_sort(groups.begin(), groups.end(), [](auto& a, auto& b) { return a.second > b.second; });
        return groups.front().first;
    }

    static std::string AddSeparatorInInt(int tInt, std::string_view aSeperator) {
        return StringExtensions::AddSeparatorToInt(tInt, aSeperator);
    }

    template <class Label>
    static Engine::Routine UpdateTextAmount(Label* text, int amount, std::string header = "", std::string footer = "",
                                            int startAmount = 0, std::function<void()> onEnd = nullptr) {
        return StringExtensions::CountUp(StringExtensions::LabelWriter(text), amount, std::move(header), std::move(footer),
                                         startAmount, std::move(onEnd));
    }
};

} // namespace Utilities
