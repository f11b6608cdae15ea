#pragma once
// Keeps access tokens, signatures and passwords out of log lines.
#include <string>
#include <string_view>

namespace Engine::Net {

class Redactor {
public:
    static constexpr std::string_view kMask = "***";

    // True for parameter names like access_token, client_signature, password, pwd, session, sid,
    // jwt, code, secret.
    static bool IsSecretName(std::string_view name);
    // The URL with the value of every secret-looking query parameter masked.
    static std::string Url(std::string_view url);
    // A query ("a=1&b=2", also with ";") with secret-looking values masked.
    static std::string Query(std::string_view query);
    // A form body for a log line: the names only, every value masked.
    static std::string FormForLog(std::string_view body);
};

} // namespace Engine::Net
