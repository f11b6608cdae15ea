#include "game/core/SaveStartup.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "utilities/core/Data.h"
#include "game/core/AssetCarSave.h"
#include "game/core/Player.h"
#include "game/core/StPlayerPrefs.h"

#include <algorithm>

namespace Game {

SaveStartup::Result SaveStartup::Run(int carCount) {
    Result r;
    r.firstRun = !Player::IsCached() &&
                 !Engine::PlayerPrefs::Store().HasSecureKey(Utilities::DB::Data::defaultKey);
    Player::ins();
    carCount = std::clamp(carCount, 1, 255);
    for (int i = 0; i < carCount; ++i) {
        AssetCarSave save(static_cast<uint8_t>(i));
        save.Load();
        ++r.carSaves;
        if (!Engine::Files::Exists(StPlayerPrefs::Path(save.FileName()))) {
            save.Save(false);
            ++r.carFilesWritten;
        }
    }
    Engine::Debug::Log("Saves: player record " + std::string(r.firstRun ? "created" : "loaded") + ", " +
                       std::to_string(r.carSaves) + " car saves, " + std::to_string(r.carFilesWritten) +
                       " car files written");
    return r;
}

} // namespace Game
