#pragma once
// The menu's manager, as far as the race hand-over needs it: when a race scene's round manager
// comes to life the menu steps aside and arms the start of the round on the room's synchronised
// start; the menu screens fill in the rest.
#include "engine/core/Routine.h"
#include "utilities/core/SingletonDD.h"

namespace Game {

class MnUiMain : public Utilities::SingletonDD<MnUiMain> {
    ROADVEX_TYPE(MnUiMain)
public:
    void RaceLevelLoaded();
    void RaceLevelUnloaded();
    void RaceStarter();
    void DisableAll() {}

private:
    Engine::Routine StartAfterSecond();
    int raceStarterId_ = 0;
};

} // namespace Game
