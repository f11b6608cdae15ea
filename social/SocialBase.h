#pragma once
// The request layer of the account-service client: signed URLs, the request task every request
// runs as, and the reading of the reply envelope into one StatusResponse.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "engine/net/WebOperation.h"
#include "engine/net/WebResponse.h"
#include "engine/serialization/JsonReader.h"
#include "social/StatusResponse.h"

namespace Varnu::SocialApi {

// A request's own parameters in the order the request lists them; the signing adds the common
// ones at the end.
using Values = std::vector<std::pair<std::string, std::string>>;

class SocialBase {
public:
    enum class HTTPMethod { GET = 0, POST = 1 };

    static constexpr const char* schema =
        "{api_url}/{api_version}/{format}/{language}/{api_request}?client_id={client_id}&device_id={device_id}&ui_lang={ui_lang}";
    static constexpr const char* apiUrl = "https://{0}/api/social-api";
    static constexpr const char* apiVersion = "v1";
    static constexpr const char* format = "json";
    static constexpr const char* language = "tur";
    static inline std::string varnuUrl;
    static inline std::string uiLanguage;

    static constexpr const char* AccessTokenKey = "social_access_token";
    static constexpr const char* ExpiresInKey = "social_expires_in";
    static constexpr const char* UserJsonKey = "social_userJson";
    // Account replies are small; a larger body is refused before it is parsed.
    static constexpr size_t MaxReplyBytes = 1024 * 1024;
    // Outside the login, no reply is waited for longer than the web client's default.
    static double DefaultTimeout();

    static std::string CreateUrl(const std::string& apiRequest, HTTPMethod method, bool addAccessToken, bool addGameCode,
                                 Values* values);
    static StatusResponse GetStatusResponse(const Engine::Net::WebResponse& response);
    static std::string StatusMessage(const std::string& statusCode);
    // The string the signature is the SHA-1 of (exposed for the fixture server and tests).
    static std::string SignatureString(HTTPMethod method, const std::string& apiRequest, const std::string& host,
                                       Values values, const std::string& secret);
    static std::string StoredAccessToken();
    // This install's device id: made once and kept in the preferences.
    static std::string DeviceId();

    // One request as the request task sends it.
    struct Request {
        std::string name;
        HTTPMethod method = HTTPMethod::GET;
        bool accessToken = false;
        bool gameCode = false;
        Values values;
        bool none = false;       // the request has no own parameters: no table is passed
        bool loading = false;    // shows the loading overlay while under way
        bool waitAfter = false;  // waits one second of real time before reading the answer
        double timeoutSeconds = 0;
    };
    // Builds and sends the request; shows the loading overlay when it asks for it.
    static std::shared_ptr<Engine::Net::WebOperation> Begin(Request& request);
    static void EndLoading(const Request& request);
    // A reply that passed the envelope but not the request's own reading.
    static StatusResponse ReadFailure(const std::string& why);

    // The request task: sends, waits, reads the envelope, runs `read` on a success (a reading
    // error of any kind becomes the failure record) and calls `done` exactly once.
    template <class R>
    static Engine::Routine Run(Request request, std::function<void(R&, const OrderedJson&)> read,
                               std::function<void(R&)> done) {
        auto op = Begin(request);
        co_await Engine::WaitFor(op);
        if (request.waitAfter) co_await Engine::WaitForSecondsRealtime(1);
        R record = Read<R>(op->response, read);
        op.reset();
        EndLoading(request);
        if (done) done(record);
    }

    template <class R>
    static R Read(const Engine::Net::WebResponse& response, const std::function<void(R&, const OrderedJson&)>& read) {
        R record{};
        record.status = GetStatusResponse(response);
        if (record.status.isSuccess && read) {
            try {
                read(record, record.status.json);
            } catch (const std::exception& e) {
                record = R{};
                record.status = ReadFailure(e.what());
            }
        }
        return record;
    }

    // data.<member> as an object; throws when the reply has none.
    static const OrderedJson& Data(const OrderedJson& reply);
    // Reads one record from an object node.
    template <class T>
    static T ReadRecord(const OrderedJson& node, const char* what) {
        if (!node.is_object()) throw std::runtime_error(std::string(what) + " is not an object");
        T out{};
        out.FromJson(Engine::JsonReader(node, what));
        return out;
    }
    // Reads an array node of records, keeping the server's order.
    template <class T>
    static std::vector<T> ReadItems(const OrderedJson& node, const char* what) {
        if (!node.is_array()) throw std::runtime_error(std::string(what) + " is not a list");
        std::vector<T> out;
        out.reserve(node.size());
        std::string path = what;
        for (auto& item : node) {
            if (!item.is_object()) throw std::runtime_error(path + " holds a non-record");
            T record{};
            record.FromJson(Engine::JsonReader(item, path));
            out.push_back(std::move(record));
        }
        return out;
    }
};

// A request whose callback receives the bare status.
struct StatusOnly {
    StatusResponse status;
};

} // namespace Varnu::SocialApi
