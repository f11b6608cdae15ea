/*
 * Ties a uniquely named folder to the lifetime of one object: the constructor makes it and points
 * the data path and preferences at it, the destructor lifts the override and deletes the folder.
 */
#pragma once
// A fresh, empty data folder for one test; the game's saves and preferences go there.
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace RoadvexTest {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "roadvex-test-XXXXXX").string();
        // mkdtemp replaces the six X's in the buffer itself, so tmpl holds the real name
        // afterwards.
        if (!mkdtemp(tmpl.data())) std::abort();
        path_ = tmpl;
        Engine::DataFolder::SetPath(path_);
        Engine::PlayerPrefs::Reload();
    }
    ~TempDataFolder() {
        Engine::PlayerPrefs::Reload();
        Engine::DataFolder::ClearOverride();
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace RoadvexTest
