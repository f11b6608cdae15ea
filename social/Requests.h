/*
 * Declares the calls the client can make to the account service, grouped by area into classes over
 * SocialBase that hold only static members. Each request takes its input and a callback, and the
 * callback gets the area's record from Responses.h, or a bare StatusResponse where no further data
 * comes back. The Read functions are kept apart from the requests: each works on an already parsed
 * reply, so reading needs no network.
 */
#pragma once
// The account service's requests. Every operation returns the request task; the facade starts
// it on itself (VarnuSocial), so requests outlive the screens that asked for them.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "social/Responses.h"
#include "social/SocialBase.h"

namespace Varnu::SocialApi {

enum class ScoreBoardOrder { name = 0, create_date = 1 };
// Only the first value is written out; the rest count on from it, so this_week is 1 and all_time
// is 6. A value inserted in the middle shifts those after it. ScorePositionResponse has one field
// for each of these seven names.
enum class ScorePeriod { today = 0, this_week, this_month, yesterday, last_week, last_month, all_time };
enum class ScoreSource { all = 0, my_friends = 1 };
const char* Name(ScoreBoardOrder v);
const char* Name(ScorePeriod v);
const char* Name(ScoreSource v);

class Auth : public SocialBase {
public:
    using Callback = std::function<void(const AuthResponse&)>;
    using Callback2 = std::function<void(const StatusResponse&)>;
    // Raised after every successful registration and login.
    static Engine::Action<> onLoginSuccess;

    // The task runs after the call has returned, so the record and the strings are taken by value;
    // a reference could dangle before the request is sent. Whatever the callback captures must
    // live until the answer arrives, too.
    static Engine::Routine Register(Items::User user, Callback callback);
    static Engine::Routine Edit(Items::User user, Callback callback);
    static Engine::Routine Login(std::string email, std::string password, Callback callback);
    static Engine::Routine CheckRegister(std::string value, bool isUsername, Callback2 callback);
    static Engine::Routine VerifyEmail(std::string code, Callback2 callback);
    static Engine::Routine SendVerifyMail(Callback2 callback);
    static Engine::Routine GetUserInfo(Callback callback);
    static Engine::Routine LogOut(Callback2 callback);
    // Password reset takes two calls. This one needs just the email and answers with a status;
    // ResetPassword2 takes the email again with the code and both passwords, and answers with an
    // AuthResponse, as Login does.
    static Engine::Routine ResetPassword1(std::string email, Callback2 callback);
    static Engine::Routine ResetPassword2(std::string email, std::string code, std::string pass1, std::string pass2,
                                          Callback callback);

    // Stores the session of a successful answer; throws (nothing stored) when it lacks one.
    static void UserLogin(AuthResponse& authResponse, const StatusResponse& statusResponse);
    // The user-info answer: the account is the member after "status", by position.
    static AuthResponse::User ReadUserInfo(const OrderedJson& reply);
};

class Others : public SocialBase {
public:
    using Callback = std::function<void(const CountryResponse&)>;
    using Callback2 = std::function<void(const TimeResponse&)>;
    static Engine::Routine GetCountries(Callback callback);
    static Engine::Routine GetTime(Callback2 callback);
    // Seconds since 1970-01-01 UTC as a UTC date-time.
    static Engine::DateTime UnixTimeStampToDateTime(double unixTimeStamp);
    static void ReadTime(TimeResponse& r, const OrderedJson& reply);
};

class Friendship : public SocialBase {
public:
    // One operation, FriendshipRequest, serves all five actions; RequestName turns the value into
    // text.
    enum class RequestType { Send = 0, Accept = 1, Ignore = 2, Cancel = 3, Remove = 4 };
    enum class FriendshipType { from_me = 0, to_me = 1 };
    enum class OrderBy { full_name = 0, create_date = 1 };
    using Callback = std::function<void(const StatusResponse&)>;
    using Callback2 = std::function<void(const FriendshipResponse&)>;
    using Callback3 = std::function<void(const MyFriendsResponse&)>;

    static const char* RequestName(RequestType type);
    static Engine::Routine FriendshipRequest(RequestType requestType, int userId, Callback callback);
    static Engine::Routine FriendshipRequests(FriendshipType friendshipType, bool ignoredRequests, Callback2 callback);
    static Engine::Routine MyFriends(Callback3 callback);
    static void ReadMyFriends(MyFriendsResponse& r, const OrderedJson& reply);
};

class Notifications : public SocialBase {
public:
    using Callback = std::function<void(const NotificationResponse&)>;
    using Callback2 = std::function<void(const StatusResponse&)>;
    static Engine::Routine GetNotifications(bool all, Callback callback);
    static Engine::Routine MarkNotifications(Callback2 callback);
};

class GameStatus : public SocialBase {
public:
    using Callback = std::function<void(const GameStatusResponse&)>;
    static Engine::Routine GetGameStatus(Callback callback);
    // saveJsonData should be the text of a JSON object: GameStatusResponse::GetCustomData gives
    // back a default T for anything else. Level and balance travel beside it, so they can be read
    // without parsing that document.
    static Engine::Routine SaveGameStatus(int level, int balance, std::string saveJsonData, Callback callback);
    static void ReadGameStatus(GameStatusResponse& r, const OrderedJson& reply);
};

class Scores : public SocialBase {
public:
    // A single changeable value for the whole program, so setting it affects every later reader.
    static inline int timeOut = 5;
    using Callback = std::function<void(const ScoreBoardResponse&)>;
    using Callback2 = std::function<void(const ScoreResponse&)>;
    using Callback3 = std::function<void(const StatusResponse&)>;
    using Callback4 = std::function<void(const ScorePositionResponse&)>;
    static Engine::Routine GetScoreBoards(Callback callback, ScoreBoardOrder order);
    static Engine::Routine GetScores(std::string scoreboard, Callback2 callback, ScorePeriod period, ScoreSource source,
                                     std::string countryCode);
    // Unlike GetScores this takes no period, because the answer has a separate slot for each one.
    static Engine::Routine GetScorePosition(std::string scoreboard, Callback4 callback, ScoreSource source,
                                            std::string countryCode);
    static Engine::Routine SendScore(std::string scoreboard, int score, Callback3 callback);
    static void ReadPositions(ScorePositionResponse& r, const OrderedJson& reply);
};

} // namespace Varnu::SocialApi
