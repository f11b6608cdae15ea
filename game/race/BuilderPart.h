#pragma once
// The mount of a part type (0 body, 1 wheels) and of a light set; both register with the
// car's BuilderAll when they come to life.
#include "game/race/BuilderMount.h"

namespace Game {

class BuilderPart : public BuilderMount {
    ROADVEX_TYPE(BuilderPart)
public:
    bool canBuild = true;
    void Build(const AssetMainM& record);
    void Awake() override;
};

class BuilderLight : public BuilderMount {
    ROADVEX_TYPE(BuilderLight)
public:
    void Build(const AssetMainM& record) { Mount(record); }
    void Awake() override;
};

} // namespace Game
