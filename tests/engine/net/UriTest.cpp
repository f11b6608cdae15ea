/*
 * Checks percent-encoding of URIs, the masking of secrets in URLs meant for logs, and form
 * encoding, which depends on the same escaping rules. Each test compares exact strings, so the
 * case of hex digits and the order of fields count as part of the contract.
 */
#include "engine/net/Uri.h"

#include <gtest/gtest.h>

#include "engine/net/Redactor.h"
#include "engine/net/WebForm.h"

using namespace Engine::Net;

// Escaping works on UTF-8 bytes, so ü becomes two escapes. A plus has to be escaped because
// Unescape reads a bare one as a space, and the round trip would lose it.
TEST(Uri, EscapeKeepsOnlyUnreservedCharacters) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"x&y=z?#/", "x%26y%3Dz%3F%23%2F"},
        {"ü", "%C3%BC"},
        {"%", "%25"},
        {"", ""},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Uri::Escape(c.in), c.out) << c.in;
        EXPECT_EQ(Uri::Unescape(Uri::Escape(c.in)), c.in) << c.in;
    }
    // The explicit length keeps the zero byte, which would otherwise end the string.
    EXPECT_EQ(Uri::Escape(std::string("\0\xff", 2)), "%00%FF");
}

TEST(Uri, UnescapeLeavesBrokenEscapesAlone) {
    // Decoding is a single pass: the plus made from %2b is not turned into a space afterwards.
    EXPECT_EQ(Uri::Unescape("a+b%2b"), "a b+");
    EXPECT_EQ(Uri::Unescape("100%"), "100%");
    EXPECT_EQ(Uri::Unescape("%zz%4"), "%zz%4");
}

TEST(Uri, SchemeIsLowerCasedOrEmpty) {
    EXPECT_EQ(Uri::Scheme("HTTPS://x"), "https");
    EXPECT_EQ(Uri::Scheme("market://details?id=a"), "market");
    EXPECT_EQ(Uri::Scheme("no-scheme"), "");
    EXPECT_EQ(Uri::Scheme(":x"), "");
    // A scheme has to begin with a letter.
    EXPECT_EQ(Uri::Scheme("1http://x"), "");
}

// Names are compared without regard to case and after decoding, but are printed as they came. Near
// misses matter: sid is masked and side is not, code is masked and country_code is not. Parameters
// after a question mark, a hash or a semicolon are covered.
TEST(Redactor, MasksSecretLookingValuesOnly) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"https://h/p?client_id=1&access_token=abc&ui_lang=en", "https://h/p?client_id=1&access_token=***&ui_lang=en"},
        {"https://h/p?a=1&client_signature=ff00", "https://h/p?a=1&client_signature=***"},
        {"https://h/p?PassWord=x&new_pass=y&secret=z", "https://h/p?PassWord=***&new_pass=***&secret=***"},
        {"https://h/p?access%5Ftoken=abc", "https://h/p?access%5Ftoken=***"},
        {"https://h/p?token", "https://h/p?token"},
        {"https://h/p#access_token=abc&x=1", "https://h/p#access_token=***&x=1"},
        {"https://bob:hunter2@h/p?q=1", "https://bob:***@h/p?q=1"},
        {"https://h/p", "https://h/p"},
        {"https://h/p?email=a%40b&user_name=z", "https://h/p?email=a%40b&user_name=z"},
        {"https://h/p?pwd=1&user_pwd=2", "https://h/p?pwd=***&user_pwd=***"},
        {"https://h/p?session=a&PHPSESSID=b&session_id=c", "https://h/p?session=***&PHPSESSID=***&session_id=***"},
        {"https://h/p?sid=a&side=left", "https://h/p?sid=***&side=left"},
        {"https://h/p?jwt=a.b.c&id_jwt=d", "https://h/p?jwt=***&id_jwt=***"},
        {"https://h/cb?code=abc&country_code=TR", "https://h/cb?code=***&country_code=TR"},
        {"https://h/p;token=abc/q?x=1", "https://h/p;token=***/q?x=1"},
        {"https://h/p;jsessionid=abc;v=2", "https://h/p;jsessionid=***;v=2"},
        {"https://h/p?a=1;token=abc", "https://h/p?a=1;token=***"},
    };
    for (auto& c : cases) EXPECT_EQ(Redactor::Url(c.in), c.out) << c.in;
}

TEST(WebForm, EncodesInInsertionOrderAndRedactsForLogs) {
    WebForm form;
    form.Add("z", "last added first?");
    form.Add("password", "p w");
    form.Add("a", "");
    EXPECT_EQ(form.Encode(), "z=last%20added%20first%3F&password=p%20w&a=");
    // Names and order stay readable. The empty field is masked like the others, so the log does
    // not show that it was empty.
    EXPECT_EQ(form.EncodeForLog(), "z=***&password=***&a=***") << "no value of a form reaches a log line";
    EXPECT_EQ(WebForm().Encode(), "");
}
