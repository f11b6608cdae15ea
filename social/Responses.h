/*
 * Holds what the account service answers, one record per kind of request, each pairing a
 * StatusResponse with its payload. Check the status first, then the optional payload, since an
 * empty optional means that nothing was read, while an empty list is a real answer with no
 * entries. The user records are shared between several responses, so a field changed in one place
 * shows up in all of them. GameStatusResponse goes one step further and parses the game's own
 * saved document on demand.
 */
#pragma once
// The response records of the account-service requests and their items. Plain records, read
// from the reply by member name; a missing member keeps its default.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/serialization/DateTime.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonWriter.h"
#include "social/StatusResponse.h"

namespace Varnu::SocialApi {

namespace Items {
// What registration and profile editing send.
struct User {
    // Every field is text, the birthday included, so any formatting has to be done before the
    // record is filled.
    std::string email, username, password, firstName, lastName, birthday, gender;
};
} // namespace Items

struct AuthResponse {
    struct User {
        int32_t user_id = 0;
        std::string user_name, full_name, gender, email;
        bool email_is_verified = false;
        std::string first_name, last_name, birthday;
        int32_t num_of_profile_likes = 0;
        int32_t num_of_feed_likes = 0;
        bool is_suspended = false;
        bool is_online = false;
        std::string country_code;
        void FromJson(const Engine::JsonReader& r);
        void ToJson(Engine::JsonWriter& w) const;
    };
    StatusResponse status;
    User user;
};

struct CountryResponse {
    struct Country {
        int32_t id = 0;
        std::string name, iso2, iso3;
        void FromJson(const Engine::JsonReader& r);
    };
    StatusResponse status;
    std::optional<std::vector<Country>> countries;
};

struct TimeResponse {
    StatusResponse status;
    Engine::DateTime now, end_of_today, end_of_this_week, end_of_this_month;
    // Holds a plain number that does not follow later changes to `now` or `end_of_this_week`.
    double remainingTime = 0;  // seconds, end of week minus now
    // The cast cuts toward zero, so only full days count: 200000 s / 86400 = 2.31 gives 2, and the
    // last 86399 seconds give 0. A negative remainder of less than a day also gives 0.
    int RemainingDays() const { return int(remainingTime / 86400.0); }
};

struct FriendshipResponse {
    // The short user form, also used by Notification and Score below.
    struct UserShort {
        int32_t user_id = 0;
        std::string user_name, full_name, gender;
        void FromJson(const Engine::JsonReader& r);
    };
    struct FriendshipRequest {
        int32_t id = 0;
        UserShort user_from, user_to;
        bool is_ignored = false;
        std::string created_at;
        void FromJson(const Engine::JsonReader& r);
    };
    StatusResponse status;
    std::optional<std::vector<FriendshipRequest>> friendshipRequests;
};

struct MyFriendsResponse {
    StatusResponse status;
    int32_t total_count = 0;
    // Friends come in the full user form of AuthResponse, not as UserShort.
    std::optional<std::vector<AuthResponse::User>> friends;
};

struct NotificationResponse {
    struct Notification {
        int32_t id = 0;
        FriendshipResponse::UserShort user_from;
        std::string type;
        bool is_seen = false;
        std::string message, created_at;
        void FromJson(const Engine::JsonReader& r);
    };
    StatusResponse status;
    std::optional<std::vector<Notification>> notifications;
};

struct GameStatusResponse {
    struct UserData {
        int32_t level = 0;
        int32_t balance = 0;
        std::string data, updated_at;
        // The numbers and time; `data` is set by the request, as text or an object's JSON.
        void FromJson(const Engine::JsonReader& r);
    };
    StatusResponse status;
    std::optional<UserData> userData;

    // The game's own document read into T; T's default when there is none.
    template <class T>
    T GetCustomData() const {
        // T needs a default constructor and a FromJson taking a JsonReader. The document is parsed
        // anew on each call and is gone when the call returns, so T must copy what it keeps.
        T out{};
        if (!userData || userData->data.empty()) return out;
        auto parsed = Engine::ParseJson(userData->data, nullptr, "GameStatus.data");
        // Text that does not parse, or parses to something other than an object, such as "[1,2]",
        // leaves `out` at its defaults.
        if (parsed && parsed->is_object()) out.FromJson(Engine::JsonReader(*parsed, "GameStatus.data"));
        return out;
    }
};

struct ScoreBoardResponse {
    struct ScoreBoard {
        int32_t id = 0;
        std::string name, code, begins_on, ends_on, score_description, direction, format;
        void FromJson(const Engine::JsonReader& r);
    };
    StatusResponse status;
    std::optional<std::vector<ScoreBoard>> scoreBoards;
};

struct ScoreResponse {
    struct Score {
        int32_t score = 0;
        FriendshipResponse::UserShort user;
        std::string os, country_code;
        void FromJson(const Engine::JsonReader& r);
    };
    StatusResponse status;
    std::optional<std::vector<Score>> scores;
};

struct ScorePositionResponse {
    struct Position {
        int32_t score = 0;
        int32_t position = 0;
        void FromJson(const Engine::JsonReader& r);
    };
    StatusResponse status;
    // Each period is optional on its own, so a period without an entry can be told from one whose
    // position is 0.
    std::optional<Position> today, this_week, this_month, yesterday, last_week, last_month, all_time;
};

} // namespace Varnu::SocialApi
