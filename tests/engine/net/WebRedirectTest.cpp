// Redirects: only to https, a form never sent on to another host, and a switch to keep the
// 3xx answer as it is. Also what a hostile server's deep JSON does to the parser.
#include "engine/net/WebClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "LocalHttpsServer.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

using namespace Engine::Net;
using TestNet::LocalHttpsServer;
using TestNet::ServerReply;
using TestNet::ServerRequest;

namespace {

// Uses two servers: a plain one that echoes the body and a TLS one whose routes issue the
// redirects. Both keep the requests they received, so a test can check what was really sent and
// not just what the client reports.
class WebRedirectTest : public ::testing::Test {
protected:
    void SetUp() override {
        plain = std::make_unique<LocalHttpsServer>([](const ServerRequest& r) { return ServerReply{200, "plain " + r.body}; },
                                                   TestNet::ServerOptions{false});
        // Route reads both server pointers, so it may only run once they are assigned; that holds
        // because no request is sent before a test body starts.
        tls = std::make_unique<LocalHttpsServer>([this](const ServerRequest& r) { return Route(r); });
        client.SetCaBundle(tls->CaFile());
    }

    ServerReply Route(const ServerRequest& r) {
        // Cuts off the query before matching. Without a '?' find returns npos, and substr then
        // keeps the whole target.
        std::string path = r.target.substr(0, r.target.find('?'));
        std::string port = std::to_string(tls->Port());
        if (path == "/echo") return {200, r.method + " " + r.body};
        if (path == "/to-http") return {307, "", {{"Location", plain->BaseUrl() + "/echo"}}};
        if (path == "/to-https") return {307, "", {{"Location", "/echo"}}};
        // The same server under another name is another host to the client.
        if (path == "/elsewhere-307") return {307, "", {{"Location", "https://localhost:" + port + "/echo"}}};
        if (path == "/elsewhere-303") return {303, "", {{"Location", "https://localhost:" + port + "/echo"}}};
        if (path == "/loop") return {302, "", {{"Location", "/loop"}}};
        // Balanced brackets, 100000 each way, so the reply is well-formed and only its depth is a
        // problem.
        if (path == "/deep") return {200, std::string(100000, '[') + std::string(100000, ']')};
        return {404, "no route"};
    }

    // Sends one request and drives the client by hand, as no frame loop pumps it here, until
    // nothing is pending or ten seconds have passed. Without a reply the expectation fails and a
    // default response comes back, so the caller never reads an empty optional.
    WebResponse Run(WebRequest request) {
        std::optional<WebResponse> got;
        client.Send(std::move(request), [&](const WebResponse& r) { got = r; });
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (client.Pending() > 0 && std::chrono::steady_clock::now() < until) {
            client.Wait(20);
            client.Pump();
        }
        EXPECT_TRUE(got.has_value());
        return got.value_or(WebResponse{});
    }
    // The password is the marker that PostsWithThePassword looks for in the recorded bodies.
    WebRequest Login(const std::string& path) {
        return WebRequest::Post(tls->BaseUrl() + path, WebForm{{"email", "me@x.org"}, {"password", "PW789"}});
    }
    // Counts over both servers and since the start of the test, not since the last Run, so the
    // expected number grows with each login.
    size_t PostsWithThePassword() const {
        size_t n = 0;
        for (auto* s : {plain.get(), tls.get()})
            for (auto& r : s->Requests()) n += r.body.find("PW789") != std::string::npos;
        return n;
    }

    std::unique_ptr<LocalHttpsServer> plain, tls;
    WebClient client;
};

} // namespace

TEST_F(WebRedirectTest, ARedirectToHttpIsRefusedAndTheFormStaysHome) {
    Engine::LogCapture log;
    auto r = Run(Login("/to-http"));
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_NE(r.error.find("only to https"), std::string::npos) << r.error;
    EXPECT_TRUE(plain->Requests().empty()) << "nothing reached the plain server";
    EXPECT_EQ(PostsWithThePassword(), 1u) << "sent once, to the host it was meant for";
    EXPECT_FALSE(log.Contains("PW789"));

    // A GET carries no form, so this shows that the refusal depends on the target's scheme and not
    // on the body.
    auto get = Run(WebRequest::Get(tls->BaseUrl() + "/to-http"));
    EXPECT_TRUE(get.isNetworkError);
    EXPECT_TRUE(plain->Requests().empty());
}

TEST_F(WebRedirectTest, AnHttpsRedirectIsFollowedOnlyWhenTheRequestAllowsIt) {
    auto followed = Run(Login("/to-https"));
    EXPECT_FALSE(followed.isNetworkError) << followed.error;
    EXPECT_EQ(followed.statusCode, 200);
    EXPECT_EQ(followed.Text(), "POST email=me%40x.org&password=PW789") << "307 on the same host keeps the form";

    auto account = Login("/to-https");
    account.followRedirects = false;
    auto kept = Run(account);
    EXPECT_FALSE(kept.isNetworkError);
    EXPECT_EQ(kept.statusCode, 307);
    EXPECT_EQ(kept.Header("location"), "/echo");
    // The followed login arrived twice, at /to-https and again at /echo, and the unfollowed one
    // once: 2 + 1 = 3.
    EXPECT_EQ(PostsWithThePassword(), 3u) << "the second login went only to where it was sent";

    auto loop = Run(WebRequest::Get(tls->BaseUrl() + "/loop"));
    EXPECT_TRUE(loop.isNetworkError);
    EXPECT_NE(loop.error.find("too many redirects"), std::string::npos) << loop.error;
}

TEST_F(WebRedirectTest, AFormIsNeverSentOnToAnotherHost) {
    auto r = Run(Login("/elsewhere-307"));
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_NE(r.error.find("another host"), std::string::npos) << r.error;
    // Both host names reach the same server, so a forwarded form would have been recorded there
    // and made this 2.
    EXPECT_EQ(PostsWithThePassword(), 1u);

    // 303 means "fetch the answer there": it goes on as a GET without the form.
    auto seeOther = Run(Login("/elsewhere-303"));
    EXPECT_FALSE(seeOther.isNetworkError) << seeOther.error;
    // The echo is the method, a space and the body; nothing after the space means that the body
    // was dropped.
    EXPECT_EQ(seeOther.Text(), "GET ");
    EXPECT_EQ(PostsWithThePassword(), 2u);
}

TEST_F(WebRedirectTest, AHundredThousandDeepReplyIsRefusedWithoutACrash) {
    auto r = Run(WebRequest::Get(tls->BaseUrl() + "/deep"));
    // A reply cut short would be refused as well, but not for its depth, so the full size is
    // checked first.
    ASSERT_EQ(r.Text().size(), 200000u);
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::ParseJson(r.Text(), nullptr, "server reply").has_value());
    EXPECT_TRUE(log.Contains("JSON refused (server reply)"));
}
