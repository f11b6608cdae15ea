/*
 * Answers questions about the program and the machine it runs on: version and build, which can be
 * replaced at run time, and processor count, memory, region and language, which are read from the
 * system. Region and language come from LC_ALL, or from LANG when that is unset or empty. Each
 * system query has a fallback, so callers need no error handling.
 */
#include "engine/core/Application.h"

#include <cctype>
#include <cstdlib>
#include <thread>
#include <unistd.h>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Built on first use, so it is ready even for code that runs while other globals are still being
// constructed.
std::string& VersionStr() { static std::string v = "1.2.0"; return v; }
int g_build = 1;
} // namespace

bool Application::runInBackground = true;

// The reference is to the string SetVersion overwrites, so a caller that needs the old value must
// copy it.
const std::string& Application::version() { return VersionStr(); }
int Application::buildNumber() { return g_build; }
const std::string& Application::identifier() { static const std::string id = "com.varnu.roadvex"; return id; }
const std::string& Application::productName() { static const std::string n = "Roadvex"; return n; }
void Application::Quit() { Runtime::RequestQuit(); }
void Application::SetVersion(std::string version, int build) {
    VersionStr() = std::move(version);
    g_build = build;
}

int SystemInfo::processorCount() {
    unsigned n = std::thread::hardware_concurrency();
    // The standard library returns 0 when the count is unknown.
    return n ? static_cast<int>(n) : 1;
}

int SystemInfo::systemMemorySize() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 1024;
    // In MiB, multiplied in 64 bits before dividing: 2097152 pages of 4096 bytes give 8192.
    return static_cast<int>((static_cast<long long>(pages) * size) / (1024 * 1024));
}

std::string SystemInfo::regionCode() {
    const char* env = std::getenv("LC_ALL");
    if (!env || !*env) env = std::getenv("LANG");
    std::string tag = env ? env : "";
    // "pt_BR.UTF-8" is cut to "pt_BR" and yields "BR"; a tag with no separator, such as "C", falls
    // through to "US".
    tag = tag.substr(0, tag.find_first_of(".@"));
    auto sep = tag.find_first_of("_-");
    std::string region = sep == std::string::npos ? "" : tag.substr(sep + 1);
    // toupper is undefined for negative values, which a plain char may hold.
    for (auto& c : region) c = char(std::toupper(static_cast<unsigned char>(c)));
    return region.empty() ? "US" : region;
}

std::string SystemInfo::systemLanguage() {
    // LANG looks like "tr_TR.UTF-8"; only the language part matters.
    const char* lang = std::getenv("LC_ALL");
    if (!lang || !*lang) lang = std::getenv("LANG");
    std::string code = lang ? lang : "";
    code = code.substr(0, code.find_first_of("_.@"));
    static const struct { const char* code; const char* name; } table[] = {
        {"en", "English"}, {"tr", "Turkish"}, {"de", "German"}, {"fr", "French"}, {"es", "Spanish"},
        {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"ar", "Arabic"}, {"ja", "Japanese"},
        {"ko", "Korean"}, {"zh", "Chinese"}, {"nl", "Dutch"}, {"pl", "Polish"}, {"sv", "Swedish"},
        {"id", "Indonesian"}, {"hi", "Hindi"}, {"uk", "Ukrainian"}, {"cs", "Czech"}, {"el", "Greek"},
        {"fa", "Persian"}, {"az", "Azerbaijani"}, {"ro", "Romanian"}, {"hu", "Hungarian"}, {"vi", "Vietnamese"},
        {"th", "Thai"}, {"he", "Hebrew"}, {"da", "Danish"}, {"fi", "Finnish"}, {"no", "Norwegian"}, {"nb", "Norwegian"},
    };
    for (auto& e : table)
        if (code == e.code) return e.name;
    // An unset or neutral locale counts as English; a language that is set but not in the table
    // gives "Unknown".
    return code.empty() || code == "C" || code == "POSIX" ? "English" : "Unknown";
}

std::string SystemInfo::deviceModel() { return "Desktop"; }

} // namespace Engine
