#pragma once
// Decoded sound: interleaved float samples at the clip's own rate.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const { return frames_; }  // frames per channel
    float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }
    const std::vector<float>& data() const { return data_; }

    // WAV (PCM 8/16/24/32-bit or float) or Ogg Vorbis, told apart by their headers. Broken or
    // unknown data answers nothing and logs why.
    static std::shared_ptr<AudioClip> Decode(std::string name, const std::vector<uint8_t>& bytes);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    // "Audio/Click" -> assets/Audio/Click.wav (or .ogg).
    static std::shared_ptr<AudioClip> LoadResource(std::string_view resourcePath);

    // 16-bit PCM WAV bytes, for the sound generator and tests.
    static std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int channels, int frequency);

private:
    std::string name_;
    int channels_;
    int frequency_;
    int frames_;
    std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace Engine
