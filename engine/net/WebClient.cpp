#include "engine/net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebOperation.h"
#include "engine/net/Redactor.h"
#include "engine/net/Uri.h"

namespace Engine::Net {

const char* MethodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Head: return "HEAD";
    }
    return "GET";
}

std::string WebResponse::Header(std::string_view name) const {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (auto& [k, v] : headers)
        if (k == lower) return v;
    return {};
}

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Options {
    double defaultTimeout = WebClient::kDefaultTimeoutSeconds;
    size_t maxBodyBytes = WebClient::kDefaultMaxBodyBytes;
    std::string caBundle;
};

// One exchange: the easy handle and everything curl points into while it runs.
struct Transfer {
    WebClient::RequestId id = 0;
    WebRequest request;
    WebClient::Callback done;
    WebResponse response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string postBody;
    size_t cap = 0;
    int redirects = 0;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (headerList) curl_slist_free_all(headerList);
        if (easy) curl_easy_cleanup(easy);
    }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->response.body.size() + n > t->cap) {
        t->response.bodyTooLarge = true;
        return 0;  // aborts the transfer with a write error
    }
    t->response.body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    // A new status line starts a new answer (redirects, 100 Continue): keep only the last.
    if (line.starts_with("HTTP/")) {
        t->response.headers.clear();
        return n;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return n;
    std::string name(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.remove_suffix(1);
    t->response.headers.emplace_back(std::move(name), std::string(value));
    return n;
}

// Only http and https ever leave the game, also after a redirect.
bool AllowedScheme(const std::string& url) {
    auto s = Uri::Scheme(url);
    return s == "http" || s == "https";
}

bool Configure(Transfer& t, const Options& o) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    const WebRequest& r = t.request;
    t.cap = r.maxBodyBytes ? r.maxBodyBytes : o.maxBodyBytes;
    double timeout = r.timeoutSeconds > 0 ? r.timeoutSeconds : o.defaultTimeout;

    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here (NextHop), not by curl: curl would resend a form to any host
    // and drop to http.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Roadvex");
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0));
    // Certificate and host-name checks are on for every request; there is no way to turn them off.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!o.caBundle.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, o.caBundle.c_str());
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);

    switch (r.method) {
    case HttpMethod::Get: curl_easy_setopt(e, CURLOPT_HTTPGET, 1L); break;
    case HttpMethod::Head: curl_easy_setopt(e, CURLOPT_NOBODY, 1L); break;
    case HttpMethod::Post:
        t.postBody = r.form.Encode();
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
        t.headerList = curl_slist_append(t.headerList, "Content-Type: application/x-www-form-urlencoded");
        t.headerList = curl_slist_append(t.headerList, "Expect:");
        break;
    }
    for (auto& [k, v] : r.headers) {
        // A header with a line break would smuggle a second one in.
        if (k.find_first_of("\r\n:") != std::string::npos || v.find_first_of("\r\n") != std::string::npos) continue;
        t.headerList = curl_slist_append(t.headerList, (k + ": " + v).c_str());
    }
    if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    return true;
}

// "https://host:443": what decides whether a form may go on to a redirect's target.
std::string Origin(const std::string& url) {
    CURLU* u = curl_url();
    std::string out;
    if (u && curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char *scheme = nullptr, *host = nullptr, *port = nullptr;
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(u, CURLUPART_HOST, &host, 0);
        curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT);
        if (scheme && host) out = std::string(scheme) + "://" + host + ":" + (port ? port : "");
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    if (u) curl_url_cleanup(u);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

enum class Hop { Done, Follow, Refused };

// Looks at a finished exchange: an answer to keep, a redirect to follow (the request is
// rewritten for it) or a redirect refused (the response says why).
Hop NextHop(Transfer& t) {
    constexpr int kMaxRedirects = 8;
    long status = t.response.statusCode;
    if (t.response.isNetworkError || !t.request.followRedirects) return Hop::Done;
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return Hop::Done;
    char* location = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
    if (!location || !*location) return Hop::Done;
    std::string target = location;
    auto refuse = [&](const std::string& why) {
        t.response = WebResponse{};
        t.response.isNetworkError = true;
        t.response.statusCode = status;
        t.response.error = "redirect to " + Redactor::Url(target) + " refused: " + why;
        return Hop::Refused;
    };
    if (++t.redirects > kMaxRedirects) return refuse("too many redirects");
    if (Uri::Scheme(target) != "https") return refuse("redirects lead only to https");
    bool sameOrigin = Origin(target) == Origin(t.request.url);
    if (t.request.method == HttpMethod::Post) {
        if (status == 307 || status == 308) {
            // These keep the method and the body: the form goes nowhere it was not sent to.
            if (!sameOrigin) return refuse("a form is not sent on to another host");
        } else {
            t.request.method = HttpMethod::Get;
            t.request.form = WebForm();
        }
    }
    if (!sameOrigin) {
        // Credentials meant for one host stay with it.
        std::erase_if(t.request.headers, [](auto& h) {
            std::string name = h.first;
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            return name == "authorization" || name == "cookie";
        });
    }
    t.request.url = target;
    return Hop::Follow;
}

// Readies a transfer for its next hop: a fresh handle for the rewritten request.
bool Rearm(Transfer& t, const Options& o) {
    if (t.headerList) curl_slist_free_all(t.headerList);
    t.headerList = nullptr;
    if (t.easy) curl_easy_cleanup(t.easy);
    t.easy = nullptr;
    t.postBody.clear();
    t.errorText[0] = 0;
    t.response = WebResponse{};
    return Configure(t, o);
}

void Finish(Transfer& t, CURLcode code) {
    WebResponse& resp = t.response;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    resp.statusCode = status;
    if (code == CURLE_FILESIZE_EXCEEDED) resp.bodyTooLarge = true;
    if (code != CURLE_OK) {
        resp.isNetworkError = true;
        resp.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        if (resp.bodyTooLarge) {
            resp.error = "body larger than " + std::to_string(t.cap) + " bytes";
            resp.body.clear();
        } else {
            resp.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        }
    }
}

std::string Describe(const WebRequest& r) {
    std::string s = std::string(MethodName(r.method)) + " " + Redactor::Url(r.url);
    if (r.method == HttpMethod::Post && !r.form.Empty()) s += " [" + r.form.EncodeForLog() + "]";
    return s;
}

void LogOutcome(const WebRequest& r, const WebResponse& resp) {
    if (resp.isNetworkError) {
        // curl's own text may quote the address it failed on.
        Debug::LogWarning("Web request " + Describe(r) + " failed: " + Redactor::Url(resp.error));
    } else if (resp.IsHttpError()) {
        Debug::Log("Web request " + Describe(r) + " answered " + std::to_string(resp.statusCode));
    }
}

} // namespace

struct WebClient::Impl {
    CURLM* multi = nullptr;
    mutable std::mutex optionsMutex;
    Options options;
    RequestId nextId = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> active;
    std::vector<std::unique_ptr<Transfer>> failedAtStart;  // completed on the next Pump

    Options Snapshot() const {
        std::lock_guard lock(optionsMutex);
        return options;
    }
};

WebClient::WebClient() : impl_(std::make_unique<Impl>()) {
    GlobalInit();
    impl_->multi = curl_multi_init();
}

WebClient::~WebClient() {
    CancelAll();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

namespace {
void AddPumpHook() {
    Runtime::AddHook(HookPhase::FrameBegin, [] { WebClient::Main().Pump(); }, -100);
}
}

WebClient& WebClient::Main() {
    static WebClient client;
    static const bool attached = [] {
        AddPumpHook();
        Runtime::AddResetHandler([] {
            client.CancelAll();
            AddPumpHook();
        });
        return true;
    }();
    (void)attached;
    return client;
}

std::shared_ptr<WebOperation> WebClient::SendAsync(WebRequest request) {
    return std::make_shared<WebOperation>(*this, std::move(request));
}

WebClient::RequestId WebClient::Send(WebRequest request, Callback done) {
    auto t = std::make_unique<Transfer>();
    t->id = impl_->nextId++;
    t->request = std::move(request);
    t->done = std::move(done);
    RequestId id = t->id;
    if (!AllowedScheme(t->request.url)) {
        t->response.isNetworkError = true;
        t->response.error = "unsupported address: only http and https are allowed";
        impl_->failedAtStart.push_back(std::move(t));
        return id;
    }
    if (!impl_->multi || !Configure(*t, impl_->Snapshot()) || curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
        t->response.isNetworkError = true;
        t->response.error = "could not start the request";
        impl_->failedAtStart.push_back(std::move(t));
        return id;
    }
    impl_->active.emplace(id, std::move(t));
    return id;
}

bool WebClient::Cancel(RequestId id) {
    auto it = impl_->active.find(id);
    if (it != impl_->active.end()) {
        curl_multi_remove_handle(impl_->multi, it->second->easy);
        impl_->active.erase(it);
        return true;
    }
    auto& f = impl_->failedAtStart;
    auto fit = std::find_if(f.begin(), f.end(), [id](auto& t) { return t->id == id; });
    if (fit == f.end()) return false;
    f.erase(fit);
    return true;
}

void WebClient::CancelAll() {
    for (auto& [id, t] : impl_->active) curl_multi_remove_handle(impl_->multi, t->easy);
    impl_->active.clear();
    impl_->failedAtStart.clear();
}

size_t WebClient::Pending() const { return impl_->active.size() + impl_->failedAtStart.size(); }

void WebClient::Pump() {
    std::vector<std::unique_ptr<Transfer>> finished = std::move(impl_->failedAtStart);
    impl_->failedAtStart.clear();
    if (!impl_->active.empty()) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
            CURLcode code = msg->data.result;
            auto it = impl_->active.find(raw->id);
            if (it == impl_->active.end()) continue;
            Finish(*raw, code);
            curl_multi_remove_handle(impl_->multi, raw->easy);
            if (NextHop(*raw) == Hop::Follow) {
                if (Rearm(*raw, impl_->Snapshot()) && curl_multi_add_handle(impl_->multi, raw->easy) == CURLM_OK) continue;
                raw->response.isNetworkError = true;
                raw->response.error = "could not follow the redirect";
            }
            finished.push_back(std::move(it->second));
            impl_->active.erase(it);
        }
    }
    // Callbacks run last, so one that sends or cancels requests finds the client settled.
    for (auto& t : finished) {
        LogOutcome(t->request, t->response);
        if (!t->done) continue;
        try {
            t->done(t->response);
        } catch (const std::exception& ex) {
            Debug::LogError("Web request " + Describe(t->request) + ": callback threw: " + ex.what());
        } catch (...) {
            Debug::LogError("Web request " + Describe(t->request) + ": callback threw");
        }
    }
}

void WebClient::Wait(int maxMilliseconds) {
    if (!impl_->failedAtStart.empty() || impl_->active.empty()) return;
    curl_multi_poll(impl_->multi, nullptr, 0, maxMilliseconds, nullptr);
}

WebResponse WebClient::SendBlocking(const WebRequest& request) const {
    Transfer t;
    t.request = request;
    if (!AllowedScheme(request.url)) {
        t.response.isNetworkError = true;
        t.response.error = "unsupported address: only http and https are allowed";
    } else if (!Configure(t, impl_->Snapshot())) {
        t.response.isNetworkError = true;
        t.response.error = "could not start the request";
    } else {
        auto options = impl_->Snapshot();
        for (;;) {
            Finish(t, curl_easy_perform(t.easy));
            if (NextHop(t) != Hop::Follow) break;
            if (!Rearm(t, options)) {
                t.response.isNetworkError = true;
                t.response.error = "could not follow the redirect";
                break;
            }
        }
    }
    LogOutcome(t.request, t.response);
    return std::move(t.response);
}

void WebClient::SetDefaultTimeout(double seconds) {
    std::lock_guard lock(impl_->optionsMutex);
    impl_->options.defaultTimeout = seconds > 0 ? seconds : kDefaultTimeoutSeconds;
}

double WebClient::DefaultTimeout() const { return impl_->Snapshot().defaultTimeout; }

void WebClient::SetMaxBodyBytes(size_t bytes) {
    std::lock_guard lock(impl_->optionsMutex);
    impl_->options.maxBodyBytes = bytes ? bytes : kDefaultMaxBodyBytes;
}

size_t WebClient::MaxBodyBytes() const { return impl_->Snapshot().maxBodyBytes; }

void WebClient::SetCaBundle(std::string pemPath) {
    std::lock_guard lock(impl_->optionsMutex);
    impl_->options.caBundle = std::move(pemPath);
}

} // namespace Engine::Net
