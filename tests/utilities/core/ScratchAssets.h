#pragma once
// Points the resources at a scratch folder holding the given settings text (or none at all).
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Resources.h"

namespace RoadvexTest {

class ScratchAssets {
public:
    explicit ScratchAssets(const char* settingsJson) : saved_(Engine::Resources::Root()) {
        namespace fs = std::filesystem;
        dir_ = fs::temp_directory_path() / ("roadvex-assets-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Settings");
        if (settingsJson) std::ofstream(dir_ / "Settings" / "Settings.json") << settingsJson;
        Engine::Resources::SetRoot(dir_.string());
    }
    ~ScratchAssets() {
        Engine::Resources::SetRoot(saved_);
        std::filesystem::remove_all(dir_);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

private:
    std::string saved_;
    std::filesystem::path dir_;
};

// Settings with the library log switched on.
inline const char* kDebugLogOn = R"({"DebugLog": true})";

} // namespace RoadvexTest
