#pragma once
// What the player record needs of the games-service adapter: its two saved-game writes. The
// adapter lives in a higher layer and registers a finder with the record (Player::cloudSaves).
#include <string>

namespace Game {

class CloudSaveTarget {
public:
    virtual ~CloudSaveTarget() = default;
    virtual void SaveGameManuel(const std::string& loadedData) = 0;
    virtual void SaveGameAuto(const std::string& loadedData) = 0;
};

} // namespace Game
