/*
 * Adds only its own component type to the library's manager.
 */
#pragma once
#include "utilities/audio/SoundManagerBase.h"

namespace Game {

class SoundManager : public Utilities::Audio::SoundManagerBase {
    ROADVEX_TYPE(SoundManager)
};

} // namespace Game
