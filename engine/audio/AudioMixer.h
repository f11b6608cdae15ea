#pragma once
// A mixer asset: named groups in a tree, each group's level set by an exposed parameter in
// decibels. -80 dB is silence. Unknown parameters read 0 and ignore writes.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    AudioMixer* audioMixer() const { return mixer_; }
    // The linear gain through this group and its parents.
    float gain() const;

private:
    friend class AudioMixer;
    std::string name_;
    std::string parameter_;  // exposed parameter driving this group's level; may be empty
    AudioMixerGroup* parent_ = nullptr;
    AudioMixer* mixer_ = nullptr;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    struct GroupDef {
        std::string name, parent, parameter;
    };
    static std::shared_ptr<AudioMixer> Create(std::string name, const std::vector<GroupDef>& groups);
    // "Master" with "music", "effects", "objects" and "ui" under it, each exposed under its own name.
    static std::shared_ptr<AudioMixer> CreateDefault();
    // A JSON asset: {"name": ..., "groups": [{"name", "parent", "parameter"}], "parameters": {name: dB}}.
    // A broken asset logs why and gives the default mixer.
    static std::shared_ptr<AudioMixer> Load(std::string_view resourcePath);

    const std::string& name() const { return name_; }
    bool SetFloat(std::string_view parameter, float dB);
    bool GetFloat(std::string_view parameter, float& dB) const;
    float GetFloat(std::string_view parameter) const;
    bool ClearFloat(std::string_view parameter);

    // The group of that name (shares ownership of the mixer), or none.
    AudioMixerGroupPtr FindGroup(std::string_view name);
    std::vector<AudioMixerGroupPtr> FindMatchingGroups(std::string_view subPath);

    static float DecibelToGain(float dB);

private:
    friend class AudioMixerGroup;
    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> params_;
};

} // namespace Engine
