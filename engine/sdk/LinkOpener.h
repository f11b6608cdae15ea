#pragma once
// Opens a web or store link in the desktop's browser. Only http, https and the store's own
// scheme pass; the browser is started with an argument list, never through a shell.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdk {

class LinkOpener {
public:
    static constexpr std::string_view kStoreScheme = "market";

    // Starts a program with these arguments (argv[0] is the program); true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // False (and a log line) for a refused link or a launcher that failed.
    static bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);
    // The address handed to the browser: store links become the store's web page.
    static std::string BrowserAddress(std::string_view url);

    // Tests replace the launcher; an empty one restores xdg-open.
    static void SetLauncher(Launcher launcher);
};

} // namespace Engine::Sdk
