/*
 * Helpers for the social screens: checking typed text, converting it to numbers and booleans,
 * formatting numbers, and working on scene objects and dropdowns. They are independent of each
 * other and keep no state except the compiled email pattern. Null objects are tolerated, while bad
 * text is reported in different ways: ToInt and ToBool throw, TryParseInt returns an empty
 * optional.
 */
#include "social/Extensions.h"

#include <charconv>
#include <regex>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "utilities/core/FindExtensions.h"

namespace Varnu::SocialApi {

// The part before the at sign is dotted words, a single letter or a word of two or more
// characters. The part after it is either four numbers from 0 to 255 or dotted labels ending in
// two to four letters, so a six-letter ending does not match.
const char* const Extensions::MatchEmailPattern =
    R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

bool Extensions::ValidateEmail(const std::optional<std::string>& email) {
    if (!email) return false;
    // No address is longer; the matcher recurses per character and long input would exhaust it.
    if (email->size() > 254) return false;
    // Compiled once, on the first call that gets this far, because building a regex is costly.
    static const std::regex pattern(MatchEmailPattern, std::regex::ECMAScript);
    return std::regex_match(*email, pattern);
}

Engine::GameObject* Extensions::FindObject(Engine::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    auto* t = Utilities::FindExtensions::SearchTransform(parent->transform(), name);
    return t ? t->gameObject() : nullptr;
}

void Extensions::DeleteAllChildren(Engine::Transform* parent) {
    if (!parent) return;
    // The loop runs over its own copy of the list, so destroying a child cannot disturb the
    // iteration.
    auto children = parent->children();
    for (auto* child : children) Engine::Object::Destroy(child->gameObject());
}

// Single digits get a leading zero: 8 to 11 gives 08, 09, 10, 11, or the same texts from 11 down
// when reversed. Both ends are included.
void Extensions::SetDropDownValues(Engine::UI::Dropdown* drop, int from, int to, bool reverseItems) {
    if (!drop || to < from) return;
    std::vector<std::string> texts;
    for (int i = from; i <= to; ++i) {
        std::string t = std::to_string(i);
        texts.push_back(t.size() == 1 ? "0" + t : t);
    }
    if (reverseItems) std::reverse(texts.begin(), texts.end());
    drop->AddOptions(texts);
}

// Returns the first match when texts repeat, and -1 when there is none. An empty name is never
// looked up.
int Extensions::GetIndexByName(const Engine::UI::Dropdown* dropDown, const std::string& name) {
    if (!dropDown || name.empty()) return -1;
    for (size_t i = 0; i < dropDown->options.size(); ++i)
        if (dropDown->options[i].text == name) return int(i);
    return -1;
}

// A separator goes in wherever the digits still to come are a multiple of three: with a comma,
// 1234567 becomes 1,234,567. The sign is copied first and left out of the count, and the test on i
// prevents a leading separator, so -123 stays -123.
std::string Extensions::AddSeparator(int number, const std::string& aSeperator) {
    std::string digits = std::to_string(number);
    size_t start = digits[0] == '-' ? 1 : 0;
    std::string out = digits.substr(0, start);
    size_t n = digits.size() - start;
    for (size_t i = 0; i < n; ++i) {
        if (i && (n - i) % 3 == 0) out += aSeperator;
        out += digits[start + i];
    }
    return out;
}

int Extensions::ToInt(const std::string& value) {
    size_t used = 0;
    int v = std::stoi(value, &used);
    // stoi stops at the first character it cannot use, so "12a" would pass as 12 without this
    // check. Leading spaces are accepted, and a number too large for int throws out_of_range.
    if (used != value.size()) throw std::invalid_argument("not a whole number: " + value);
    return v;
}

std::optional<int> Extensions::TryParseInt(const std::string& value) {
    int v = 0;
    // Stricter than ToInt: from_chars accepts neither leading spaces nor a plus sign, and it
    // reports overflow through ec instead of throwing.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return v;
}

bool Extensions::ToBool(const std::string& value) {
    std::string lower;
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII text, hence the cast.
    for (char c : value) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument("not a boolean: " + value);
}

} // namespace Varnu::SocialApi
