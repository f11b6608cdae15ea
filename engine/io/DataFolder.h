#pragma once
// The persistent data folder: $XDG_DATA_HOME/roadvex (default ~/.local/share/roadvex), or the
// folder given with --data-dir. Created on first use, with a marker file that says it is ours.
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class DataFolder {
public:
    static constexpr const char* MarkerFile = ".roadvex-data";

    // The folder, created on first use. Opening it removes the temporary files that interrupted
    // saves of earlier runs left behind.
    static std::filesystem::path Path();
    // Why nothing could be saved in the folder (it is a file, a device, or cannot be written);
    // nothing when it is fine. Opens the folder first.
    static std::optional<std::string> Problem();
    // --data-dir; takes effect at once (the folder is created on the next Path()).
    static void SetPath(const std::filesystem::path& folder);
    // Back to the environment's default; for tests.
    static void ClearOverride();
    // The folder the environment gives, without any override.
    static std::filesystem::path DefaultPath();
};

} // namespace Engine
