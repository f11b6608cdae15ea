/*
 * Declares the singleton component that screens and game code share for account work. The request
 * methods return nothing and hand their results to the callback they are given, so a caller has to
 * continue in that callback and not on the line after the call. What outlives a request, such as
 * the sign-in flags, the user and the friends list, sits in public fields that other code can read
 * directly. The private part holds the helpers behind that state and behind the two weekend
 * checks.
 */
#pragma once
// The one entry point of the account-service client: sign-in state, the signed-in user, the
// friends cache and the country names. Every request runs as a task on this component, so it
// keeps running while screens open and close.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "social/Requests.h"
#include "social/Settings.h"
#include "utilities/core/SingletonDD.h"

namespace Varnu::SocialApi {

namespace UI { class SocialCanvas; }

class VarnuSocial : public Utilities::SingletonDD<VarnuSocial> {
    ROADVEX_TYPE(VarnuSocial)
public:
    static constexpr const char* FriendsKey = "social_friends";
    static constexpr const char* RemainingDayKey = "varnu-remainingDay";
    static constexpr const char* RemainingDayGameKey = "varnu-remainingDay-game";
    static constexpr const char* CountryNamesPath = "Social/CountryNames";

    std::string textCountryNames;
    // Has the type ReadCountryNames returns, keyed by country code. Since a line without a tab
    // ends the reading, a blank line in the middle of the text leaves the names after it out of
    // the map.
    std::map<std::string, std::string> countryNames;
    // Nothing in the types ties this flag to isGuest or user, so code that changes the sign-in
    // state has to keep all three in step.
    bool isAuthenticated = false;
    bool isGuest = false;
    AuthResponse::User user;
    Engine::UI::SpritePtr userPhoto;
    int userAvatarIndex = 0;
    // A Ref tests false once its object has been destroyed, so it has to be tested before use. The
    // forward declaration of SocialCanvas above is enough for this field.
    Engine::Ref<UI::SocialCanvas> socialUI;
    std::string defaultScoreBoard;
    int selectedTab = 0;
    std::vector<AuthResponse::User> myFriends;
    // Carries no arguments: a listener learns that something happened and has to read myFriends
    // for the list itself.
    Engine::Action<> onFriendsCache;
    int saveTime = 900;
    // Empty until a save has passed, which keeps "not saved yet" apart from a save made at run
    // time 0.
    std::optional<double> lastSave;  // unscaled run time of the last save that passed the throttle

    void Awake() override;
    void Update() override;

    // Screens plug in here; a screen not built yet only logs.
    void ShowLogin();
    void ShowRegister();
    void ShowRegisterLogin();
    // Needs both halves: a signed-in user with an empty email is not complete, and an email still
    // held in user after sign-in has ended does not count. isGuest plays no part.
    bool IsRegisterCompleted() const { return isAuthenticated && !user.email.empty(); }
    void ShowFriends(int tab);
    void ShowNotifications();
    void ShowScoreBoard(const std::string& scoreBoard);
    void ShowMessage(const std::string& message);
    void CloseMessage();
    void ShowMessageInfo(const std::string& title, const std::string& message, std::function<void()> onClick);

    void Register(Items::User user, Auth::Callback callback);
    void Edit(Items::User user, Auth::Callback callback);
    void ResetPassword1(const std::string& email, Auth::Callback2 callback);
    void ResetPassword2(const std::string& email, const std::string& code, const std::string& pass1,
                        const std::string& pass2, Auth::Callback callback);
    void CheckRegister(const std::string& value, bool isUserName, Auth::Callback2 callback);
    void VerifyEmail(const std::string& code, Auth::Callback2 callback);
    void SendVerifyMail(Auth::Callback2 callback);
    void UserInfo(Auth::Callback callback);
    void GetCountries(Others::Callback callback);
    void GetTime(Others::Callback2 callback);

    void Login(Auth::Callback callback);
    void Login(const std::string& email, const std::string& password, Auth::Callback callback);
    void LogOut(Auth::Callback2 callback);
    static void OnLoginSuccess(std::function<void()> action);

    void SendFriendshipRequest(Friendship::RequestType type, int userId, Friendship::Callback callback);
    void GetFriendshipRequests(Friendship::FriendshipType type, bool ignoredRequests, Friendship::Callback2 callback);
    void GetMyFriends(Friendship::Callback3 callback);
    void GetNotifications(bool allNotifications, Notifications::Callback callback);
    void MarkNotifications(Notifications::Callback2 callback);
    void GetGameStatus(GameStatus::Callback callback);
    void SaveGameStatus(int level, int balance, const std::string& saveJsonData, GameStatus::Callback callback);
    void SaveGameStatusFast(int level, int balance, const std::string& saveJsonData, GameStatus::Callback callback);
    void GetScoreBoards(Scores::Callback callback, ScoreBoardOrder order);
    void GetScores(const std::string& scoreboard, Scores::Callback2 callback, ScorePeriod period, ScoreSource source,
                   const std::string& countryCode);
    void GetScorePosition(const std::string& scoreboard, Scores::Callback4 callback, ScoreSource source,
                          const std::string& countryCode);
    void SendScore(int score, const std::string& scoreBoard, Scores::Callback3 callback);

    // Loads anew on each call and keeps nothing here, so a caller that needs several values should
    // hold on to the returned copy and test it for empty first.
    static std::optional<Settings> GetSettings() { return Settings::Load(); }
    void GetUserAvatar(int index);
    void MyFriendsCacheControl();
    void MyFriendsSetCache(const MyFriendsResponse& response);
    std::string GetLocalizedCountryName() const;
    void BanControl(int money);
    bool IsWeekEndMenuCheck(double remainingDaySeconds);
    bool IsWeekEndGameCheck(double remainingDaySeconds);

    // Fills countryNames from the table text: "code<TAB>name" lines; a line without a tab ends it.
    static std::map<std::string, std::string> ReadCountryNames(const std::string& text);

private:
    void SetUser(const AuthResponse::User& u);
    // Takes the key as a parameter, so the menu and the game can share the check while their
    // records stay apart. Being static, it has no access to the fields of the component.
    static bool PeriodCheck(const char* key, double remainingDaySeconds);
    bool duplicate_ = false;
};

} // namespace Varnu::SocialApi
