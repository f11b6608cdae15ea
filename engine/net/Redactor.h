#pragma once
// Keeps access tokens, signatures and passwords out of log lines.
#include <string>
#include <string_view>

namespace Engine::Net {

class Redactor {
public:
    static constexpr std::string_view kMask = "***";

    // True for parameter names like access_token, client_signature, password, secret.
    static bool IsSecretName(std::string_view name);
    // The URL with the value of every secret-looking query parameter masked.
    static std::string Url(std::string_view url);
    // A query or form body ("a=1&b=2") with secret-looking values masked.
    static std::string Query(std::string_view query);
};

} // namespace Engine::Net
