#pragma once
// The six catalogue table types: flat (DB0, DBM0, DBS0) and typed by a type byte (DB1, DBM1, DBS1).
#include "engine/core/Object.h"
#include "game/core/AssetMain.h"
#include "game/core/AssetMainM.h"
#include "game/core/AssetMainS.h"
#include "game/core/DBFlat.h"

namespace Game {

class DB0 : public DBFlat<AssetMain, std::shared_ptr<AssetMain>> {};
class DBM0 : public DBFlat<AssetMainM, Engine::Ref<AssetMainM>> {};

class DBS0 : public DBFlat<AssetMainS, std::shared_ptr<AssetMainS>> {
public:
    // By the asset's own name; the empty name selects nothing.
    AssetMainS* GetByName(const std::string& assetObjectName) {
        return Find(assetObjectName.empty(), [&](const AssetMainS& e) { return e.name == assetObjectName; });
    }
};

class DB1 : public DBTyped<DB0> {};
class DBM1 : public DBTyped<DBM0> {};

class DBS1 : public DBTyped<DBS0> {
public:
    AssetMainS* GetByName(uint8_t type, const std::string& assetObjectName) {
        auto* t = Table(type);
        return t ? t->GetByName(assetObjectName) : nullptr;
    }
};

} // namespace Game
