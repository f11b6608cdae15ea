#pragma once
// The root of the account-service screens: finds its overlays by object name and offers one
// place to show and hide them (message box, info banner, confirmation, loading, welcome).
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "social/Responses.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class Button; class Image; class TextGraphic; }

namespace Varnu::SocialApi::UI {

class SocialCanvas : public Engine::Component {
    ROADVEX_TYPE(SocialCanvas)
public:
    enum class Canvas { Register = 0, Login, RegisterLogin, Connecting, User, Profile, Friends, Notifications, Banned, ScoreBoard };

    std::vector<Engine::UI::SpritePtr> userAvatars;
    Engine::Ref<Engine::GameObject> canvas_MessageBox, canvas_MessageInfo, canvas_Confirmation, canvas_Loading, canvas_Welcome;
    Engine::Ref<Engine::UI::Button> btn_MessageClose, btn_Confirmation_Cancel, btn_Confirmation_Yes, btn_MessageInfo;
    Engine::Ref<Engine::UI::TextGraphic> txt_Message, txt_WelcomeUserName, txt_MessageInfoTitle, txt_MessageInfoMessage;
    Engine::Ref<Engine::GameObject> canvas_RegisterLogin, canvas_Login, canvas_Register, canvas_User, canvas_Profile, canvas_Friends,
        canvas_Notifications, canvas_Banned, canvas_ScoreBoard;

    // The content layer builds the overlays and screens and the avatar pictures; Init asks for them when
    // the facade's object has none.
    static inline std::function<void(Engine::GameObject* root)> buildOverlays;
    static inline std::function<std::vector<Engine::UI::SpritePtr>()> loadAvatars;

    void Init();
    void ShowCanvas(Canvas canvas, bool status);
    Engine::GameObject* CanvasObject(Canvas canvas) const;
    class CanvasRegister* CanvasRegister() const;
    class CanvasLogin* CanvasLogin() const;
    class CanvasUser* CanvasUser() const;
    class CanvasFriends* CanvasFriends() const;
    static void CanvasStatus(Engine::GameObject* canvas, bool status);
    void Loading(bool status);
    void MessageBox(bool status, const std::string& message);
    void Confirmation(std::function<void()> onYes);
    void Welcome(bool status, const std::string& userName);
    Engine::Routine MessageInfo(std::string title, std::string message, std::function<void()> onClick);
    void User(const AuthResponse::User& user);
    void Profile(const std::string& name, const std::string& userName, const std::string& gender, const std::string& countryCode,
                 Engine::UI::SpritePtr userPhoto);
    // The board code is set before the screen's enable step asks for its scores.
    void ScoreBoard(const std::string& scoreBoard);

    // The picture of another user: (id mod 100) mod (N - 1); the last avatar is the player's own.
    static int AvatarIndex(int userId, int avatarCount);
    Engine::UI::SpritePtr AvatarFor(int userId) const;

    // Loads the flag of a country code through the asset loader; an unknown or malformed code
    // loads "_Default" (codes are catalogue keys, never paths). The callee keeps the handle and
    // releases it; a failed load ends without a call.
    using FlagLoaded = std::function<void(Engine::Assets::AsyncOperationHandle<Engine::UI::Sprite>, Engine::UI::SpritePtr)>;
    static void GetFlagImage(const std::string& countryCode, FlagLoaded onLoaded);

    // The facade's canvas, when there is one.
    static SocialCanvas* Current();
};

} // namespace Varnu::SocialApi::UI
