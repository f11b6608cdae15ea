/*
 * Builds the service's requests and turns the replies into typed responses. Most methods fill a
 * Request and hand Run a reader for the reply and a completion callback; Login runs its own
 * coroutine, because it goes on working after its callback. Readers throw when a required member
 * is missing. The session is kept in the secure preferences and mirrored on the VarnuSocial
 * facade, which is looked up at the moment of use and may be absent.
 */
#include "social/Requests.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "social/Extensions.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi {
namespace {
using HTTP = SocialBase::HTTPMethod;
using Request = SocialBase::Request;

template <class R>
using Reader = std::function<void(R&, const OrderedJson&)>;

// Bare-status requests hand the caller the status alone.
std::function<void(StatusOnly&)> Pass(std::function<void(const StatusResponse&)> cb) {
    // An empty callback stays empty instead of being wrapped; calling a wrapper around it would
    // throw std::bad_function_call.
    if (!cb) return nullptr;
    return [cb = std::move(cb)](StatusOnly& r) { cb(r.status); };
}

// For a StatusResponse callback both overloads match, and the plain function above wins over a
// template, so status requests get the StatusOnly form.
template <class R>
std::function<void(R&)> Pass(std::function<void(const R&)> cb) {
    if (!cb) return nullptr;
    return [cb = std::move(cb)](R& r) { cb(r); };
}

// Leaves empty optional values out of the form entirely, so the service gets no key with a blank
// value.
void AddIfSet(Values& v, const char* key, const std::string& value) {
    if (!value.empty()) v.emplace_back(key, value);
}

Engine::PrefsStore& Prefs() { return Engine::PlayerPrefs::Store(); }

// A text, or a number written as text.
bool TextOf(const OrderedJson& node, std::string& out) {
    // The text 12 and the number 12 both give "12". A boolean, null, array or object returns false
    // and leaves out untouched.
    if (node.is_string()) out = node.get<std::string>();
    else if (node.is_number_integer() || node.is_number_unsigned()) out = std::to_string(node.get<int64_t>());
    else if (node.is_number()) out = node.dump();
    else return false;
    return true;
}

// Seconds since the epoch from a number or a numeric string; 0 when missing or unreadable.
double Seconds(const OrderedJson& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) return 0;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        char* end = nullptr;
        double v = std::strtod(s.c_str(), &end);
        // The whole text must be a finite number: "1500" gives 1500, while "1500x" stops at the x
        // and falls through to 0.
        if (!s.empty() && end && *end == '\0' && std::isfinite(v)) return v;
    }
    return 0;
}

// For members a reply cannot do without. It throws instead of giving a default, so the reader
// stops before it uses half a reply. The reference points into the object passed in and lives no
// longer than that.
const OrderedJson& Member(const OrderedJson& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) throw std::runtime_error(std::string("reply lacks ") + key);
    return *it;
}

// The comma expression yields true for the variable while the call registers the handler, so
// registration happens during static initialisation. On a reset the handler drops listeners left
// from the previous run.
bool registered = (Engine::Runtime::AddResetHandler([] { Auth::onLoginSuccess.RemoveAllListeners(); }), true);
} // namespace

Engine::Action<> Auth::onLoginSuccess;

const char* Name(ScoreBoardOrder v) { return v == ScoreBoardOrder::name ? "name" : "create_date"; }
const char* Name(ScorePeriod v) {
    // Indexed by the enum's numeric value, so the order here must match the order of ScorePeriod,
    // and a new period needs its name at the same place.
    static constexpr const char* names[] = {"today", "this_week", "this_month", "yesterday", "last_week", "last_month", "all_time"};
    return names[int(v)];
}
const char* Name(ScoreSource v) { return v == ScoreSource::all ? "all" : "my_friends"; }

// ---- Auth ----------------------------------------------------------------------------------

void Auth::UserLogin(AuthResponse& authResponse, const StatusResponse& statusResponse) {
    // Everything that can throw on a bad reply is read before the first write below, so an
    // incomplete reply leaves the stored session as it was.
    const OrderedJson& data = Data(statusResponse.json);
    std::string token, expires;
    if (!TextOf(Member(data, "access_token"), token)) throw std::runtime_error("access_token is not a text");
    auto expiresIt = data.find("expires_in");
    // The expiry is optional: when it is missing or not a text or number, the login still succeeds
    // without one.
    bool hasExpiry = expiresIt != data.end() && TextOf(*expiresIt, expires);
    const OrderedJson& info = Member(data, "user_info");
    AuthResponse::User user = ReadRecord<AuthResponse::User>(info, "user_info");

    // Only a complete session is stored.
    Prefs().SetSecureString(AccessTokenKey, token);
    if (hasExpiry) Prefs().SetSecureString(ExpiresInKey, expires);
    else Prefs().DeleteSecureKey(ExpiresInKey);
    // The account is stored as the service sent it; ReadLogin parses this text again when a later
    // login fails.
    Prefs().SetSecureString(UserJsonKey, info.dump());
    Prefs().Save();
    authResponse.user = user;
    if (auto* facade = VarnuSocial::Find()) {
        facade->isAuthenticated = true;
        facade->user = user;
    }
}

AuthResponse::User Auth::ReadUserInfo(const OrderedJson& reply) {
    // The account is taken by position, not by key: it is the reply's second member, whatever its
    // name. A reply with fewer than two members gives an empty User.
    if (!reply.is_object() || reply.size() < 2) return {};
    auto it = std::next(reply.begin());
    return ReadRecord<AuthResponse::User>(*it, "user-info");
}

Engine::Routine Auth::Register(Items::User user, Callback callback) {
    Request r{"register", HTTP::POST};
    r.values = {{"email", user.email}, {"user_name", user.username}, {"password", user.password}};
    // Email, user name and password are sent even when empty; the profile fields below go out just
    // when filled.
    AddIfSet(r.values, "first_name", user.firstName);
    AddIfSet(r.values, "last_name", user.lastName);
    AddIfSet(r.values, "birthday", user.birthday);
    AddIfSet(r.values, "gender", user.gender);
    r.loading = r.waitAfter = true;
    return Run<AuthResponse>(std::move(r), [](AuthResponse& a, const OrderedJson&) {
        UserLogin(a, a.status);
    }, [cb = std::move(callback)](AuthResponse& a) {
        // Listeners of onLoginSuccess run before the caller's callback; in Login the order is the
        // reverse.
        if (a.status.isSuccess) onLoginSuccess.Invoke();
        if (cb) cb(a);
    });
}

// Sends just the filled fields, so an empty one means no change is asked for. The reply is read
// like a login, and must therefore carry a token and user_info, which replace the stored session.
// onLoginSuccess is not raised.
Engine::Routine Auth::Edit(Items::User user, Callback callback) {
    Request r{"update-profile", HTTP::POST, true};
    AddIfSet(r.values, "email", user.email);
    AddIfSet(r.values, "user_name", user.username);
    AddIfSet(r.values, "password", user.password);
    AddIfSet(r.values, "first_name", user.firstName);
    AddIfSet(r.values, "last_name", user.lastName);
    AddIfSet(r.values, "birthday", user.birthday);
    AddIfSet(r.values, "gender", user.gender);
    r.loading = r.waitAfter = true;
    return Run<AuthResponse>(std::move(r), [](AuthResponse& a, const OrderedJson&) { UserLogin(a, a.status); },
                             Pass(std::move(callback)));
}

namespace {
// The reply's reading, apart from the login's waits: a failed login falls back to the stored
// account record.
AuthResponse ReadLogin(const Engine::Net::WebResponse& response) {
    AuthResponse a = Auth::Read<AuthResponse>(response, [](AuthResponse& a, const OrderedJson&) { Auth::UserLogin(a, a.status); });
    // A successful login has already stored its session and account in UserLogin, so the fallback
    // is not needed.
    if (a.status.isSuccess) return a;
    std::string stored = Prefs().GetSecureString(Auth::UserJsonKey);
    if (stored.empty()) return a;
    if (auto parsed = Engine::ParseJson(stored, nullptr, "social_userJson"); parsed && parsed->is_object()) {
        AuthResponse::User u;
        u.FromJson(Engine::JsonReader(*parsed, "social_userJson"));
        // The status stays failed: the caller gets an account to show but must not take it for a
        // signed-in session. isAuthenticated is not touched here.
        a.user = u;
        if (auto* facade = VarnuSocial::Find()) facade->user = u;
    }
    return a;
}
} // namespace

Engine::Routine Auth::Login(std::string email, std::string password, Callback callback) {
    // Set before the request, so it tells how the login was attempted and not whether it
    // succeeded.
    if (auto* facade = VarnuSocial::Find()) facade->isGuest = email.empty();
    Request r{"auth", HTTP::POST};
    // With an empty email the request goes out without credentials; a password given alongside it
    // is ignored.
    if (!email.empty()) r.values = {{"email", email}, {"password", password}};
    password.clear();
    auto op = Begin(r);
    r.values.clear();  // the form went out with the request; keep no password about
    co_await Engine::WaitFor(op);
    AuthResponse a = ReadLogin(op->response);
    // Lets go of the finished request before the callback runs and before the waits below, since
    // the reply has already been read into a.
    op.reset();
    bool ok = a.status.isSuccess;
    std::string name = a.user.user_name;
    if (callback) callback(a);
    // The callback has been told of the failure; the event and the greeting are for successful
    // logins.
    if (!ok) co_return;
    onLoginSuccess.Invoke();
    co_await Engine::WaitForSecondsRealtime(1);
    // The canvas is looked up again after each wait, because it may have been replaced or
    // destroyed meanwhile. The greeting appears one second after the event and is taken down three
    // seconds later.
    if (auto* ui = UI::SocialCanvas::Current()) ui->Welcome(true, name);
    co_await Engine::WaitForSecondsRealtime(3);
    if (auto* ui = UI::SocialCanvas::Current()) ui->Welcome(false, "");
}

// Here isSuccess means that the value can be used, not merely that the service answered. A name
// that exists gives false and a free one gives true.
Engine::Routine Auth::CheckRegister(std::string value, bool isUsername, Callback2 callback) {
    Request r{isUsername ? "check-user-name" : "check-email", HTTP::GET};
    r.values = {{isUsername ? "user_name" : "email", value}};
    return Run<StatusOnly>(std::move(r), [value, isUsername](StatusOnly& s, const OrderedJson& reply) {
        const OrderedJson& exists = Member(Data(reply), "exists");
        if (!exists.is_boolean()) throw std::runtime_error("exists is not a boolean");
        s.status.isSuccess = !exists.get<bool>();
        // A free email must also pass the format check: with exists false and an address
        // ValidateEmail rejects, the result is still false.
        if (s.status.isSuccess && !isUsername) s.status.isSuccess = Extensions::ValidateEmail(value);
    }, Pass(std::move(callback)));
}

Engine::Routine Auth::VerifyEmail(std::string code, Callback2 callback) {
    Request r{"verify-email", HTTP::POST, true};
    r.values = {{"code", code}};
    r.loading = true;
    return Run<StatusOnly>(std::move(r), [](StatusOnly&, const OrderedJson&) {
        // Updates the account in memory; the stored account text is not rewritten here.
        if (auto* facade = VarnuSocial::Find()) facade->user.email_is_verified = true;
    }, Pass(std::move(callback)));
}

Engine::Routine Auth::SendVerifyMail(Callback2 callback) {
    Request r{"send-verification-email", HTTP::POST, true};
    r.none = r.loading = true;
    return Run<StatusOnly>(std::move(r), nullptr, Pass(std::move(callback)));
}

// Fills the response and nothing else: neither the stored session nor the facade's user changes
// here.
Engine::Routine Auth::GetUserInfo(Callback callback) {
    Request r{"user-info", HTTP::GET, true};
    r.none = true;
    return Run<AuthResponse>(std::move(r), [](AuthResponse& a, const OrderedJson& reply) { a.user = ReadUserInfo(reply); },
                             Pass(std::move(callback)));
}

Engine::Routine Auth::LogOut(Callback2 callback) {
    Request r{"logout", HTTP::POST, true};
    r.none = r.loading = true;
    return Run<StatusOnly>(std::move(r), [](StatusOnly&, const OrderedJson&) {
        // The keys are removed in the reader, which handles the service's reply, and not when the
        // request is started. Save then commits both removals together.
        Prefs().DeleteSecureKey(AccessTokenKey);
        Prefs().DeleteSecureKey(ExpiresInKey);
        Prefs().Save();
    }, Pass(std::move(callback)));
}

// First of two steps. The reply carries nothing to read beyond its status, hence the null reader.
Engine::Routine Auth::ResetPassword1(std::string email, Callback2 callback) {
    Request r{"reset-password/step-1", HTTP::POST};
    r.values = {{"email", email}};
    r.loading = true;
    return Run<StatusOnly>(std::move(r), nullptr, Pass(std::move(callback)));
}

Engine::Routine Auth::ResetPassword2(std::string email, std::string code, std::string pass1, std::string pass2,
                                     Callback callback) {
    Request r{"reset-password/step-2", HTTP::POST};
    r.values = {{"email", email}, {"code", code}, {"password_1", pass1}, {"password_2", pass2}};
    r.loading = r.waitAfter = true;
    // The second step's reply is a full login, so UserLogin stores the new session. Unlike
    // Register, it does not raise onLoginSuccess.
    return Run<AuthResponse>(std::move(r), [](AuthResponse& a, const OrderedJson&) { UserLogin(a, a.status); },
                             Pass(std::move(callback)));
}

// ---- Others --------------------------------------------------------------------------------

Engine::DateTime Others::UnixTimeStampToDateTime(double unixTimeStamp) {
    // Counts seconds from the Unix epoch in UTC: 0 is 1 January 1970 at midnight, 86400 is one day
    // later.
    return Engine::DateTime(Engine::DateTime::UnixEpochTicks, Engine::DateTimeKind::Utc).AddSeconds(unixTimeStamp);
}

void Others::ReadTime(TimeResponse& t, const OrderedJson& reply) {
    const OrderedJson& data = Data(reply);
    // Both numbers are kept as seconds, since remainingTime is computed from them and not from the
    // dates.
    double now = Seconds(data, "now"), week = Seconds(data, "end_of_this_week");
    t.now = UnixTimeStampToDateTime(now);
    t.end_of_today = UnixTimeStampToDateTime(Seconds(data, "end_of_today"));
    t.end_of_this_week = UnixTimeStampToDateTime(week);
    t.end_of_this_month = UnixTimeStampToDateTime(Seconds(data, "end_of_this_month"));
    // Seconds left until the week ends, by the service's clock and not the device's: now 1000 and
    // week end 4600 give 3600.
    t.remainingTime = week - now;
}

Engine::Routine Others::GetCountries(Callback callback) {
    Request r{"countries", HTTP::GET, true};
    r.values = {{"limit", "1000"}};
    return Run<CountryResponse>(std::move(r), [](CountryResponse& c, const OrderedJson& reply) {
        // A reply without items throws in Member, so it is not mistaken for an empty list.
        c.countries = ReadItems<CountryResponse::Country>(Member(Data(reply), "items"), "countries");
    }, Pass(std::move(callback)));
}

Engine::Routine Others::GetTime(Callback2 callback) {
    Request r{"date", HTTP::GET, true};
    r.none = true;
    return Run<TimeResponse>(std::move(r), [](TimeResponse& t, const OrderedJson& reply) { ReadTime(t, reply); },
                             Pass(std::move(callback)));
}

// ---- Friendship ----------------------------------------------------------------------------

const char* Friendship::RequestName(RequestType type) {
    switch (type) {
    case RequestType::Send: return "send-friendship-request";
    case RequestType::Accept: return "accept-friendship-request";
    case RequestType::Ignore: return "ignore-friendship-request";
    case RequestType::Cancel: return "cancel-friendship-request";
    case RequestType::Remove: return "remove-friendship";
    }
    // Reached just by a value outside the enum's five names, which is then treated as Send.
    return "send-friendship-request";
}

// One method covers all five actions; they differ in the endpoint and share the single user_id
// value.
Engine::Routine Friendship::FriendshipRequest(RequestType requestType, int userId, Callback callback) {
    Request r{RequestName(requestType), HTTP::POST, true};
    r.values = {{"user_id", std::to_string(userId)}};
    return Run<StatusOnly>(std::move(r), nullptr, Pass(std::move(callback)));
}

Engine::Routine Friendship::FriendshipRequests(FriendshipType type, bool ignoredRequests, Callback2 callback) {
    Request r{"friendship-requests", HTTP::GET, true};
    // The filters travel as text: ignored requests sent to the player become type=to_me and
    // is_ignored=1.
    r.values = {{"type", type == FriendshipType::from_me ? "from_me" : "to_me"},
                {"is_ignored", ignoredRequests ? "1" : "0"},
                {"order_by", "create_date"}};
    return Run<FriendshipResponse>(std::move(r), [](FriendshipResponse& f, const OrderedJson& reply) {
        f.friendshipRequests = ReadItems<FriendshipResponse::FriendshipRequest>(Member(Data(reply), "items"), "friendship-requests");
    }, Pass(std::move(callback)));
}

void Friendship::ReadMyFriends(MyFriendsResponse& f, const OrderedJson& reply) {
    const OrderedJson& data = Data(reply);
    f.friends = ReadItems<AuthResponse::User>(Member(data, "items"), "my-friends");
    auto count = data.find("total_count");
    // The count is optional, unlike items. When it is missing or not an integer, total_count keeps
    // its earlier value.
    if (count != data.end() && count->is_number_integer()) f.total_count = count->get<int32_t>();
}

Engine::Routine Friendship::MyFriends(Callback3 callback) {
    Request r{"my-friends", HTTP::GET, true};
    r.values = {{"order_by", "full_name"}};
    return Run<MyFriendsResponse>(std::move(r), [](MyFriendsResponse& f, const OrderedJson& reply) { ReadMyFriends(f, reply); },
                                  [cb = std::move(callback)](MyFriendsResponse& f) {
                                      // The facade's cache is set before the caller's callback, so
                                      // code run from there already finds the new friends. A
                                      // failed reply leaves the cache alone.
                                      if (f.status.isSuccess)
                                          if (auto* facade = VarnuSocial::Find()) facade->MyFriendsSetCache(f);
                                      if (cb) cb(f);
                                  });
}

// ---- Notifications -------------------------------------------------------------------------

Engine::Routine Notifications::GetNotifications(bool all, Callback callback) {
    Request r{"notifications", HTTP::GET, true};
    // The filter is not a plain flag: true sends "all", false sends "0" for the unseen ones.
    r.values = {{"is_seen", all ? "all" : "0"}, {"order_by", "create_date"}};
    return Run<NotificationResponse>(std::move(r), [](NotificationResponse& n, const OrderedJson& reply) {
        n.notifications = ReadItems<NotificationResponse::Notification>(Member(Data(reply), "items"), "notifications");
    }, Pass(std::move(callback)));
}

Engine::Routine Notifications::MarkNotifications(Callback2 callback) {
    Request r{"mark-notifications", HTTP::POST, true};
    r.none = true;
    return Run<StatusOnly>(std::move(r), nullptr, Pass(std::move(callback)));
}

// ---- Game status ---------------------------------------------------------------------------

void GameStatus::ReadGameStatus(GameStatusResponse& g, const OrderedJson& reply) {
    const OrderedJson& data = Data(reply);
    // Reads the plain fields first; the document is handled apart because its JSON type can vary.
    auto u = ReadRecord<GameStatusResponse::UserData>(data, "game-status");
    // The game's document, whichever way the service stored it: as text or as an object.
    auto doc = data.find("data");
    // Text is taken as it is, while an object is written back to JSON text, so callers get a
    // string in both cases. A document of another type is left to what ReadRecord gave.
    if (doc != data.end() && doc->is_string()) u.data = doc->get<std::string>();
    else if (doc != data.end() && doc->is_object()) u.data = doc->dump();
    g.userData = u;
}

Engine::Routine GameStatus::GetGameStatus(Callback callback) {
    Request r{"game-status", HTTP::GET, true, true};
    r.none = true;
    return Run<GameStatusResponse>(std::move(r), [](GameStatusResponse& g, const OrderedJson& reply) { ReadGameStatus(g, reply); },
                                   Pass(std::move(callback)));
}

Engine::Routine GameStatus::SaveGameStatus(int level, int balance, std::string saveJsonData, Callback callback) {
    Request r{"game-status-new", HTTP::POST, true, true};
    // Zero values and an empty document are left out of the form: level 5, balance 0 and no
    // document send level=5 alone.
    if (level != 0) r.values.emplace_back("level", std::to_string(level));
    if (balance != 0) r.values.emplace_back("balance", std::to_string(balance));
    AddIfSet(r.values, "data", saveJsonData);
    // With no reader, the response brings the status and no userData read from this reply.
    return Run<GameStatusResponse>(std::move(r), nullptr, Pass(std::move(callback)));
}

// ---- Scores --------------------------------------------------------------------------------

Engine::Routine Scores::GetScoreBoards(Callback callback, ScoreBoardOrder order) {
    Request r{"scoreboards", HTTP::GET, true, true};
    r.values = {{"order_by", Name(order)}};
    return Run<ScoreBoardResponse>(std::move(r), [](ScoreBoardResponse& s, const OrderedJson& reply) {
        s.scoreBoards = ReadItems<ScoreBoardResponse::ScoreBoard>(Member(Data(reply), "items"), "scoreboards");
    }, Pass(std::move(callback)));
}

Engine::Routine Scores::GetScores(std::string scoreboard, Callback2 callback, ScorePeriod period, ScoreSource source,
                                  std::string countryCode) {
    Request r{"scores", HTTP::GET, true};
    // Asks for at most 20 entries, so the list is the top of the board and not all of it.
    r.values = {{"scoreboard_code", scoreboard}, {"period", Name(period)}, {"source", Name(source)}, {"limit", "20"}};
    AddIfSet(r.values, "country_code", countryCode);
    r.timeoutSeconds = timeOut;
    return Run<ScoreResponse>(std::move(r), [](ScoreResponse& s, const OrderedJson& reply) {
        s.scores = ReadItems<ScoreResponse::Score>(Member(Data(reply), "items"), "scores");
    }, Pass(std::move(callback)));
}

void Scores::ReadPositions(ScorePositionResponse& p, const OrderedJson& reply) {
    const OrderedJson& data = Data(reply);
    // One lambda serves all periods, and key doubles as the record's name for ReadRecord.
    auto read = [&](const char* key, std::optional<ScorePositionResponse::Position>& out) {
        auto it = data.find(key);
        // A missing period leaves its optional as it was, so callers can tell no position from a
        // position with zero values.
        if (it != data.end()) out = ReadRecord<ScorePositionResponse::Position>(*it, key);
    };
    read("today", p.today);
    read("this_week", p.this_week);
    read("this_month", p.this_month);
    read("yesterday", p.yesterday);
    read("last_week", p.last_week);
    read("last_month", p.last_month);
    read("all_time", p.all_time);
}

Engine::Routine Scores::GetScorePosition(std::string scoreboard, Callback4 callback, ScoreSource source,
                                         std::string countryCode) {
    Request r{"scoreboard-position", HTTP::GET, true};
    // No period is sent: one reply covers all the periods that ReadPositions looks for.
    r.values = {{"scoreboard_code", scoreboard}, {"source", Name(source)}};
    AddIfSet(r.values, "country_code", countryCode);
    r.timeoutSeconds = timeOut;
    return Run<ScorePositionResponse>(std::move(r), [](ScorePositionResponse& p, const OrderedJson& reply) { ReadPositions(p, reply); },
                                      Pass(std::move(callback)));
}

// Takes the board code first and the score second, and sends the score as text.
Engine::Routine Scores::SendScore(std::string scoreboard, int score, Callback3 callback) {
    Request r{"scores", HTTP::POST, true};
    r.values = {{"scoreboard_code", scoreboard}, {"score", std::to_string(score)}};
    return Run<StatusOnly>(std::move(r), nullptr, Pass(std::move(callback)));
}

} // namespace Varnu::SocialApi
