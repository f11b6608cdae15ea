#pragma once
// Materials: a shader and named properties (float, colour, vector, texture).
// MaterialPropertyBlock holds per-renderer overrides with the same names.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace Engine {

class Texture;

using MaterialValue = std::variant<float, Color, Vector4, std::shared_ptr<Texture>>;

class PropertySet {
public:
    void SetFloat(std::string_view name, float v) { Set(name, v); }
    void SetColor(std::string_view name, Color c) { Set(name, c); }
    void SetVector(std::string_view name, Vector4 v) { Set(name, v); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { Set(name, std::move(t)); }
    // Missing or of another type: the fallback.
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = Color::white()) const;
    Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    const MaterialValue* Find(std::string_view name) const;
    bool empty() const { return values_.empty(); }
    void Clear() { values_.clear(); ++version_; }
    uint64_t version() const { return version_; }
    const std::map<std::string, MaterialValue, std::less<>>& values() const { return values_; }

protected:
    void Set(std::string_view name, MaterialValue v);
    std::map<std::string, MaterialValue, std::less<>> values_;
    uint64_t version_ = 1;
};

class MaterialPropertyBlock : public PropertySet {
public:
    bool isEmpty() const { return empty(); }
};

class Material : public PropertySet {
public:
    explicit Material(ShaderPtr shader);
    // A copy with its own properties (what a renderer's own material slot holds).
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    static std::shared_ptr<Material> Create(const std::string& shaderName);

    std::string name;
    const ShaderPtr& shader() const { return shader_; }
    // Switching shaders keeps every property.
    void SetShader(ShaderPtr s);
    // True when the shader reads the property or it has been set on this material.
    bool HasProperty(std::string_view name) const;

    Color color() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    // Tiling (x, y) and offset (z, w) of the main texture.
    Vector4 mainTextureScaleOffset() const { return GetVector("_MainTex_ST", Vector4(1, 1, 0, 0)); }

    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : (shader_ ? shader_->renderQueue() : RenderQueue::Geometry); }
    void SetRenderQueue(int q) { renderQueue_ = q; }
    uint64_t id() const { return id_; }

private:
    ShaderPtr shader_;
    int renderQueue_ = -1;
    uint64_t id_;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace Engine
