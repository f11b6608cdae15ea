/*
 * Maps the response records to and from the service's JSON, one member at a time. The quoted names
 * are the service's own spelling and must stay as they are, even if a C++ field is renamed.
 * Records that contain others, such as a friendship request with its two users, hand the nested
 * object to the same reader. The status of a reply is not read here, only the items that come with
 * it.
 */
#include "social/Responses.h"

namespace Varnu::SocialApi {

void AuthResponse::User::FromJson(const Engine::JsonReader& r) {
    r.Get("user_id", user_id);
    r.Get("user_name", user_name);
    r.Get("full_name", full_name);
    r.Get("gender", gender);
    r.Get("email", email);
    r.Get("email_is_verified", email_is_verified);
    r.Get("first_name", first_name);
    r.Get("last_name", last_name);
    r.Get("birthday", birthday);
    r.Get("num_of_profile_likes", num_of_profile_likes);
    r.Get("num_of_feed_likes", num_of_feed_likes);
    r.Get("is_suspended", is_suspended);
    r.Get("is_online", is_online);
    r.Get("country_code", country_code);
}

// The one record here that can also be written. Its names must match those in FromJson one for
// one: a field added to only one side is lost when a written user is read back.
void AuthResponse::User::ToJson(Engine::JsonWriter& w) const {
    w.Put("user_id", user_id);
    w.Put("user_name", user_name);
    w.Put("full_name", full_name);
    w.Put("gender", gender);
    w.Put("email", email);
    w.Put("email_is_verified", email_is_verified);
    w.Put("first_name", first_name);
    w.Put("last_name", last_name);
    w.Put("birthday", birthday);
    w.Put("num_of_profile_likes", num_of_profile_likes);
    w.Put("num_of_feed_likes", num_of_feed_likes);
    w.Put("is_suspended", is_suspended);
    w.Put("is_online", is_online);
    w.Put("country_code", country_code);
}

void CountryResponse::Country::FromJson(const Engine::JsonReader& r) {
    r.Get("id", id);
    r.Get("name", name);
    r.Get("iso2", iso2);
    r.Get("iso3", iso3);
}

void FriendshipResponse::UserShort::FromJson(const Engine::JsonReader& r) {
    r.Get("user_id", user_id);
    r.Get("user_name", user_name);
    r.Get("full_name", full_name);
    r.Get("gender", gender);
}

// Both users are nested objects in the UserShort form, so a change to UserShort's names applies to
// sender and receiver alike. The time is kept as the text received.
void FriendshipResponse::FriendshipRequest::FromJson(const Engine::JsonReader& r) {
    r.Get("id", id);
    r.Get("user_from", user_from);
    r.Get("user_to", user_to);
    r.Get("is_ignored", is_ignored);
    r.Get("created_at", created_at);
}

void NotificationResponse::Notification::FromJson(const Engine::JsonReader& r) {
    r.Get("id", id);
    r.Get("user_from", user_from);
    r.Get("type", type);
    r.Get("is_seen", is_seen);
    r.Get("message", message);
    r.Get("created_at", created_at);
}

// `data` is left out on purpose of this reader's scope: the member may be text or an object, and a
// plain string read covers only the first.
void GameStatusResponse::UserData::FromJson(const Engine::JsonReader& r) {
    r.Get("level", level);
    r.Get("balance", balance);
    r.Get("updated_at", updated_at);
}

// The begin and end dates stay text; nothing here checks or converts them.
void ScoreBoardResponse::ScoreBoard::FromJson(const Engine::JsonReader& r) {
    r.Get("id", id);
    r.Get("name", name);
    r.Get("code", code);
    r.Get("begins_on", begins_on);
    r.Get("ends_on", ends_on);
    r.Get("score_description", score_description);
    r.Get("direction", direction);
    r.Get("format", format);
}

void ScoreResponse::Score::FromJson(const Engine::JsonReader& r) {
    r.Get("score", score);
    r.Get("user", user);
    r.Get("os", os);
    r.Get("country_code", country_code);
}

// Reads one period's entry; ScorePositionResponse holds up to seven of these.
void ScorePositionResponse::Position::FromJson(const Engine::JsonReader& r) {
    r.Get("score", score);
    r.Get("position", position);
}

} // namespace Varnu::SocialApi
