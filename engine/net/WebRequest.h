#pragma once
// What to send: method, address, ordered form, extra headers and the per-request limits.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebForm.h"

namespace Engine::Net {

enum class HttpMethod { Get, Post, Head };

struct WebRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    WebForm form;  // the body of a POST, sent as application/x-www-form-urlencoded
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 0;  // 0 keeps the client's default
    size_t maxBodyBytes = 0;    // 0 keeps the client's cap
    // Redirects lead only to https, and a form is never sent on to another host. Account
    // requests turn them off altogether: their 3xx answer comes back as it is.
    bool followRedirects = true;

    static WebRequest Get(std::string url, double timeoutSeconds = 0) {
        return {HttpMethod::Get, std::move(url), {}, {}, timeoutSeconds};
    }
    static WebRequest Head(std::string url, double timeoutSeconds = 0) {
        return {HttpMethod::Head, std::move(url), {}, {}, timeoutSeconds};
    }
    static WebRequest Post(std::string url, WebForm form, double timeoutSeconds = 0) {
        return {HttpMethod::Post, std::move(url), std::move(form), {}, timeoutSeconds};
    }
};

const char* MethodName(HttpMethod method);

} // namespace Engine::Net
