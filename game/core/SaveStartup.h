#pragma once
// The save side of a start: the player record is loaded (a first start sets it up and stores it)
// and every car has its save, read from the player record or its file. A car without a file gets
// one written, so the next start reads the same saves back. Until the asset manager takes this
// over, the app calls it once its first scene is up.
#include <cstdint>

namespace Game {

class SaveStartup {
public:
    struct Result {
        bool firstRun = false;   // the player record was made on this start
        int carSaves = 0;
        int carFilesWritten = 0;
        int carFilesFailed = 0;   // files that should have been written and were not
        bool recordSaved = true;  // the player record is on disk
    };
    // carCount: 1 + the largest car body id of the catalogue (1 without a catalogue).
    static Result Run(int carCount = 1);
};

} // namespace Game
