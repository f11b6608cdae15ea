#include "engine/core/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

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
