#pragma once
// A throwaway data folder and a way to run a dispatcher's frames for the stand-in tests.
#include <filesystem>
#include <random>
#include <string>

#include "engine/sdk/SdkDispatcher.h"

namespace TestSdk {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("roadvex-sdk-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Frames of 1/60 s, driven by hand.
class Frames {
public:
    explicit Frames(Engine::Sdk::SdkDispatcher& d) : d_(d) {}
    // One frame; true when an event ran in it.
    bool Step() { return d_.Update(t_ += 1.0 / 60.0); }
    void Run(double seconds) {
        for (double end = t_ + seconds; t_ < end;) Step();
    }
    // Frames until nothing is left (or a long while passed).
    void Drain(double maxSeconds = 60) {
        for (double end = t_ + maxSeconds; d_.Pending() > 0 && t_ < end;) Step();
    }
    double Time() const { return t_; }

private:
    Engine::Sdk::SdkDispatcher& d_;
    double t_ = 0;
};

} // namespace TestSdk
