/*
 * Runs the web client against a real HTTPS server on this machine, covering replies, forms,
 * redirects, timeouts, size caps, certificate checks and log masking. A test sends a request, then
 * pumps the client until nothing is pending, because callbacks run inside Pump. The fixture shares
 * one server among its tests but gives each a new client, so client settings do not leak while the
 * server's request list keeps growing.
 */
#include "engine/net/WebClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "LocalHttpsServer.h"
#include "engine/core/Log.h"

using namespace Engine::Net;
using TestNet::LocalHttpsServer;
using TestNet::ServerReply;
using TestNet::ServerRequest;

namespace {

// Pumps like the frame loop would, but sleeps on the sockets instead of spinning.
void PumpUntilIdle(WebClient& client, double maxSeconds = 10) {
    // The deadline keeps a stuck request from hanging the test run. Nothing tells the caller which
    // way the loop ended, so tests check afterwards that their callback ran.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (client.Pending() > 0 && std::chrono::steady_clock::now() < until) {
        client.Wait(20);
        client.Pump();
    }
}

ServerReply Route(const ServerRequest& r) {
    // Routes match on the path alone. Without a question mark find returns npos, and substr then
    // keeps the whole target.
    std::string path = r.target.substr(0, r.target.find('?'));
    if (path == "/hello") return {200, "hello", {{"X-Road", "vex"}}};
    // Method, target, content type and body each start a new line, so a test can compare the whole
    // request as one string.
    if (path == "/echo") return {200, r.method + "\n" + r.target + "\n" + r.Header("content-type") + "\n" + r.body};
    // The length is given because the body starts with a zero byte.
    if (path == "/bytes") return {200, std::string("\0\x01\xff\0", 4)};
    if (path == "/missing") return {404, "{\"status\":false}"};
    if (path == "/fail") return {500, "oops"};
    // Held back for 3 seconds, far longer than the 0.2 second timeouts used below.
    if (path == "/slow") return {200, "late", {}, 3.0};
    if (path == "/big") return {200, std::string(10000, 'x')};
    // The last argument sends the body without a length and ends it by closing the connection. The
    // connection and size cap tests depend on this.
    if (path == "/stream") return {200, std::string(10000, 'y'), {}, 0, false};
    if (path == "/redirect") return {302, "", {{"Location", "/hello"}}};
    return {404, "no route"};
}

// The server is started once for the suite because it is static; the client is an ordinary member
// and is made anew for each test.
class WebClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<LocalHttpsServer>(&Route); }
    static void TearDownTestSuite() { server.reset(); }
    // The server's certificate is signed by a test CA the system does not know, so without this
    // the HTTPS requests would fail.
    void SetUp() override { client.SetCaBundle(server->CaFile()); }

    // Sends one request and pumps until it has completed.
    WebResponse Run(WebRequest request) {
        std::optional<WebResponse> got;
        client.Send(std::move(request), [&](const WebResponse& r) { got = r; });
        PumpUntilIdle(client);
        EXPECT_TRUE(got.has_value());
        // A missing reply has already been recorded as a failure; the blank response lets the test
        // go on without reading an empty optional.
        return got.value_or(WebResponse{});
    }
    std::string Url(const std::string& path) { return server->BaseUrl() + path; }

    static std::unique_ptr<LocalHttpsServer> server;
    WebClient client;
};
std::unique_ptr<LocalHttpsServer> WebClientTest::server;

} // namespace

TEST_F(WebClientTest, GetReturnsStatusHeadersAndBodyAsTextOrBytes) {
    auto r = Run(WebRequest::Get(Url("/hello")));
    EXPECT_FALSE(r.isNetworkError) << r.error;
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.Text(), "hello");
    // Header names match in either case, as HTTP requires.
    EXPECT_EQ(r.Header("x-road"), "vex");
    EXPECT_EQ(r.Header("X-ROAD"), "vex");

    auto b = Run(WebRequest::Get(Url("/bytes")));
    // Fatal, because the lines below index into the bytes.
    ASSERT_EQ(b.Bytes().size(), 4u);
    EXPECT_EQ(b.Bytes()[0], 0);
    EXPECT_EQ(b.Bytes()[2], 0xff);
}

TEST_F(WebClientTest, PostSendsTheFormInOrderPercentEncoded) {
    // The plus has to arrive as %2B, since a form decoder reads a bare plus as a space. The
    // ampersand and equals sign inside a value would otherwise split the field.
    WebForm form{{"email", "a+b@x.org"}, {"name", "Çağrı Öz"}, {"amp", "1&2=3"}, {"empty", ""}};
    auto r = Run(WebRequest::Post(Url("/echo"), form));
    ASSERT_FALSE(r.isNetworkError) << r.error;
    EXPECT_EQ(r.Text(), "POST\n/echo\napplication/x-www-form-urlencoded\n"
                        "email=a%2Bb%40x.org&name=%C3%87a%C4%9Fr%C4%B1%20%C3%96z&amp=1%262%3D3&empty=");
}

TEST_F(WebClientTest, EmptyPostFormStillPosts) {
    // The content type is still sent, and the echo ends right after it because the body is empty.
    auto r = Run(WebRequest::Post(Url("/echo"), {}));
    EXPECT_EQ(r.Text(), "POST\n/echo\napplication/x-www-form-urlencoded\n");
}

TEST_F(WebClientTest, RequestsInTurnShareOneConnectionAndEachBodyStaysItsOwn) {
    // Earlier tests in the suite may have added requests to the shared server's list, so positions
    // are counted from here.
    size_t before = server->Requests().size();
    WebForm a{{"a", "1"}}, b{{"bb", "22"}};
    EXPECT_EQ(Run(WebRequest::Post(Url("/echo"), a)).Text(), "POST\n/echo\napplication/x-www-form-urlencoded\na=1");
    EXPECT_EQ(Run(WebRequest::Post(Url("/echo"), b)).Text(), "POST\n/echo\napplication/x-www-form-urlencoded\nbb=22");
    EXPECT_EQ(Run(WebRequest::Get(Url("/hello"))).Text(), "hello");
    auto sent = server->Requests();
    ASSERT_EQ(sent.size(), before + 3);
    EXPECT_EQ(sent[before].connection, sent[before + 1].connection);
    EXPECT_EQ(sent[before].connection, sent[before + 2].connection);
    // A body the server sends until it hangs up ends the connection; the next request opens another.
    Run(WebRequest::Get(Url("/stream")));
    Run(WebRequest::Get(Url("/hello")));
    sent = server->Requests();
    // Run finishes one request before the next starts, so the last two entries are the stream and
    // the request after it.
    EXPECT_NE(sent[sent.size() - 2].connection, sent.back().connection);
}

TEST_F(WebClientTest, HeadGetsTheStatusWithoutABody) {
    auto r = Run(WebRequest::Head(Url("/hello")));
    EXPECT_FALSE(r.isNetworkError) << r.error;
    EXPECT_EQ(r.statusCode, 200);
    // The route answers with hello whatever the method is, so an empty body here comes from HEAD.
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(server->Requests().back().method, "HEAD");
}

TEST_F(WebClientTest, HttpErrorIsAnAnswerNotANetworkError) {
    auto r = Run(WebRequest::Get(Url("/missing")));
    // A network error means that no usable answer arrived. A 404 is an answer, so its status and
    // body are kept.
    EXPECT_FALSE(r.isNetworkError);
    EXPECT_TRUE(r.IsHttpError());
    EXPECT_FALSE(r.Succeeded());
    EXPECT_EQ(r.statusCode, 404);
    EXPECT_EQ(r.Text(), "{\"status\":false}");
}

TEST_F(WebClientTest, RedirectsAreFollowed) {
    auto r = Run(WebRequest::Get(Url("/redirect")));
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.Text(), "hello");
}

TEST_F(WebClientTest, CallbacksRunOnlyInsidePumpOnTheCallingThread) {
    bool called = false;
    std::thread::id where;
    client.Send(WebRequest::Get(Url("/hello")), [&](const WebResponse&) {
        called = true;
        where = std::this_thread::get_id();
    });
    // Even a request that fails at once waits for the next pump.
    bool badCalled = false;
    // The text has no scheme, so it cannot be fetched. It still counts as pending until Pump
    // delivers the failure.
    client.Send(WebRequest::Get("nope"), [&](const WebResponse&) { badCalled = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(badCalled);
    EXPECT_EQ(client.Pending(), 2u);
    PumpUntilIdle(client);
    EXPECT_TRUE(called);
    EXPECT_TRUE(badCalled);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(WebClientTest, CancelledRequestNeverCallsBack) {
    bool called = false;
    auto id = client.Send(WebRequest::Get(Url("/slow")), [&](const WebResponse&) { called = true; });
    // One pump lets the request get under way before it is cancelled.
    client.Pump();
    EXPECT_TRUE(client.Cancel(id));
    // The id is gone after the first cancel, so a second one reports that there was nothing to
    // stop.
    EXPECT_FALSE(client.Cancel(id));
    PumpUntilIdle(client, 0.2);
    EXPECT_FALSE(called);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(WebClientTest, CallbackMaySendAnotherRequestAndAThrowIsLogged) {
    Engine::LogCapture log;
    std::string second;
    client.Send(WebRequest::Get(Url("/hello")), [&](const WebResponse&) {
        // The inner callback runs after the outer one has ended. Its references are to the test's
        // own variables, which live until the pumping is done.
        client.Send(WebRequest::Get(Url("/hello")), [&](const WebResponse& r) { second = r.Text(); });
        // Thrown after the new request is queued. The exception must neither leave Pump nor take
        // that request with it.
        throw std::runtime_error("boom");
    });
    PumpUntilIdle(client);
    EXPECT_EQ(second, "hello");
    EXPECT_TRUE(log.Contains("callback threw: boom"));
}

TEST_F(WebClientTest, TimeOutEndsInANetworkError) {
    auto start = std::chrono::steady_clock::now();
    auto r = Run(WebRequest::Get(Url("/slow"), 0.2));
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
    // No answer was received, so there is no HTTP status to report.
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_LT(took, 2.5);  // well before the server would have answered
}

TEST_F(WebClientTest, ClientDefaultTimeOutAppliesWhenTheRequestNamesNone) {
    EXPECT_DOUBLE_EQ(WebClient().DefaultTimeout(), 30.0);
    // The request below gives no timeout, so it has to end after this 0.2 instead of the 30
    // seconds a new client starts with.
    client.SetDefaultTimeout(0.2);
    auto r = Run(WebRequest::Get(Url("/slow")));
    EXPECT_TRUE(r.timedOut);
}

TEST_F(WebClientTest, BodyOverTheCapIsDroppedAsAnError) {
    // The last number is the cap in bytes, and it is inclusive: a body of 10000 passes at 10000
    // and fails at 9999.
    auto ok = Run(WebRequest{HttpMethod::Get, Url("/big"), {}, {}, 0, 10000});
    EXPECT_FALSE(ok.isNetworkError) << ok.error;
    EXPECT_EQ(ok.body.size(), 10000u);

    auto r = Run(WebRequest{HttpMethod::Get, Url("/big"), {}, {}, 0, 9999});
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_TRUE(r.bodyTooLarge);
    EXPECT_TRUE(r.body.empty());

    // Without a length up front the cap still holds while the body streams in.
    auto streamed = Run(WebRequest{HttpMethod::Get, Url("/stream"), {}, {}, 0, 5000});
    // Bytes already received are dropped as well, so a caller does not mistake a partial body for
    // a complete one.
    EXPECT_TRUE(streamed.bodyTooLarge);
    EXPECT_TRUE(streamed.body.empty());
    EXPECT_EQ(Run(WebRequest::Get(Url("/stream"))).body.size(), 10000u);

    // Applies to requests that bring no cap of their own; 10000 bytes passed under the default
    // just before.
    client.SetMaxBodyBytes(100);
    EXPECT_TRUE(Run(WebRequest::Get(Url("/big"))).bodyTooLarge);
}

TEST_F(WebClientTest, OnlyHttpAndHttpsAreFetched) {
    // The last two have no scheme, and the client does not assume one for them.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "", "127.0.0.1/x"}) {
        auto r = Run(WebRequest::Get(url));
        EXPECT_TRUE(r.isNetworkError) << url;
        EXPECT_TRUE(r.body.empty()) << url;
    }
}

TEST_F(WebClientTest, ConnectionRefusedIsANetworkError) {
    int port;
    {
        LocalHttpsServer gone(&Route);
        // The server is destroyed at the end of this block, which leaves a port that was valid but
        // has no listener.
        port = gone.Port();
    }
    auto r = Run(WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/hello"));
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_FALSE(r.timedOut);
}

TEST_F(WebClientTest, CertificateIsRefusedWithoutTheTestCa) {
    WebClient plain;  // the system's bundle only
    std::optional<WebResponse> got;
    // Sent by hand because Run uses the fixture's client, which already knows the test CA.
    plain.Send(WebRequest::Get(Url("/hello")), [&](const WebResponse& r) { got = r; });
    PumpUntilIdle(plain);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->isNetworkError);
    EXPECT_NE(got->statusCode, 200);
    EXPECT_TRUE(got->body.empty());

    LocalHttpsServer other(&Route);  // a CA that did not sign our server
    client.SetCaBundle(other.CaFile());
    // The new bundle replaces the one from SetUp. If it were added to it, this request would
    // succeed.
    EXPECT_TRUE(Run(WebRequest::Get(Url("/hello"))).isNetworkError);
}

TEST_F(WebClientTest, CertificateForAnotherHostIsRefused) {
    // The client is given this server's own CA, so the signature is fine and the host name is what
    // fails: the certificate names elsewhere.invalid, not the host in the URL.
    LocalHttpsServer elsewhere(&Route, {true, {"DNS:elsewhere.invalid"}});
    client.SetCaBundle(elsewhere.CaFile());
    auto r = Run(WebRequest::Get(elsewhere.BaseUrl() + "/hello"));
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_TRUE(r.body.empty());
}

TEST_F(WebClientTest, LogsNeverShowTokensSignaturesOrPasswords) {
    Engine::LogCapture log;
    // The 500 from this route makes the client write a log line with the URL.
    Run(WebRequest::Get(Url("/fail?client_id=7&access_token=TOK123&client_signature=SIG456")));
    Run(WebRequest::Post(Url("/fail?device_id=d1"), WebForm{{"email", "me@x.org"}, {"password", "PW789"}}));
    WebClient plain;  // a failed certificate check logs too
    // A null callback is accepted when the caller does not need the result.
    plain.Send(WebRequest::Get(Url("/hello?access_token=TOK123")), nullptr);
    PumpUntilIdle(plain);

    ASSERT_GE(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("client_id=7"));
    EXPECT_TRUE(log.Contains("access_token=***"));
    EXPECT_TRUE(log.Contains("client_signature=***"));
    EXPECT_TRUE(log.Contains("[email=***&password=***]"));
    // The address is looked for in its encoded form, as it would stand in the request body.
    for (auto secret : {"TOK123", "SIG456", "PW789", "me%40x.org"}) EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(WebClientTest, BlockingGetWorksOffTheMainThread) {
    WebResponse fromWorker, timedOut;
    std::thread worker([&] {
        // The call returns the response itself, so this thread needs neither a callback nor Pump.
        fromWorker = client.BlockingGet(Url("/hello"));
        timedOut = client.BlockingGet(Url("/slow"), 0.2);
    });
    // Joining first makes it safe to read the two responses the worker wrote.
    worker.join();
    EXPECT_EQ(fromWorker.statusCode, 200);
    EXPECT_EQ(fromWorker.Text(), "hello");
    EXPECT_TRUE(timedOut.timedOut);
    EXPECT_TRUE(WebClient().BlockingGet(Url("/hello")).isNetworkError);  // no test CA
}

TEST(WebClientPlainHttp, PlainHttpServesConnectivityChecks) {
    // The false turns TLS off, so the client below needs no CA bundle.
    LocalHttpsServer server(&Route, {false});
    WebClient client;
    std::optional<WebResponse> got;
    client.Send(WebRequest::Head(server.BaseUrl() + "/hello", 5), [&](const WebResponse& r) { got = r; });
    PumpUntilIdle(client);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->statusCode, 200);
}
