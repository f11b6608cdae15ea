#pragma once
// A sound as the designers set it up: its clips (by asset reference), how to pick among them,
// and how its source is set. A sound is known by its name.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/audio/AudioMixer.h"

namespace Utilities::Audio {

struct SoundLocalization {
    std::string language;  // two upper-case letters, as "EN"
    std::vector<Engine::Assets::AssetReference> clips;
    std::vector<std::string> names;  // empty, or one per clip
    std::vector<std::string> urls;   // empty, or one per clip
};

class SoundBase {
public:
    virtual ~SoundBase() = default;
    std::string name;
    bool localization = false;
    bool randomPlay = false;
    bool loop = false;
    std::vector<Engine::Assets::AssetReference> clips;
    std::vector<std::string> names;
    std::vector<std::string> urls;
    std::vector<SoundLocalization> localizations;
    float volume = 1.0f;
    bool ignorePause = true;
    Engine::AudioMixerGroupPtr mixer;
};

using SoundPtr = std::shared_ptr<SoundBase>;

class SoundDataBase {
public:
    virtual ~SoundDataBase() = default;
    std::vector<SoundPtr> sounds;
};

} // namespace Utilities::Audio
