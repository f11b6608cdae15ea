#pragma once
// A fresh data folder for one benchmark. In memory (tmpfs) by default, so the figures are the
// game's own work: on ext4 a rename over an existing file starts the new file's writeback by
// itself, which is disk time, not ours.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"

struct BenchDataFolder {
    std::filesystem::path path;
    explicit BenchDataFolder(bool onDisk = false) {
        std::error_code ec;
        std::filesystem::path base = !onDisk && std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "roadvex-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        path = tmpl;
        Engine::DataFolder::SetPath(path);
        Engine::PlayerPrefs::Reload();
        Engine::Debug::SetEcho(false);
    }
    ~BenchDataFolder() {
        Engine::PlayerPrefs::Reload();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
