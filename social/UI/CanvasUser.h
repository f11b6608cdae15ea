#pragma once
// The signed-in player's own profile: information, editing, the built-in avatar picker, a
// gallery photo, log-out and close.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "social/Responses.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class Dropdown; class Image; class InputField; class TextGraphic; }

namespace Varnu::SocialApi::UI {

class CanvasUser : public Engine::Component {
    ROADVEX_TYPE(CanvasUser)
public:
    static constexpr Engine::Color colorDefault{0x2C / 255.0f, 0x31 / 255.0f, 0x39 / 255.0f, 1};
    static constexpr Engine::Color colorSelected{0x49 / 255.0f, 0xEF / 255.0f, 0x45 / 255.0f, 1};
    static constexpr int MinPasswordLength = 6;

    bool validPassword = true;
    int selectedAvatar = 0;
    std::vector<Engine::Ref<Engine::UI::Image>> avatarCrops;  // the tile frames, in avatar order
    Engine::Action<int> onAvatarSelected;

    void Init();
    void OnEnable() override;
    void SetUserInfo(const AuthResponse::User& u);

    // What saving sends: the lists' choices, left out while on their prompts.
    Items::User EditRecord() const;

private:
    void ShowPage(int page);
    void Save();
    void OpenPicker();
    void ConfirmAvatar();

    Engine::Ref<Engine::GameObject> info_, edit_, avatar_, editButton_, tileTemplate_, tiles_;
    Engine::Ref<Engine::UI::TextGraphic> userName_, email_, name_, birthdayText_, genderText_, score_, friends_;
    Engine::Ref<Engine::UI::Image> photo_, country_;
    Engine::Ref<Engine::UI::InputField> firstName_, lastName_, password_;
    Engine::Ref<Engine::UI::Dropdown> gender_, birthday_;
};

} // namespace Varnu::SocialApi::UI
