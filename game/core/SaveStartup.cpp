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
        // A missing file, or a damaged one just moved aside, is written again from the save.
        if (!Engine::Files::Exists(StPlayerPrefs::Path(save.FileName()))) {
            save.Save(false);
            if (Engine::Files::Exists(StPlayerPrefs::Path(save.FileName()))) ++r.carFilesWritten;
            else ++r.carFilesFailed;
        }
    }
    // The first start's record has been saved several times by now; one more says whether it stuck.
    if (r.firstRun) r.recordSaved = Player::Save(false, false);
    std::string line = "Saves: player record " + std::string(r.firstRun ? "created" : "loaded") +
                       (r.recordSaved ? "" : " (not saved)") + ", " + std::to_string(r.carSaves) + " car saves, " +
                       std::to_string(r.carFilesWritten) + " car files written";
    if (r.carFilesFailed > 0) line += ", " + std::to_string(r.carFilesFailed) + " could not be written";
    if (r.carFilesFailed > 0 || !r.recordSaved) Engine::Debug::LogError(line);
    else Engine::Debug::Log(line);
    return r;
}

} // namespace Game
