/*
 * Runs a small account service over HTTPS, with accounts, sessions, friends, notices, game status
 * and score boards, held in memory and mirrored to one JSON file. A request enters through Serve,
 * which parses and merges its parameters, has Check test the signature, lets Handle do the named
 * operation, then saves and wraps the answer. Handle returns plain data or a Failure, and Serve
 * alone turns either into a reply and a request record. The public methods at the end share that
 * state with the request handler, so both sides take the same mutex. The constructor fills the
 * store before it creates the server.
 */
#include "tools/account-server/AccountServer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <variant>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/crypto/Sha1.h"
#include "engine/io/Files.h"
#include "engine/net/Redactor.h"
#include "engine/net/Uri.h"
#include "tools/testnet/LocalHttpsServer.h"

namespace AccountService {
namespace {
using Json = nlohmann::ordered_json;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Engine::Net::Uri;

// Requests outside this path are answered with not_found. Check also signs it as part of the
// request, so a change here changes the signature clients must compute.
constexpr const char* kPrefix = "/api/social-api/v1/json/tur/";

// Writes two lower-case digits a byte, high half first: 0x3f gives d[3] and d[15], "3f". The
// result is twice as long as the input.
std::string Hex(const unsigned char* p, size_t n) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

// The text has twice as many characters as bytes asked for, so RandomHex(16) gives a salt of 32
// characters.
std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> b(bytes);
    RAND_bytes(b.data(), int(bytes));
    return Hex(b.data(), b.size());
}

// The salt goes in as its hex text, not as the bytes it spells, and the result is 64 hex
// characters. Changing the round count, the digest or the treatment of the salt would make the
// hashes already in accounts.json stop matching.
std::string HashPassword(const std::string& password, const std::string& salt) {
    unsigned char out[32];
    PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                      int(salt.size()), 100000, EVP_sha256(), sizeof out, out);
    return Hex(out, sizeof out);
}

// Compares in time that does not depend on where the texts differ, which suits signatures, codes
// and hashes. The size test must come first, because CRYPTO_memcmp reads a.size() bytes from both
// sides.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Splits before unescaping, so an escaped & or = inside a value cannot cut it in two. Empty parts
// are skipped and only the first = separates: "a=1&&b&c=x=y" gives (a, 1), (b, empty) and (c,
// x=y). Order and duplicates are kept; Serve deals with the duplicates.
Pairs ParsePairs(std::string_view text) {
    Pairs out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('&', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(at, end - at);
        if (!part.empty()) {
            size_t eq = part.find('=');
            // Without an = sign eq is npos, and substr(0, npos) takes the whole part as the key.
            std::string k = Uri::Unescape(part.substr(0, eq));
            std::string v = eq == std::string_view::npos ? std::string() : Uri::Unescape(part.substr(eq + 1));
            out.emplace_back(std::move(k), std::move(v));
        }
        at = end + 1;
    }
    return out;
}

// The code becomes status_code in the reply and the verdict in the request record; the message is
// the text for the player.
struct Failure {
    std::string code;
    std::string message;
};

// Guests have an empty e-mail, salt and hash. An empty hash means that no password can sign in to
// the account.
struct User {
    int id = 0;
    std::string email, userName, firstName, lastName, birthday, gender, country;
    std::string salt, hash;
    bool verified = false, suspended = false;
};

// The token text itself is the key in the tokens map. Expiry is in seconds since 1970 on the clock
// of Now(), as are the other times in the store.
struct Token {
    int userId = 0;
    double expires = 0;
};

// Exists only while the request is open: accepting or cancelling erases it, while ignoring keeps
// it with the flag set.
struct FriendRequest {
    int id = 0, from = 0, to = 0;
    bool ignored = false;
    double created = 0;
};

// Here to is the player who reads the notice and from the one whose action caused it.
struct Notice {
    int id = 0, to = 0, from = 0;
    std::string type, message;
    bool seen = false;
    double created = 0;
};

// One per user. The data stays null until the game first stores some, and an updated value of 0
// means never stored.
struct Status {
    int level = 0, balance = 0;
    Json data;  // object or string
    double updated = 0;
};

// ToJson does not write direction and format, so a loaded board has the defaults given here.
struct Board {
    int id = 0;
    std::string name, code, description, direction = "desc", format = "number";
};

// One entry per submission, not per player; the best score is worked out when a board is read. The
// country is copied from the user at submission, so the country filter goes by that copy.
struct Score {
    std::string board;
    int userId = 0, score = 0;
    std::string os, country;
    double at = 0;
};

// The purpose is "verify" or "reset", and a code mailed for one is refused for the other.
struct Code {
    std::string code, purpose;
    double expires = 0;
};

// Formats in UTC and drops fractions of a second: 90.5 gives "1970-01-01 00:01:30". The text takes
// 19 characters and a terminator, well within the buffer.
std::string Iso(double t) {
    std::time_t s = std::time_t(t);
    std::tm tm{};
    gmtime_r(&s, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}
} // namespace

// The helpers here do not lock. They expect the caller to hold the mutex, except in the
// constructor, where no request can arrive yet.
struct AccountServer::Impl {
    ServerConfig config;
    std::unique_ptr<TestNet::LocalHttpsServer> https;
    // Held by Serve for a whole request and by the public methods that touch the store or the
    // hooks. It is not recursive, so nothing called under it may call one of those public methods.
    mutable std::mutex mutex;

    // Store.
    std::map<int, User> users;
    // Ordered maps keep references to their elements valid across inserts, which the handlers rely
    // on when they hold a User& or User* while changing other entries.
    std::map<std::string, Token> tokens;
    // The lower id comes first, so a friendship has one entry whichever side asks. Lookups build
    // the same order with std::minmax.
    std::set<std::pair<int, int>> friends;  // (low, high)
    std::vector<FriendRequest> requests;
    std::vector<Notice> notices;
    std::map<int, Status> statuses;
    std::vector<Board> boards;
    std::vector<Score> scores;
    // One code per address: a new mail replaces the earlier code, even one sent for the other
    // purpose.
    std::map<std::string, Code> codes;  // by e-mail
    // Shared by users, friend requests and notices, so an id is not reused between these kinds. It
    // starts at 1, which leaves 0 free to mean no user.
    int nextId = 1;

    // Hooks.
    double clockOffset = 0;
    double stallNext = 0;
    // A body and status to send in place of the next real answer; Serve clears it once used.
    std::optional<std::pair<std::string, int>> scripted;
    std::vector<RequestRecord> seen;

    // The offset shifts every time the service reads, so moving it forward expires tokens and
    // codes and moves the score periods without waiting.
    double Now() const {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count() + clockOffset;
    }

    // Serve and Suspend reach this with the mutex held, so a config.log callback that calls back
    // into a locking method of AccountServer would deadlock.
    void Log(const std::string& line) const {
        if (config.log) config.log(line);
        else std::cerr << line << std::endl;
    }

    // ---- Persistence ----

    Json ToJson() const {
        // The key names here must match those in FromJson, which falls back to a default for a
        // missing key without any report.
        Json j;
        j["nextId"] = nextId;
        j["users"] = Json::array();
        for (auto& [id, u] : users)
            j["users"].push_back({{"id", u.id}, {"email", u.email}, {"user_name", u.userName}, {"first_name", u.firstName},
                                  {"last_name", u.lastName}, {"birthday", u.birthday}, {"gender", u.gender},
                                  {"country", u.country}, {"salt", u.salt}, {"hash", u.hash}, {"verified", u.verified},
                                  {"suspended", u.suspended}});
        j["tokens"] = Json::object();
        for (auto& [t, tok] : tokens) j["tokens"][t] = {{"user", tok.userId}, {"expires", tok.expires}};
        j["friends"] = Json::array();
        for (auto& [a, b] : friends) j["friends"].push_back({a, b});
        j["requests"] = Json::array();
        for (auto& r : requests)
            j["requests"].push_back({{"id", r.id}, {"from", r.from}, {"to", r.to}, {"ignored", r.ignored}, {"created", r.created}});
        j["notifications"] = Json::array();
        for (auto& n : notices)
            j["notifications"].push_back({{"id", n.id}, {"to", n.to}, {"from", n.from}, {"type", n.type},
                                          {"message", n.message}, {"seen", n.seen}, {"created", n.created}});
        j["status"] = Json::object();
        // JSON object keys are text, so the user id is written as a string and FromJson turns it
        // back with atoi.
        for (auto& [id, s] : statuses)
            j["status"][std::to_string(id)] = {{"level", s.level}, {"balance", s.balance}, {"data", s.data}, {"updated", s.updated}};
        j["boards"] = Json::array();
        for (auto& b : boards)
            j["boards"].push_back({{"id", b.id}, {"name", b.name}, {"code", b.code}, {"description", b.description}});
        j["scores"] = Json::array();
        for (auto& s : scores)
            j["scores"].push_back({{"board", s.board}, {"user", s.userId}, {"score", s.score}, {"os", s.os},
                                   {"country", s.country}, {"at", s.at}});
        j["codes"] = Json::object();
        for (auto& [e, c] : codes) j["codes"][e] = {{"code", c.code}, {"purpose", c.purpose}, {"expires", c.expires}};
        return j;
    }

    // Reads a member tolerantly: a missing key or a value of the wrong type gives the fallback, so
    // one bad field does not stop a load. T follows from the fallback, hence 0.0 for times, and
    // std::string is named where the fallback is a literal.
    template <class T>
    static T Get(const Json& j, const char* key, T fallback) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        try {
            return it->get<T>();
        } catch (...) {
            return fallback;
        }
    }

    // Adds to the store rather than replacing it: users with the same id are overwritten, but
    // requests, notices, boards and scores are appended. Calling it twice with the same document
    // would double those lists.
    void FromJson(const Json& j) {
        nextId = Get(j, "nextId", 1);
        for (auto& u : j.value("users", Json::array())) {
            User x;
            x.id = Get(u, "id", 0);
            x.email = Get<std::string>(u, "email", "");
            x.userName = Get<std::string>(u, "user_name", "");
            x.firstName = Get<std::string>(u, "first_name", "");
            x.lastName = Get<std::string>(u, "last_name", "");
            x.birthday = Get<std::string>(u, "birthday", "");
            x.gender = Get<std::string>(u, "gender", "");
            x.country = Get<std::string>(u, "country", config.country);
            x.salt = Get<std::string>(u, "salt", "");
            x.hash = Get<std::string>(u, "hash", "");
            x.verified = Get(u, "verified", false);
            x.suspended = Get(u, "suspended", false);
            // A saved user has a salt and keeps the stored hash. A fresh salt is made only when
            // none is given and a password is present, so an entry with neither stays without a
            // password.
            if (x.salt.empty() && u.contains("password")) {
                // Seed files give plain passwords; only their hashes are kept.
                x.salt = RandomHex(16);
                x.hash = HashPassword(Get<std::string>(u, "password", ""), x.salt);
            }
            // Ids of 0 and below are dropped, as 0 stands for no user elsewhere.
            if (x.id > 0) users[x.id] = x;
            nextId = std::max(nextId, x.id + 1);
        }
        if (auto t = j.find("tokens"); t != j.end() && t->is_object())
            for (auto& [k, v] : t->items()) tokens[k] = {Get(v, "user", 0), Get(v, "expires", 0.0)};
        // Pairs go in as they stand, so a file must give the lower id first, as in [2, 7], for the
        // lookups by std::minmax to find them. Entries that are not two integers are skipped.
        for (auto& f : j.value("friends", Json::array()))
            if (f.is_array() && f.size() == 2 && f[0].is_number_integer() && f[1].is_number_integer())
                friends.insert({f[0].get<int>(), f[1].get<int>()});
        for (auto& r : j.value("requests", Json::array()))
            requests.push_back({Get(r, "id", 0), Get(r, "from", 0), Get(r, "to", 0), Get(r, "ignored", false), Get(r, "created", 0.0)});
        for (auto& n : j.value("notifications", Json::array()))
            notices.push_back({Get(n, "id", 0), Get(n, "to", 0), Get(n, "from", 0), Get<std::string>(n, "type", ""),
                               Get<std::string>(n, "message", ""), Get(n, "seen", false), Get(n, "created", 0.0)});
        if (auto s = j.find("status"); s != j.end() && s->is_object())
            for (auto& [k, v] : s->items())
                statuses[std::atoi(k.c_str())] = {Get(v, "level", 0), Get(v, "balance", 0), v.value("data", Json("")), Get(v, "updated", 0.0)};
        for (auto& b : j.value("boards", Json::array()))
            boards.push_back({Get(b, "id", 0), Get<std::string>(b, "name", ""), Get<std::string>(b, "code", ""),
                              Get<std::string>(b, "description", "")});
        // A score without a time counts as made now, so seeded scores fall into the current
        // periods.
        for (auto& s : j.value("scores", Json::array()))
            scores.push_back({Get<std::string>(s, "board", ""), Get(s, "user", 0), Get(s, "score", 0),
                              Get<std::string>(s, "os", "android"), Get<std::string>(s, "country", ""), Get(s, "at", Now())});
        if (auto c = j.find("codes"); c != j.end() && c->is_object())
            for (auto& [k, v] : c->items())
                codes[k] = {Get<std::string>(v, "code", ""), Get<std::string>(v, "purpose", ""), Get(v, "expires", 0.0)};
        // Raises the counter above the ids of notices and requests as well, since a hand-written
        // file may lack nextId or give one that is too low. With a highest id of 41, the next is
        // 42.
        for (auto& n : notices) nextId = std::max(nextId, n.id + 1);
        for (auto& r : requests) nextId = std::max(nextId, r.id + 1);
    }

    std::filesystem::path StoreFile() const { return config.dataDir / "accounts.json"; }

    // Writes the whole store each time. A failed write is logged and the service goes on from
    // memory; the next call writes the full state again.
    void Save() const {
        // An empty data directory means the accounts live in memory only; Load makes the same
        // test.
        if (config.dataDir.empty()) return;
        std::string text = ToJson().dump(1);
        if (!Engine::Files::WriteAtomic(StoreFile(), text))
            Log("account-server: could not save " + StoreFile().string());
    }

    // A missing file is a normal first start and leaves the store empty without a message.
    void Load() {
        if (config.dataDir.empty()) return;
        std::ifstream in(StoreFile(), std::ios::binary);
        if (!in) return;
        std::stringstream ss;
        ss << in.rdbuf();
        // The false argument makes the parser return a discarded value instead of throwing, so bad
        // text reaches the test below.
        auto parsed = Json::parse(ss.str(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || Engine::JsonDepth(ss.str()) > Engine::kMaxJsonDepth) {
            std::error_code ec;
            // Moving the file matters because the next Save would otherwise write over it. The
            // error_code form keeps a failed rename from throwing.
            std::filesystem::rename(StoreFile(), StoreFile().string() + ".corrupt", ec);
            Log("account-server: " + StoreFile().string() + " is unreadable; kept aside as .corrupt, starting empty");
            return;
        }
        FromJson(parsed);
    }

    // Reads the same layout as the saved store, with "password" allowed in place of salt and hash.
    // A missing or unreadable file is logged and leaves the store as it was; the file itself is
    // not moved.
    void Seed(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return Log("account-server: no seed file " + file.string());
        std::stringstream ss;
        ss << in.rdbuf();
        auto parsed = Json::parse(ss.str(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) return Log("account-server: seed file " + file.string() + " is unreadable");
        FromJson(parsed);
    }

    // ---- Replies ----

    static Json Ok(Json data) {
        // Json keeps members in insertion order, so "status" comes out ahead of "data". Serve
        // relies on the same order for user-info.
        Json j;
        j["status"] = true;
        j["data"] = std::move(data);
        return j;
    }

    // The full name falls back to the user name when first and last name are both empty or blank.
    // First name "Ada" with no last name gives "Ada", without a trailing space.
    Json UserInfo(const User& u) const {
        return {{"user_id", u.id},
                {"user_name", u.userName},
                {"full_name", (u.firstName + " " + u.lastName).find_first_not_of(' ') == std::string::npos
                                  ? u.userName
                                  : u.firstName + (u.lastName.empty() ? "" : " " + u.lastName)},
                {"gender", u.gender},
                {"email", u.email},
                {"email_is_verified", u.verified},
                {"first_name", u.firstName},
                {"last_name", u.lastName},
                {"birthday", u.birthday},
                {"num_of_profile_likes", 0},
                {"num_of_feed_likes", 0},
                {"is_suspended", u.suspended},
                {"is_online", true},
                {"country_code", u.country}};
    }

    // An id with no account still gives an object with the same keys and empty texts, so lists
    // keep their shape.
    Json UserShort(int id) const {
        auto it = users.find(id);
        if (it == users.end()) return {{"user_id", id}, {"user_name", ""}, {"full_name", ""}, {"gender", ""}};
        return {{"user_id", id}, {"user_name", it->second.userName}, {"full_name", UserInfo(it->second)["full_name"]},
                {"gender", it->second.gender}};
    }

    // Adds a token without touching the user's other ones, so several sessions can be open at
    // once. A caller that wants the old ones gone must erase them first, as update-profile and the
    // password reset do.
    Json Session(const User& u) {
        std::string token = RandomHex(24);
        tokens[token] = {u.id, Now() + config.tokenLifetimeSeconds};
        return {{"access_token", token}, {"expires_in", int(config.tokenLifetimeSeconds)}, {"user_info", UserInfo(u)}};
    }

    // Stores a code that lasts 15 minutes (900 seconds).
    void Mail(const std::string& email, const std::string& purpose) {
        unsigned char b[4];
        RAND_bytes(b, 4);
        // Joins four random bytes into one number and keeps its last six decimal digits. The
        // format pads with zeros, so 42 becomes "000042"; six digits and the terminator fit the
        // buffer of 8.
        uint32_t n = (uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]) % 1000000;
        char code[8];
        std::snprintf(code, sizeof code, "%06u", n);
        codes[email] = {code, purpose, Now() + 15 * 60};
        // This line stands in for the mail; it is the one place a code is shown.
        std::cout << "mail to " << email << ": code " << code << std::endl;
    }

    // Succeeds only when address, purpose, time and code all match, and then erases the code. The
    // erase changes the store, so callers should make their other checks first.
    bool TakeCode(const std::string& email, const std::string& code, const std::string& purpose) {
        auto it = codes.find(email);
        if (it == codes.end() || it->second.purpose != purpose || it->second.expires < Now() || !SameText(it->second.code, code))
            return false;
        codes.erase(it);  // single use
        return true;
    }

    // Returns a pointer into the users map, or null. An empty address matches nobody, which keeps
    // guests, who have none, from being found by it.
    User* ByEmail(const std::string& email) {
        for (auto& [id, u] : users)
            if (!email.empty() && u.email == email) return &u;
        return nullptr;
    }
    User* ByName(const std::string& name) {
        for (auto& [id, u] : users)
            if (!name.empty() && u.userName == name) return &u;
        return nullptr;
    }

    // Adds an unseen notice at the end; the reader walks the list backwards to show the newest
    // first.
    void Notify(int to, int from, const std::string& type, const std::string& message) {
        notices.push_back({nextId++, to, from, type, message, false, Now()});
    }

    // ---- Handling ----

    struct Call {
        std::string method, name, host;
        Pairs query, form;
        std::map<std::string, std::string> values;  // every pair but the signature, duplicates agreeing
        // A missing key and an empty value look the same here; Has tells them apart. The shared
        // empty string lets both cases return a reference.
        const std::string& Value(const std::string& key) const {
            static const std::string none;
            auto it = values.find(key);
            return it == values.end() ? none : it->second;
        }
        bool Has(const std::string& key) const { return values.count(key) != 0; }
    };

    // Rebuilds the signed text from method, path, host, sorted pairs and the client secret, one to
    // a line, and compares its SHA-1 in hex. The values are the unescaped ones in the byte order
    // of the map's keys: email=b and client_id=a are joined as "client_id=a&email=b". The host is
    // the header as sent, so client and server must agree on its port too.
    std::optional<Failure> Check(Call& call, const std::string& signature) const {
        std::string line;
        bool first = true;
        for (auto& [k, v] : call.values) {
            if (!first) line += '&';
            first = false;
            line += k + "=" + v;
        }
        std::string s = call.method + "\n" + kPrefix + call.name + "\n" + call.host + "\n" + line + "\n" + config.clientSecret + "\n";
        auto digest = Engine::Sha1::Digest(s);
        std::string expected = Hex(digest.data(), digest.size());
        if (!SameText(expected, signature)) return Failure{"access_denied", "Invalid signature."};
        if (!SameText(call.Value("client_id"), config.clientId)) return Failure{"access_denied", "Unknown client."};
        return std::nullopt;
    }

    // Resolves the access token to a user id and writes userId only on success. An expired token
    // is erased as it is met, so the same token gives token_expired once and auth_required after
    // that.
    std::optional<Failure> Authed(const Call& call, int& userId) {
        const std::string& token = call.Value("access_token");
        if (token.empty()) return Failure{"auth_required", "Please sign in."};
        auto it = tokens.find(token);
        if (it == tokens.end()) return Failure{"auth_required", "Please sign in."};
        if (it->second.expires < Now()) {
            tokens.erase(it);
            return Failure{"token_expired", "Your session has ended; please sign in again."};
        }
        // A loaded store may hold tokens for users it lacks. Because of this test, handlers can
        // use users[uid] afterwards without creating an empty account.
        if (!users.count(it->second.userId)) return Failure{"auth_required", "Please sign in."};
        userId = it->second.userId;
        return std::nullopt;
    }

    // An empty value counts as missing, and the first such key in the list is the one named in the
    // message.
    static std::optional<Failure> Need(const Call& call, std::initializer_list<const char*> keys) {
        for (auto* k : keys)
            if (call.Value(k).empty()) return Failure{"missing_parameter", std::string("Missing ") + k + "."};
        return std::nullopt;
    }

    // Takes the whole text or nothing, and leaves out alone on failure, so a default set by the
    // caller survives. "12x" fails at the x. With a 64-bit long, "9999999999" passes the length
    // test but fails the range test.
    static bool ToInt(const std::string& s, int& out) {
        if (s.empty() || s.size() > 10) return false;
        char* end = nullptr;
        long v = std::strtol(s.c_str(), &end, 10);
        if (*end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
        out = int(v);
        return true;
    }

    static bool LooksLikeEmail(const std::string& e) {
        size_t at = e.find('@');
        return at != std::string::npos && at > 0 && e.find('.', at) != std::string::npos && e.size() <= 254;
    }

    // Every request's own handling; answers the data object, or a failure.
    std::variant<Json, Failure> Handle(const Call& c) {
        // Tests the HTTP method; the name alone does not decide it, since "scores" serves both GET
        // and POST.
        auto expect = [&](const char* m) -> std::optional<Failure> {
            if (c.method != m) return Failure{"invalid_method", std::string("Use ") + m + "."};
            return std::nullopt;
        };
        int uid = 0;
// Leaves Handle with the failure if the check gives one, else goes on. The checks therefore run in
// written order, and uid is valid only after the Authed line.
#define ROADVEX_TRY(x) if (auto f_ = (x)) return *f_
        const std::string& n = c.name;
        if (n == "register") {
            ROADVEX_TRY(expect("POST"));
            ROADVEX_TRY(Need(c, {"email", "user_name", "password"}));
            // These tests come before an id is taken, so a refused registration changes nothing.
            if (!LooksLikeEmail(c.Value("email"))) return Failure{"invalid_value", "That e-mail address is not valid."};
            if (ByEmail(c.Value("email"))) return Failure{"invalid_value", "That e-mail address is taken."};
            if (ByName(c.Value("user_name"))) return Failure{"invalid_value", "That user name is taken."};
            User u;
            u.id = nextId++;
            u.email = c.Value("email");
            u.userName = c.Value("user_name");
            u.firstName = c.Value("first_name");
            u.lastName = c.Value("last_name");
            u.birthday = c.Value("birthday");
            u.gender = c.Value("gender");
            u.country = config.country;
            u.salt = RandomHex(16);
            u.hash = HashPassword(c.Value("password"), u.salt);
            users[u.id] = u;
            return Session(users[u.id]);
        }
        // Changes only the fields that were sent. Has is used rather than Value, so an empty
        // birthday clears the stored one while a missing birthday leaves it.
        if (n == "update-profile") {
            ROADVEX_TRY(expect("POST"));
            ROADVEX_TRY(Authed(c, uid));
            User& u = users[uid];
            if (c.Has("email")) {
                if (!LooksLikeEmail(c.Value("email"))) return Failure{"invalid_value", "That e-mail address is not valid."};
                // The user's own record may match, so sending the current address again is
                // accepted.
                if (auto* other = ByEmail(c.Value("email")); other && other->id != uid)
                    return Failure{"invalid_value", "That e-mail address is taken."};
                // Must run before the new address is stored, or the two would always be equal and
                // a changed address would stay verified.
                if (u.email != c.Value("email")) u.verified = false;
                u.email = c.Value("email");
            }
            if (c.Has("user_name")) {
                if (auto* other = ByName(c.Value("user_name")); other && other->id != uid)
                    return Failure{"invalid_value", "That user name is taken."};
                u.userName = c.Value("user_name");
            }
            if (c.Has("password")) {
                u.salt = RandomHex(16);
                u.hash = HashPassword(c.Value("password"), u.salt);
            }
            if (c.Has("first_name")) u.firstName = c.Value("first_name");
            if (c.Has("last_name")) u.lastName = c.Value("last_name");
            if (c.Has("birthday")) u.birthday = c.Value("birthday");
            if (c.Has("gender")) u.gender = c.Value("gender");
            // The caller's token is replaced by the one from Session; tokens from the user's other
            // sign-ins stay valid.
            tokens.erase(c.Value("access_token"));
            return Session(u);
        }
        if (n == "auth") {
            ROADVEX_TRY(expect("POST"));
            // No e-mail means a guest: a new account is made on every such call, and the returned
            // token is the way into it. With id 12 the name is "Guest12".
            if (c.Value("email").empty()) {
                User u;
                u.id = nextId++;
                u.userName = "Guest" + std::to_string(u.id);
                u.country = config.country;
                users[u.id] = u;
                return Session(users[u.id]);
            }
            User* u = ByEmail(c.Value("email"));
            // Unknown address, account without a password and wrong password share one answer. The
            // null test must stay first, as the others read through u.
            if (!u || u->hash.empty() || !SameText(HashPassword(c.Value("password"), u->salt), u->hash))
                return Failure{"access_denied", "Wrong e-mail or password."};
            return Session(*u);
        }
        if (n == "check-user-name" || n == "check-email") {
            ROADVEX_TRY(expect("GET"));
            bool byName = n == "check-user-name";
            ROADVEX_TRY(Need(c, {byName ? "user_name" : "email"}));
            bool exists = byName ? ByName(c.Value("user_name")) != nullptr : ByEmail(c.Value("email")) != nullptr;
            return Json{{"exists", exists}};
        }
        if (n == "verify-email") {
            ROADVEX_TRY(expect("POST"));
            ROADVEX_TRY(Authed(c, uid));
            ROADVEX_TRY(Need(c, {"code"}));
            User& u = users[uid];
            if (!TakeCode(u.email, c.Value("code"), "verify")) return Failure{"invalid_value", "That code is not valid."};
            u.verified = true;
            return Json::object();
        }
        if (n == "send-verification-email") {
            ROADVEX_TRY(expect("POST"));
            ROADVEX_TRY(Authed(c, uid));
            if (users[uid].email.empty()) return Failure{"invalid_value", "The account has no e-mail address."};
            Mail(users[uid].email, "verify");
            return Json::object();
        }
        if (n == "user-info") {
            ROADVEX_TRY(expect("GET"));
            ROADVEX_TRY(Authed(c, uid));
            // Serve takes the account out of "__user" and places it beside "status", so this key
            // does not reach the client.
            return Json{{"__user", UserInfo(users[uid])}};
        }
        if (n == "logout") {
            ROADVEX_TRY(expect("POST"));
            ROADVEX_TRY(Authed(c, uid));
            tokens.erase(c.Value("access_token"));
            return Json::object();
        }
        if (n == "reset-password/step-1") {
            ROADVEX_TRY(expect("POST"));
            ROADVEX_TRY(Need(c, {"email"}));
            // The same answer whether or not the address is known.
            if (ByEmail(c.Value("email"))) Mail(c.Value("email"), "reset");
            return Json::object();
        }
        if (n == "reset-password/step-2") {
            ROADVEX_TRY(expect("POST"));
            ROADVEX_TRY(Need(c, {"email", "code", "password_1", "password_2"}));
            // Compared before TakeCode, so a mistyped second password does not use up the code.
            if (c.Value("password_1") != c.Value("password_2")) return Failure{"invalid_value", "The passwords differ."};
            User* u = ByEmail(c.Value("email"));
            if (!u || !TakeCode(u->email, c.Value("code"), "reset")) return Failure{"invalid_value", "That code is not valid."};
            u->salt = RandomHex(16);
            u->hash = HashPassword(c.Value("password_1"), u->salt);
            // Ends the user's existing sessions before Session opens a new one; in the other order
            // the new token would be erased too. map::erase returns the next element, which keeps
            // the loop valid.
            for (auto it = tokens.begin(); it != tokens.end();) it = it->second.userId == u->id ? tokens.erase(it) : std::next(it);
            return Session(*u);
        }
        if (n == "countries") {
            ROADVEX_TRY(expect("GET"));
            // ToInt leaves this default alone when no limit is sent. A limit of 0 or less gives an
            // empty list.
            int limit = 1000;
            if (c.Has("limit") && !ToInt(c.Value("limit"), limit)) return Failure{"invalid_value", "Bad limit."};
            Json items = Json::array();
            // Ids are just positions in the country table, counted from 1, so reordering the table
            // renumbers them.
            int id = 1;
            for (auto& [code, name] : countries) {
                if (int(items.size()) >= limit) break;
                items.push_back({{"id", id++}, {"name", name}, {"iso2", code}, {"iso3", ""}});
            }
            return Json{{"items", items}};
        }
        if (n == "date") {
            ROADVEX_TRY(expect("GET"));
            double now = std::floor(Now());
            // The last second of the current UTC day: for now = 100000 the day starts at 86400 and
            // ends at 172799.
            double day = std::floor(now / 86400) * 86400 + 86400 - 1;
            // Weeks end on Sunday night; 1970-01-01 was a Thursday.
            long days = long(std::floor(now / 86400));
            // Adding 3 makes Monday 0 and Sunday 6. Day 1, a Friday, gives (1 + 3) % 7 = 4 and so
            // 2 days to Sunday, day 3, whose last second is 345599. On a Sunday the result is 0.
            long toSunday = (6 - ((days + 3) % 7));
            double week = double(days + toSunday) * 86400 + 86400 - 1;
            std::time_t s = std::time_t(now);
            std::tm tm{};
            gmtime_r(&s, &tm);
            // Moves to the first of the next month at midnight, from which one second is taken
            // off. In December tm_mon becomes 12, which timegm turns into January of the next
            // year.
            tm.tm_mon += 1;
            tm.tm_mday = 1;
            tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
            double month = double(timegm(&tm)) - 1;
            return Json{{"now", now}, {"end_of_today", day}, {"end_of_this_week", week}, {"end_of_this_month", month}};
        }
        // The numbers are the case labels of the switch below, so the two must change together.
        static const std::map<std::string, int> friendVerbs = {{"send-friendship-request", 0}, {"accept-friendship-request", 1},
                                                               {"ignore-friendship-request", 2}, {"cancel-friendship-request", 3},
                                                               {"remove-friendship", 4}};
        if (auto verb = friendVerbs.find(n); verb != friendVerbs.end()) {
            ROADVEX_TRY(expect("POST"));
            ROADVEX_TRY(Authed(c, uid));
            ROADVEX_TRY(Need(c, {"user_id"}));
            int other = 0;
            // Refusing the caller's own id keeps pairs of one user with himself out of the friends
            // set.
            if (!ToInt(c.Value("user_id"), other) || !users.count(other) || other == uid)
                return Failure{"not_found", "No such player."};
            // The pair holds references to uid and other, so both must stay alive and unchanged
            // while it is used.
            auto pair = std::minmax(uid, other);
            // Finds a request in one direction only. The sender looks for (uid, other), the
            // receiver for (other, uid), so nobody can accept a request they sent themselves.
            auto open = [&](int from, int to) {
                return std::find_if(requests.begin(), requests.end(), [&](auto& r) { return r.from == from && r.to == to; });
            };
            switch (verb->second) {
            case 0:
                if (friends.count(pair)) return Failure{"invalid_value", "You are friends already."};
                // An ignored request still counts as sent, so the sender cannot repeat it until it
                // is cancelled or accepted.
                if (open(uid, other) != requests.end()) return Failure{"invalid_value", "The request was sent already."};
                requests.push_back({nextId++, uid, other, false, Now()});
                Notify(other, uid, "friendship_request", users[uid].userName + " wants to be your friend.");
                break;
            case 1: {
                auto it = open(other, uid);
                if (it == requests.end()) return Failure{"not_found", "No such request."};
                requests.erase(it);
                friends.insert(pair);
                Notify(other, uid, "friendship_accepted", users[uid].userName + " accepted your friend request.");
                break;
            }
            case 2: {
                auto it = open(other, uid);
                if (it == requests.end()) return Failure{"not_found", "No such request."};
                // The entry stays and moves to the receiver's ignored list, from where it can
                // still be accepted. The sender gets no notice.
                it->ignored = true;
                break;
            }
            case 3: {
                auto it = open(uid, other);
                if (it == requests.end()) return Failure{"not_found", "No such request."};
                requests.erase(it);
                break;
            }
            case 4:
                if (!friends.erase(pair)) return Failure{"not_found", "You are not friends."};
                break;
            }
            return Json::object();
        }
        if (n == "friendship-requests") {
            ROADVEX_TRY(expect("GET"));
            ROADVEX_TRY(Authed(c, uid));
            ROADVEX_TRY(Need(c, {"type", "is_ignored"}));
            const std::string& type = c.Value("type");
            if (type != "to_me" && type != "from_me") return Failure{"invalid_value", "Bad type."};
            // "1" selects ignored requests; other values select the rest. An empty value was
            // already refused by Need.
            bool ignored = c.Value("is_ignored") == "1";
            Json items = Json::array();
            // Requests are appended as they come, so walking backwards lists the newest first.
            for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
                auto& r = *it;
                if ((type == "to_me" ? r.to : r.from) != uid || r.ignored != ignored) continue;
                items.push_back({{"id", r.id}, {"user_from", UserShort(r.from)}, {"user_to", UserShort(r.to)},
                                 {"is_ignored", r.ignored}, {"created_at", Iso(r.created)}});
            }
            return Json{{"items", items}};
        }
        if (n == "my-friends") {
            ROADVEX_TRY(expect("GET"));
            ROADVEX_TRY(Authed(c, uid));
            std::vector<Json> list;
            for (auto& [a, b] : friends)
                if (a == uid || b == uid) list.push_back(UserInfo(users[a == uid ? b : a]));
            std::sort(list.begin(), list.end(), [](auto& x, auto& y) { return x["full_name"] < y["full_name"]; });
            return Json{{"items", list}, {"total_count", list.size()}};
        }
        if (n == "notifications") {
            ROADVEX_TRY(expect("GET"));
            ROADVEX_TRY(Authed(c, uid));
            // Without is_seen=all only unseen notices are listed. Reading does not mark them; that
            // takes mark-notifications.
            bool all = c.Value("is_seen") == "all";
            Json items = Json::array();
            for (auto it = notices.rbegin(); it != notices.rend(); ++it) {
                if (it->to != uid || (!all && it->seen)) continue;
                items.push_back({{"id", it->id}, {"user_from", UserShort(it->from)}, {"type", it->type}, {"is_seen", it->seen},
                                 {"message", it->message}, {"created_at", Iso(it->created)}});
            }
            return Json{{"items", items}};
        }
        if (n == "mark-notifications") {
            ROADVEX_TRY(expect("POST"));
            ROADVEX_TRY(Authed(c, uid));
            for (auto& note : notices)
                if (note.to == uid) note.seen = true;
            return Json::object();
        }
        if (n == "game-status") {
            ROADVEX_TRY(expect("GET"));
            ROADVEX_TRY(Authed(c, uid));
            ROADVEX_TRY(Need(c, {"game_code"}));
            // Creates a blank status on the first read, whose null data is answered as an empty
            // string. The game_code must be sent, but the status is kept by user alone.
            auto& s = statuses[uid];
            return Json{{"level", s.level}, {"balance", s.balance}, {"data", s.data.is_null() ? Json("") : s.data},
                        {"updated_at", s.updated > 0 ? Iso(s.updated) : ""}};
        }
        if (n == "game-status-new") {
            ROADVEX_TRY(expect("POST"));
            ROADVEX_TRY(Authed(c, uid));
            ROADVEX_TRY(Need(c, {"game_code"}));
            auto& s = statuses[uid];
            // ToInt writes straight into the status and leaves it alone on a bad number. Fields
            // that were not sent keep their values.
            if (c.Has("level") && !ToInt(c.Value("level"), s.level)) return Failure{"invalid_value", "Bad level."};
            if (c.Has("balance") && !ToInt(c.Value("balance"), s.balance)) return Failure{"invalid_value", "Bad balance."};
            if (c.Has("data")) {
                auto doc = Json::parse(c.Value("data"), nullptr, false);
                if (Engine::JsonDepth(c.Value("data")) > Engine::kMaxJsonDepth || doc.is_discarded())
                    return Failure{"invalid_value", "The data is not JSON."};
                // Objects are kept as JSON, other valid documents as the text that was sent:
                // {"a":1} comes back as an object, [1,2] as the string "[1,2]".
                s.data = doc.is_object() ? doc : Json(c.Value("data"));
            }
            s.updated = Now();
            return Json::object();
        }
        if (n == "scoreboards") {
            ROADVEX_TRY(expect("GET"));
            ROADVEX_TRY(Authed(c, uid));
            ROADVEX_TRY(Need(c, {"game_code"}));
            // Works on a copy, so sorting by name for one caller leaves the stored order alone.
            std::vector<Board> list = boards;
            if (c.Value("order_by") == "name")
                std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.name < b.name; });
            Json items = Json::array();
            for (auto& b : list)
                items.push_back({{"id", b.id}, {"name", b.name}, {"code", b.code}, {"begins_on", ""}, {"ends_on", ""},
                                 {"score_description", b.description}, {"direction", b.direction}, {"format", b.format}});
            return Json{{"items", items}};
        }
        if (n == "scores" || n == "scoreboard-position") {
            ROADVEX_TRY(Authed(c, uid));
            ROADVEX_TRY(Need(c, {"scoreboard_code"}));
            const std::string& code = c.Value("scoreboard_code");
            if (std::none_of(boards.begin(), boards.end(), [&](auto& b) { return b.code == code; }))
                return Failure{"not_found", "No such score board."};
            // A POST to "scores" submits and a GET lists, while "scoreboard-position" passes on to
            // the GET check below.
            if (n == "scores" && c.method == "POST") {
                ROADVEX_TRY(Need(c, {"score"}));
                int value = 0;
                if (!ToInt(c.Value("score"), value)) return Failure{"invalid_value", "Bad score."};
                scores.push_back({code, uid, value, "android", users[uid].country, Now()});
                return Json::object();
            }
            ROADVEX_TRY(expect("GET"));
            bool friendsOnly = c.Value("source") == "my_friends";
            // Keeps each player's highest score among those that pass the filters, then ranks
            // them. The time span includes since and excludes until, so neighbouring periods do
            // not count a score twice.
            auto best = [&](double since, double until) {
                std::map<int, int> top;
                for (auto& s : scores) {
                    if (s.board != code || s.at < since || s.at >= until) continue;
                    // The caller's own scores stay in the friends view, though no friends entry
                    // pairs a user with himself.
                    if (friendsOnly && s.userId != uid && !friends.count(std::minmax(uid, s.userId))) continue;
                    if (c.Has("country_code") && s.country != c.Value("country_code")) continue;
                    auto it = top.find(s.userId);
                    if (it == top.end() || it->second < s.score) top[s.userId] = s.score;
                }
                std::vector<std::pair<int, int>> ranked(top.begin(), top.end());
                // The map hands players over by id and the sort is stable, so ties go to the lower
                // id: 3 with 50, 5 with 80 and 7 with 50 rank as 5, 3, 7.
                std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.second > b.second; });
                return ranked;
            };
            double now = Now(), today = std::floor(now / 86400) * 86400;
            // Periods are whole UTC days counted back from today, not calendar weeks or months:
            // this_week is today and the six days before it, last_week the seven before those.
            // Open periods end at now + 1 because the end is excluded and a score made this
            // instant must count. The last line serves all_time.
            auto range = [&](const std::string& p) -> std::pair<double, double> {
                if (p == "today") return {today, now + 1};
                if (p == "yesterday") return {today - 86400, today};
                if (p == "this_week") return {today - 6 * 86400, now + 1};
                if (p == "last_week") return {today - 13 * 86400, today - 6 * 86400};
                if (p == "this_month") return {today - 30 * 86400, now + 1};
                if (p == "last_month") return {today - 60 * 86400, today - 30 * 86400};
                return {0, now + 1};
            };
            if (n == "scores") {
                static const std::set<std::string> periods = {"today", "this_week", "this_month", "yesterday",
                                                              "last_week", "last_month", "all_time"};
                if (!periods.count(c.Value("period"))) return Failure{"invalid_value", "Bad period."};
                int limit = 20;
                if (c.Has("limit") && !ToInt(c.Value("limit"), limit)) return Failure{"invalid_value", "Bad limit."};
                auto [from, to] = range(c.Value("period"));
                Json items = Json::array();
                for (auto& [user, score] : best(from, to)) {
                    // A client may ask for fewer than 20 entries but not for more.
                    if (int(items.size()) >= std::min(limit, 20)) break;
                    items.push_back({{"score", score}, {"user", UserShort(user)}, {"os", "android"},
                                     {"country_code", users.count(user) ? users[user].country : ""}});
                }
                return Json{{"items", items}};
            }
            Json data = Json::object();
            for (const char* p : {"today", "this_week", "this_month", "yesterday", "last_week", "last_month", "all_time"}) {
                auto [from, to] = range(p);
                auto ranked = best(from, to);
                // Stays at 0 when the caller has no score in the period; real positions count from
                // 1.
                Json pos = {{"score", 0}, {"position", 0}};
                for (size_t i = 0; i < ranked.size(); ++i)
                    if (ranked[i].first == uid) pos = {{"score", ranked[i].second}, {"position", int(i + 1)}};
                data[p] = pos;
            }
            return data;
        }
#undef ROADVEX_TRY
        return Failure{"not_found", "Unknown request."};
    }

    // Pairs of two-letter code and name, filled by the constructor before the server exists and
    // only read after that.
    std::vector<std::pair<std::string, std::string>> countries;

    // Holds the mutex throughout, so requests are handled one at a time. Errors in the request are
    // reported in the JSON body, and the HTTP status keeps its default unless a scripted reply
    // sets one.
    TestNet::ServerReply Serve(const TestNet::ServerRequest& req) {
        TestNet::ServerReply reply;
        reply.headers.emplace_back("Content-Type", "application/json");
        std::lock_guard lock(mutex);
        // Used up by one request. It is taken before the scripted reply is looked at, so a delay
        // and a scripted body can apply to the same request.
        if (stallNext > 0) {
            reply.delaySeconds = stallNext;
            stallNext = 0;
        }
        RequestRecord record;
        record.method = req.method;
        std::string path = req.target.substr(0, req.target.find('?'));
        std::string queryText = req.target.size() > path.size() ? req.target.substr(path.size() + 1) : std::string();
        Call call;
        call.method = req.method;
        call.host = req.Header("host");
        call.query = ParsePairs(queryText);
        if (req.method == "POST") call.form = ParsePairs(req.body);
        record.query = call.query;
        record.form = call.form;

        // Returns a copy of reply, so a delay set above goes along with it.
        auto answer = [&](Json body) {
            reply.body = body.dump();
            return reply;
        };
        // Sets the verdict before finish runs, because finish logs and stores the record as it
        // then stands.
        auto fail = [&](const Failure& f) {
            record.verdict = f.code;
            Json j;
            j["status"] = false;
            j["status_code"] = f.code;
            j["message"] = f.message;
            return answer(j);
        };
        // Each return path goes through here, so a request leaves one log line and one record. The
        // log gets the target and form by way of Redactor, while the record keeps the parsed pairs
        // as they came.
        auto finish = [&](TestNet::ServerReply r) {
            Log("account-server: " + req.method + " " + Engine::Net::Redactor::Url(req.target) +
                (call.form.empty() ? "" : " form " + Engine::Net::Redactor::FormForLog(req.body)) + " -> " + record.verdict);
            seen.push_back(record);
            return r;
        };

        // Comes before the path and signature checks, so even a malformed request receives the
        // scripted reply. Its record has no name, only the pairs.
        if (scripted) {
            reply.body = scripted->first;
            reply.status = scripted->second;
            scripted.reset();
            record.verdict = "scripted";
            return finish(reply);
        }
        if (path.rfind(kPrefix, 0) != 0) {
            record.verdict = "not_found";
            return finish(fail({"not_found", "Unknown request."}));
        }
        call.name = path.substr(std::string(kPrefix).size());
        record.name = call.name;

        std::string signature;
        // Merges query and form into one map for Check and Handle. The signature is left out
        // because it cannot cover itself.
        for (auto* list : {&call.query, &call.form})
            for (auto& [k, v] : *list) {
                if (k == "client_signature") {
                    if (!signature.empty() && signature != v) return finish(fail({"invalid_value", "Conflicting signatures."}));
                    signature = v;
                    continue;
                }
                // emplace keeps the first value. A repeat with the same value passes, but a=1 in
                // the query with a=2 in the form is refused, since only one of them could be
                // signed and used.
                auto [it, added] = call.values.emplace(k, v);
                if (!added && it->second != v) return finish(fail({"invalid_value", "Parameter " + k + " is given twice with different values."}));
            }
        if (auto f = Check(call, signature)) return finish(fail(*f));

        auto result = Handle(call);
        if (auto* f = std::get_if<Failure>(&result)) return finish(fail(*f));
        record.verdict = "ok";
        // Runs after successful reads too, as these may also change the store, for example by
        // creating a blank game status. It comes before the reply is returned.
        Save();
        Json data = std::get<Json>(result);
        if (call.name == "user-info") {
            // The account is the member after "status".
            Json j;
            j["status"] = true;
            j["user"] = data["__user"];
            return finish(answer(j));
        }
        return finish(answer(Ok(std::move(data))));
    }
};

// Loads, seeds and reads the country table first and creates the server last, because the handler
// uses all of these as soon as a request arrives.
AccountServer::AccountServer(ServerConfig config) : impl_(std::make_unique<Impl>()) {
    impl_->config = std::move(config);
    auto& c = impl_->config;
    if (!c.dataDir.empty()) std::filesystem::create_directories(c.dataDir);
    impl_->Load();
    // The seed is used only when the load gave no users, so it does not overwrite accounts from an
    // earlier run.
    if (!c.seedFile.empty() && impl_->users.empty()) {
        impl_->Seed(c.seedFile);
        impl_->Save();
    }
    // The country list is the game's own table.
    std::ifstream table(std::filesystem::path(ROADVEX_ASSETS_DIR) / "Social/CountryNames.txt");
    for (std::string line; std::getline(table, line);) {
        // getline leaves the carriage return of a Windows line ending, which would otherwise
        // become part of the country name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line is code, tab, name; lines without a tab are skipped.
        size_t tab = line.find('\t');
        if (tab != std::string::npos) impl_->countries.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    TestNet::ServerOptions options;
    options.port = c.port;
    options.bindAddress = c.bind;
    options.keepRequests = false;
    if (!c.dataDir.empty()) options.caFile = (c.dataDir / "ca.pem").string();
    impl_->https = std::make_unique<TestNet::LocalHttpsServer>([this](const TestNet::ServerRequest& r) { return impl_->Serve(r); },
                                                               options);
}

// The server goes first because its handler uses the rest of Impl. Left to the default reverse
// order, the maps and the mutex, declared after https, would be destroyed before it.
AccountServer::~AccountServer() { impl_->https.reset(); }

int AccountServer::Port() const { return impl_->https->Port(); }
// The loopback address, whatever address config.bind names.
std::string AccountServer::Host() const { return "127.0.0.1:" + std::to_string(Port()); }
const std::string& AccountServer::CaFile() const { return impl_->https->CaFile(); }

// Applies to the next request only; a value of 0 or less cancels a delay that is still waiting.
void AccountServer::StallNext(double seconds) {
    std::lock_guard lock(impl_->mutex);
    impl_->stallNext = seconds;
}
// Holds a single reply, so a second call before the next request replaces the first.
void AccountServer::ScriptNext(std::string body, int status) {
    std::lock_guard lock(impl_->mutex);
    impl_->scripted = std::make_pair(std::move(body), status);
}
// Sets the offset outright; calls do not add up, and 0 returns to the system clock.
void AccountServer::SetClockOffset(double seconds) {
    std::lock_guard lock(impl_->mutex);
    impl_->clockOffset = seconds;
}
// An unknown id changes nothing. The flag appears as is_suspended in the user's information.
void AccountServer::Suspend(int userId, bool suspended) {
    std::lock_guard lock(impl_->mutex);
    if (auto it = impl_->users.find(userId); it != impl_->users.end()) it->second.suspended = suspended;
    impl_->Save();
}
// Returns a copy made under the lock, so the caller can read it while requests go on arriving.
std::vector<RequestRecord> AccountServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->seen;
}
void AccountServer::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->seen.clear();
}
// Empty when no code is waiting, which includes one already used. Purpose and expiry are not
// looked at.
std::string AccountServer::LastMailedCode(const std::string& email) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->codes.find(email);
    return it == impl_->codes.end() ? std::string() : it->second.code;
}
int AccountServer::UserIdByEmail(const std::string& email) const {
    std::lock_guard lock(impl_->mutex);
    // The cast is needed because ByEmail hands out a pointer that allows changes; here it is only
    // read. The answer is 0 for an unknown address.
    auto* u = const_cast<Impl&>(*impl_).ByEmail(email);
    return u ? u->id : 0;
}

} // namespace AccountService
