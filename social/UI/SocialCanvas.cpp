/*
 * Drives the account screens and overlays from one root object. Init builds the objects if they
 * are absent, finds them by name, gives them faders and sliders, and adds and sets up each
 * screen's component. After that, showing and hiding goes through CanvasStatus, which activates an
 * object before fading it in and deactivates it when its fade-out completes. Methods that open a
 * screen with data fill its component first and show it afterwards. Flags are loaded here too,
 * with the handle passed on to the receiver, and other users' avatars are picked from their ids.
 */
#include "social/UI/SocialCanvas.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/TextGraphic.h"
#include "social/Extensions.h"
#include "social/UI/CanvasBanned.h"
#include "social/UI/CanvasFaderScript.h"
#include "social/UI/CanvasFriends.h"
#include "social/UI/CanvasLogin.h"
#include "social/UI/CanvasNotifications.h"
#include "social/UI/CanvasProfile.h"
#include "social/UI/CanvasRegister.h"
#include "social/UI/CanvasRegisterLogin.h"
#include "social/UI/CanvasScoreBoard.h"
#include "social/UI/CanvasUser.h"
#include "social/UI/CanvasSlider.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi::UI {
namespace {
using Engine::GameObject;

GameObject* Find(GameObject* root, std::string_view name) { return Extensions::FindObject(root, name); }

template <class T>
Engine::Ref<T> FindComponent(GameObject* root, std::string_view name) {
    auto* go = Find(root, name);
    // Empty both when no object has the name and when the object lacks a T, so callers test the
    // reference before use.
    return Engine::Ref<T>(go ? go->GetComponent<T>() : nullptr);
}

// The banner's own texts, searched last child first so its title and message are found under it.
Engine::UI::TextGraphic* FindTextUnder(GameObject* go, std::string_view name) {
    if (!go) return nullptr;
    auto& children = go->transform()->children();
    // The test comes before the decrement, so the unsigned index stops cleanly: three children are
    // visited as 2, 1, 0, and none at all ends the loop at once.
    for (size_t i = children.size(); i-- > 0;) {
        GameObject* child = children[i]->gameObject();
        if (child->name() == name)
            if (auto* t = child->GetComponent<Engine::UI::TextGraphic>()) return t;
        // An object with the right name but no text does not end the search; its own children are
        // tried next.
        if (auto* deeper = FindTextUnder(child, name)) return deeper;
    }
    return nullptr;
}

// Returns the object's fader, adding it on first use, so CanvasStatus can be given an object that
// Init never prepared. The CanvasGroup is put in place before the fader is added. Null in gives
// null out.
CanvasFaderScript* Fader(GameObject* go) {
    if (!go) return nullptr;
    if (auto* f = go->GetComponent<CanvasFaderScript>()) return f;
    if (!go->GetComponent<Engine::UI::CanvasGroup>()) go->AddComponent<Engine::UI::CanvasGroup>();
    return go->AddComponent<CanvasFaderScript>();
}

CanvasSlider* Slider(GameObject* go) {
    if (!go) return nullptr;
    if (auto* s = go->GetComponent<CanvasSlider>()) return s;
    return go->AddComponent<CanvasSlider>();
}

void SetText(const Engine::Ref<Engine::UI::TextGraphic>& t, const std::string& text) {
    if (t) t->SetText(text);
}
} // namespace

// Null when there is no facade, so callers must check before using the canvas.
SocialCanvas* SocialCanvas::Current() {
    auto* facade = VarnuSocial::Find();
    return facade ? facade->socialUI.Get() : nullptr;
}

// Must run before any other method, since the references they use are empty until then. The facade
// calls it right after adding this component.
void SocialCanvas::Init() {
    GameObject* root = gameObject();
    // Canvas_Message stands for the whole set: if it is found, nothing is built. Building has to
    // come before the searches below, or they would find nothing.
    if (!Find(root, "Canvas_Message") && buildOverlays) buildOverlays(root);
    if (loadAvatars) userAvatars = loadAvatars();

    canvas_MessageBox = Engine::Ref<GameObject>(Find(root, "Canvas_Message"));
    btn_MessageClose = FindComponent<Engine::UI::Button>(root, "btn_MessageClose");
    txt_Message = FindComponent<Engine::UI::TextGraphic>(root, "txt_Message");
    canvas_MessageInfo = Engine::Ref<GameObject>(Find(root, "Canvas_MessageInfo"));
    canvas_Confirmation = Engine::Ref<GameObject>(Find(root, "Canvas_Confirmation"));
    btn_Confirmation_Cancel = FindComponent<Engine::UI::Button>(root, "btn_Confirmation_Cancel");
    btn_Confirmation_Yes = FindComponent<Engine::UI::Button>(root, "btn_Confirmation_Yes");
    canvas_Welcome = Engine::Ref<GameObject>(Find(root, "Canvas_Welcome"));
    txt_WelcomeUserName = FindComponent<Engine::UI::TextGraphic>(root, "txt_WelcomeUserName");
    canvas_Loading = Engine::Ref<GameObject>(Find(root, "Canvas_Loading"));

    Fader(canvas_MessageBox.Get());
    Fader(canvas_Confirmation.Get());
    Fader(canvas_Loading.Get());
    Fader(canvas_Welcome.Get());
    Slider(canvas_Welcome.Get());
    if (canvas_MessageInfo) {
        Fader(canvas_MessageInfo.Get());
        Slider(canvas_MessageInfo.Get());
        btn_MessageInfo = Engine::Ref<Engine::UI::Button>(canvas_MessageInfo->GetComponent<Engine::UI::Button>());
        // The search is limited to the banner because the message box has a txt_Message of its
        // own, and a search from the root could return that one.
        txt_MessageInfoTitle = Engine::Ref<Engine::UI::TextGraphic>(FindTextUnder(canvas_MessageInfo.Get(), "txt_Title"));
        txt_MessageInfoMessage = Engine::Ref<Engine::UI::TextGraphic>(FindTextUnder(canvas_MessageInfo.Get(), "txt_Message"));
    }
    if (btn_MessageClose) {
        btn_MessageClose->onClick.AddListener(this, [this] { MessageBox(false, ""); });
        // Escape closes the box first: the binding enabled last wins over the menu's back key.
        if (!btn_MessageClose->gameObject()->GetComponent<Engine::UI::KeyBinding>())
            btn_MessageClose->gameObject()->AddComponent<Engine::UI::KeyBinding>();
    }
    if (btn_Confirmation_Cancel)
        btn_Confirmation_Cancel->onClick.AddListener(this, [this] { CanvasStatus(canvas_Confirmation.Get(), false); });

    // Each screen gets its fader first, then its component, set up at once.
    auto screen = [root](Engine::Ref<GameObject>& field, const char* name) -> GameObject* {
        field = Engine::Ref<GameObject>(Find(root, name));
        // A missing screen costs a warning and its component, but the rest are still set up. Its
        // field stays empty, so a later ShowCanvas for it does nothing.
        if (!field) {
            Engine::Debug::LogWarning(std::string("SocialCanvas: no screen \"") + name + "\"");
            return nullptr;
        }
        Fader(field.Get());
        return field.Get();
    };
    if (auto* go = screen(canvas_RegisterLogin, "Canvas_RegisterLogin")) go->AddComponent<UI::CanvasRegisterLogin>()->Init();
    if (auto* go = screen(canvas_Login, "Canvas_Login")) go->AddComponent<UI::CanvasLogin>()->Init();
    if (auto* go = screen(canvas_Register, "Canvas_Register")) go->AddComponent<UI::CanvasRegister>()->Init();
    if (auto* go = screen(canvas_User, "Canvas_User")) go->AddComponent<UI::CanvasUser>()->Init();
    if (auto* go = screen(canvas_Profile, "Canvas_Profile")) go->AddComponent<UI::CanvasProfile>()->Init();
    if (auto* go = screen(canvas_Friends, "Canvas_Friends")) go->AddComponent<UI::CanvasFriends>()->Init();
    if (auto* go = screen(canvas_Notifications, "Canvas_Notifications")) go->AddComponent<UI::CanvasNotifications>()->Init();
    if (auto* go = screen(canvas_Banned, "Canvas_Banned")) go->AddComponent<UI::CanvasBanned>()->Init();
    if (auto* go = screen(canvas_ScoreBoard, "Canvas_ScoreBoard")) go->AddComponent<UI::CanvasScoreBoard>()->Init();
}

GameObject* SocialCanvas::CanvasObject(Canvas canvas) const {
    switch (canvas) {
    case Canvas::Register: return canvas_Register.Get();
    case Canvas::Login: return canvas_Login.Get();
    case Canvas::RegisterLogin: return canvas_RegisterLogin.Get();
    case Canvas::User: return canvas_User.Get();
    case Canvas::Profile: return canvas_Profile.Get();
    case Canvas::Friends: return canvas_Friends.Get();
    case Canvas::Notifications: return canvas_Notifications.Get();
    case Canvas::Banned: return canvas_Banned.Get();
    case Canvas::ScoreBoard: return canvas_ScoreBoard.Get();
    default: return nullptr;  // Connecting has no screen
    }
}

// The accessors share their names with the component classes. Inside this class the plain name
// means the method, so the type has to be written with UI:: in front.
UI::CanvasRegister* SocialCanvas::CanvasRegister() const {
    return canvas_Register ? canvas_Register->GetComponent<UI::CanvasRegister>() : nullptr;
}

UI::CanvasLogin* SocialCanvas::CanvasLogin() const {
    return canvas_Login ? canvas_Login->GetComponent<UI::CanvasLogin>() : nullptr;
}

UI::CanvasUser* SocialCanvas::CanvasUser() const { return canvas_User ? canvas_User->GetComponent<UI::CanvasUser>() : nullptr; }

UI::CanvasFriends* SocialCanvas::CanvasFriends() const {
    return canvas_Friends ? canvas_Friends->GetComponent<UI::CanvasFriends>() : nullptr;
}

// The fields are filled before the screen is activated, so its enable step already finds this
// user's data.
void SocialCanvas::User(const AuthResponse::User& user) {
    if (auto* screen = CanvasUser()) screen->SetUserInfo(user);
    ShowCanvas(Canvas::User, true);
}

void SocialCanvas::Profile(const std::string& name, const std::string& userName, const std::string& gender,
                           const std::string& countryCode, Engine::UI::SpritePtr userPhoto) {
    if (auto* screen = canvas_Profile ? canvas_Profile->GetComponent<CanvasProfile>() : nullptr)
        screen->SetProfile(name, userName, gender, countryCode, std::move(userPhoto));
    ShowCanvas(Canvas::Profile, true);
}

void SocialCanvas::ScoreBoard(const std::string& scoreBoard) {
    if (auto* screen = canvas_ScoreBoard ? canvas_ScoreBoard->GetComponent<CanvasScoreBoard>() : nullptr) screen->SetScoreBoard(scoreBoard);
    ShowCanvas(Canvas::ScoreBoard, true);
}

void SocialCanvas::ShowCanvas(Canvas canvas, bool status) { CanvasStatus(CanvasObject(canvas), status); }

// Shows or hides any overlay or screen with a fade. Null is accepted and ignored, which is what
// lets callers pass the references of controls that were not found.
void SocialCanvas::CanvasStatus(GameObject* canvas, bool status) {
    if (!canvas) return;
    if (status) {
        canvas->SetActive(true);
        auto* fader = Fader(canvas);
        // Drops the listener left by a hide still in progress. Without this, a box reopened during
        // its fade-out would be switched off as soon as the new fade-in completed.
        fader->onCompleteEvent = {};
        fader->StartFading(CanvasFaderScript::eFadeType::fade_in);
    } else {
        auto* fader = Fader(canvas);
        // Cleared here as well, so repeated hides leave one listener instead of a growing pile.
        fader->onCompleteEvent = {};
        Engine::Ref<GameObject> target(canvas);
        // The object stays active until the fade ends, or there would be nothing to see fading.
        // The reference is tested because the object may be destroyed in the meantime.
        fader->onCompleteEvent.AddListener([target] {
            if (target) target->SetActive(false);
        });
        fader->StartFading(CanvasFaderScript::eFadeType::fade_out);
    }
}

void SocialCanvas::Loading(bool status) { CanvasStatus(canvas_Loading.Get(), status); }

void SocialCanvas::MessageBox(bool status, const std::string& message) {
    // The text changes on hiding too, so closing with an empty message blanks the label while the
    // box is still fading.
    SetText(txt_Message, message);
    CanvasStatus(canvas_MessageBox.Get(), status);
}

void SocialCanvas::Confirmation(std::function<void()> onYes) {
    if (btn_Confirmation_Yes) {
        // The button is shared by all questions. Without the removal, Yes would also run the
        // actions of earlier questions, including ones that were cancelled.
        btn_Confirmation_Yes->onClick.RemoveAllListeners();
        btn_Confirmation_Yes->onClick.AddListener(this, [this, onYes = std::move(onYes)] {
            if (onYes) onYes();
            CanvasStatus(canvas_Confirmation.Get(), false);
        });
    }
    CanvasStatus(canvas_Confirmation.Get(), true);
}

void SocialCanvas::Welcome(bool status, const std::string& userName) {
    // Hiding leaves the name in place and skips the slide, so the greeting fades out unchanged.
    if (!status) return CanvasStatus(canvas_Welcome.Get(), false);
    SetText(txt_WelcomeUserName, userName);
    CanvasStatus(canvas_Welcome.Get(), true);
    if (canvas_Welcome)
        if (auto* s = canvas_Welcome->GetComponent<CanvasSlider>()) s->Animate(CanvasSlider::SlideFrom::Top);
}

// Shows the banner for four seconds of real time, so a paused or slowed game does not hold it up.
// The texts are taken by value because a routine can outlive the caller's strings.
Engine::Routine SocialCanvas::MessageInfo(std::string title, std::string message, std::function<void()> onClick) {
    Engine::Ref<SocialCanvas> self(this);
    SetText(txt_MessageInfoTitle, title);
    SetText(txt_MessageInfoMessage, message);
    if (btn_MessageInfo) {
        // Runs even when onClick is empty, so a banner without an action does not keep the last
        // one's.
        btn_MessageInfo->onClick.RemoveAllListeners();
        if (onClick) btn_MessageInfo->onClick.AddListener(this, onClick);
    }
    CanvasStatus(canvas_MessageInfo.Get(), true);
    if (canvas_MessageInfo)
        if (auto* s = canvas_MessageInfo->GetComponent<CanvasSlider>()) s->Animate(CanvasSlider::SlideFrom::Top);
    co_await Engine::WaitForSecondsRealtime(4);
    // The canvas may be destroyed during the wait, so it is reached through the reference and not
    // through this.
    if (self) CanvasStatus(self->canvas_MessageInfo.Get(), false);
}

void SocialCanvas::GetFlagImage(const std::string& countryCode, FlagLoaded onLoaded) {
    namespace Assets = Engine::Assets;
    // Two or three capitals or digits pass, so "TR" and "419" go on to the catalogue check, while
    // "tr", "T" and "T/R" load the default flag.
    bool wellFormed = countryCode.size() >= 2 && countryCode.size() <= 3 &&
                      std::all_of(countryCode.begin(), countryCode.end(), [](unsigned char c) { return std::isupper(c) || std::isdigit(c); });
    // Asking the catalogue first turns a well-formed but unlisted code into the default flag
    // instead of a failed load.
    bool known = wellFormed && !Assets::Addressables::LocationsForKey(countryCode).empty();
    auto handle = Assets::Addressables::LoadAssetAsync<Engine::UI::Sprite>(known ? countryCode : "_Default");
    // The handle has one owner at any time: it is released here if the load failed or nobody is
    // listening, and otherwise passes to onLoaded, which must release it.
    handle.OnCompleted([handle, onLoaded = std::move(onLoaded)] {
        auto sprite = handle.Result();
        if (!sprite) {
            Engine::Debug::LogWarning("Social: the flag '" + handle.key() + "' did not load");
            Assets::Addressables::Release(handle);
            return;
        }
        if (onLoaded) onLoaded(handle, sprite);
        else Assets::Addressables::Release(handle);
    });
}

int SocialCanvas::AvatarIndex(int userId, int avatarCount) {
    // With fewer than two avatars none can be set aside for the player, and one avatar would make
    // the divisor below zero.
    if (avatarCount < 2) return 0;
    // Adding 100 keeps negative ids in range: with 10 avatars, id 257 gives 57 and then index 3,
    // and id -7 gives 93 and also index 3.
    int m = ((userId % 100) + 100) % 100;
    return m % (avatarCount - 1);
}

Engine::UI::SpritePtr SocialCanvas::AvatarFor(int userId) const {
    // An empty list has no index 0 either, so it must be caught before the lookup.
    if (userAvatars.empty()) return nullptr;
    return userAvatars[size_t(AvatarIndex(userId, int(userAvatars.size())))];
}

} // namespace Varnu::SocialApi::UI
