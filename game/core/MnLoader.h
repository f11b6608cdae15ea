#pragma once
// Moves between scenes behind the loading screen. For now it keeps the build index of the scene
// loaded last, taken before that scene's objects are built so they can read it at creation.
#include "utilities/core/Singleton.h"

namespace Game {

class MnLoader : public Utilities::Singleton<MnLoader> {
    ROADVEX_TYPE(MnLoader)
public:
    static int loadedLevel;
};

} // namespace Game
