#pragma once
// Three tabs: the player's friends, the friend requests sent to the player, and adding a friend
// by numeric id with the player's own id to share.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "social/Requests.h"
#include "social/Responses.h"
#include "social/UI/RowList.h"

namespace Engine { class GameObject; }
namespace Engine::UI { class Button; class InputField; class TextGraphic; }

namespace Varnu::SocialApi::UI {

class CanvasFriends : public Engine::Component {
    ROADVEX_TYPE(CanvasFriends)
public:
    Engine::Action<int> onSendRequest, onAcceptRequest;
    Engine::Action<> onClose;

    void Init();
    void OnEnable() override;

    void FriendProfile(const std::string& fullName, const std::string& userName, const std::string& gender,
                       const std::string& countryCode, Engine::UI::SpritePtr userPhoto);
    void Delete(int userId);
    void Accept(int userId);
    void Ignore(int userId);
    void GetFriends();
    void GetRequests();
    // Fill a tab from the latest answer.
    void ShowFriends(const MyFriendsResponse& r);
    void ShowRequests(const FriendshipResponse& r);
    void ActiveTab(Engine::GameObject* button, Engine::GameObject* tab);
    void Add();

    // The id typed to add: digits only and within a signed 32-bit number ("0042" is 42).
    static std::optional<int> ParseFriendId(const std::string& text);

    const RowList& friendsList() const { return friends_; }
    const RowList& requestsList() const { return requests_; }

private:
    // Asks first; on success the list the answer changed is asked for again.
    void ConfirmThenSend(Friendship::RequestType type, int userId, void (CanvasFriends::*refresh)());

    Engine::Ref<Engine::UI::Button> tabButtons_[3];
    Engine::Ref<Engine::GameObject> tabs_[3];
    RowList friends_, requests_;
    Engine::Ref<Engine::UI::TextGraphic> total_, userId_;
    Engine::Ref<Engine::UI::InputField> friendId_;
};

} // namespace Varnu::SocialApi::UI
