/*
 * Stacks three fixtures: a fresh runtime with its own data folder, then a local account server
 * shared by a suite, then the social canvas driven by object name. A derived SetUp runs its
 * parent's first, so a layer can rely on the one below. Answers come over real sockets while game
 * time is virtual, so waiting goes through FramesUntil, which alternates the two. The settings
 * override and the CA bundle live outside the fixture object and are taken back in TearDown.
 */
#pragma once
// Shared set-up for the social client's tests: a fresh runtime and data folder, and settings
// that point the client at a given host.
#include <chrono>
#include <functional>
#include <optional>

#include "content/social/SocialOverlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebClient.h"
#include "social/Extensions.h"
#include "social/Settings.h"
#include "social/UI/CanvasLogin.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "tools/account-server/AccountServer.h"

#include <filesystem>
#include <memory>

namespace SocialTest {

inline Varnu::SocialApi::Settings SettingsFor(const std::string& host, const std::string& clientId, const std::string& secret,
                                              const std::string& gameCode = "G1") {
    Varnu::SocialApi::Settings s;
    s.serverURL = host;
    s.clientAndroidID = clientId;
    s.clientSecretAndroid = secret;
    s.gameCode = gameCode;
    s.scoreBoard = "world";
    return s;
}

class SocialTestBase : public RoadvexTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data_ = std::make_unique<RoadvexTest::TempDataFolder>();
        // Written after the folder is made, so the device id goes into this test's preferences and
        // not into whichever folder was current before.
        Engine::PlayerPrefs::SetString("social_device_id", "dev1");
    }
    void TearDown() override {
        Varnu::SocialApi::Settings::SetOverride(std::nullopt);
        // The runtime is reset while the folder still exists and the folder goes last, so a
        // preference saved during the reset has a place to land.
        EngineTest::TearDown();
        data_.reset();
    }
    // Frames on the virtual clock, giving the sockets a moment between them.
    static bool FramesUntil(const std::function<bool()>& done, double realSeconds = 20) {
        // The limit is real time, not game time: it bounds the wait for a stuck answer. A
        // condition that is already true costs no frame.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Engine::Net::WebClient::Main().Wait(2);
            Engine::Runtime::Step();
        }
        // Asked once more, since the last step before the limit may have met the condition; the
        // predicate must bear repeated calls.
        return done();
    }
    std::unique_ptr<RoadvexTest::TempDataFolder> data_;
};

// Tests against the local account server: one server per suite, the client pointed at it.
class AccountServerTest : public SocialTestBase {
protected:
    // What one test leaves on the server is still there for the next in the suite, so a test that
    // counts requests from zero has to clear them first.
    static void SetUpTestSuite() {
        AccountService::ServerConfig config;
        config.seedFile = std::filesystem::path(ROADVEX_ASSETS_DIR) / "../tools/account-server/seed.json";
        config.log = [](const std::string&) {};
        server = std::make_unique<AccountService::AccountServer>(config);
    }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        SocialTestBase::SetUp();
        Engine::Net::WebClient::Main().SetCaBundle(server->CaFile());
        Varnu::SocialApi::Settings::SetOverride(SettingsFor(server->Host(), "roadvex-dev", "local-development-secret", "roadvex"));
    }
    void TearDown() override {
        Engine::Net::WebClient::Main().SetCaBundle({});
        SocialTestBase::TearDown();
    }
    static inline std::unique_ptr<AccountService::AccountServer> server;
};

// The social canvas as content builds it, driven by object name against the local server.
class ScreensTest : public AccountServerTest {
protected:
    void SetUp() override {
        AccountServerTest::SetUp();
        Engine::Localization::LoadDefault();
        Content::SocialOverlays::Install();
        social = Varnu::SocialApi::VarnuSocial::ins();
        ASSERT_NE(social, nullptr);
        ui = social->socialUI.Get();
        ASSERT_NE(ui, nullptr);
    }

    Engine::GameObject* Named(const std::string& name) { return Varnu::SocialApi::Extensions::FindObject(ui->gameObject(), name); }
    bool Shown(const std::string& name) {
        auto* go = Named(name);
        return go && go->activeInHierarchy();
    }
    // Goes through the event system as a player would: the click gives the field focus, the text
    // arrives as typed input and Return ends the edit. The old text is cleared first, so the
    // result is the new text alone. The name must exist under the canvas.
    void Type(const std::string& input, const std::string& text) {
        auto* field = Named(input)->GetComponent<Engine::UI::InputField>();
        field->SetText("");
        ASSERT_TRUE(Engine::UI::EventSystem::ClickByName(input)) << input;
        Engine::UI::EventSystem::TextInput(text);
        Engine::UI::EventSystem::KeyDown(Engine::KeyCode::Return);
    }
    // Both marks must agree, so a field showing neither yields false for pass true and for pass
    // false alike.
    bool Marked(const std::string& input, bool pass) {
        auto* go = Named(input);
        return Varnu::SocialApi::Extensions::FindObject(go, "Pass")->activeSelf() == pass &&
               Varnu::SocialApi::Extensions::FindObject(go, "Fail")->activeSelf() == !pass;
    }
    // The condition is never met, so this runs frames for the full 0.3 real seconds; the false
    // result is expected and dropped.
    void Settle() { FramesUntil([] { return false; }, 0.3); }
    bool Answered(const std::function<bool()>& done) { return FramesUntil(done); }

    // Types into the login screen and taps its button; true once the screen has its answer.
    bool LogInThroughTheScreen(const std::string& email, const std::string& password) {
        auto* login = ui->CanvasLogin();
        // Success and failure both count, so a refused login also makes this method return true;
        // the caller has to check which it was.
        int answered = 0;
        auto ok = login->onLoginSuccess.AddListener([&] { ++answered; });
        auto fail = login->onLoginFail.AddListener([&] { ++answered; });
        social->ShowLogin();
        Seconds(1);
        Type("input_Login_Email", email);
        Type("input_Login_Password", password);
        bool done = Engine::UI::EventSystem::ClickByName("btn_Login_Login") && Answered([&] { return answered > 0; });
        // The listeners capture a local by reference and must be gone before it is.
        login->onLoginSuccess.RemoveListener(ok);
        login->onLoginFail.RemoveListener(fail);
        Seconds(1);
        return done;
    }

    // Runs one facade call to its callback.
    template <class R, class Start>
    R Await(Start start) {
        // Empty until the callback runs, which tells a missing answer from a default one. On a
        // timeout the test is marked failed but goes on with R{}.
        std::optional<R> got;
        start([&](const R& r) { got = r; });
        EXPECT_TRUE(FramesUntil([&] { return got.has_value(); })) << "no answer";
        return got.value_or(R{});
    }
    Varnu::SocialApi::AuthResponse SignIn(const std::string& email, const std::string& password) {
        return Await<Varnu::SocialApi::AuthResponse>([&](auto cb) { social->Login(email, password, cb); });
    }
    void SignOut() {
        Await<Varnu::SocialApi::StatusResponse>([&](auto cb) { social->LogOut(cb); });
    }

    Varnu::SocialApi::VarnuSocial* social = nullptr;
    Varnu::SocialApi::UI::SocialCanvas* ui = nullptr;
};

} // namespace SocialTest
