#pragma once
// Each scene's own level per mixer group, with the player's music and effects volumes on top.
#include <functional>

#include "utilities/core/Singleton.h"

namespace Game {

class MnSceneAudio : public Utilities::Singleton<MnSceneAudio> {
    ROADVEX_TYPE(MnSceneAudio)
public:
    bool setOnStart = true;
    float music = 1;
    float effects = 1;
    float objects = 1;
    float ui = 1;

    struct PlayerVolumes {
        float music = 1;
        float effects = 1;
    };
    // The live wallet manager's volumes when it exists, else the saved record's.
    static PlayerVolumes CurrentPlayerVolumes();
    // Set while a full-screen advert plays: every writer of the music level plays it at 0, and
    // the player's saved volume is left alone.
    static inline bool musicMuted = false;

    void SetNow(bool onlyMusic);

    void Awake() override;
    void Start() override;
};

} // namespace Game
