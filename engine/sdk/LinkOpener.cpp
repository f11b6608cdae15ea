#include "engine/sdk/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Redactor.h"
#include "engine/net/Uri.h"

extern char** environ;

namespace Engine::Sdk {
namespace {

bool SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reap it when it ends so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

std::mutex& LauncherMutex() {
    static std::mutex m;
    return m;
}

LinkOpener::Launcher& CurrentLauncher() {
    static LinkOpener::Launcher launcher;
    return launcher;
}

} // namespace

bool LinkOpener::IsAllowed(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;  // blanks and control characters never belong in a link
    auto scheme = Net::Uri::Scheme(url);
    if (scheme == kStoreScheme) return url.size() > kStoreScheme.size() + 3 && url.substr(scheme.size(), 3) == "://";
    if (scheme != "http" && scheme != "https") return false;
    return url.size() > scheme.size() + 3 && url.substr(scheme.size(), 3) == "://";
}

std::string LinkOpener::BrowserAddress(std::string_view url) {
    // A desktop has no store app: "market://details?id=..." opens the store's web page.
    if (Net::Uri::Scheme(url) == kStoreScheme) {
        std::string_view rest = url.substr(kStoreScheme.size() + 3);
        return "https://play.google.com/store/apps/" + std::string(rest);
    }
    return std::string(url);
}

bool LinkOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Debug::LogWarning("Refused to open link: " + Net::Uri::Escape(url));
        return false;
    }
    std::vector<std::string> argv = {"xdg-open", BrowserAddress(url)};
    Launcher launcher;
    {
        std::lock_guard lock(LauncherMutex());
        launcher = CurrentLauncher();
    }
    bool started = launcher ? launcher(argv) : SpawnDetached(argv);
    Debug::Log((started ? "Opened link: " : "Could not open link: ") + Net::Redactor::Url(argv[1]));
    return started;
}

void LinkOpener::SetLauncher(Launcher launcher) {
    std::lock_guard lock(LauncherMutex());
    CurrentLauncher() = std::move(launcher);
}

} // namespace Engine::Sdk
