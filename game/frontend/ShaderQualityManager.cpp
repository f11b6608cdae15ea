/*
 * Picks a quality tier from 0 to 4 in Awake and swaps shared material shaders between a high and a
 * low variant to match it. Awake has to run before the optimizing calls, since it sets the tier
 * and looks up both shaders of each entry by name. The OptimizeShaders overloads narrow an object
 * down to single materials, and OptimizeShader does the swap.
 */
#include "game/frontend/ShaderQualityManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/frontend/AutoQuality.h"

namespace Game {

void ShaderQualityManager::Awake() {
    lowTest = Engine::PlayerPrefs::GetInt("LowShader", 0) == 1;
    highTest = Engine::PlayerPrefs::GetInt("HighShader", 0) == 1;
    auto* quality = AutoQuality::Find();
    currentQualityLevel = !quality ? 0
                          : quality->IsLowDevice()    ? 0
                          : quality->IsMediumDevice() ? 1
                          : quality->IsHighDevice()   ? 2
                          : quality->IsUltraDevice()  ? 3
                                                      : 4;
    // The test switches override the detected tier. The high one is applied last, so with both set
    // the tier is 4.
    if (lowTest) currentQualityLevel = 0;
    if (highTest) currentQualityLevel = 4;
    for (auto& s : shaders) {
        s.lowQualityShader = Engine::Shader::Find(s.lowShaderName);
        s.highQualityShader = Engine::Shader::Find(s.shaderName);
    }
}

void ShaderQualityManager::OnDestroy() {
    // Only the editor remembers: there the swapped shared materials are project assets.
    for (auto& e : defaultEditorShaders_)
        if (e.shaderMat) e.shaderMat->SetShader(e.defaultShader);
    defaultEditorShaders_.clear();
}

void ShaderQualityManager::OptimizeShaders(Engine::GameObject* root) {
    if (!root) return;
    OptimizeShaders(root->GetComponentsInChildren<Engine::MeshRenderer>(true));
}

void ShaderQualityManager::OptimizeShaders(const std::vector<Engine::MeshRenderer*>& renderers) {
    for (auto* r : renderers) OptimizeShaders(r);
}

void ShaderQualityManager::OptimizeShaders(Engine::MeshRenderer* renderer) {
    if (!renderer) return;
    OptimizeShaders(renderer->sharedMaterials());
}

void ShaderQualityManager::OptimizeShaders(const std::vector<std::shared_ptr<Engine::Material>>& materials) {
    for (auto& m : materials) OptimizeShader(m);
}

void ShaderQualityManager::OptimizeShader(const std::shared_ptr<Engine::Material>& material) {
    if (!material || !material->shader()) return;
    const std::string& name = material->shader()->name();
    // An entry at Medium (1) draws low on tiers 0 and 1: on tier 1 the test 1 < 1 fails and the
    // high shader is swapped out, while on tier 2 the entry is skipped here and the loop below
    // raises a low shader back to high.
    for (auto& s : shaders) {
        if (s.shaderName != name || int(s.optimizeLevel) < currentQualityLevel) continue;
        if (Engine::Application::isEditor()) defaultEditorShaders_.push_back({material, s.highQualityShader});
        // A variant whose lookup came back empty leaves the material as it is.
        if (s.lowQualityShader) material->SetShader(s.lowQualityShader);
        return;
    }
    for (auto& s : shaders) {
        if (s.lowShaderName != name || int(s.optimizeLevel) >= currentQualityLevel) continue;
        if (s.highQualityShader) material->SetShader(s.highQualityShader);
        return;
    }
}

} // namespace Game
