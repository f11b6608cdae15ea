/*
 * Stores named, typed values for materials and property blocks, and ties a material to its shader.
 * Each write raises a version number that tells readers the values may have changed. Materials
 * also take a unique id from an atomic counter, copies included.
 */
#include "engine/render/Material.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
std::atomic<uint64_t> nextMaterialId{1};
}

void PropertySet::Set(std::string_view name, MaterialValue v) {
    auto it = values_.find(name);
    // The lookup takes the name as a view; a string is built only when the name is new.
    if (it == values_.end()) values_.emplace(std::string(name), std::move(v));
    else it->second = std::move(v);
    // The version rises even when the new value equals the old one.
    ++version_;
}

const MaterialValue* PropertySet::Find(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

float PropertySet::GetFloat(std::string_view name, float fallback) const {
    auto* v = Find(name);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : fallback;
}
Color PropertySet::GetColor(std::string_view name, Color fallback) const {
    auto* v = Find(name);
    if (v && std::holds_alternative<Color>(*v)) return std::get<Color>(*v);
    // Colours and vectors stand in for each other, component by component: a vector (1, 0.5, 0, 1)
    // reads as r 1, g 0.5, b 0, a 1. GetVector does the reverse.
    if (v && std::holds_alternative<Vector4>(*v)) {
        auto x = std::get<Vector4>(*v);
        return Color(x.x, x.y, x.z, x.w);
    }
    return fallback;
}
Vector4 PropertySet::GetVector(std::string_view name, Vector4 fallback) const {
    auto* v = Find(name);
    if (v && std::holds_alternative<Vector4>(*v)) return std::get<Vector4>(*v);
    if (v && std::holds_alternative<Color>(*v)) {
        auto c = std::get<Color>(*v);
        return Vector4(c.r, c.g, c.b, c.a);
    }
    return fallback;
}
std::shared_ptr<Texture> PropertySet::GetTexture(std::string_view name) const {
    auto* v = Find(name);
    return v && std::holds_alternative<std::shared_ptr<Texture>>(*v) ? std::get<std::shared_ptr<Texture>>(*v) : nullptr;
}

Material::Material(ShaderPtr shader) : shader_(std::move(shader)), id_(nextMaterialId++) {
    // A null shader falls back to Standard, which is how Create handles an unknown name.
    if (!shader_) shader_ = Shader::Find("Standard");
    SetColor("_Color", Color::white());
    // Emission starts black so that a material glows only once it is given a colour.
    if (shader_ && shader_->Declares("_EmissionColor")) SetColor("_EmissionColor", Color::black());
}

// Values and version are copied, so the fresh id is what tells the copy from its source. Textures
// stay shared, since the values hold shared pointers to them.
Material::Material(const Material& o) : PropertySet(o), name(o.name + " (Instance)"), shader_(o.shader_),
                                        renderQueue_(o.renderQueue_), id_(nextMaterialId++) {}

std::shared_ptr<Material> Material::Create(const std::string& shaderName) {
    auto s = Shader::Find(shaderName);
    if (!s) Debug::LogWarning("Shader not found: " + shaderName + " (using Standard)");
    auto m = std::make_shared<Material>(s);
    // The requested name is kept even when Standard took the shader's place.
    m->name = shaderName;
    return m;
}

void Material::SetShader(ShaderPtr s) {
    // A null shader leaves the current one in place, though the version still goes up.
    if (s) shader_ = std::move(s);
    ++version_;
}

bool Material::HasProperty(std::string_view n) const { return Has(n) || (shader_ && shader_->Declares(n)); }

} // namespace Engine
