/*
 * Checks how requests are built and replies are read, with no server involved. The request tests
 * pass a name, method and values through SocialBase::CreateUrl and compare the URL, form and
 * 40-character signature with fixed expected strings. The reply tests wrap literal JSON in a
 * WebResponse, let SocialBase::GetStatusResponse judge it, and hand the resulting json to the
 * record readers. Settings, the stored token and the preference store are shared state, so the
 * order of overrides and token writes inside a test decides what gets signed.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/net/Uri.h"
#include "social/Panels/PlayerCustomData.h"
#include "social/Requests.h"
#include "social/SHA1Util.h"
#include "social/SocialBase.h"

using namespace Varnu::SocialApi;
using Engine::Net::WebResponse;

namespace {

// Installs fixed settings and a fixed language, because host, client id, secret and ui_lang all
// feed the expected signatures. Changing one of them here invalidates the golden strings below.
class RequestLayerTest : public SocialTest::SocialTestBase {
protected:
    void SetUp() override {
        SocialTestBase::SetUp();
        Settings::SetOverride(SocialTest::SettingsFor("social.example.test", "cid", "s3cret"));
        Engine::Localization::SetLanguage("English");
    }
    // Writes the key that Auth::UserLogin fills after a real login. Until a test calls this, the
    // signed requests carry an empty access_token.
    static void StoreToken(const std::string& t) { Engine::PlayerPrefs::Store().SetSecureString("social_access_token", t); }
};

// Returns the parameter names in URL order with repeats kept, so a test can pin both the order and
// the duplicates. For "?a=1&b=&a=2" the result is a, b, a.
std::vector<std::string> QueryKeys(const std::string& url) {
    std::vector<std::string> keys;
    // With no '?' in the text, find gives npos and q + 1 wraps to 0, so the whole string is
    // scanned as a query.
    size_t q = url.find('?');
    std::string rest = url.substr(q + 1);
    size_t at = 0;
    while (at < rest.size()) {
        size_t end = rest.find('&', at);
        if (end == std::string::npos) end = rest.size();
        std::string part = rest.substr(at, end - at);
        keys.push_back(part.substr(0, part.find('=')));
        // After the last part, end equals the size, so this steps past it and ends the loop.
        at = end + 1;
    }
    return keys;
}

// What the request task sends for a request: the URL with the appended run, and the form.
std::pair<std::string, std::string> Built(SocialBase::Request r) {
    // CreateUrl may append shared fields to the table it is given, so r is taken by value and the
    // loops below must run after the call. With none set it gets a null pointer, and r.values
    // stays as the caller left it.
    Values* table = r.none ? nullptr : &r.values;
    std::string url = SocialBase::CreateUrl(r.name, r.method, r.accessToken, r.gameCode, table);
    Engine::Net::WebForm form;
    if (r.method == SocialBase::HTTPMethod::POST)
        for (auto& [k, v] : r.values) form.Add(k, v);
    else
        for (auto& [k, v] : r.values) url += "&" + Engine::Net::Uri::Escape(k) + "=" + Engine::Net::Uri::Escape(v);
    return {url, form.Encode()};
}

// Cuts out the digest: "client_signature=" is 17 characters long and a SHA-1 digest in hex is 40.
// An unsigned URL gives an empty string.
std::string Signature(const std::string& url) {
    size_t at = url.find("client_signature=");
    return at == std::string::npos ? "" : url.substr(at + 17, 40);
}

using HTTP = SocialBase::HTTPMethod;

TEST_F(RequestLayerTest, SignaturesAndUrlsMatchTheGoldenVectors) {
    // The shared fields appear twice in a signed GET: once in the query that CreateUrl writes, and
    // again after email because CreateUrl also added them to the table.
    auto check = Built({"check-email", HTTP::GET, false, false, {{"email", "a b@x.com"}}});
    EXPECT_EQ(check.first,
              "https://social.example.test/api/social-api/v1/json/tur/check-email?client_id=cid&device_id=dev1&ui_lang=en"
              "&client_signature=358e2fca9ebf82eb20055e284d8b1a14914db00a&email=a%20b%40x.com&client_id=cid&device_id=dev1&ui_lang=en");
    EXPECT_EQ(SocialBase::SignatureString(HTTP::GET, "check-email", "social.example.test",
                                          {{"email", "a b@x.com"}, {"client_id", "cid"}, {"device_id", "dev1"}, {"ui_lang", "en"}}, "s3cret"),
              "GET\n/api/social-api/v1/json/tur/check-email\nsocial.example.test\nclient_id=cid&device_id=dev1&email=a b@x.com&ui_lang=en\ns3cret\n");

    // A two-byte UTF-8 letter checks that the form is escaped byte by byte: C3 A4 becomes %C3%A4.
    auto auth = Built({"auth", HTTP::POST, false, false, {{"email", "\xC3\xA4@x.com"}, {"password", "pw"}}});
    EXPECT_EQ(Signature(auth.first), "377062b97a37b790dc666ba27c7bba6c3798590b");
    EXPECT_EQ(auth.second, "email=%C3%A4%40x.com&password=pw&client_id=cid&device_id=dev1&ui_lang=en");

    // An empty table is still a table: the three shared fields are added to it and become the
    // whole form. Compare the null table of mark-notifications below.
    auto guest = Built({"auth", HTTP::POST});
    EXPECT_EQ(Signature(guest.first), "718f786eb62637b753b5c1657811a4708f8cc556");
    EXPECT_EQ(guest.second, "client_id=cid&device_id=dev1&ui_lang=en");

    // Asks for the access token while none is stored. The parameter is sent with an empty value
    // rather than left out, and it is part of what is signed, so this case has to run before
    // StoreToken.
    auto countries = Built({"countries", HTTP::GET, true, false, {{"limit", "1000"}}});
    EXPECT_EQ(Signature(countries.first), "077e5cee5ff2d20ec24767ee36f859453fd81b02");
    EXPECT_EQ(QueryKeys(countries.first),
              (std::vector<std::string>{"client_id", "device_id", "ui_lang", "access_token", "client_signature", "limit",
                                        "access_token", "client_id", "device_id", "ui_lang"}));
    EXPECT_NE(countries.first.find("&access_token=&"), std::string::npos);

    auto reg = Built({"register", HTTP::POST, false, false,
                      {{"email", "a@x.com"}, {"user_name", "racer1"}, {"password", "pw1234"}, {"first_name", "Ada"},
                       {"last_name", "Lee"}, {"birthday", "1990"}, {"gender", "female"}}});
    EXPECT_EQ(Signature(reg.first), "740bb954d93377ada026699463efcf06596c4b6b");

    // From here on, requests that ask for a token are signed with tok123.
    StoreToken("tok123");
    auto boards = Built({"scoreboards", HTTP::GET, true, true, {{"order_by", "name"}}});
    EXPECT_EQ(Signature(boards.first), "1d2073cb2c23d850b594b315dd3c314e55644a9c");
    // The two runs order the same fields differently: client_id, device_id and ui_lang lead in the
    // first run but come last in the appended one, after access_token and game_code.
    EXPECT_EQ(QueryKeys(boards.first),
              (std::vector<std::string>{"client_id", "device_id", "ui_lang", "access_token", "game_code", "client_signature",
                                        "order_by", "access_token", "game_code", "client_id", "device_id", "ui_lang"}));

    // With a null table there is nowhere to put the shared fields, so the form is empty although
    // the URL is still signed.
    SocialBase::Request mark{"mark-notifications", HTTP::POST, true};
    mark.none = true;
    auto marked = Built(mark);
    EXPECT_EQ(Signature(marked.first), "dd34f67c46c19d36326840d8229e5a2b23372704");
    EXPECT_EQ(marked.second, "");
}

// Comparing the whole URL shows both effects of an empty secret: no client_signature, and the
// shared fields once instead of twice, since the table gained nothing.
TEST_F(RequestLayerTest, WithoutASecretTheUrlIsUnsignedAndTheTableUntouched) {
    Settings::SetOverride(SocialTest::SettingsFor("social.example.test", "cid", ""));
    auto check = Built({"check-email", HTTP::GET, false, false, {{"email", "a b@x.com"}}});
    EXPECT_EQ(check.first,
              "https://social.example.test/api/social-api/v1/json/tur/check-email?client_id=cid&device_id=dev1&ui_lang=en"
              "&email=a%20b%40x.com");
}

TEST_F(RequestLayerTest, MissingSettingsAndIdsAreLoggedAndTheRequestStillBuilds) {
    // The capture has to exist before CreateUrl runs, or the message would be missed. The empty
    // second and fourth settings provoke it, and the null table must be accepted on this path too.
    Engine::LogCapture log;
    auto s = SocialTest::SettingsFor("h", "", "x", "");
    Settings::SetOverride(s);
    SocialBase::CreateUrl("date", HTTP::GET, false, false, nullptr);
    EXPECT_TRUE(log.Contains("Please set Client IDs and GameCode!! --> SocialApi/Resources/Settings"));
}

TEST(SHA1UtilTest, DigestsAreLowerCaseHex) {
    EXPECT_EQ(SHA1Util::SHA1HashStringForUTF8String(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(SHA1Util::SHA1HashStringForUTF8String("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Bytes below 0x10 need their leading zero: 00, 0f, ab. Dropping it would shorten digests and
    // break the 40-character length that Signature counts on.
    uint8_t bytes[] = {0x00, 0x0f, 0xab};
    EXPECT_EQ(SHA1Util::HexStringFromBytes(bytes), "000fab");
}

// ---- The envelope ----

WebResponse Reply(std::string body, long status = 200) {
    WebResponse r;
    r.statusCode = status;
    r.body = std::move(body);
    return r;
}

// Names match case-sensitively. The listed name unknown_error has a text of its own, distinct from
// the fallback given for names that are not in the table.
TEST(EnvelopeTest, StatusNamesGiveTheirTextsAndAnythingElseIsUnknown) {
    EXPECT_EQ(SocialBase::StatusMessage("token_expired"),
              "Received access token is not valid any more. It\u2019s required to get a new access token by new authentication "
              "request, and then to repeat current request with a new token.");
    EXPECT_EQ(SocialBase::StatusMessage("unknown_error"), "A generic error that doesn't fit in other types.");
    EXPECT_EQ(SocialBase::StatusMessage("invalid_value"),
              "Some of request parameters contains wrong data or it couldn\u2019t be accepted.");
    EXPECT_EQ(SocialBase::StatusMessage("missing_parameter"), "A required parameter is missing.");
    for (const char* other : {"TOKEN_EXPIRED", "", "nope"}) EXPECT_EQ(SocialBase::StatusMessage(other), "UNKOWN ERROR") << other;
}

TEST(EnvelopeTest, BodiesReadAsTheirOutcome) {
    struct Case {
        const char* name;
        WebResponse reply;
        bool success;
        std::string developer, ui;
    };
    // For a transport failure there is no body to judge, so the error text is used for both
    // messages.
    WebResponse refused;
    refused.isNetworkError = true;
    refused.error = "Couldn't connect to server";
    // A reader that recurses once per bracket could exhaust the stack on this input; the limit of
    // 256 levels turns it into an ordinary failure.
    std::string deep(100000, '[');
    // The body decides, not the HTTP code: status true succeeds even with 500. Only a JSON boolean
    // counts, so the string "true" fails. Bodies that cannot be read give the user a fixed text,
    // while the developer message states the position or kind of problem without quoting the body.
    std::vector<Case> cases = {
        {"success despite HTTP 500", Reply(R"({"status":true,"data":{}})", 500), true, "", ""},
        {"error name", Reply(R"({"status":false,"status_code":"access_denied","message":"No."})"), false,
         "This user is not allowed for requested data or requested action.", "No."},
        {"capitals", Reply(R"({"status":false,"status_code":"TOKEN_EXPIRED"})"), false, "UNKOWN ERROR", ""},
        {"empty name", Reply(R"({"status":false,"status_code":""})"), false, "UNKOWN ERROR", ""},
        {"no message", Reply(R"({"status":false,"status_code":"not_found"})"), false,
         "Requested object not found (eg the category or the product).", ""},
        {"string true", Reply(R"({"status":"true","data":{}})"), false, "UNKOWN ERROR", ""},
        {"html", Reply("<html>oops access_token=abc</html>", 502), false, "Unreadable reply: parse error at byte 1", "SERVER ERROR"},
        {"array", Reply("[]"), false, "Unreadable reply: not a JSON object", "SERVER ERROR"},
        {"null", Reply("null"), false, "Unreadable reply: not a JSON object", "SERVER ERROR"},
        {"deep nesting", Reply(deep), false, "Unreadable reply: nested deeper than 256 levels", "SERVER ERROR"},
        {"refused", refused, false, "Couldn't connect to server", "Couldn't connect to server"},
    };
    for (auto& c : cases) {
        StatusResponse s = SocialBase::GetStatusResponse(c.reply);
        EXPECT_EQ(s.isSuccess, c.success) << c.name;
        EXPECT_EQ(s.messageDeveloper, c.developer) << c.name;
        EXPECT_EQ(s.messageUI, c.ui) << c.name;
        // json is non-null exactly when the reply succeeded, so a caller must check isSuccess
        // before reading members from it.
        EXPECT_EQ(s.json.is_null(), !c.success) << c.name;
    }
}

// The body breaks off inside the token value, where a parser message that quotes its input near
// the error would expose part of the token.
TEST(EnvelopeTest, ACutReplyNeverLeaksItsTextIntoMessages) {
    StatusResponse s = SocialBase::GetStatusResponse(Reply(R"({"status":true,"data":{"access_token":"secret-tok)"));
    EXPECT_FALSE(s.isSuccess);
    EXPECT_EQ(s.messageDeveloper.find("secret"), std::string::npos);
    EXPECT_EQ(s.messageUI, "SERVER ERROR");
}

// ---- Reading records ----

StatusResponse Ok(const std::string& body) { return SocialBase::GetStatusResponse(Reply(body)); }

// Uses the fixture because these tests work on the preference store. The second test expects no
// token key at all, so it relies on starting without one.
class RecordReadingTest : public SocialTest::SocialTestBase {};

TEST_F(RecordReadingTest, SessionAnswersStoreTokenExpiryAndAccount) {
    auto& prefs = Engine::PlayerPrefs::Store();
    struct Case {
        const char* expires;
        const char* stored;
    };
    // The lifetime may arrive as a number or as a string; both forms are stored as the same text,
    // 3600.
    for (Case c : {Case{"3600", "3600"}, Case{"\"3600\"", "3600"}}) {
        AuthResponse a;
        a.status = Ok(std::string(R"({"status":true,"data":{"access_token":"T1","expires_in":)") + c.expires +
                      R"(,"user_info":{"user_id":7,"user_name":"ada","email_is_verified":true}}})");
        Auth::UserLogin(a, a.status);
        EXPECT_EQ(prefs.GetSecureString("social_access_token"), "T1");
        EXPECT_EQ(prefs.GetSecureString("social_expires_in"), c.stored);
        EXPECT_EQ(a.user.user_id, 7);
        EXPECT_TRUE(a.user.email_is_verified);
        // The account is saved as compact JSON with the members in the order the server sent them.
        EXPECT_EQ(prefs.GetSecureString("social_userJson"), R"({"user_id":7,"user_name":"ada","email_is_verified":true})");
    }
}

TEST_F(RecordReadingTest, SessionAnswersWithoutTokenOrAccountStoreNothing) {
    auto& prefs = Engine::PlayerPrefs::Store();
    // In turn: no token, a token that is not a string, an account that is not an object, and no
    // account.
    for (const char* data : {R"({"user_info":{}})", R"({"access_token":true,"user_info":{}})", R"({"access_token":"T","user_info":"x"})",
                             R"({"access_token":"T"})"}) {
        auto reply = Reply(std::string(R"({"status":true,"data":)") + data + "}");
        AuthResponse a = SocialBase::Read<AuthResponse>(reply, [](AuthResponse& r, const OrderedJson&) { Auth::UserLogin(r, r.status); });
        EXPECT_FALSE(a.status.isSuccess) << data;
        EXPECT_EQ(a.status.messageUI, "SERVER ERROR") << data;
        // The last two replies carry a usable token, so its absence here shows that nothing is
        // written until both token and account have been read.
        EXPECT_FALSE(prefs.HasSecureKey("social_access_token")) << data;
    }
}

TEST(RecordReaderTest, UserInfoIsTheMemberAfterStatusWhateverItsName) {
    EXPECT_EQ(Auth::ReadUserInfo(Ok(R"({"status":true,"account":{"user_id":5,"user_name":"b"}})").json).user_id, 5);
    // Document order matters: a parser that sorted its keys would put aaa first and return 9
    // instead of 6. With nothing after status, the default user with id 0 comes back.
    EXPECT_EQ(Auth::ReadUserInfo(Ok(R"({"status":true,"zzz":{"user_id":6},"aaa":{"user_id":9}})").json).user_id, 6);
    EXPECT_EQ(Auth::ReadUserInfo(Ok(R"({"status":true})").json).user_id, 0);
}

TEST(RecordReaderTest, ListsKeepServerOrderAndEmptyListsArePresent) {
    MyFriendsResponse f;
    // Ids 3 and 1 arrive out of numeric order, so a reader that sorted them would fail here.
    Friendship::ReadMyFriends(f, Ok(R"({"status":true,"data":{"items":[{"user_id":3},{"user_id":1}],"total_count":2}})").json);
    ASSERT_TRUE(f.friends);
    ASSERT_EQ(f.friends->size(), 2u);
    EXPECT_EQ((*f.friends)[0].user_id, 3);
    EXPECT_EQ(f.total_count, 2);
    MyFriendsResponse empty;
    Friendship::ReadMyFriends(empty, Ok(R"({"status":true,"data":{"items":[]}})").json);
    ASSERT_TRUE(empty.friends);
    EXPECT_TRUE(empty.friends->empty());
    // A list item that is not a record is a reading error, not a crash.
    auto reply = Reply(R"({"status":true,"data":{"items":[1,2]}})");
    // Goes through Read, which turns a failure inside the reader into a failed status. The list
    // stays absent, so a caller never sees one that was half filled.
    auto bad = SocialBase::Read<MyFriendsResponse>(reply, [](MyFriendsResponse& r, const OrderedJson& j) { Friendship::ReadMyFriends(r, j); });
    EXPECT_FALSE(bad.status.isSuccess);
    EXPECT_FALSE(bad.friends);
}

TEST(RecordReaderTest, ServerTimesReadNumbersAndNumericStrings) {
    TimeResponse t;
    // The remaining time is end_of_this_week minus now: 1700086400 - 1700000000 = 86400 seconds,
    // one day. Text that is not a number and missing members both read as timestamp 0.
    Others::ReadTime(t, Ok(R"({"status":true,"data":{"now":"1700000000","end_of_this_week":1700086400.0,"end_of_today":"x"}})").json);
    EXPECT_DOUBLE_EQ(t.remainingTime, 86400);
    EXPECT_EQ(t.RemainingDays(), 1);
    EXPECT_EQ(t.now.Kind(), Engine::DateTimeKind::Utc);
    EXPECT_EQ(t.now, Others::UnixTimeStampToDateTime(1700000000));
    EXPECT_EQ(t.end_of_today, Others::UnixTimeStampToDateTime(0));
    EXPECT_EQ(t.end_of_this_month, Others::UnixTimeStampToDateTime(0));
    TimeResponse before;
    Others::ReadTime(before, Ok(R"({"status":true,"data":{"now":100,"end_of_this_week":40}})").json);
    // A week end before now is not clamped: 40 - 100 = -60.
    EXPECT_DOUBLE_EQ(before.remainingTime, -60);
}

// An object document is turned back into compact text, while a string document is already that
// text. GetCustomData can therefore parse either form the same way.
TEST(RecordReaderTest, GameStatusDataIsTheDocumentWhetherObjectOrString) {
    GameStatusResponse object;
    GameStatus::ReadGameStatus(object, Ok(R"({"status":true,"data":{"level":4,"balance":9,"data":{"Health":3,"BuyedItems":[4,7]}}})").json);
    ASSERT_TRUE(object.userData);
    EXPECT_EQ(object.userData->data, R"({"Health":3,"BuyedItems":[4,7]})");
    EXPECT_EQ(object.GetCustomData<PlayerCustomData>().Health, 3);
    EXPECT_EQ(object.GetCustomData<PlayerCustomData>().BuyedItems, (std::vector<int32_t>{4, 7}));
    GameStatusResponse text;
    GameStatus::ReadGameStatus(text, Ok(R"({"status":true,"data":{"data":"{\"Health\":2}"}})").json);
    EXPECT_EQ(text.GetCustomData<PlayerCustomData>().Health, 2);
    GameStatusResponse empty;
    GameStatus::ReadGameStatus(empty, Ok(R"({"status":true,"data":{"data":""}})").json);
    EXPECT_EQ(empty.GetCustomData<PlayerCustomData>().Health, 0);
    // A response that never received userData must also yield default custom data rather than
    // dereference the missing record.
    EXPECT_EQ(GameStatusResponse{}.GetCustomData<PlayerCustomData>().Health, 0);
}

TEST(RecordReaderTest, PositionsAreReadPerPeriod) {
    ScorePositionResponse p;
    Scores::ReadPositions(p, Ok(R"({"status":true,"data":{"today":{"score":5,"position":2},"all_time":{"score":9,"position":1}}})").json);
    ASSERT_TRUE(p.today && p.all_time);
    EXPECT_EQ(p.today->position, 2);
    EXPECT_EQ(p.all_time->score, 9);
    // A period missing from the reply stays absent, so a caller can tell "no position" from a
    // score of 0.
    EXPECT_FALSE(p.this_week);
}

} // namespace
