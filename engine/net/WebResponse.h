#pragma once
// The outcome of one exchange. A network error (no complete answer) is separate from the HTTP
// status: a 404 is an answer, a refused connection or a failed certificate check is not.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Net {

struct WebResponse {
    bool isNetworkError = false;
    bool timedOut = false;      // the time-out ran out (also a network error)
    bool bodyTooLarge = false;  // the body passed the cap and was dropped (also a network error)
    std::string error;          // the HTTP client's text for a network error
    long statusCode = 0;        // 0 when no answer arrived
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;

    const std::string& Text() const { return body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
    // First header of that name (any letter case), empty when missing.
    std::string Header(std::string_view name) const;
    bool IsHttpError() const { return !isNetworkError && statusCode >= 400; }
    bool Succeeded() const { return !isNetworkError && statusCode >= 200 && statusCode < 300; }
};

} // namespace Engine::Net
