/*
 * Keeps one text table per language plus the name of the current language, both as process-wide
 * state behind accessor functions. Loading merges JSON into the tables, and lookups try the
 * current language, then English, then hand back the key itself. Two text passes work on the
 * results: one reorders right-to-left runs for a left-to-right renderer, the other fills numbered
 * placeholders. There is no locking here, so callers on several threads must arrange their own.
 */
#include "engine/core/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/serialization/Utf8.h"

#include <cctype>

namespace Engine {

namespace {
// Function-local statics are built on first use, so code running during static initialization can
// already call in here.
std::map<std::string, std::map<std::string, std::string>>& Tables() {
    static std::map<std::string, std::map<std::string, std::string>> t;
    return t;
}
std::string& Current() {
    static std::string lang = "English";
    return lang;
}
} // namespace

bool Localization::LoadDefault() {
    auto j = Resources::LoadJson("Localization/Localization");
    if (!j) return false;
    LoadTable(*j);
    return true;
}

// Merges rather than replaces: a key loaded again overwrites its old text and the other keys stay.
// Languages that are not objects and texts that are not strings are skipped without a log line.
void Localization::LoadTable(const Json& table) {
    if (!table.is_object()) {
        Debug::LogError("Localization: table is not an object");
        return;
    }
    for (auto& [lang, entries] : table.items()) {
        if (!entries.is_object()) continue;
        auto& dst = Tables()[lang];
        for (auto& [key, text] : entries.items())
            if (text.is_string()) dst[key] = text.get<std::string>();
    }
}

// Drops the texts but leaves the current language as it was.
void Localization::Clear() { Tables().clear(); }

const std::string& Localization::language() { return Current(); }

std::string Localization::languageCode() {
    static const std::map<std::string, std::string> codes = {
        {"arabic", "ar"},  {"chinese", "zh"},    {"czech", "cs"},   {"danish", "da"},     {"dutch", "nl"},
        {"english", "en"}, {"finnish", "fi"},    {"french", "fr"},  {"german", "de"},     {"greek", "el"},
        {"hebrew", "he"},  {"hindi", "hi"},      {"hungarian", "hu"}, {"indonesian", "id"}, {"italian", "it"},
        {"japanese", "ja"}, {"korean", "ko"},    {"norwegian", "no"}, {"persian", "fa"},  {"polish", "pl"},
        {"portuguese", "pt"}, {"romanian", "ro"}, {"russian", "ru"}, {"spanish", "es"},   {"swedish", "sv"},
        {"thai", "th"},    {"turkish", "tr"},    {"ukrainian", "uk"}, {"vietnamese", "vi"},
    };
    std::string name;
    // The cast matters because tolower is undefined for negative values, which a signed char gives
    // for bytes from 0x80 up.
    for (char c : Current()) name += char(std::tolower(static_cast<unsigned char>(c)));
    if (auto it = codes.find(name); it != codes.end()) return it->second;
    // Any two ASCII letters pass as a code without a lookup, so "XX" gives "xx".
    if (name.size() == 2 && std::isalpha(static_cast<unsigned char>(name[0])) &&
        std::isalpha(static_cast<unsigned char>(name[1])))
        return name;
    return "en";
}

void Localization::SetLanguage(const std::string& language) {
    if (Current() == language) return;
    // Stored before the event fires, so listeners that call Get already read the new language.
    // Setting the same name again returns above and notifies nobody.
    Current() = language;
    onLanguageChanged.Invoke();
}

std::vector<std::string> Localization::languages() {
    std::vector<std::string> out;
    for (auto& [k, v] : Tables()) out.push_back(k);
    return out;
}

// Looks in the current language alone, so it can be false for a key that Get still answers from
// English.
bool Localization::Has(const std::string& key) {
    auto it = Tables().find(Current());
    return it != Tables().end() && it->second.count(key);
}

std::string Localization::Get(const std::string& key) {
    for (const std::string& lang : {Current(), std::string("English")}) {
        auto it = Tables().find(lang);
        if (it == Tables().end()) continue;
        auto e = it->second.find(key);
        if (e != it->second.end()) return e->second;
    }
    return key;
}

std::string Localization::Get(const std::string& key, bool fixRightToLeft) {
    return fixRightToLeft ? FixRightToLeft(Get(key)) : Get(key);
}

namespace {
// Expects one whole sequence of 1 to 4 bytes and does no checking. The bytes D7 90 give (0x17 <<
// 6) | 0x10 = 0x5D0, a Hebrew letter.
char32_t Decode(std::string_view c) {
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(c[i])); };
    switch (c.size()) {
    case 1: return b(0);
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}
bool IsRightToLeft(char32_t u) {
    return (u >= 0x0590 && u <= 0x08FF) || (u >= 0xFB1D && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
}
// Blanks and punctuation take the direction of the letters around them; digits and Latin do not.
bool IsNeutral(char32_t u) {
    // Control characters count as not neutral, so a line break ends a run and text never moves
    // across lines.
    return u < 0x80 && !((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) && u >= 0x20;
}
std::string Mirror(const std::string& c) {
    static const std::string pairs = "()[]{}<>";
    auto at = c.size() == 1 ? pairs.find(c[0]) : std::string::npos;
    if (at == std::string::npos) return c;
    // Partners sit side by side, so flipping the lowest bit of the index swaps them: '(' at 0
    // gives ')' at 1, and '>' at 7 gives '<' at 6.
    return std::string(1, pairs[at ^ 1]);
}
} // namespace

std::string Localization::FixRightToLeft(const std::string& text) {
    std::vector<std::string> chars;
    std::vector<int> kind;  // 2 right-to-left letter, 1 neutral, 0 other
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = Utf8::SequenceLength(bytes, i);
        if (n == 0) n = 1;  // a stray byte stays where it is
        std::string c = text.substr(i, n);
        // A lone high byte cannot be decoded; U+FFFD lies outside the ranges tested below, so it
        // gets kind 0 and ends a run.
        char32_t u = n == 1 && static_cast<unsigned char>(c[0]) >= 0x80 ? 0xFFFD : Decode(c);
        kind.push_back(IsRightToLeft(u) ? 2 : IsNeutral(u) ? 1 : 0);
        chars.push_back(std::move(c));
        i += n;
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < chars.size();) {
        if (kind[i] != 2) {
            out += chars[i++];
            continue;
        }
        // The run ends at its last right-to-left letter; trailing blanks stay outside it.
        size_t end = i, j = i;
        // With kinds 2 2 1 2 1 0, end stops at 3 and j at 5: characters 3 to 0 are written
        // backwards, then the blank and the digit follow in their own order.
        while (j < chars.size() && kind[j] != 0) {
            if (kind[j] == 2) end = j;
            ++j;
        }
        // Whole characters are reversed, not bytes, so the UTF-8 stays intact. The test comes
        // before the decrement, which lets the unsigned k stop at i even when i is 0. Reversing
        // x(y)z alone would give z)y(x; mirroring makes it z(y)x.
        for (size_t k = end + 1; k-- > i;) out += kind[k] == 1 ? Mirror(chars[k]) : chars[k];
        i = end + 1;
    }
    return out;
}

std::string Localization::Format(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            // An empty "{}" or a brace without a partner is not a placeholder and is copied as
            // text.
            if (close != std::string::npos && close > i + 1) {
                std::string num = pattern.substr(i + 1, close - i - 1);
                bool digits = num.find_first_not_of("0123456789") == std::string::npos;
                if (digits) {
                    size_t idx = std::stoul(num);
                    if (idx < args.size()) {
                        out += args[idx];
                        // The loop's ++i then steps past the brace. The inserted argument is not
                        // scanned again, so a "{1}" inside it stays literal.
                        i = close;
                        continue;
                    }
                }
            }
        }
        // Copies just this one character, so a placeholder later on still works: "{a{0}}" with "x"
        // becomes "{ax}". An index beyond the arguments also stays as written.
        out += pattern[i];
    }
    return out;
}

} // namespace Engine
