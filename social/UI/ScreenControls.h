#pragma once
// Finding a screen's controls by name. A missing control is logged once, when the screen is set
// up; the caller keeps an empty reference and the control's action then does nothing.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "social/Extensions.h"

namespace Varnu::SocialApi::UI {

inline Engine::GameObject* FindControl(Engine::GameObject* screen, std::string_view name) {
    auto* go = screen ? Extensions::FindObject(screen, name) : nullptr;
    if (!go) Engine::Debug::LogWarning("Social screen " + (screen ? screen->name() : std::string("?")) + ": no \"" + std::string(name) + "\"");
    return go;
}

template <class T>
Engine::Ref<T> FindControl(Engine::GameObject* screen, std::string_view name) {
    auto* go = FindControl(screen, name);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (go && !c) Engine::Debug::LogWarning("Social screen " + screen->name() + ": \"" + std::string(name) + "\" has the wrong kind");
    return Engine::Ref<T>(c);
}

inline void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

inline std::string TextOf(const Engine::Ref<Engine::UI::InputField>& f) { return f ? f->text() : std::string(); }

inline void Clear(const Engine::Ref<Engine::UI::InputField>& f) {
    if (f) f->SetText("");
}

// Text length as the account service counts it: UTF-16 units, so a character outside the BMP is 2.
inline int Utf16Length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

} // namespace Varnu::SocialApi::UI
