#pragma once
// Sets up the screen and frame rate once and flushes the preferences when the app quits.
#include <cstdint>

#include "utilities/core/SingletonDD.h"

namespace Game {

class MnApplication : public Utilities::SingletonDD<MnApplication> {
    ROADVEX_TYPE(MnApplication)
public:
    bool logsEnabled = true;  // no operation reads it
    bool fullScreen = true;
    int32_t VSync = 1;
    int32_t targetFPS = 60;

    void Init();
    void SetScreen();
    // Frame rate, vertical sync and a screen that never sleeps.
    void SetTargetFPS(int32_t value);

    void Awake() override;
    void OnApplicationQuit() override;
};

} // namespace Game
