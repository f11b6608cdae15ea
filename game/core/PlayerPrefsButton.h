#pragma once
// A value kept in the preference store under a key set in the scene; the scene's value holds
// until something is stored.
#include <string>

#include "engine/core/Component.h"

namespace Game {

class PlayerPrefsButton : public Engine::Component {
    ROADVEX_TYPE(PlayerPrefsButton)
public:
    std::string key;
    bool _bool = false;
    float _float = 0;
    std::string _string;
    bool saveBool = false, saveFloat = false, saveString = false;

    void Save();
    void OnEnable() override;
};

} // namespace Game
