#include "engine/core/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <cctype>

namespace Engine {

namespace {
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
    for (char c : Current()) name += char(std::tolower(static_cast<unsigned char>(c)));
    if (auto it = codes.find(name); it != codes.end()) return it->second;
    if (name.size() == 2 && std::isalpha(static_cast<unsigned char>(name[0])) &&
        std::isalpha(static_cast<unsigned char>(name[1])))
        return name;
    return "en";
}

void Localization::SetLanguage(const std::string& language) {
    if (Current() == language) return;
    Current() = language;
    onLanguageChanged.Invoke();
}

std::vector<std::string> Localization::languages() {
    std::vector<std::string> out;
    for (auto& [k, v] : Tables()) out.push_back(k);
    return out;
}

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

std::string Localization::Format(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                std::string num = pattern.substr(i + 1, close - i - 1);
                bool digits = num.find_first_not_of("0123456789") == std::string::npos;
                if (digits) {
                    size_t idx = std::stoul(num);
                    if (idx < args.size()) {
                        out += args[idx];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace Engine
