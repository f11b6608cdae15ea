/*
 * Runs web requests against a local HTTPS server while the engine's own frame loop moves the main
 * client along. A component's coroutine sends a request, suspends until it is answered and stores
 * the reply and the frame number. The tests step frames until that has happened, or stop the
 * coroutine or reset the runtime first and check that nothing is left pending. One server serves
 * the whole suite, and its certificate bundle is set on the shared client for each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "LocalHttpsServer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/WebClient.h"
#include "engine/net/WebOperation.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Net;

namespace {

class Fetcher : public Component {
    ROADVEX_TYPE(Fetcher)
public:
    std::string url;
    std::optional<WebResponse> got;
    int frameDone = -1;
    // Weak, so that holding it here does not keep the operation alive: expired() turns true once
    // the last owner has let go.
    std::weak_ptr<WebOperation> op;

    Routine Fetch() {
        auto request = WebClient::Main().SendAsync(WebRequest::Get(url));
        op = request;
        co_await WaitFor(request);
        got = request->response;
        frameDone = Time::frameCount();
    }
};

class WebFrameLoopTest : public RoadvexTest::EngineTest {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<TestNet::LocalHttpsServer>([](const TestNet::ServerRequest& r) {
            return TestNet::ServerReply{200, r.target == "/slow" ? "late" : "ok", {}, r.target == "/slow" ? 3.0 : 0};
        });
    }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        EngineTest::SetUp();
        WebClient::Main().SetCaBundle(server->CaFile());
    }
    void TearDown() override {
        WebClient::Main().SetCaBundle({});
        EngineTest::TearDown();
    }
    // Frames on the virtual clock, giving the sockets a moment between them.
    static void FramesUntil(const std::function<bool()>& done) {
        // The limit is in real time, so a reply that never comes ends the loop after about ten
        // seconds and leaves the caller's assertion to fail.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            WebClient::Main().Wait(10);
            Runtime::Step();
        }
    }
    static std::unique_ptr<TestNet::LocalHttpsServer> server;
};
std::unique_ptr<TestNet::LocalHttpsServer> WebFrameLoopTest::server;

} // namespace

TEST_F(WebFrameLoopTest, FrameLoopPumpsTheMainClientAndTasksAwaitRequests) {
    auto* f = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    f->url = server->BaseUrl() + "/hello";
    f->StartCoroutine(f->Fetch());
    FramesUntil([&] { return f->got.has_value(); });
    ASSERT_TRUE(f->got);
    EXPECT_EQ(f->got->Text(), "ok");
    EXPECT_GT(f->frameDone, 0);
}

TEST_F(WebFrameLoopTest, StoppedTaskCancelsItsRequestAndResetDropsTheRest) {
    auto* f = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    f->url = server->BaseUrl() + "/slow";
    auto task = f->StartCoroutine(f->Fetch());
    Runtime::Step();
    // The request has to be in flight before the stop, or the checks below would pass without
    // anything having been cancelled.
    ASSERT_EQ(WebClient::Main().Pending(), 1u);
    task.Stop();
    Runtime::Step();
    EXPECT_TRUE(f->op.expired());
    EXPECT_EQ(WebClient::Main().Pending(), 0u);

    bool called = false;
    WebClient::Main().Send(WebRequest::Get(server->BaseUrl() + "/slow"), [&](const WebResponse&) { called = true; });
    Runtime::Reset();
    EXPECT_EQ(WebClient::Main().Pending(), 0u);
    // Three more frames give a wrongly kept callback the chance to run and set the flag.
    Runtime::Run(3);
    EXPECT_FALSE(called);
}
