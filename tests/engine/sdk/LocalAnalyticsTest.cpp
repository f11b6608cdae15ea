/*
 * Checks that analytics events end up as JSON lines in a local file, and that remote config serves
 * defaults until fetched values replace them. Event logging is checked by reading the file back
 * right after the calls. Dependency checks and fetches answer through the dispatcher instead, so
 * those tests must drain frames before they look at the result.
 */
#include "engine/sdk/LocalAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "SdkTestSupport.h"
#include "engine/core/Log.h"
#include "engine/sdk/LocalRemoteConfig.h"

using namespace Engine::Sdk;
using nlohmann::json;

namespace {
// Each line must be a complete JSON value. An unescaped line break inside a parameter would split
// its record, and json::parse would throw.
std::vector<json> ReadLog(const std::filesystem::path& path) {
    std::vector<json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}
}

TEST(LocalAnalytics, DependencyCheckAnswersInALaterFrame) {
    TestSdk::TempFolder tmp;
    SdkDispatcher d;
    LocalAnalytics analytics(tmp.path(), d);
    std::vector<DependencyStatus> got;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { got.push_back(s); });
    EXPECT_TRUE(got.empty());
    // Set after the first call, yet both answers carry it: the status is read when the answer is
    // due, not when the check is requested.
    analytics.script().status = DependencyStatus::UnavailableMissing;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { got.push_back(s); });
    TestSdk::Frames(d).Drain();
    EXPECT_EQ(got, (std::vector<DependencyStatus>{DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableMissing}));
    EXPECT_STREQ(DependencyStatusName(DependencyStatus::Available), "Available");
}

TEST(LocalAnalytics, EventsWithTypedParametersGoToTheLocalFile) {
    TestSdk::TempFolder tmp;
    LocalAnalytics analytics(tmp.path());
    Engine::LogCapture log;
    analytics.LogEvent(IAnalytics::kEventLogin);
    analytics.LogEvent("StoreSection", {{"PurchasedProductId", "gold_pack"}, {"PurchasedProductPrice", 0.99}, {"count", 3}});
    analytics.LogEvent("MENU_ANA_SAYFA");
    analytics.LogEvent("bad name!");                                  // dropped
    analytics.LogEvent("Quote", {{"text", "line\nbreak \"quoted\""}, {"9lives", 1}});
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("unseen");
    // Turning collection off silences events but not crash lines.
    analytics.CrashLog("crash line");

    auto lines = ReadLog(analytics.LogPath());
    // Seven calls leave five lines: the bad name and the event sent with collection off write
    // nothing. That puts "Quote" at index 3 and the crash line at 4.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["event"], "login");
    EXPECT_EQ(lines[1]["params"]["PurchasedProductId"], "gold_pack");
    EXPECT_DOUBLE_EQ(lines[1]["params"]["PurchasedProductPrice"].get<double>(), 0.99);
    EXPECT_EQ(lines[1]["params"]["count"], 3);
    EXPECT_EQ(lines[3]["params"]["text"], "line\nbreak \"quoted\"");
    // A parameter name starting with a digit is dropped alone; the event and its other parameter
    // stay.
    EXPECT_FALSE(lines[3]["params"].contains("9lives"));
    EXPECT_EQ(lines[4]["crashLog"], "crash line");
    EXPECT_TRUE(log.Contains("Analytics event dropped"));
}

TEST(LocalRemoteConfig, DefaultsStandUntilAFetchBringsValues) {
    SdkDispatcher d;
    LocalRemoteConfig config(d);
    config.SetDefaults({{"flag", true}, {"count", 5LL}, {"name", std::string("road")}, {"ratio", 0.5}});
    EXPECT_TRUE(config.GetBool("flag"));
    EXPECT_EQ(config.GetLong("count"), 5);
    EXPECT_EQ(config.GetString("name"), "road");
    // Getters convert between types: the number 5 reads as the text "5".
    EXPECT_EQ(config.GetString("count"), "5");
    EXPECT_DOUBLE_EQ(config.GetDouble("ratio"), 0.5);
    EXPECT_FALSE(config.GetBool("missing"));
    EXPECT_EQ(config.GetString("missing"), "");
    EXPECT_EQ(config.GetLong("missing"), 0);

    // Fetched values arrive as text, so "12" has to be read as a number and "false" as a bool, not
    // as true for being non-empty.
    config.script().remote = {{"count", std::string("12")}, {"flag", std::string("false")}};
    bool fetched = false;
    config.FetchAndActivate([&](bool ok) { fetched = ok; });
    EXPECT_EQ(config.GetLong("count"), 5);  // not before the answer
    TestSdk::Frames(d).Drain();
    EXPECT_TRUE(fetched);
    EXPECT_EQ(config.GetLong("count"), 12);
    EXPECT_FALSE(config.GetBool("flag"));
    EXPECT_EQ(config.GetString("name"), "road");  // not fetched: the default stands
}
