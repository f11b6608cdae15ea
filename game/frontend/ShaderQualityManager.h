/*
 * Each entry in the shader table pairs two shader names with the highest tier that keeps the low
 * one. Names are the input; the shader pointers are filled from them in Awake, and materials are
 * matched by the name of the shader they carry at that moment.
 */
#pragma once
// Swaps material shaders between their high- and low-quality variants by tier.
#include <memory>
#include <string>
#include <vector>

#include "utilities/core/Singleton.h"

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
class Shader;
}

namespace Game {

// The values are compared directly with currentQualityLevel, which runs on to 4, so on tiers 3 and
// 4 no entry is held at its low shader.
enum class OptimizeLevel { Low = 0, Medium = 1, High = 2 };

class ShaderQualityManager : public Utilities::Singleton<ShaderQualityManager> {
    ROADVEX_TYPE(ShaderQualityManager)
public:
    struct Shader {
        std::shared_ptr<Engine::Shader> highQualityShader;
        std::shared_ptr<Engine::Shader> lowQualityShader;
        std::string shaderName;
        std::string lowShaderName;
        // The highest tier that still draws with the low shader.
        OptimizeLevel optimizeLevel = OptimizeLevel::Low;
    };

    std::vector<Shader> shaders;
    int currentQualityLevel = 0;
    bool lowTest = false;
    bool highTest = false;

    void Awake() override;
    void OnDestroy() override;

    void OptimizeShaders(Engine::GameObject* root);
    void OptimizeShaders(const std::vector<Engine::MeshRenderer*>& renderers);
    void OptimizeShaders(Engine::MeshRenderer* renderer);
    void OptimizeShaders(const std::vector<std::shared_ptr<Engine::Material>>& materials);
    void OptimizeShader(const std::shared_ptr<Engine::Material>& material);

private:
    struct EditorShader {
        std::shared_ptr<Engine::Material> shaderMat;
        std::shared_ptr<Engine::Shader> defaultShader;
    };
    std::vector<EditorShader> defaultEditorShaders_;
};

} // namespace Game
