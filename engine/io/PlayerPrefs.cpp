/*
 * Keeps one PrefsStore open for the current data folder; when the folder changes or Reload runs,
 * the old store is destroyed, so references from Store() must not be kept.
 */
#include "engine/io/PlayerPrefs.h"

#include "engine/io/DataFolder.h"

#include <memory>

namespace Engine {
namespace {
std::unique_ptr<PrefsStore> g_store;
std::filesystem::path g_folder;
}

PrefsStore& PlayerPrefs::Store() {
    auto folder = DataFolder::Path();
    if (!g_store || folder != g_folder) {
        g_store = std::make_unique<PrefsStore>(folder / FileName, folder / KeyFileName);
        g_folder = folder;
        g_store->Load();
    }
    return *g_store;
}

void PlayerPrefs::Reload() { g_store.reset(); }

} // namespace Engine
