#include "engine/core/GameObject.h"
#include "engine/sdk/Services.h"
#include "game/core/Player.h"
#include "game/core/TermsOfService.h"
#include "services/FB.h"
#include "services/SocialManager.h"
#include "social/SocialFixture.h"
#include "social/UI/CanvasFriends.h"
#include "social/UI/SocialCanvas.h"
#include "social/VarnuSocial.h"

using namespace Engine;
using Varnu::SocialApi::VarnuSocial;

namespace {

class AccountGlue : public SocialTest::AccountServerTest {
protected:
    void SetUp() override {
        AccountServerTest::SetUp();
        Content::SocialOverlays::Install();  // the social canvas with its screens
        Sdk::Services::Reset();
        Game::Player::ForgetCache();
    }
    void TearDown() override {
        AccountServerTest::TearDown();
        Sdk::Services::Reset();
        Game::Player::ForgetCache();
        Game::Player::cloudSaves = nullptr;
    }
};

// The start scene's sign-in: the games service, then the account service's stored session, whose
// e-mail reaches the record and whose friend notices come through the messaging wrapper.
TEST_F(AccountGlue, TheStartSignInResumesTheStoredSessionAndConnectsTheNotices) {
    auto* social = VarnuSocial::ins();
    bool signedIn = false;
    social->Login("ace@example.test", "ace-pass", [&](const Varnu::SocialApi::AuthResponse&) { signedIn = true; });
    ASSERT_TRUE(FramesUntil([&] { return signedIn; }));
    ASSERT_TRUE(social->isAuthenticated);
    social->isAuthenticated = false;  // a new run: only the stored session is left

    GameObject::Create("SocialManager")->AddComponent<Services::SocialManager>();
    auto* messaging = Services::FB::ins()->mesagging();
    ASSERT_NE(messaging, nullptr);
    int listeners = messaging->onMessageReceived.Count();
    ASSERT_TRUE(Game::TermsOfService::startSignIn);
    Game::TermsOfService::startSignIn();
    // The account answer can come back before the games service has finished its own start.
    ASSERT_TRUE(FramesUntil([&] { return social->isAuthenticated && Game::Player::ins().SocialMail == "ace@example.test"; }));
    EXPECT_TRUE(FramesUntil([] { return Sdk::Services::GamesService().IsInitialized(); })) << "the games service signs in too";
    EXPECT_EQ(messaging->onMessageReceived.Count(), listeners + 1);
    // The friends screen's sent and accepted requests go out as notices, each heard once.
    auto* friends = social->socialUI->CanvasFriends();
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(friends->onSendRequest.Count(), 1);
    EXPECT_EQ(friends->onAcceptRequest.Count(), 1);
    Services::SocialManager::ins()->HookFriendsScreen();
    EXPECT_EQ(friends->onSendRequest.Count(), 1);

    Game::Player::ForgetCache();
    EXPECT_EQ(Game::Player::ins().SocialMail, "ace@example.test") << "saved locally";
    Game::TermsOfService::startSignIn();  // signed in already: nothing more is connected
    Frames(3);
    EXPECT_EQ(messaging->onMessageReceived.Count(), listeners + 1);
}

} // namespace
