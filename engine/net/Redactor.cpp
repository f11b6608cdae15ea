#include "engine/net/Redactor.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/net/Uri.h"

namespace Engine::Net {

bool Redactor::IsSecretName(std::string_view name) {
    std::string lower(Uri::Unescape(name));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::array<std::string_view, 11> kWords = {"token", "signature", "pass",    "pwd",
                                                                 "secret", "apikey",   "api_key", "auth",
                                                                 "session", "sessid",  "jwt"};
    for (auto w : kWords)
        if (lower.find(w) != std::string::npos) return true;
    // Short names only as a whole: "sid" but not "side", "code" but not "country_code".
    static constexpr std::array<std::string_view, 4> kNames = {"sig", "key", "sid", "code"};
    return std::find(kNames.begin(), kNames.end(), lower) != kNames.end();
}

std::string Redactor::Query(std::string_view query) {
    std::string out;
    size_t pos = 0;
    while (pos <= query.size()) {
        // Old servers separate parameters with ";" as well.
        size_t amp = query.find_first_of("&;", pos);
        if (amp == std::string_view::npos) amp = query.size();
        std::string_view pair = query.substr(pos, amp - pos);
        size_t eq = pair.find('=');
        std::string_view name = pair.substr(0, eq);
        if (pos > 0) out += query[pos - 1];
        if (eq != std::string_view::npos && IsSecretName(name)) {
            out.append(name);
            out += '=';
            out.append(kMask);
        } else {
            out.append(pair);
        }
        pos = amp + 1;
    }
    return out;
}

namespace {
// "https://user:secret@host/" keeps the user and loses the password.
std::string MaskUserInfo(std::string_view url) {
    size_t start = url.find("://");
    if (start == std::string_view::npos) return std::string(url);
    start += 3;
    size_t end = url.find_first_of("/?#", start);
    if (end == std::string_view::npos) end = url.size();
    size_t at = url.rfind('@', end);
    if (at == std::string_view::npos || at < start) return std::string(url);
    size_t colon = url.find(':', start);
    if (colon == std::string_view::npos || colon > at) return std::string(url);
    std::string out(url.substr(0, colon + 1));
    out.append(Redactor::kMask);
    out.append(url.substr(at));
    return out;
}
}

std::string Redactor::FormForLog(std::string_view body) {
    std::string out;
    size_t pos = 0;
    while (pos < body.size()) {
        size_t amp = body.find('&', pos);
        if (amp == std::string_view::npos) amp = body.size();
        std::string_view pair = body.substr(pos, amp - pos);
        if (!out.empty()) out += '&';
        out.append(pair.substr(0, pair.find('=')));
        out += '=';
        out.append(kMask);
        pos = amp + 1;
    }
    return out;
}

namespace {
// Path parameters ("/p;token=abc/q;jsessionid=x") are masked like query parameters.
std::string MaskPathParameters(std::string_view head) {
    size_t start = head.find("://");
    start = start == std::string_view::npos ? 0 : head.find('/', start + 3);
    if (start == std::string_view::npos) return std::string(head);
    std::string out(head.substr(0, start));
    size_t pos = start;
    while (pos < head.size()) {
        size_t semi = head.find(';', pos);
        if (semi == std::string_view::npos) {
            out.append(head.substr(pos));
            break;
        }
        out.append(head.substr(pos, semi - pos));
        size_t end = head.find('/', semi);
        if (end == std::string_view::npos) end = head.size();
        out += ';';
        out += Redactor::Query(head.substr(semi + 1, end - semi - 1));
        pos = end;
    }
    return out;
}
} // namespace

std::string Redactor::Url(std::string_view rawUrl) {
    std::string masked = MaskUserInfo(rawUrl);
    std::string_view url = masked;
    // The fragment never reaches the server, but a token can hide there too.
    size_t hash = url.find('#');
    std::string_view head = url.substr(0, hash);
    size_t q = head.find('?');
    std::string out;
    if (q == std::string_view::npos) {
        out = MaskPathParameters(head);
    } else {
        out = MaskPathParameters(head.substr(0, q));
        out += '?';
        out += Query(head.substr(q + 1));
    }
    if (hash != std::string_view::npos) {
        out += '#';
        out += Query(url.substr(hash + 1));
    }
    return out;
}

} // namespace Engine::Net
