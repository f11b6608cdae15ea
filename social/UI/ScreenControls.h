#pragma once
// Finding a screen's controls by name. A missing control is logged once, when the screen is set
// up; the caller keeps an empty reference and the control's action then does nothing.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"
#include "social/Extensions.h"

namespace Engine::UI { class Dropdown; }
namespace Varnu::SocialApi { struct StatusResponse; }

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

// Wires a named button of the screen; a missing one is logged by the search.
template <class Fn>
void OnClick(Engine::GameObject* screen, std::string_view name, const Engine::Object* owner, Fn fn) {
    if (auto b = FindControl<Engine::UI::Button>(screen, name)) b->onClick.AddListener(owner, std::move(fn));
}

// A failed request: the service's developer text to the log, its player text in the message box.
void ReportFailure(std::string_view screen, const StatusResponse& r);

// The gender and birth-year lists of registration and profile editing, each opening on its prompt.
void FillProfileLists(Engine::UI::Dropdown* gender, Engine::UI::Dropdown* birthday);
// A list left on its prompt (or on nothing) gives no value: the prompt's text is not a year, and
// an unchosen gender is not "male".
std::string SelectedBirthday(const Engine::UI::Dropdown* birthday);
std::string SelectedGender(const Engine::UI::Dropdown* gender);

// The markers under a checked input: "Pass" or "Fail".
inline void MarkChecked(Engine::GameObject* input, bool pass) {
    if (!input) return;
    if (auto* p = Extensions::FindObject(input, "Pass")) p->SetActive(pass);
    if (auto* f = Extensions::FindObject(input, "Fail")) f->SetActive(!pass);
}

inline void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

inline void SetText(const Engine::Ref<Engine::UI::TextGraphic>& t, const std::string& text) {
    if (t) t->SetText(text);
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
