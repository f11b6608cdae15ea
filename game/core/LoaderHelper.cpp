/*
 * Starts a scene load by number or by name, through MnLoader when one is found and otherwise
 * directly through the scene manager.
 */
#include "game/core/LoaderHelper.h"

#include "engine/core/Scene.h"
#include "game/core/MnLoader.h"

namespace Game {

void LoaderHelper::LoadLevelNo() {
    if (auto* loader = MnLoader::ins()) loader->LoadLevel(levelNo, true);
    else LoadLevelNoU();
}

void LoaderHelper::LoadLevelName() {
    if (auto* loader = MnLoader::ins()) loader->LoadLevel(levelName, true);
    else LoadLevelNameU();
}

void LoaderHelper::LoadLevelNoU() { Engine::SceneManager::LoadScene(levelNo); }

void LoaderHelper::LoadLevelNameU() { Engine::SceneManager::LoadScene(levelName); }

} // namespace Game
