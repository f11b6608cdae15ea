/*
 * Gives the game one object for the account service: screens, sign-in, requests and cached data.
 * Awake keeps the first instance, builds the canvas on the same object and loads the friends cache
 * and country names. Most requests start a routine on this object and hand the answer to the
 * caller's callback. The signed-in state lives in isAuthenticated, isGuest and user, with tokens
 * and the user record in secure preferences; Login and LogOut keep the two together. Screen
 * methods go through socialUI, so they need Awake to have run.
 */
#include "social/VarnuSocial.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "social/JsonHelper.h"
#include "social/UI/SocialCanvas.h"

namespace Varnu::SocialApi {
namespace {
Engine::PrefsStore& Prefs() { return Engine::PlayerPrefs::Store(); }

// The service's developer text is compared with the two messages that mean the token is no longer
// accepted. Other failures do not count, so they leave the stored session alone.
bool IsSessionEnd(const StatusResponse& s) {
    return s.messageDeveloper == SocialBase::StatusMessage("token_expired") ||
           s.messageDeveloper == SocialBase::StatusMessage("auth_required");
}
} // namespace

void VarnuSocial::Awake() {
    auto* first = Find();
    // Tested before the base class's Awake, so a second copy builds no canvas and loads nothing.
    if (first && first != this) {
        // One facade for the whole run: a copy in a later scene goes away at once.
        duplicate_ = true;
        SetEnabled(false);
        Engine::Object::Destroy(gameObject());
        return;
    }
    SingletonDD::Awake();
    if (auto settings = GetSettings()) defaultScoreBoard = settings->scoreBoard;
    socialUI = Engine::Ref<UI::SocialCanvas>(gameObject()->AddComponent<UI::SocialCanvas>());
    // Init fills userAvatars, so it must come before GetUserAvatar, which would otherwise find an
    // empty list and leave userPhoto unset.
    socialUI->Init();
    GetUserAvatar(0);
    MyFriendsCacheControl();
    // A text that is already set wins over the resource. If neither gives anything, the map is
    // empty and country names come back as empty strings.
    if (textCountryNames.empty()) textCountryNames = Engine::Resources::LoadText(CountryNamesPath, ".txt").value_or("");
    countryNames = ReadCountryNames(textCountryNames);
}

void VarnuSocial::Update() {}

// Reads one "code, tab, name" entry per line, with either line ending. The first line without a
// tab ends the reading, which also covers the empty remainder after a final newline. Empty text
// gives an empty map.
std::map<std::string, std::string> VarnuSocial::ReadCountryNames(const std::string& text) {
    std::map<std::string, std::string> names;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // The search stops at the newline, so a Windows line ending would otherwise leave a
        // carriage return at the end of the name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t tab = line.find('\t');
        if (tab == std::string::npos) break;
        names.emplace(line.substr(0, tab), line.substr(tab + 1));  // the first entry of a key stays
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return names;
}

// ---- Screens ----

void VarnuSocial::ShowLogin() { socialUI->ShowCanvas(UI::SocialCanvas::Canvas::Login, true); }
void VarnuSocial::ShowRegister() { socialUI->ShowCanvas(UI::SocialCanvas::Canvas::Register, true); }
void VarnuSocial::ShowRegisterLogin() {
    // A player whose registration is complete gets their own profile instead of the choice between
    // registering and signing in.
    if (IsRegisterCompleted()) return socialUI->User(user);
    socialUI->ShowCanvas(UI::SocialCanvas::Canvas::RegisterLogin, true);
}
void VarnuSocial::ShowFriends(int tab) {
    // Set before the screen is activated, so the tab is known when its enable step runs. When
    // signed out the login screen opens instead and the choice stays stored.
    selectedTab = tab;
    socialUI->ShowCanvas(isAuthenticated ? UI::SocialCanvas::Canvas::Friends : UI::SocialCanvas::Canvas::Login, true);
}
void VarnuSocial::ShowNotifications() {
    socialUI->ShowCanvas(isAuthenticated ? UI::SocialCanvas::Canvas::Notifications : UI::SocialCanvas::Canvas::Login, true);
}
void VarnuSocial::ShowScoreBoard(const std::string& scoreBoard) {
    if (!isAuthenticated) return ShowLogin();
    // An empty name means the default board taken from the settings in Awake.
    socialUI->ScoreBoard(scoreBoard.empty() ? defaultScoreBoard : scoreBoard);
}
void VarnuSocial::ShowMessage(const std::string& message) { socialUI->MessageBox(true, message); }
void VarnuSocial::CloseMessage() { socialUI->MessageBox(false, ""); }
void VarnuSocial::ShowMessageInfo(const std::string& title, const std::string& message, std::function<void()> onClick) {
    // The banner hides itself after a wait, so it has to run as a routine, not a plain call.
    StartCoroutine(socialUI->MessageInfo(title, message, std::move(onClick)));
}

// ---- Account ----

void VarnuSocial::Register(Items::User u, Auth::Callback cb) { StartCoroutine(Auth::Register(std::move(u), std::move(cb))); }
void VarnuSocial::Edit(Items::User u, Auth::Callback cb) { StartCoroutine(Auth::Edit(std::move(u), std::move(cb))); }
void VarnuSocial::ResetPassword1(const std::string& email, Auth::Callback2 cb) {
    StartCoroutine(Auth::ResetPassword1(email, std::move(cb)));
}
void VarnuSocial::ResetPassword2(const std::string& email, const std::string& code, const std::string& pass1,
                                 const std::string& pass2, Auth::Callback cb) {
    StartCoroutine(Auth::ResetPassword2(email, code, pass1, pass2, std::move(cb)));
}
void VarnuSocial::CheckRegister(const std::string& value, bool isUserName, Auth::Callback2 cb) {
    StartCoroutine(Auth::CheckRegister(value, isUserName, std::move(cb)));
}
void VarnuSocial::VerifyEmail(const std::string& code, Auth::Callback2 cb) { StartCoroutine(Auth::VerifyEmail(code, std::move(cb))); }
void VarnuSocial::SendVerifyMail(Auth::Callback2 cb) { StartCoroutine(Auth::SendVerifyMail(std::move(cb))); }
void VarnuSocial::UserInfo(Auth::Callback cb) { StartCoroutine(Auth::GetUserInfo(std::move(cb))); }
void VarnuSocial::GetCountries(Others::Callback cb) { StartCoroutine(Others::GetCountries(std::move(cb))); }
void VarnuSocial::GetTime(Others::Callback2 cb) { StartCoroutine(Others::GetTime(std::move(cb))); }

// Keeps the account in memory and as JSON in secure preferences. Save is called at once, so the
// record does not depend on a later write.
void VarnuSocial::SetUser(const AuthResponse::User& u) {
    user = u;
    Engine::JsonWriter w;
    u.ToJson(w);
    Prefs().SetSecureString(SocialBase::UserJsonKey, w.Take().dump());
    Prefs().Save();
}

// Signs in without asking the player, in one of three ways: already signed in, it answers at once
// from memory; with no stored token, it logs in with empty credentials; otherwise it tries to
// resume the stored session.
void VarnuSocial::Login(Auth::Callback callback) {
    if (isAuthenticated) {
        if (callback) {
            // No request is sent. The callback gets a success answer built from the cached user,
            // before Login returns.
            AuthResponse r;
            r.status.isSuccess = true;
            r.user = user;
            callback(r);
        }
        return;
    }
    if (SocialBase::StoredAccessToken().empty()) {
        StartCoroutine(Auth::Login("", "", std::move(callback)));
        return;
    }
    // Resume the stored session: the token is confirmed by reading the account with it.
    Engine::Ref<VarnuSocial> self(this);
    StartCoroutine(Auth::GetUserInfo([self, callback](const AuthResponse& r) {
        // The facade may be destroyed while the request is out; then neither the state nor the
        // callback is touched.
        if (!self) return;
        if (r.status.isSuccess) {
            self->isAuthenticated = true;
            // An account without an email counts as a guest, and that is what later lets it sign
            // in with an email.
            self->isGuest = r.user.email.empty();
            self->SetUser(r.user);
            // Raised after the flags and the user are set, so listeners that ask the facade
            // already see the new session.
            Auth::onLoginSuccess.Invoke();
            if (callback) callback(r);
        } else if (IsSessionEnd(r.status)) {
            // The refused token must go before the new login, or the next start would try to
            // resume with it again.
            Prefs().DeleteSecureKey(SocialBase::AccessTokenKey);
            Prefs().DeleteSecureKey(SocialBase::ExpiresInKey);
            Prefs().Save();
            self->StartCoroutine(Auth::Login("", "", callback));
        } else if (callback) {
            // The token is kept here, so a later Login can try to resume the same session.
            callback(r);
        }
    }));
}

void VarnuSocial::Login(const std::string& email, const std::string& password, Auth::Callback callback) {
    // A guest has no email and passes this test, so signing in with a real account works from a
    // guest session.
    if (isAuthenticated && !user.email.empty()) {
        // A full sign-in stays as it is; the login screen still hears back.
        if (callback) {
            AuthResponse r;
            r.status.messageDeveloper = r.status.messageUI = "You are already signed in.";
            r.user = user;
            callback(r);
        }
        return;
    }
    StartCoroutine(Auth::Login(email, password, std::move(callback)));
}

void VarnuSocial::LogOut(Auth::Callback2 callback) {
    // Without a session nothing is sent and the callback is not called.
    if (!isAuthenticated) return;
    StartCoroutine(Auth::LogOut(std::move(callback)));  // builds its URL with the token first
    isAuthenticated = false;
    isGuest = false;
    // The session ends here whatever the server answers.
    Prefs().DeleteSecureKey(SocialBase::AccessTokenKey);
    Prefs().DeleteSecureKey(SocialBase::ExpiresInKey);
    Prefs().Save();
}

void VarnuSocial::OnLoginSuccess(std::function<void()> action) { Auth::onLoginSuccess.AddListener(std::move(action)); }

// ---- Requests ----

void VarnuSocial::SendFriendshipRequest(Friendship::RequestType type, int userId, Friendship::Callback cb) {
    StartCoroutine(Friendship::FriendshipRequest(type, userId, std::move(cb)));
}
void VarnuSocial::GetFriendshipRequests(Friendship::FriendshipType type, bool ignored, Friendship::Callback2 cb) {
    StartCoroutine(Friendship::FriendshipRequests(type, ignored, std::move(cb)));
}
void VarnuSocial::GetMyFriends(Friendship::Callback3 cb) { StartCoroutine(Friendship::MyFriends(std::move(cb))); }
void VarnuSocial::GetNotifications(bool all, Notifications::Callback cb) {
    StartCoroutine(Notifications::GetNotifications(all, std::move(cb)));
}
void VarnuSocial::MarkNotifications(Notifications::Callback2 cb) { StartCoroutine(Notifications::MarkNotifications(std::move(cb))); }
void VarnuSocial::GetGameStatus(GameStatus::Callback cb) { StartCoroutine(GameStatus::GetGameStatus(std::move(cb))); }

void VarnuSocial::SaveGameStatus(int level, int balance, const std::string& saveJsonData, GameStatus::Callback cb) {
    // Unscaled time keeps the interval in real seconds even when the game is paused or slowed.
    double now = Engine::Time::unscaledTimeAsDouble();
    // With saveTime at 30 and the last save at 100, a call at 129 is dropped without its callback
    // and one at 130 goes through. Dropped calls do not move lastSave, so steady calling cannot
    // postpone saving for ever. An empty lastSave lets the first call pass.
    if (lastSave && now < *lastSave + saveTime) return;
    lastSave = now;
    SaveGameStatusFast(level, balance, saveJsonData, std::move(cb));
}

// Saves at once, without the interval check, but still needs a session.
void VarnuSocial::SaveGameStatusFast(int level, int balance, const std::string& saveJsonData, GameStatus::Callback cb) {
    if (!isAuthenticated) return;
    StartCoroutine(GameStatus::SaveGameStatus(level, balance, saveJsonData, std::move(cb)));
}

void VarnuSocial::GetScoreBoards(Scores::Callback cb, ScoreBoardOrder order) {
    StartCoroutine(Scores::GetScoreBoards(std::move(cb), order));
}
void VarnuSocial::GetScores(const std::string& board, Scores::Callback2 cb, ScorePeriod period, ScoreSource source,
                            const std::string& countryCode) {
    StartCoroutine(Scores::GetScores(board, std::move(cb), period, source, countryCode));
}
void VarnuSocial::GetScorePosition(const std::string& board, Scores::Callback4 cb, ScoreSource source, const std::string& countryCode) {
    StartCoroutine(Scores::GetScorePosition(board, std::move(cb), source, countryCode));
}
void VarnuSocial::SendScore(int score, const std::string& scoreBoard, Scores::Callback3 cb) {
    // An empty board name falls back to the default board, as in ShowScoreBoard.
    StartCoroutine(Scores::SendScore(scoreBoard.empty() ? defaultScoreBoard : scoreBoard, score, std::move(cb)));
}

// ---- Other ----

void VarnuSocial::GetUserAvatar(int index) {
    userAvatarIndex = index;
    // An index outside the avatar list leaves the present photo as it is, though userAvatarIndex
    // has already taken the new number.
    if (socialUI && index >= 0 && size_t(index) < socialUI->userAvatars.size()) userPhoto = socialUI->userAvatars[size_t(index)];
}

void VarnuSocial::MyFriendsCacheControl() {
    std::string cached = Prefs().GetSecureString(FriendsKey);
    // The friends from the last run are available before any request is answered; with nothing
    // stored the list is left alone.
    if (!cached.empty()) myFriends = JsonHelper::FromJson<AuthResponse::User>(cached);
}

void VarnuSocial::MyFriendsSetCache(const MyFriendsResponse& response) {
    // An answer without a list empties the cache instead of keeping old friends. Listeners are
    // told last, when both memory and preferences hold the new list.
    myFriends = response.friends.value_or(std::vector<AuthResponse::User>{});
    Prefs().SetSecureString(FriendsKey, JsonHelper::ToJson(myFriends));
    Prefs().Save();
    onFriendsCache.Invoke();
}

std::string VarnuSocial::GetLocalizedCountryName() const {
    // An account without a country uses the device's region. A code that is not in the table gives
    // an empty string.
    std::string code = user.country_code.empty() ? Engine::SystemInfo::regionCode() : user.country_code;
    auto it = countryNames.find(code);
    return it == countryNames.end() ? std::string() : it->second;
}

// Saves the balance, then reads the account again and shows or hides the banned screen by its
// is_suspended flag. The second request waits for the first to succeed, so the flag is read after
// the service has taken the balance. A failure in either leaves the screen unchanged.
void VarnuSocial::BanControl(int money) {
    if (Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer || !isAuthenticated) return;
    // Without the reset, a recent save would make SaveGameStatus drop this one, and the check in
    // its callback would never run.
    lastSave.reset();
    Engine::Ref<VarnuSocial> self(this);
    SaveGameStatus(0, money, "", [self](const GameStatusResponse& saved) {
        if (!self || !saved.status.isSuccess) return;
        self->UserInfo([self](const AuthResponse& info) {
            if (!self || !info.status.isSuccess) return;
            self->socialUI->ShowCanvas(UI::SocialCanvas::Canvas::Banned, info.user.is_suspended);
        });
    });
}

// Tells whether a new period has begun since the last call, seen by the count of whole days left
// going up. With 0 stored and 6 left it is true; with 6 stored and 5 left it is false. The first
// call compares with 999 and is false for any ordinary count.
bool VarnuSocial::PeriodCheck(const char* key, double remainingDaySeconds) {
    int stored = Engine::PlayerPrefs::GetInt(key, 999);
    // The fraction is cut off, so 172799 seconds is 1 day and 172800 is 2.
    int days = int(remainingDaySeconds / 86400.0);
    // Stored on every call, so a new period is reported once and the next call compares with the
    // new count.
    Engine::PlayerPrefs::SetInt(key, days);
    Engine::PlayerPrefs::Save();
    return stored < days;
}

// The menu and the game use separate keys, so one asking first does not use up the other's answer.
bool VarnuSocial::IsWeekEndMenuCheck(double remainingDaySeconds) { return PeriodCheck(RemainingDayKey, remainingDaySeconds); }
bool VarnuSocial::IsWeekEndGameCheck(double remainingDaySeconds) { return PeriodCheck(RemainingDayGameKey, remainingDaySeconds); }

} // namespace Varnu::SocialApi
