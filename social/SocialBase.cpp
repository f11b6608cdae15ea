/*
 * Builds, signs and sends the account service's requests and turns raw replies into a
 * StatusResponse. Begin has CreateUrl make the address, puts the values into the form or the query
 * and hands the result to the web client. GetStatusResponse then sorts the answer into success or
 * failure and keeps the parsed document on success, from which Data picks the payload. EndLoading
 * must follow Begin for the same Request, or the loading display stays on. Settings, language and
 * token are fetched anew for each request, so a change shows in the next one.
 */
#include "social/SocialBase.h"

#include <algorithm>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/Uri.h"
#include "engine/net/WebClient.h"
#include "social/SHA1Util.h"
#include "social/Settings.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

namespace Varnu::SocialApi {
namespace {
using Engine::Net::Uri;

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again. `what` must not be empty, as an empty pattern matches everywhere and the
    // loop would not end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string Lower(std::string s) {
    // The cast matters: std::tolower is undefined for negative values, which bytes above 127
    // become where char is signed.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const char* MethodName(SocialBase::HTTPMethod m) { return m == SocialBase::HTTPMethod::GET ? "GET" : "POST"; }
} // namespace

double SocialBase::DefaultTimeout() { return Engine::Net::WebClient::kDefaultTimeoutSeconds; }

std::string SocialBase::StoredAccessToken() { return Engine::PlayerPrefs::Store().GetSecureString(AccessTokenKey); }

std::string SocialBase::DeviceId() {
    static constexpr const char* key = "social_device_id";
    std::string id = Engine::PlayerPrefs::GetString(key);
    // The first call makes the id, 16 random bytes as 32 hex digits, and saves it at once so that
    // later runs find the same one.
    if (id.empty()) {
        id = SHA1Util::HexStringFromBytes(Engine::SecureRandom::Bytes(16));
        Engine::PlayerPrefs::SetString(key, id);
        Engine::PlayerPrefs::Save();
    }
    return id;
}

std::string SocialBase::SignatureString(HTTPMethod method, const std::string& apiRequest, const std::string& host,
                                        Values values, const std::string& secret) {
    // Sorting makes the signature independent of the order in which values were added: level=3
    // then balance=10 is signed as "balance=10&level=3". The comparison is by bytes, equal names
    // keep their given order, and the by-value copy leaves the caller's table unsorted.
    std::stable_sort(values.begin(), values.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::string s = MethodName(method);
    // This path is put together separately from the url in CreateUrl, so the two have to be
    // changed together.
    s += "\n/api/social-api/";
    s += std::string(apiVersion) + "/" + format + "/" + language + "/" + apiRequest + "\n";
    s += host + "\n";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) s += '&';
        s += values[i].first + "=" + values[i].second;
    }
    s += "\n" + secret + "\n";
    return s;
}

std::string SocialBase::CreateUrl(const std::string& apiRequest, HTTPMethod method, bool addAccessToken,
                                  bool addGameCode, Values* values) {
    auto settings = Settings::Load();
    // Without settings the host, ids and secret stay empty; the errors below are logged, but a url
    // is still returned, unsigned.
    varnuUrl = settings ? settings->serverURL : std::string();
    std::string base = apiUrl;
    ReplaceAll(base, "{0}", varnuUrl);
    uiLanguage = Lower(Engine::Localization::languageCode());

    std::string clientId, secret, gameCode;
    if (!settings) {
        Engine::Debug::LogError("Create Settings File!! --> SocialApi/Resources/Settings");
    } else {
        clientId = settings->clientAndroidID;
        secret = settings->clientSecretAndroid;
        gameCode = settings->gameCode;
    }
    if (clientId.empty() || gameCode.empty())
        Engine::Debug::LogError("Please set Client IDs and GameCode!! --> SocialApi/Resources/Settings");
    std::string deviceId = DeviceId();
    // Test mode swaps the id, secret and device id together, since the signature covers all three.
    // The game code stays the normal one.
    if (settings && settings->testMode) {
        secret = settings->testClientSecret;
        clientId = settings->testClientID;
        deviceId = settings->testDeviceID;
    }

    std::string url = schema;
    ReplaceAll(url, "{api_url}", base);
    ReplaceAll(url, "{api_version}", apiVersion);
    ReplaceAll(url, "{format}", format);
    ReplaceAll(url, "{language}", language);
    // The request name goes in unescaped, so slashes in it still separate path parts. The ids and
    // the language are escaped, because a '&' inside one would start a new parameter.
    ReplaceAll(url, "{api_request}", apiRequest);
    ReplaceAll(url, "{client_id}", Uri::Escape(clientId));
    ReplaceAll(url, "{device_id}", Uri::Escape(deviceId));
    ReplaceAll(url, "{ui_lang}", Uri::Escape(uiLanguage));
    std::string token = addAccessToken ? StoredAccessToken() : std::string();
    if (addAccessToken) url += "&access_token=" + Uri::Escape(token);
    if (addGameCode) url += "&game_code=" + Uri::Escape(gameCode);
    // With no secret the url goes out without a signature, and the caller's table is left
    // untouched.
    if (secret.empty()) return url;

    Values own;
    // Signing adds to the caller's table, so afterwards Begin finds client_id, device_id, ui_lang
    // and any token or game code among the request's values and sends them too. With a null table
    // only these common parameters are signed.
    Values& table = values ? *values : own;
    if (addAccessToken) table.emplace_back("access_token", token);
    if (addGameCode) table.emplace_back("game_code", gameCode);
    table.emplace_back("client_id", clientId);
    table.emplace_back("device_id", deviceId);
    table.emplace_back("ui_lang", uiLanguage);
    // The raw values are signed, not the escaped ones in the url. The result is plain hex, so it
    // needs no escaping itself.
    std::string signature = SHA1Util::SHA1HashStringForUTF8String(SignatureString(method, apiRequest, varnuUrl, table, secret));
    return url + "&client_signature=" + signature;
}

std::string SocialBase::StatusMessage(const std::string& statusCode) {
    static const std::vector<std::pair<std::string, std::string>> texts = {
        {"token_expired", "Received access token is not valid any more. It\u2019s required to get a new access token by new "
                          "authentication request, and then to repeat current request with a new token."},
        {"invalid_method", "The method of the HTTP-request doesn\u2019t fit specified request (eg GET requested instead of "
                           "necessary POST)."},
        {"unknown_error", "A generic error that doesn't fit in other types."},
        {"access_denied", "This user is not allowed for requested data or requested action."},
        {"auth_required", "Access token is required."},
        {"not_enough_money", "Not enough money for the purchase or another action."},
        {"invalid_value", "Some of request parameters contains wrong data or it couldn\u2019t be accepted."},
        {"system_error", "There is a problem on the server side."},
        {"not_found", "Requested object not found (eg the category or the product)."},
        {"unknown_parameter", "Unknown parameter received. This reaction could happen not always with unknown parameters."},
        {"missing_parameter", "A required parameter is missing."},
    };
    // A missing code arrives here as an empty string, matches no entry and gets the same fallback
    // as an unknown one.
    for (auto& [name, text] : texts)
        if (name == statusCode) return text;
    return "UNKOWN ERROR";
}

StatusResponse SocialBase::ReadFailure(const std::string& why) {
    StatusResponse s;
    s.messageDeveloper = why;
    s.messageUI = "SERVER ERROR";
    return s;
}

StatusResponse SocialBase::GetStatusResponse(const Engine::Net::WebResponse& response) {
    StatusResponse s;
    // Only a transport failure ends here; the HTTP status code is not looked at, as the reply's
    // own "status" decides.
    if (response.isNetworkError) {
        s.messageDeveloper = s.messageUI = response.error;
        return s;
    }
    // The reply's text never goes into a message: a cut reply could hold a token.
    if (Engine::JsonDepth(response.body) > Engine::kMaxJsonDepth)
        return ReadFailure("Unreadable reply: nested deeper than " + std::to_string(Engine::kMaxJsonDepth) + " levels");
    OrderedJson doc;
    try {
        doc = OrderedJson::parse(response.body);
    } catch (const OrderedJson::parse_error& e) {
        // Only the position is reported, because the exception's own message quotes the text last
        // read.
        return ReadFailure("Unreadable reply: parse error at byte " + std::to_string(e.byte));
    } catch (const std::exception&) {
        return ReadFailure("Unreadable reply");
    }
    if (!doc.is_object()) return ReadFailure("Unreadable reply: not a JSON object");
    auto status = doc.find("status");
    // Success needs a real JSON true; the string "true" or the number 1 counts as failure.
    if (status != doc.end() && status->is_boolean() && status->get<bool>()) {
        s.isSuccess = true;
        s.json = std::move(doc);
        return s;
    }
    auto code = doc.find("status_code");
    // The two messages have different sources: the developer text comes from the local table by
    // status_code, the UI text from the reply itself, and it is left alone when the reply has
    // none.
    s.messageDeveloper = StatusMessage(code != doc.end() && code->is_string() ? code->get<std::string>() : std::string());
    auto message = doc.find("message");
    if (message != doc.end() && message->is_string()) s.messageUI = message->get<std::string>();
    return s;
}

const OrderedJson& SocialBase::Data(const OrderedJson& reply) {
    // The result points into `reply`, which must outlive it. A missing or non-object "data"
    // throws, so callers have to be ready to catch.
    auto it = reply.find("data");
    if (it == reply.end() || !it->is_object()) throw std::runtime_error("reply has no data object");
    return *it;
}

std::shared_ptr<Engine::Net::WebOperation> SocialBase::Begin(Request& request) {
    Values* table = request.none ? nullptr : &request.values;
    // Must come before the values are copied below, since CreateUrl may add to them.
    std::string url = CreateUrl(request.name, request.method, request.accessToken, request.gameCode, table);
    Engine::Net::WebRequest web;
    if (request.method == HTTPMethod::POST) {
        web.method = Engine::Net::HttpMethod::Post;
        for (auto& [k, v] : request.values) web.form.Add(k, v);
    } else {
        // Joined with '&' from the first value on, which relies on the url already having its '?'.
        for (auto& [k, v] : request.values) url += "&" + Uri::Escape(k) + "=" + Uri::Escape(v);
    }
    web.url = std::move(url);
    // A redirect could carry a password or a token to another place: account replies come as they are.
    web.followRedirects = false;
    web.maxBodyBytes = MaxReplyBytes;
    web.timeoutSeconds = request.timeoutSeconds;
    if (request.loading)
        if (auto* ui = UI::SocialCanvas::Current()) ui->Loading(true);
    return Engine::Net::WebClient::Main().SendAsync(std::move(web));
}

void SocialBase::EndLoading(const Request& request) {
    if (request.loading)
        if (auto* ui = UI::SocialCanvas::Current()) ui->Loading(false);
}

} // namespace Varnu::SocialApi
