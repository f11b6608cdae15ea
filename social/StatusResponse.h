#pragma once
// The outcome of every account-service request.
#include <nlohmann/json.hpp>
#include <string>

namespace Varnu::SocialApi {

// Replies keep their member order: the account in a user-info answer is found by position.
using OrderedJson = nlohmann::ordered_json;

struct StatusResponse {
    bool isSuccess = false;
    std::string messageDeveloper;
    std::string messageUI;
    OrderedJson json;  // the whole reply; set on success only
};

} // namespace Varnu::SocialApi
