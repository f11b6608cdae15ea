/*
 * Builds named groups into a tree and turns their decibel parameters into linear gains.
 * CreateDefault and Load both end in Create, which makes the groups and links the parents. A group
 * looks its level up in the mixer on each gain call, so a SetFloat is heard at the next mix. The
 * mixer owns its groups and they point back at it raw, so the handles given out by the find
 * functions keep the whole mixer alive.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Engine {

// 0 dB gives 1, -20 dB gives 0.1, and anything above 20 dB is held at a gain of 10. The exact zero
// at the bottom lets AudioSystem::Mix skip rendering.
float AudioMixer::DecibelToGain(float dB) {
    if (dB <= -80.0f) return 0.0f;
    return std::pow(10.0f, std::min(dB, 20.0f) / 20.0f);
}

// Levels multiply up the tree: -6 dB under a parent at -6 dB gives about 0.25. Groups without a
// parameter change nothing.
float AudioMixerGroup::gain() const {
    float g = 1.0f;
    for (const AudioMixerGroup* x = this; x; x = x->parent_)
        if (!x->parameter_.empty()) g *= AudioMixer::DecibelToGain(mixer_->GetFloat(x->parameter_));
    return g;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, const std::vector<GroupDef>& defs) {
    auto m = std::make_shared<AudioMixer>();
    m->name_ = std::move(name);
    for (auto& d : defs) {
        auto g = std::make_unique<AudioMixerGroup>();
        g->name_ = d.name;
        g->parameter_ = d.parameter;
        g->mixer_ = m.get();
        // These entries decide which names SetFloat accepts. Groups that name the same parameter
        // share one value.
        if (!d.parameter.empty()) m->params_[d.parameter] = 0.0f;
        m->groups_.push_back(std::move(g));
    }
    // A second pass, so a child may be listed before its parent. groups_[i] was made from defs[i];
    // an unknown parent name leaves the group a root.
    for (size_t i = 0; i < defs.size(); ++i)
        if (!defs[i].parent.empty())
            for (auto& g : m->groups_)
                if (g->name_ == defs[i].parent && g.get() != m->groups_[i].get()) m->groups_[i]->parent_ = g.get();
    return m;
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
    return Create("MainMixer", {{"Master", "", ""}, {"music", "Master", "music"}, {"effects", "Master", "effects"},
                                {"objects", "Master", "objects"}, {"ui", "Master", "ui"}});
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view resourcePath) {
    auto json = Resources::LoadJson(resourcePath);
    if (!json || !json->is_object() || !json->contains("groups") || !(*json)["groups"].is_array()) {
        Debug::LogError("Audio mixer " + std::string(resourcePath) + " is missing or broken; using the default mixer");
        return CreateDefault();
    }
    std::vector<GroupDef> defs;
    for (auto& g : (*json)["groups"]) {
        GroupDef d;
        d.name = JsonGet<std::string>(g, "name", "", "mixer group");
        d.parent = JsonGet<std::string>(g, "parent", "", "mixer group");
        d.parameter = JsonGet<std::string>(g, "parameter", "", "mixer group");
        if (!d.name.empty()) defs.push_back(d);
    }
    auto m = Create(JsonGet<std::string>(*json, "name", std::string(resourcePath)), defs);
    // Applied after Create, because SetFloat ignores names that no group has exposed.
    if (auto it = json->find("parameters"); it != json->end() && it->is_object())
        for (auto& [k, v] : it->items())
            if (v.is_number()) m->SetFloat(k, v.get<float>());
    return m;
}

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
    auto it = params_.find(parameter);
    // A NaN stored here would spread through every gain computed from it.
    if (it == params_.end() || !std::isfinite(dB)) return false;
    it->second = dB;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& dB) const {
    auto it = params_.find(parameter);
    // Written in both cases: the overload below passes in an uninitialised float.
    dB = it == params_.end() ? 0.0f : it->second;
    return it != params_.end();
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    float v;
    GetFloat(parameter, v);
    return v;
}

bool AudioMixer::ClearFloat(std::string_view parameter) { return SetFloat(parameter, 0.0f); }

// The returned pointer refers to the group but shares the mixer's reference count, so the mixer
// itself must be owned by a shared_ptr, as Create arranges.
AudioMixerGroupPtr AudioMixer::FindGroup(std::string_view name) {
    for (auto& g : groups_)
        if (g->name_ == name) return AudioMixerGroupPtr(shared_from_this(), g.get());
    return nullptr;
}

// A plain substring match on the group's own name, not on its place in the tree; an empty subPath
// matches every group.
std::vector<AudioMixerGroupPtr> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<AudioMixerGroupPtr> out;
    for (auto& g : groups_)
        if (g->name_.find(subPath) != std::string::npos) out.emplace_back(shared_from_this(), g.get());
    return out;
}

} // namespace Engine
