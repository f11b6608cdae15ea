/*
 * Builds a fixed table of shaders on first use and answers lookups by name from it. An entry holds
 * only a description: kind, quality, road flag, queue and declared property names. Find hands out
 * shared pointers to the same instances, so two lookups of one name give the same object.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>

namespace Engine {

Shader::Shader(std::string name, ShaderKind kind, ShaderQuality quality, bool road, int queue, std::vector<std::string> props)
    : name_(std::move(name)), kind_(kind), quality_(quality), road_(road), queue_(queue), properties_(std::move(props)) {}

// The match is exact, including case: "_snowAmount" belongs to the lit shaders and "_SnowAmount"
// to Windscreen, and neither stands in for the other.
bool Shader::Declares(std::string_view p) const {
    return std::find(properties_.begin(), properties_.end(), p) != properties_.end();
}

namespace {
// The transparent comparator std::less<> lets Find search with a string_view without building a
// std::string.
const std::map<std::string, ShaderPtr, std::less<>>& Library() {
    static const auto lib = [] {
        std::map<std::string, ShaderPtr, std::less<>> m;
        // `props` is taken by value, so passing `lit` copies it and leaves it whole for the next
        // call; only the copy is moved.
        auto add = [&](const char* n, ShaderKind k, ShaderQuality q, bool road, int queue, std::vector<std::string> props) {
            m[n] = std::make_shared<Shader>(n, k, q, road, queue, std::move(props));
        };
        // "_snowAmount" lays snow on the surfaces that face up.
        std::vector<std::string> lit = {"_Color", "_MainTex", "_EmissionColor", "_Glossiness", "_Metallic", "_snowAmount"};
        // Extending a copy keeps "_Wetness" out of the plain lit shaders.
        std::vector<std::string> road = lit;
        road.insert(road.end(), {"_Wetness"});
        add("Standard", ShaderKind::Lit, ShaderQuality::High, false, RenderQueue::Geometry, lit);
        add("Standard (High)", ShaderKind::Lit, ShaderQuality::High, false, RenderQueue::Geometry, lit);
        // Has a shorter list of its own, so Declares answers false for "_Glossiness" and
        // "_Metallic"; "Road (Low)" keeps the full road list.
        add("Standard (Low)", ShaderKind::Lit, ShaderQuality::Low, false, RenderQueue::Geometry, {"_Color", "_MainTex", "_EmissionColor", "_snowAmount"});
        add("Road", ShaderKind::Lit, ShaderQuality::High, true, RenderQueue::Geometry, road);
        add("Road (Low)", ShaderKind::Lit, ShaderQuality::Low, true, RenderQueue::Geometry, road);
        add("Unlit", ShaderKind::Unlit, ShaderQuality::High, false, RenderQueue::Geometry, {"_Color", "_MainTex"});
        // The kind is Unlit, yet transparent() answers true, because it looks only at the queue.
        add("Sprites/Default", ShaderKind::Unlit, ShaderQuality::High, false, RenderQueue::Transparent, {"_Color", "_MainTex"});
        add("Transparent", ShaderKind::Transparent, ShaderQuality::High, false, RenderQueue::Transparent,
            {"_Color", "_MainTex", "_EmissionColor"});
        add("Windscreen", ShaderKind::Windscreen, ShaderQuality::High, false, RenderQueue::Transparent,
            {"_Color", "_MainTex", "_TotalAmount", "_SnowAmount", "_WiperOpacity", "_Fog", "_Wiper", "_Dirt_Int", "_WiperFrames",
             "_flipbook", "_DirtIntensity", "_CleanRot", "_CleanLocV3"});
        std::vector<std::string> dirt = lit;
        dirt.insert(dirt.end(), {"_DirtIntensity", "_CleanRot", "_CleanLocV3"});
        add("Standard (Dirt)", ShaderKind::Lit, ShaderQuality::High, false, RenderQueue::Geometry, dirt);
        add("Particles/Additive", ShaderKind::ParticleAdditive, ShaderQuality::High, false, RenderQueue::Transparent,
            {"_TintColor", "_MainTex"});
        add("Particles/Alpha Blended", ShaderKind::ParticleAlpha, ShaderQuality::High, false, RenderQueue::Transparent,
            {"_TintColor", "_MainTex"});
        add("Skybox", ShaderKind::Sky, ShaderQuality::High, false, RenderQueue::Background, {"_Tint", "_Exposure"});
        // Overlay is 4000, above the 3000 that transparent() tests for, so UI counts as
        // transparent too.
        add("UI", ShaderKind::UI, ShaderQuality::High, false, RenderQueue::Overlay, {"_Color", "_MainTex"});
        return m;
    }();
    return lib;
}
} // namespace

ShaderPtr Shader::Find(std::string_view name) {
    auto it = Library().find(name);
    return it == Library().end() ? nullptr : it->second;
}

const std::vector<std::string>& Shader::Names() {
    static const auto names = [] {
        std::vector<std::string> v;
        // Names come out in the map's sorted order, not in the order of the add calls above.
        for (const auto& [n, s] : Library()) v.push_back(n);
        return v;
    }();
    return names;
}

} // namespace Engine
