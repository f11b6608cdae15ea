// Writes a career in progress into a data folder, for screenshots and manual checks of the
// career board: levels 1..N won with rising scores, level N+1 unlocked and next to play.
//   roadvex_careerseed DATA_DIR N
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/ArrayEx.h"
#include "game/core/LevelSave.h"
#include "game/core/Player.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: roadvex_careerseed DATA_DIR WON_LEVELS\n");
        return 2;
    }
    int won = std::atoi(argv[2]);
    if (won < 0 || won > 200) {
        std::fprintf(stderr, "roadvex_careerseed: WON_LEVELS is 0 to 200\n");
        return 2;
    }
    Engine::DataFolder::SetPath(argv[1]);
    Engine::PlayerPrefs::Reload();
    // The career's level ids are their positions (see the career catalogue).
    Game::LevelSave save = Game::LevelSave().Load();
    for (int i = 0; i <= won; ++i) Game::ArrayEx::Set(save.unlocked, i, true, false);
    for (int i = 0; i < won; ++i) Game::ArrayEx::Set(save.score, i, 4000 + 350 * i, false);
    save.maxLevel = won;
    save.curLevel = won;
    if (!save.Save(false)) return 1;
    Engine::PlayerPrefs::Save();
    std::printf("career: %d won, level %d next\n", won, won + 1);
    return 0;
}
