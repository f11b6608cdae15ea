#pragma once
// The game's sounds, sound table and sound manager: the library's, unchanged.
#include "utilities/audio/SoundBase.h"
#include "utilities/audio/SoundManagerBase.h"

namespace Game {

class Sound : public Utilities::Audio::SoundBase {};
class SoundData : public Utilities::Audio::SoundDataBase {};

} // namespace Game
