/*
 * Passes links to a recording launcher instead of starting a program, and checks which ones get
 * through and in what form. The fixture installs the launcher before each test, and Open hands it
 * an argument list: the program first, then the link.
 */
#include "engine/sdk/LinkOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/sdk/ShareSheet.h"
#include "engine/sdk/SocialLogin.h"

using Engine::Sdk::LinkOpener;

class LinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    // The launcher is static and captures this fixture, so it must be cleared before the fixture
    // goes.
    void TearDown() override { LinkOpener::SetLauncher(nullptr); }
    std::vector<std::vector<std::string>> launched;
};

TEST_F(LinkOpenerTest, OpensWebAndStoreLinksAsOneArgument) {
    EXPECT_TRUE(LinkOpener::Open("https://example.org/a?b=c&d=$(id)"));
    EXPECT_TRUE(LinkOpener::Open("market://details?id=com.varnu.roadvex"));
    ASSERT_EQ(launched.size(), 2u);
    // The & and $(id) stay literal text within one argument.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/a?b=c&d=$(id)"}));
    EXPECT_EQ(launched[1][1], "https://play.google.com/store/apps/details?id=com.varnu.roadvex");
}

TEST_F(LinkOpenerTest, RefusesOtherSchemesAndBrokenLinks) {
    Engine::LogCapture log;
    // Entries starting with a dash could be taken as options by the launched program, so a valid
    // link later in the text doesn't help.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-h", "--help https://x", "https://a b",
                            "https://x\n--new", "http:/x", "", "sms://1", "mailto:a@b"})
        EXPECT_FALSE(LinkOpener::Open(url)) << url;
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(log.Contains("Refused to open link"));
}

TEST(ServiceStubs, ShareAndSocialLoginOnlyLog) {
    Engine::LogCapture log;
    Engine::Sdk::ShareSheet::Share("My score: 12", "Roadvex");
    Engine::Sdk::SocialLogin::Init();
    EXPECT_TRUE(log.Contains("My score: 12"));
    EXPECT_TRUE(Engine::Sdk::SocialLogin::IsInitialized());
}
