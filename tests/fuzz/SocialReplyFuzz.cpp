// Feeds arbitrary bytes as an account-service reply body to the envelope reader and every
// record reader the client runs on a success; a crash, hang or unbounded allocation is a bug.
#include "FuzzSeeds.h"

#include "engine/core/Log.h"
#include "engine/net/WebResponse.h"
#include "social/Requests.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace RoadvexFuzz {
std::vector<std::vector<uint8_t>> Seeds() {
    // Most bodies are successes shaped for one of the readers below, so the fuzzer starts from
    // input that gets past the envelope. The last one is a failure with a status code and a
    // message, for the path that never reaches a record.
    const char* replies[] = {
        R"({"status":true,"data":{"access_token":"T","expires_in":3600,"user_info":{"user_id":1,"user_name":"a"}}})",
        R"({"status":true,"user":{"user_id":2,"email":"x@yy.com","is_suspended":true}})",
        R"({"status":true,"data":{"items":[{"user_id":3,"user_name":"b"}],"total_count":1}})",
        R"({"status":true,"data":{"items":[{"id":1,"user_from":{"user_id":4},"user_to":{"user_id":5},"is_ignored":false}]}})",
        R"({"status":true,"data":{"items":[{"id":1,"user_from":{"user_id":4},"type":"t","message":"m","is_seen":false}]}})",
        R"({"status":true,"data":{"level":1,"balance":2,"data":{"Health":3},"updated_at":""}})",
        R"({"status":true,"data":{"items":[{"score":9,"user":{"user_id":1},"os":"android","country_code":"TR"}]}})",
        R"({"status":true,"data":{"today":{"score":1,"position":2},"all_time":{"score":3,"position":1}}})",
        R"({"status":true,"data":{"now":"1700000000","end_of_this_week":1700086400}})",
        R"({"status":true,"data":{"items":[{"id":1,"name":"Turkey","iso2":"TR","iso3":"TUR"}]}})",
        R"({"status":false,"status_code":"token_expired","message":"again"})",
    };
    std::vector<std::vector<uint8_t>> out;
    // The length stops before the terminating zero, so the seed holds just the JSON text.
    for (const char* r : replies) out.emplace_back(r, r + std::char_traits<char>::length(r));
    return out;
}
} // namespace RoadvexFuzz

// Puts the same bytes through each reader in turn. A body that suits one reader is a mismatch for
// the others, so every input also tests missing fields and wrong types.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Varnu::SocialApi;
    // A static initialiser runs once, so the echo is switched off on the first call and later
    // calls pay nothing.
    static const bool quiet = (Engine::Debug::SetEcho(false), true);
    (void)quiet;
    Engine::Net::WebResponse reply;
    // The status is fixed at a success, which leaves the body as the only thing that varies
    // between inputs.
    reply.statusCode = 200;
    // Assigning with a length keeps zero bytes inside the body and copes with input that has no
    // terminator.
    reply.body.assign(reinterpret_cast<const char*>(data), size);
    SocialBase::GetStatusResponse(reply);
    SocialBase::Read<AuthResponse>(reply, [](AuthResponse& r, const OrderedJson& j) { r.user = Auth::ReadUserInfo(j); });
    SocialBase::Read<MyFriendsResponse>(reply, [](MyFriendsResponse& r, const OrderedJson& j) { Friendship::ReadMyFriends(r, j); });
    SocialBase::Read<GameStatusResponse>(reply, [](GameStatusResponse& r, const OrderedJson& j) { GameStatus::ReadGameStatus(r, j); });
    SocialBase::Read<ScorePositionResponse>(reply, [](ScorePositionResponse& r, const OrderedJson& j) { Scores::ReadPositions(r, j); });
    SocialBase::Read<TimeResponse>(reply, [](TimeResponse& r, const OrderedJson& j) { Others::ReadTime(r, j); });
    // List replies have no reader function of their own here: the lambda takes the array at
    // data.items and has ReadItems build the typed entries.
    SocialBase::Read<FriendshipResponse>(reply, [](FriendshipResponse& r, const OrderedJson& j) {
        r.friendshipRequests = SocialBase::ReadItems<FriendshipResponse::FriendshipRequest>(SocialBase::Data(j).at("items"), "items");
    });
    SocialBase::Read<NotificationResponse>(reply, [](NotificationResponse& r, const OrderedJson& j) {
        r.notifications = SocialBase::ReadItems<NotificationResponse::Notification>(SocialBase::Data(j).at("items"), "items");
    });
    SocialBase::Read<ScoreResponse>(reply, [](ScoreResponse& r, const OrderedJson& j) {
        r.scores = SocialBase::ReadItems<ScoreResponse::Score>(SocialBase::Data(j).at("items"), "items");
    });
    // The outcome of each read is ignored, because rejecting a body is as good as accepting it.
    return 0;
}
